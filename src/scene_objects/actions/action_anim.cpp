/*
 * Lets an action list play or stop an animation, set an animator parameter or move a blend shape,
 * on a given object or on the player. The fields are filled either by authoring, through Describe,
 * or in code, through the factory functions. AssignValues has to come first: it creates the engine
 * and resolves parameters and references into the runtime fields. Run and Skip then hand the whole
 * action to that engine, which does the actual work.
 */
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
    // The runtime references are left out, because AssignValues fills them anew at each call.
    PW_FIELDS(type.Base<Action>(), animationEngine, customClassName, constantID, parameterID, isPlayer, fadeTime,
              method, _anim, clip, blendMode, playMode, _anim2D, animator, clip2D, clip2DParameterID, wrapMode2D,
              layerInt, methodStatemotion, statemotionParameterType, parameterName, parameterNameID, parameterValue,
              parameterValueParameterID, shapeObject, shapeKey, shapeValue);
    type.About("animationEngine", "the way the object is animated, which decides the fields that it reads")
        .About("customClassName", "with Custom, the engine's type name, after the AnimEngine_ that it starts with")
        .About("constantID", "the object, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives the object; -1 for none")
        .About("isPlayer", "it animates the player's clip player, animator or Shapeable, not the ones given")
        .About("fadeTime", "the seconds over which the animation or shape blends in or out")
        .About("method", "whether it plays or stops a clip or moves a shape key, for the other engines")
        .About("_anim", "the clip player to animate, with Legacy")
        .About("clip", "the clip that it plays or stops, with Legacy")
        .About("blendMode", "whether clip blends with the others or adds to them")
        .About("playMode", "whether clip plays once, plays once and holds its end, or loops; a loop is not waited for")
        .About("_anim2D", "the sprite object to animate, with SpritesTilepack")
        .About("animator", "the animator to work on, with the sprite and parameter engines")
        .About("clip2D", "the animator state, or the sprite animation, to play")
        .About("clip2DParameterID", "the list's text parameter that sets clip2D instead; -1 for none")
        .About("wrapMode2D", "how the sprite animation repeats, with SpritesTilepack")
        .About("layerInt", "the animator layer that clip2D plays on")
        .About("methodStatemotion", "what it does, with Statemotion and SpritesEngineComplex")
        .About("statemotionParameterType", "the type of parameterName, with ChangeParameterValue")
        .About("parameterName", "the animator parameter to set, with ChangeParameterValue")
        .About("parameterNameID", "the list's text parameter that sets parameterName instead; -1 for none")
        .About("parameterValue",
               "the value: Int truncates it, Bool is true above 0; a skip fires no Trigger of 1 or more")
        .About("parameterValueParameterID", "the list's parameter that sets parameterValue instead; -1 for none")
        .About("shapeObject", "the Shapeable whose key it moves, with BlendShape")
        .About("shapeKey", "the key to make active, by its ID in the Shapeable's group 0")
        .About("shapeValue", "the weight the key fades to, from 0 to 100");
}

// Sets the animator as well as the object it sits on, so the action has both kinds of target. The
// name is moved into the action, and with the default time of 0 there is no blend.
ActionAnim::Ptr ActionAnim::CreateNew_SpritesEngine_PlayCustom(host::Animator* animator, std::string clipName,
                                                               int layerIndex, float transitionTime,
                                                               bool waitUntilFinish) {
    auto action = Action::CreateNew<ActionAnim>();
    action->animationEngine = AnimationEngine::SpritesEngine;
    action->method = AnimMethod::PlayCustom;
    action->animator = animator;
    // A null animator must not be dereferenced, so it gives a null object as well.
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
    // Takes over the target, clip, layer, time and waiting from the sprite version; only the
    // engine and its own method field differ. A change to that function therefore changes this one
    // too.
    auto action =
        CreateNew_SpritesEngine_PlayCustom(animator, std::move(clipName), layerIndex, transitionTime, waitUntilFinish);
    action->animationEngine = AnimationEngine::Statemotion;
    // Needed on top of `method`, because Statemotion goes by this field, whose default is
    // ChangeParameterValue.
    action->methodStatemotion = AnimMethodStatemotion::PlayCustom;
    return action;
}

// Fills only the clip player and clip. The animator fields stay empty, since Legacy does not work
// through an animator.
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

// The common end of the four public overloads. Each value travels as a float, and the type tells
// the engine how to read it back.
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
    // A float holds whole numbers exactly only up to 16777216; 16777217 would arrive as 16777216.
    return ChangeParameter(animator, std::move(parameterName), StatemotionParameterType::Int,
                           static_cast<float>(value));
}

ActionAnim::Ptr ActionAnim::CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName,
                                                           float value) {
    return ChangeParameter(animator, std::move(parameterName), StatemotionParameterType::Float, value);
}

ActionAnim::Ptr ActionAnim::CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName,
                                                           bool value) {
    // Matches the reading of a Bool as true above 0: true becomes 1 and false becomes 0.
    return ChangeParameter(animator, std::move(parameterName), StatemotionParameterType::Bool, value ? 1.f : 0.f);
}

ActionAnim::Ptr ActionAnim::CreateNew_ChangeParameterValue(host::Animator* animator, std::string parameterName) {
    // The 0 matters when the list is skipped: a skip still fires a Trigger with a value below 1,
    // but not one of 1 or more.
    return ChangeParameter(animator, std::move(parameterName), StatemotionParameterType::Trigger, 0);
}

ActionAnim::Ptr ActionAnim::CreateNew_BlendShape(Shapeable* shapeable, int shapeKey, float shapeValue,
                                                 float transitionTime, bool waitUntilFinish) {
    auto action = Action::CreateNew<ActionAnim>();
    // Both method fields are set, so the action reads as a blend shape whichever of them the
    // engine looks at. The engine itself stays at its default, Legacy.
    action->method = AnimMethod::BlendShape;
    action->methodStatemotion = AnimMethodStatemotion::BlendShape;
    action->shapeObject = shapeable;
    action->shapeKey = shapeKey;
    action->shapeValue = shapeValue;
    action->fadeTime = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

// The present value goes in as the fallback, so an id of -1 keeps it. The result is written back
// into the same field, so a value taken from a parameter replaces the one set before and is the
// fallback next time.
void ActionAnim::AssignParameterValue(const ActionParameters* parameters) {
    clip2D = AssignString(parameters, clip2DParameterID, clip2D);
    parameterName = AssignString(parameters, parameterNameID, parameterName);
    parameterValue = AssignFloat(parameters, parameterValueParameterID, parameterValue);
}

void ActionAnim::AssignValues(const ActionParameters* parameters) {
    // Created once and then kept, so changing animationEngine or customClassName after a
    // successful call has no effect on this action. If creation gave nothing, the next call tries
    // again.
    if (!animEngine) animEngine = AnimEngine::Create(animationEngine, customClassName);
    // Has to come before the player branch, which returns early; the clip and parameter names are
    // needed for the player too.
    AssignParameterValue(parameters);
    // For the player, the action's own references are ignored. All four runtime fields are written
    // even when no player is found, so none keeps a target from an earlier call.
    if (isPlayer) {
        const auto player = AssignPlayer(-1, parameters, -1);
        runtimeAnim = player ? player->GetComponentInChildren<host::ClipPlayer>() : nullptr;
        runtimeAnimator = player ? player->GetComponentInChildren<host::Animator>() : nullptr;
        // Follows the animator that was found, which may sit on a child, and not the player's own
        // object.
        runtimeAnim2D = runtimeAnimator ? &runtimeAnimator->GetObject() : nullptr;
        runtimeShapeObject = player ? player->GetShapeable() : nullptr;
        return;
    }
    // The four lookups share one parameter and one constant id, because these name an object and
    // each call asks for another kind of target from it. Each passes its own reference as the
    // fallback.
    runtimeAnim = AssignFile(parameters, parameterID, constantID, _anim);
    runtimeAnim2D = AssignFile(parameters, parameterID, constantID, _anim2D);
    runtimeAnimator = AssignFile(parameters, parameterID, constantID, animator);
    runtimeShapeObject = AssignFile(parameters, parameterID, constantID, shapeObject);
}

float ActionAnim::Run() {
    // Either field counts, since it depends on the engine which of the two it goes by.
    const bool blendShape = method == AnimMethod::BlendShape || methodStatemotion == AnimMethodStatemotion::BlendShape;
    // Tested before the engine, so a player without a Shapeable gets this message even if the
    // engine is missing too. For any other object an empty Shapeable is passed on to the engine.
    if (isPlayer && blendShape && !runtimeShapeObject) {
        LogWarning("Cannot BlendShape Player since cannot find Shapeable script on Player.");
        return Finish();
    }
    // Empty when AssignValues has not run yet or when Create returned nothing. The action then
    // finishes at once, so the list is not held up.
    if (!animEngine) {
        LogWarning("Could not create animation engine!");
        return Finish();
    }
    // The engine gets the whole action, reads the runtime fields from it and can call its Finish
    // and Wait. Its result is returned unchanged as the result of this step.
    return animEngine->ActionAnimRun(*this);
}

// Without an engine this does nothing and, unlike Run, logs no warning.
void ActionAnim::Skip() {
    if (animEngine) animEngine->ActionAnimSkip(*this);
}

}  // namespace PW
