#include "scene_objects/actions/action_anim.h"
#include "host/objects/fields.h"

#include "characters/anim_engine.h"
#include "characters/player.h"
#include "scene_objects/shapeable.h"

namespace PW {

ActionAnim::ActionAnim()
    : Action(ActionCategory::Object, "Animate",
             "Causes a GameObject to play or stop an animation, or modify a Blend Shape. The available options will "
             "differ depending on the chosen animation engine.") {}

void ActionAnim::Describe(host::Type<ActionAnim>& type) {
    PW_FIELDS(type.Base<Action>(), animationEngine, customClassName, constantID, parameterID, isPlayer, fadeTime,
              method, _anim, clip, blendMode, playMode, _anim2D, animator, clip2D, clip2DParameterID, wrapMode2D,
              layerInt, methodStatemotion, statemotionParameterType, parameterName, parameterNameID, parameterValue,
              parameterValueParameterID, shapeObject, shapeKey, shapeValue);
}

ActionAnim::Ptr ActionAnim::CreateNew_SpritesEngine_PlayCustom(host::Animator* animator, std::string clipName,
                                                               int layerIndex, float transitionTime,
                                                               bool waitUntilFinish) {
    auto action = Action::CreateNew<ActionAnim>();
    action->animationEngine = AnimationEngine::SpritesEngine;
    action->method = AnimMethod::PlayCustom;
    action->animator = animator;
    action->_anim2D = animator ? &animator->GetObject() : nullptr;
    action->clip2D = std::move(clipName);
    action->layerInt = layerIndex;
    action->fadeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

ActionAnim::Ptr ActionAnim::CreateNew_Statemotion_PlayCustom(host::Animator* animator, std::string clipName,
                                                             int layerIndex, float transitionTime,
                                                             bool waitUntilFinish) {
    auto action =
        CreateNew_SpritesEngine_PlayCustom(animator, std::move(clipName), layerIndex, transitionTime, waitUntilFinish);
    action->animationEngine = AnimationEngine::Statemotion;
    action->methodStatemotion = AnimMethodStatemotion::PlayCustom;
    return action;
}

ActionAnim::Ptr ActionAnim::CreateNew_Legacy_PlayCustom(host::ClipPlayer* player,
                                                        std::shared_ptr<host::AnimationClip> clip, float transitionTime,
                                                        bool waitUntilFinish) {
    auto action = Action::CreateNew<ActionAnim>();
    action->animationEngine = AnimationEngine::Legacy;
    action->method = AnimMethod::PlayCustom;
    action->_anim = player;
    action->clip = std::move(clip);
    action->fadeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

ActionAnim::Ptr ActionAnim::ChangeParameter(host::Animator* animator, std::string parameterName,
                                            StatemotionParameterType type, float value) {
    auto action = Action::CreateNew<ActionAnim>();
    action->animationEngine = AnimationEngine::Statemotion;
    action->methodStatemotion = AnimMethodStatemotion::ChangeParameterValue;
    action->animator = animator;
    action->parameterName = std::move(parameterName);
    action->statemotionParameterType = type;
    action->parameterValue = value;
    return action;
}

ActionAnim::Ptr ActionAnim::CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName,
                                                           int value) {
    return ChangeParameter(animator, std::move(parameterName), StatemotionParameterType::Int,
                           static_cast<float>(value));
}

ActionAnim::Ptr ActionAnim::CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName,
                                                           float value) {
    return ChangeParameter(animator, std::move(parameterName), StatemotionParameterType::Float, value);
}

ActionAnim::Ptr ActionAnim::CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName,
                                                           bool value) {
    return ChangeParameter(animator, std::move(parameterName), StatemotionParameterType::Bool, value ? 1.f : 0.f);
}

ActionAnim::Ptr ActionAnim::CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName) {
    return ChangeParameter(animator, std::move(parameterName), StatemotionParameterType::Trigger, 0);
}

ActionAnim::Ptr ActionAnim::CreateNew_BlendShape(Shapeable* shapeable, int shapeKey, float shapeValue,
                                                 float transitionTime, bool waitUntilFinish) {
    auto action = Action::CreateNew<ActionAnim>();
    action->method = AnimMethod::BlendShape;
    action->methodStatemotion = AnimMethodStatemotion::BlendShape;
    action->shapeObject = shapeable;
    action->shapeKey = shapeKey;
    action->shapeValue = shapeValue;
    action->fadeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionAnim::AssignParameterValue(const ActionParameters* parameters) {
    clip2D = AssignString(parameters, clip2DParameterID, clip2D);
    parameterName = AssignString(parameters, parameterNameID, parameterName);
    parameterValue = AssignFloat(parameters, parameterValueParameterID, parameterValue);
}

void ActionAnim::AssignValues(const ActionParameters* parameters) {
    if (!animEngine) animEngine = AnimEngine::Create(animationEngine, customClassName);
    AssignParameterValue(parameters);
    if (isPlayer) {
        const auto player = AssignPlayer(-1, parameters, -1);
        runtimeAnim = player ? player->GetComponentInChildren<host::ClipPlayer>() : nullptr;
        runtimeAnimator = player ? player->GetComponentInChildren<host::Animator>() : nullptr;
        runtimeAnim2D = runtimeAnimator ? &runtimeAnimator->GetObject() : nullptr;
        runtimeShapeObject = player ? player->GetShapeable() : nullptr;
        return;
    }
    runtimeAnim = AssignFile(parameters, parameterID, constantID, _anim);
    runtimeAnim2D = AssignFile(parameters, parameterID, constantID, _anim2D);
    runtimeAnimator = AssignFile(parameters, parameterID, constantID, animator);
    runtimeShapeObject = AssignFile(parameters, parameterID, constantID, shapeObject);
}

float ActionAnim::Run() {
    const bool blendShape = method == AnimMethod::BlendShape || methodStatemotion == AnimMethodStatemotion::BlendShape;
    if (isPlayer && blendShape && !runtimeShapeObject) {
        LogWarning("Cannot BlendShape Player since cannot find Shapeable script on Player.");
        return Finish();
    }
    if (!animEngine) {
        LogWarning("Could not create animation engine!");
        return Finish();
    }
    return animEngine->ActionAnimRun(*this);
}

void ActionAnim::Skip() {
    if (animEngine) animEngine->ActionAnimSkip(*this);
}

}  // namespace PW
