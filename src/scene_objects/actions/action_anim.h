/*
 * Holds the settings of one animation step for several engines side by side; animationEngine
 * decides which of them count. The authored references and the ones resolved for a run are kept
 * apart, so resolving a target does not overwrite the authored one. AssignValues fills the
 * resolved set, which the engine then reads during Run or Skip.
 */
#pragma once

#include <memory>
#include <string>

#include "actionlists/action.h"
#include "characters/anim_options.h"
#include "host/animation/animation_clip.h"
#include "host/animation/animator.h"
#include "host/animation/clip_player.h"

namespace PW {

// A declaration is enough here, because a shared_ptr member may hold an incomplete type; the
// source file includes the full class.
class AnimEngine;
class Shapeable;

/// Animates an object that is no character. What it does is up to the chosen animation engine.
class ActionAnim : public Action {
public:
    enum class WrapMode2D { Once, Loop, PingPong };
    using Ptr = std::shared_ptr<ActionAnim>;

    ActionAnim();
    static void Describe(host::Type<ActionAnim>& type);

    static Ptr CreateNew_SpritesEngine_PlayCustom(host::Animator* animator, std::string clipName, int layerIndex = 0,
                                                  float transitionTime = 0, bool waitUntilFinish = false);
    static Ptr CreateNew_Statemotion_PlayCustom(host::Animator* animator, std::string clipName, int layerIndex = 0,
                                                float transitionTime = 0, bool waitUntilFinish = false);
    static Ptr CreateNew_Legacy_PlayCustom(host::ClipPlayer* player, std::shared_ptr<host::AnimationClip> clip,
                                           float transitionTime = 0, bool waitUntilFinish = false);
    // The type of the argument picks the parameter type: 3 sets an Int, 0.5f a Float and true a
    // Bool. A plain 0.5 is a double and does not compile, as all three conversions rank the same.
    static Ptr CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName, int value);
    static Ptr CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName, float value);
    static Ptr CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName, bool value);
    /// Fires a trigger.
    static Ptr CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName);
    // The key is an ID in the Shapeable's group 0, not a position in a list.
    static Ptr CreateNew_BlendShape(Shapeable* shapeable, int shapeKey, float shapeValue, float transitionTime = 0,
                                    bool waitUntilFinish = false);

    AnimationEngine animationEngine = AnimationEngine::Legacy;
    std::string customClassName;
    int constantID = 0;  ///< Of the object whose components are animated.
    int parameterID = -1;
    bool isPlayer = false;
    float fadeTime = 0;
    // One of two method fields; methodStatemotion takes its place with Statemotion and
    // SpritesEngineComplex.
    AnimMethod method = AnimMethod::PlayCustom;

    // Single clips
    host::Ref<host::ClipPlayer> _anim;
    // Shared ownership: the clip lives at least as long as the action holds it.
    std::shared_ptr<host::AnimationClip> clip;
    host::AnimationBlendMode blendMode = host::AnimationBlendMode::Blend;
    AnimPlayMode playMode = AnimPlayMode::PlayOnce;

    // Animators
    host::Ref<host::Object> _anim2D;
    host::Ref<host::Animator> animator;
    std::string clip2D;
    int clip2DParameterID = -1;
    WrapMode2D wrapMode2D = WrapMode2D::Once;
    int layerInt = 0;
    AnimMethodStatemotion methodStatemotion = AnimMethodStatemotion::ChangeParameterValue;
    StatemotionParameterType statemotionParameterType = StatemotionParameterType::Float;
    std::string parameterName;
    int parameterNameID = -1;
    // One float serves all parameter types: 2.9 becomes 2 for an Int and true for a Bool.
    float parameterValue = 0;
    int parameterValueParameterID = -1;

    // Blend shapes
    host::Ref<Shapeable> shapeObject;
    int shapeKey = 0;
    // A weight from 0 to 100, not a fraction from 0 to 1.
    float shapeValue = 0;

    // The references above, resolved for the engine.
    host::Ref<host::ClipPlayer> runtimeAnim;
    host::Ref<host::Object> runtimeAnim2D;
    host::Ref<host::Animator> runtimeAnimator;
    host::Ref<Shapeable> runtimeShapeObject;

    // Must run before Run and Skip, as both depend on the engine that it creates.
    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

    // The engine carries out the steps of `Run`.
    using Action::Finish;
    using Action::Wait;

private:
    // Takes the type as an argument, so the public overloads only convert their value.
    static Ptr ChangeParameter(host::Animator* animator, std::string parameterName, StatemotionParameterType type,
                               float value);
    void AssignParameterValue(const ActionParameters* parameters);

    // Empty until the first AssignValues, then kept for the life of the action; Run and Skip both
    // check it.
    std::shared_ptr<AnimEngine> animEngine;
};

}  // namespace PW
