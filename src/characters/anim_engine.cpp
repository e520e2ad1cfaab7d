/*
 * Chooses and creates a character's animation engine by class name, and drives animator parameters
 * and clips for the engines and actions that work through an Animator. The two process functions
 * are called repeatedly by a running action: the first call starts the change, and later calls
 * poll the animator until the clip is nearly or fully played. They return the action's own Wait or
 * Finish result, which the caller has to pass on. Skipping goes through the same functions, but
 * without fades or waiting.
 */
#include "characters/anim_engine.h"

#include "characters/actions/action_char_anim.h"
#include "characters/anim_parameters.h"
#include "host/animation/animator.h"
#include "host/objects/time.h"
#include "scene_objects/actions/action_anim.h"

#include "characters/char.h"
#include "host/objects/enums.h"
#include "host/objects/type.h"

namespace PW {

// The result must match a registered type name exactly. Custom with "MyEngine" gives "MyEngine",
// and Custom with an empty name falls back to the base class, whose hooks mostly do nothing.
std::string AnimEngine::ClassNameOf(AnimationEngine kind, std::string_view customClassName) {
    if (kind == AnimationEngine::Custom) return customClassName.empty() ? "AnimEngine" : std::string(customClassName);
    return "AnimEngine_" + host::EnumName(kind);
}

std::shared_ptr<AnimEngine> AnimEngine::Create(AnimationEngine kind, std::string_view customClassName) {
    return host::Types().Create<AnimEngine>(ClassNameOf(kind, customClassName));
}

// An engine that overrides this and calls it should set its own values afterwards, because
// isSpriteBased and turningStyle are reset here. updateHeadAlways is left alone.
void AnimEngine::Declare(Char& owner) {
    character = &owner;
    isSpriteBased = false;
    turningStyle = TurningStyle::Script;
}

void AnimParameters::Set(host::Animator& animator, const std::string& name, StatemotionParameterType type, float value,
                         bool isSkipping) {
    if (name.empty()) return;
    switch (type) {
        case StatemotionParameterType::Float: animator.SetFloat(name, value); break;
        // The cast cuts off the fraction: 2.7 sets 2 and -0.5 sets 0.
        case StatemotionParameterType::Int: animator.SetInteger(name, static_cast<int>(value)); break;
        case StatemotionParameterType::Bool: animator.SetBool(name, value > 0); break;
        case StatemotionParameterType::Trigger:
            // When skipping, a trigger is set only for a value below 1: 0 still fires it, and 1
            // does not. In normal play the value makes no difference.
            if (!isSkipping || value < 1) animator.SetTrigger(name);
            break;
    }
}

void AnimParameters::SetStandard(Char& character, const ActionCharAnim& action) {
    if (!action.parameterName.empty()) {
        switch (action.statemotionCharParameter) {
            case StatemotionCharParameter::MoveSpeedFloat: character.moveSpeedParameter = action.parameterName; break;
            case StatemotionCharParameter::TalkBool: character.talkParameter = action.parameterName; break;
            case StatemotionCharParameter::TurnFloat: character.turnParameter = action.parameterName; break;
        }
    }
    // Stands outside the name test, so the gait is applied even when parameterName is empty and
    // the parameter itself keeps its name.
    if (action.statemotionCharParameter == StatemotionCharParameter::MoveSpeedFloat) action.ApplyGait(character);
}

float AnimParameters::CharAnimProcess(Char& character, ActionCharAnim& action, bool isSkipping) {
    if (action.methodStatemotion == AnimMethodCharStatemotion::SetStandard) {
        SetStandard(character, action);
        return action.Finish();
    }
    const auto animator = character.GetAnimator();
    if (!animator) return action.Finish();

    if (!action.isRunning || isSkipping) {
        if (action.methodStatemotion == AnimMethodCharStatemotion::PlayCustom) {
            if (!action.clip2D.empty()) {
                animator->CrossFade(action.clip2D, isSkipping ? 0.f : action.fadeTime, action.layerInt);
                // The wait of two fixed steps gives the animator time to enter the new state;
                // polled at once, it could still report the old one. With a skip or without
                // willWait, the action finishes here.
                if (action.willWait && !isSkipping) return action.Wait(2 * host::Time::fixedStep);
            }
        } else {
            Set(*animator, action.parameterName, action.statemotionParameterType, action.parameterValue, isSkipping);
        }
        return action.Finish();
    }
    // Reached only on later calls of a waiting action. A normalizedTime of 0.97 waits for another
    // short pause, and 0.98 finishes.
    if (animator->CurrentState(action.layerInt).normalizedTime < 0.98f)
        return action.Wait(Action::defaultPauseTime / 6);
    return action.Finish();
}

float AnimParameters::AnimProcess(ActionAnim& action, bool isSkipping) {
    const auto animator = action.runtimeAnimator;
    if (!animator) return action.Finish();
    if (!action.isRunning || isSkipping) {
        if (action.methodStatemotion == AnimMethodStatemotion::ChangeParameterValue) {
            Set(*animator, action.parameterName, action.statemotionParameterType, action.parameterValue, isSkipping);
        } else if (action.methodStatemotion == AnimMethodStatemotion::PlayCustom && !action.clip2D.empty()) {
            animator->CrossFade(action.clip2D, isSkipping ? 0.f : action.fadeTime, action.layerInt);
            if (action.willWait && !isSkipping) return action.Wait(2 * host::Time::fixedStep);
        }
        return action.Finish();
    }
    // Waits for the full length, where CharAnimProcess already stops at 0.98.
    if (animator->CurrentState(action.layerInt).normalizedTime < 1) return action.Wait(Action::defaultPauseTime / 6);
    return action.Finish();
}

void AnimParameters::SetTalk(const Char& character, host::Animator& animator) {
    if (!character.talkParameter.empty()) animator.SetBool(character.talkParameter, character.isTalking());
    if (!character.phonemeParameter.empty() && character.LipSyncGameObject())
        animator.SetInteger(character.phonemeParameter, character.GetLipSyncFrame());
    // With no current expression the parameter is set to 0, so the last expression's ID does not
    // linger.
    if (!character.expressionParameter.empty() && character.useExpressions)
        animator.SetInteger(character.expressionParameter,
                            character.CurrentExpression() ? character.CurrentExpression()->ID : 0);
}

// The run string carries turnParameter. LoadNames reads it back in the same way, so the two
// functions must be changed together.
void AnimParameters::SaveNames(const Char& character, std::string& walk, std::string& talk, std::string& run) {
    walk = character.moveSpeedParameter;
    talk = character.talkParameter;
    run = character.turnParameter;
}

void AnimParameters::LoadNames(Char& character, const std::string& walk, const std::string& talk,
                               const std::string& run) {
    character.moveSpeedParameter = walk;
    character.talkParameter = talk;
    character.turnParameter = run;
}

}  // namespace PW
