#pragma once

#include "characters/actions/character_action.h"
#include "characters/anim_options.h"
#include "host/animation/clip_player.h"

namespace host {
class AudioClip;
}

namespace PW {

/// The part of the body on which a single clip plays.
enum class AnimLayer { Base, UpperBody, LeftArm, RightArm, Neck, Head, Face, Mouth };

/// Plays or replaces a character's animations. Which fields count is up to its animation engine.
class ActionCharAnim : public CharacterAction {
public:
    ActionCharAnim();
    static void Describe(host::Type<ActionCharAnim>& type);

    host::Ref<Char> animChar;
    AnimMethodChar method = AnimMethodChar::PlayCustom;
    float fadeTime = 0;
    bool idleAfter = true;         ///< A custom animation that is waited for ends in the idle state.
    bool idleAfterCustom = false;  ///< `ResetToIdle` lets the custom animation finish first.
    AnimStandard standard = AnimStandard::Idle;
    bool changeSpeed = false;
    float newSpeed = 0;
    bool changeSound = false;
    std::shared_ptr<host::AudioClip> newSound;

    // Animator states
    std::string clip2D;
    int clip2DParameterID = -1;
    bool includeDirection = false;
    int layerInt = 0;
    bool hideHead = false;

    // Animator parameters
    AnimMethodCharStatemotion methodStatemotion = AnimMethodCharStatemotion::ChangeParameterValue;
    std::string parameterName;
    int parameterNameID = -1;
    StatemotionParameterType statemotionParameterType = StatemotionParameterType::Float;
    float parameterValue = 0;
    StatemotionCharParameter statemotionCharParameter = StatemotionCharParameter::MoveSpeedFloat;

    // Single clips
    std::shared_ptr<host::AnimationClip> clip;
    AnimLayer layer = AnimLayer::Base;
    host::AnimationBlendMode blendMode = host::AnimationBlendMode::Blend;
    AnimPlayMode playMode = AnimPlayMode::PlayOnce;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;
    /// Carries out `changeSpeed` and `changeSound`, for walking or running.
    void ApplyGait(Char& character) const;
    /// The one of a character's four standard animations that `standard` names.
    template <typename T>
    T& ChooseStandard(T& idle, T& walk, T& run, T& talk) const {
        switch (standard) {
            case AnimStandard::Walk: return walk;
            case AnimStandard::Run: return run;
            case AnimStandard::Talk: return talk;
            case AnimStandard::Idle: break;
        }
        return idle;
    }

    using Action::Finish;
    using Action::Wait;

private:
    std::shared_ptr<AnimEngine> Engine() const;
};

}  // namespace PW
