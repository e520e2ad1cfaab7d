// The actions that change how a character looks, faces, holds and follows.
#include <fmt/format.h>

#include "characters/actions/action_char_anim.h"
#include "characters/actions/action_char_render.h"
#include "characters/actions/character_action.h"
#include "characters/anim_engine.h"
#include "characters/char.h"
#include "characters/npc.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "host/render/texture.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "persistence/player_data.h"
#include "persistence/save_system.h"

namespace PW {

// The base

void CharacterAction::Describe(host::Type<CharacterAction>& type) {
    // The derived actions name CharacterAction as their base in their own Describe, so these five
    // fields are described here once and not repeated there.
    PW_FIELDS(type.Base<Action>(), isPlayer, playerID, playerParameterID, constantID, parameterID);
    type.About("An action on one character: a player, or one given by reference, constant id or parameter.")
        .About("isPlayer", "it acts on a player, chosen by playerID, and not the character given")
        .About("playerID",
               "the player, by its id in the settings' players, when switching is on; -1 for the active one")
        .About("playerParameterID", "the list's integer parameter that sets playerID instead; -1 for none")
        .About("constantID", "the character, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives the character; -1 for none");
}

CharacterAction::CharacterAction(std::string actionTitle, std::string actionDescription)
    : Action(ActionCategory::Character, std::move(actionTitle), std::move(actionDescription)) {}

// Fills runtimeChar, which Run and Skip use in place of the authored fields, so AssignValues has
// to come before them. With isPlayer set, the field, constantID and parameterID are not looked at;
// without it, playerID and playerParameterID are not. The result can be empty, and the actions
// test for that before they use it.
void CharacterAction::AssignCharacter(const ActionParameters* parameters, const host::Ref<Char>& field) {
    runtimeChar = isPlayer ? host::Ref<Char>(AssignPlayer(playerID, parameters, playerParameterID))
                           : AssignFile<Char>(parameters, parameterID, constantID, field);
}

namespace {

/// Whether the player is a player that is not in the scene, whose record takes the change instead.
std::shared_ptr<PlayerData> RecordOfAbsentPlayer(bool isPlayer, int playerID) {
    // A null result sends the caller on to the character in the scene. That is the answer for a
    // character that is not a player, for the active player (an id below 0), and when there are no
    // settings or they do not allow player switching.
    const auto settings = KickStarter::settingsManager();
    if (!isPlayer || playerID < 0 || !settings || settings->playerSwitching != PlayerSwitching::Allow) return nullptr;
    const auto entry = settings->GetPlayerPrefab(playerID);
    // A player with an instance in the scene is changed directly and not through its record. An id
    // without an entry passes this test, and the lookup in the save system then decides the
    // result.
    if (entry && entry->GetSceneInstance()) return nullptr;
    const auto saveSystem = KickStarter::saveSystem();
    return saveSystem ? saveSystem->GetPlayerData(playerID) : nullptr;
}

}  // namespace

// Animate

ActionCharAnim::ActionCharAnim()
    : CharacterAction("Animate",
                      "Affects a Character's animation. Can play or stop a custom animation, change a standard "
                      "animation (idle, walk or run), change a footstep sound, or revert the Character to "
                      "idle.") {}

void ActionCharAnim::Describe(host::Type<ActionCharAnim>& type) {
    PW_FIELDS(type.Base<CharacterAction>(), animChar, method, fadeTime, idleAfter, idleAfterCustom, standard,
              changeSpeed, newSpeed, changeSound, newSound, clip2D, clip2DParameterID, includeDirection, layerInt,
              hideHead, methodStatemotion, parameterName, parameterNameID, statemotionParameterType, parameterValue,
              statemotionCharParameter, clip, layer, blendMode, playMode);
    type.About("animChar", "the character to animate, when not the player")
        .About("method", "what it does with clip2D or clip, for the state-name and single-clip engines")
        .About("fadeTime", "seconds over which the animation fades in or out")
        .About("idleAfter", "a custom animation returns the character to idle when it ends")
        .About("idleAfterCustom", "ResetToIdle waits for the custom animation to end first")
        .About("standard", "which standard animation SetStandard replaces")
        .About("changeSpeed", "SetStandard for Walk or Run also sets that speed scale to newSpeed")
        .About("newSpeed", "the new walk or run speed scale, with changeSpeed")
        .About("changeSound", "SetStandard for Walk or Run also sets that footstep sound to newSound")
        .About("newSound", "the new walk or run sound, with changeSound; none clears it")
        .About("clip2D", "the animator state to play or stop, or the new standard one with SetStandard")
        .About("clip2DParameterID", "the list's text parameter that sets clip2D instead; -1 for none")
        .About("includeDirection", "clip2D gets the character's direction suffix, such as _L")
        .About("layerInt", "the animator layer that clip2D plays on")
        .About("hideHead", "with a separate talking head, a custom animation plays HideHead on the head layer")
        .About("methodStatemotion", "what it does, for characters with the parameter engine")
        .About("parameterName", "the animator parameter to set, or the character's new one with SetStandard")
        .About("parameterNameID", "the list's text parameter that sets parameterName instead; -1 for none")
        .About("statemotionParameterType", "the type of parameterName, with ChangeParameterValue")
        .About("parameterValue", "the value it is set to; Int truncates it, Bool is true above 0")
        .About("statemotionCharParameter", "which of the character's parameters SetStandard renames to parameterName")
        .About("clip", "the single clip to play, stop or make standard, for the single-clip engine")
        .About("layer", "the part of the body that clip plays on")
        .About("blendMode", "whether clip blends with the others or adds to them")
        .About("playMode", "whether clip plays once, plays once and holds its end, or loops, which is not waited for");
}

// Unlike the character, which goes into runtimeChar, the two texts are written back over the
// authored fields. Code that reads clip2D or parameterName after this call gets the resolved text
// without having to know about the parameters.
void ActionCharAnim::AssignValues(const ActionParameters* parameters) {
    AssignCharacter(parameters, animChar);
    clip2D = AssignString(parameters, clip2DParameterID, clip2D);
    parameterName = AssignString(parameters, parameterNameID, parameterName);
}

// Gives the engine of the resolved character, or null with a warning. The two warnings tell the
// causes apart: no character was resolved, or the character has no engine, in which case its name
// is logged. Run and Skip both go through here and need no checks of their own beyond the null
// test.
std::shared_ptr<AnimEngine> ActionCharAnim::Engine() const {
    if (!runtimeChar) {
        LogWarning("Could not create animation engine!");
        return nullptr;
    }
    auto engine = runtimeChar->GetAnimEngine();
    if (!engine) LogWarning("Could not create animation engine for " + runtimeChar->GetObject().Name());
    return engine;
}

float ActionCharAnim::Run() {
    const auto engine = Engine();
    // The engine does the work and its return value becomes the action's own, so the engine
    // decides whether the action list waits. Without an engine the action ends at once and the
    // list can go on.
    return engine ? engine->ActionCharAnimRun(*this) : Finish();
}

void ActionCharAnim::Skip() {
    if (const auto engine = Engine()) engine->ActionCharAnimSkip(*this);
}

// Idle and Talk match neither branch and change nothing. Speed and sound are independent: Walk
// with changeSpeed, newSpeed at 2 and changeSound off sets walkSpeedScale to 2 and leaves the walk
// sound and both run values alone. The sound is assigned without a null test, which is how an
// empty newSound clears it.
void ActionCharAnim::ApplyGait(Char& character) const {
    if (standard == AnimStandard::Walk) {
        if (changeSpeed) character.walkSpeedScale = newSpeed;
        if (changeSound) character.walkSound = newSound;
    } else if (standard == AnimStandard::Run) {
        if (changeSpeed) character.runSpeedScale = newSpeed;
        if (changeSound) character.runSound = newSound;
    }
}

// Change rendering

ActionCharRender::ActionCharRender()
    : CharacterAction("Change rendering",
                      "Overrides a Character's scale, sorting order, sprite direction or Sorting Map. This is intended "
                      "mainly for 2D games.") {}

void ActionCharRender::Describe(host::Type<ActionCharRender>& type) {
    // runtimeSortingMap is left out because it is not authored: AssignValues works it out from
    // sortingMapConstantID and sortingMap.
    PW_FIELDS(type.Base<CharacterAction>(), _char, renderLock_sorting, mapType, sortingOrder, sortingLayer,
              renderLock_scale, scale, renderLock_direction, direction, renderLock_sortingMap, sortingMap,
              sortingMapConstantID, setNewDirections, spriteDirectionData);
    type.About("_char", "the character to change, when not the player")
        .About("renderLock_sorting", "whether its sorting is locked as mapType says, released or left")
        .About("mapType", "whether the lock sets its order in layer (sortingOrder) or its layer (sortingLayer)")
        .About("sortingOrder", "the order in layer that it is locked to, with OrderInLayer")
        .About("sortingLayer", "the sorting layer, by name, that it is locked to, with SortingLayer")
        .About("renderLock_scale", "whether its scale is locked to scale, released to follow sorting maps, or left")
        .About("scale", "the locked scale, in percent of its authored size")
        .About("renderLock_direction", "whether its sprite direction is locked to direction, released or left")
        .About("direction", "the sprite direction that it is locked to")
        .About("renderLock_sortingMap", "whether it follows sortingMap (Set), the scene's map (Release), or is left")
        .About("sortingMap", "the sorting map that it follows, with Set")
        .About("sortingMapConstantID", "the sorting map, by its constant id, used before sortingMap; 0 for none")
        .About("setNewDirections", "the character's sprite directions become spriteDirectionData")
        .About("spriteDirectionData", "the directions for which it has frames, with setNewDirections");
}

void ActionCharRender::AssignValues(const ActionParameters* parameters) {
    AssignCharacter(parameters, _char);
    // The map has no parameter of its own, unlike the character; it comes from the constant id or
    // the direct reference.
    runtimeSortingMap = AssignFile(sortingMapConstantID, sortingMap);
}

float ActionCharRender::Run() {
    if (!runtimeChar) return Finish();
    // NoChange matches neither branch, so the sorting stays as it was, whether locked or not.
    if (renderLock_sorting == RenderLock::Release) {
        runtimeChar->ReleaseSorting();
    } else if (renderLock_sorting == RenderLock::Set) {
        if (mapType == SortingMapType::SortingLayer) {
            // The type of the argument picks the overload: text locks the sorting layer, while the
            // integer in the other branch locks the order within a layer.
            runtimeChar->SetSorting(sortingLayer);
        } else {
            runtimeChar->SetSorting(sortingOrder);
        }
    }
    // Scale, direction and sorting map are left to the engine, which gets the whole action and can
    // call ApplyScale on it. For a character without an engine, the sorting above is the one thing
    // that Run changes. Nothing here takes time, so the action finishes in the same call.
    if (const auto engine = runtimeChar->GetAnimEngine()) engine->ActionCharRenderRun(*this);
    return Finish();
}

void ActionCharRender::ApplyScale(Char& character) const {
    if (renderLock_scale == RenderLock::Release) {
        // Releasing drops the lock and leaves spriteScale at its last value; this method does not
        // restore an earlier scale.
        character.lockScale = false;
    } else if (renderLock_scale == RenderLock::Set) {
        character.lockScale = true;
        // The cast comes before the division so that the fraction survives: 150 gives 1.5, where a
        // division of integers would give 1.
        character.spriteScale = static_cast<float>(scale) / 100;
    }
}

namespace {

enum class CharFaceType { Body, Head };
enum class RelativeTo { Camera, Character };
enum class CharHoldMethod { ParentObjectToHand, MoveHandWithIK };
enum class IKHoldMethod { SetTarget, Release, ReleaseInstantly };
enum class FollowType { StartFollowing, StopFollowing };

/// The point on an object that a character turns to.
host::Vec3 FacingPointOf(host::Object& object) {
    // A hotspot's centre point is used unless its override is IconPositionOnly, which keeps the
    // point for the icon. An object without a hotspot, or a hotspot without a centre point, is
    // faced at its own position.
    if (const auto hotspot = object.GetComponent<Hotspot>();
        hotspot && hotspot->centrePoint && hotspot->centrePointOverrides != CentrePointOverrides::IconPositionOnly)
        return hotspot->centrePoint->Position();
    return object.Position();
}

// Face object

class ActionCharFace : public CharacterAction {
public:
    ActionCharFace()
        : CharacterAction("Face object",
                          "Makes a Character turn, either instantly or over time. Can turn to face another object, or "
                          "copy that object's facing direction.") {}

    static void Describe(host::Type<ActionCharFace>& type) {
        PW_FIELDS(type.Base<CharacterAction>(), charToMove, faceObject, faceObjectConstantID, faceObjectParameterID,
                  facePlayer, facePlayerID, copyRotation, faceType, isInstant, lookUpDown, stopLooking, lookAtHead);
        type.About("charToMove", "the character that turns, when not the player")
            .About("faceObject", "the object to face; a hotspot's centre point stands for it")
            .About("faceObjectConstantID",
                   "the object to face, by its constant id, when no parameter gives it; 0 for none")
            .About("faceObjectParameterID", "the list's parameter that gives the object to face; -1 for none")
            .About("facePlayer", "it faces a player, chosen by facePlayerID, and not faceObject")
            .About("facePlayerID", "the player to face, by its id in the settings' players; -1 for the active one")
            .About("copyRotation", "with Body, it turns the way the object faces, not towards it")
            .About("faceType", "whether the body turns, or only the head")
            .About("isInstant", "it turns at once, not over time")
            .About("lookUpDown", "a first-person player also tilts the camera up or down to the object")
            .About("stopLooking", "with Head, the head stops looking at what it was told to")
            .About("lookAtHead", "with Head, it looks at a character's head, not its feet");
    }

    host::Ref<Char> charToMove;
    host::Ref<host::Object> faceObject;
    int faceObjectConstantID = 0;
    int faceObjectParameterID = -1;
    bool facePlayer = false;
    int facePlayerID = -1;
    bool copyRotation = false;
    CharFaceType faceType = CharFaceType::Body;
    bool isInstant = false;
    bool lookUpDown = false;
    bool stopLooking = false;
    bool lookAtHead = false;

    // Resolves both ends of the turn: who turns, and what is faced. The faced object ends up in
    // runtimeFaceObject whether it came from a player, a parameter, a constant id or a reference,
    // so the later steps need not tell these apart.
    void AssignValues(const ActionParameters* parameters) override {
        AssignCharacter(parameters, charToMove);
        if (facePlayer) {
            // The -1 means that no parameter supplies the faced player's id; playerParameterID
            // belongs to the character that turns.
            const auto player = AssignPlayer(facePlayerID, parameters, -1);
            // A player that is not found leaves the object null. A body turn then ends at once,
            // and a head turn changes nothing unless stopLooking is set.
            runtimeFaceObject = player ? &player->GetObject() : nullptr;
        } else {
            runtimeFaceObject = AssignFile(parameters, faceObjectParameterID, faceObjectConstantID, faceObject);
        }
    }

    // Works in two phases. While isRunning is false the call starts the turn; while it is true the
    // call does no more than check progress, waiting again until the body or the head has stopped
    // moving. Starting the turn again in the second phase would reset the movement that is being
    // waited for.
    float Run() override {
        if (!runtimeChar) return Finish();
        if (isRunning) {
            const bool busy = faceType == CharFaceType::Body ? runtimeChar->IsTurning() : runtimeChar->IsMovingHead();
            if (busy) return Wait();
            // Reached once a body turn that was waited for has ended. FaceBody sets lookedUpDown
            // when it tilted the view of a first-person player because of lookUpDown, and the
            // free-aim input is cleared in that case alone.
            if (faceType == CharFaceType::Body && lookedUpDown) {
                if (const auto input = KickStarter::playerInput()) input->ClearFreeAimInput();
            }
            return Finish();
        }
        // The head is handled before the test for an object to face, because stopLooking needs
        // none.
        if (faceType == CharFaceType::Head) return RunHead(false);
        if (!runtimeFaceObject) return Finish();
        FaceBody(isInstant);
        // An instant turn is over by now, so there is nothing to wait for even when willWait is
        // set.
        return willWait && !isInstant ? Wait() : Finish();
    }

    // Brings the character to the end state in one call. The body turns with the instant flag
    // forced on, whatever isInstant says. The head gets its target the same way and is then
    // snapped, so that no movement is left to play.
    void Skip() override {
        if (!runtimeChar) return;
        if (faceType == CharFaceType::Head) {
            RunHead(true);
            runtimeChar->SnapHeadMovement();
            return;
        }
        if (runtimeFaceObject) FaceBody(true);
    }

private:
    // Gives the head a new target or takes its target away. stopLooking comes first, so an object
    // to face is ignored when both are set. The skipping flag makes the change instant and rules
    // out a wait; Skip drops the returned value.
    float RunHead(bool skipping) {
        if (stopLooking) {
            runtimeChar->ClearHeadTurnTarget(skipping || isInstant, HeadFacing::Manual);
        } else if (runtimeFaceObject) {
            // The target is passed as an object plus an offset from its position. For a character
            // standing at (2, 0, 0) whose speech position is (2, 1.7, 0), the offset is (0, 1.7,
            // 0).
            host::Vec3 offset{0};
            if (const auto target = runtimeFaceObject->GetComponent<Char>(); target && lookAtHead) {
                offset = target->GetSpeechWorldPosition() - target->GetObject().Position();
            } else {
                // Used for a plain object, and also for a character when lookAtHead is off.
                // Without a usable hotspot centre point the two positions are the same and the
                // offset is zero.
                offset = FacingPointOf(*runtimeFaceObject) - runtimeFaceObject->Position();
            }
            runtimeChar->SetHeadTurnTarget(runtimeFaceObject, offset, skipping || isInstant, HeadFacing::Manual);
        }
        return willWait && !skipping && !isInstant ? Wait() : Finish();
    }

    // Turns the body towards the object, or the way the object faces, and tilts a player's view
    // where that applies. It reads runtimeFaceObject without a test, so callers check it first, as
    // Run and Skip do.
    void FaceBody(bool instant) {
        // A turn over time ends a walk along a path first; an instant turn leaves the path
        // running.
        if (!instant && runtimeChar->IsMovingAlongPath()) runtimeChar->EndPath();
        const auto settings = KickStarter::settingsManager();
        // Cleared on each turn, since the same action can run again and a value from an earlier
        // run would make Run clear the free-aim input wrongly.
        lookedUpDown = false;
        // Two cases tilt the view, and both need a Player and the settings: lookUpDown in first
        // person, or lookUpDown off when the movement method is None. Other characters get the
        // turn below and no tilt.
        if (const auto* player = dynamic_cast<Player*>(runtimeChar.Get());
            player && settings &&
            ((lookUpDown && settings->IsInFirstPerson()) ||
             (!lookUpDown && settings->movementMethod == MovementMethod::None))) {
            const_cast<Player*>(player)->SetTilt(FacingPointOf(*runtimeFaceObject), instant);
            // In the second case lookUpDown is false, so the tilt is made but not marked, and Run
            // does not clear the free-aim input after it.
            lookedUpDown = lookUpDown;
        }
        // With copyRotation the object's position does not matter, just its forward direction.
        // Otherwise the direction runs from the character to the facing point: from (1, 0, 1) to
        // (4, 0, 5) it is (3, 0, 4).
        const host::Vec3 direction = copyRotation
                                         ? runtimeFaceObject->Forward()
                                         : FacingPointOf(*runtimeFaceObject) - runtimeChar->GetObject().Position();
        // In a 2D scene a copied direction lies in the x-y plane, while the look direction is
        // given in x and z, so y moves to z: (0.6, 0.8, 0) becomes (0.6, 0, 0.8). In the other
        // cases LookDirectionAlong does the conversion.
        runtimeChar->SetLookDirection(SceneSettings::IsEngine2D() && copyRotation
                                          ? host::Vec3(direction.x, 0, direction.y)
                                          : Char::LookDirectionAlong(direction),
                                      instant);
    }

    host::Ref<host::Object> runtimeFaceObject;
    // Carries the result of FaceBody over to the later Run call that sees the turn end.
    bool lookedUpDown = false;
};

// Face direction

class ActionCharFaceDirection : public CharacterAction {
public:
    ActionCharFaceDirection()
        : CharacterAction("Face direction",
                          "Makes a Character turn, either instantly or over time, to face a direction relative to the "
                          "camera or to itself.") {}

    static void Describe(host::Type<ActionCharFaceDirection>& type) {
        PW_FIELDS(type.Base<CharacterAction>(), charToMove, direction, relativeTo, isInstant);
        type.About("charToMove", "the character that turns, when not the player")
            .About("direction", "the way to face")
            .About("relativeTo",
                   "whether direction is taken from the camera's view or from the way the character faces")
            .About("isInstant", "it turns at once, not over time");
    }

    host::Ref<Char> charToMove;
    CharDirection direction = CharDirection::Down;
    RelativeTo relativeTo = RelativeTo::Camera;
    bool isInstant = false;

    void AssignValues(const ActionParameters* parameters) override { AssignCharacter(parameters, charToMove); }

    float Run() override {
        if (!runtimeChar) return Finish();
        // Later calls check the turn that the first call started and do not start it again.
        if (isRunning) return runtimeChar->IsTurning() ? Wait() : Finish();
        // As in Face object, a turn over time ends a walk along a path, while an instant turn
        // leaves it alone. Skip turns instantly and so does not touch the path either.
        if (!isInstant && runtimeChar->IsMovingAlongPath()) runtimeChar->EndPath();
        Turn(isInstant);
        return !isInstant && willWait ? Wait() : Finish();
    }

    void Skip() override {
        if (runtimeChar) Turn(true);
    }

private:
    void Turn(bool instant) {
        // A null reference stands for the camera. With Character, the character is its own
        // reference, so the result depends on the way it faces at the moment of the call: running
        // the action twice with Left turns it twice, not to the same heading.
        const Char* reference = relativeTo == RelativeTo::Character ? runtimeChar.Get() : nullptr;
        runtimeChar->SetLookDirection(PWGame::GetCharLookVector(direction, reference), instant);
    }
};

// Hold object

class ActionCharHold : public CharacterAction {
public:
    ActionCharHold()
        : CharacterAction("Hold object",
                          "Parents a GameObject to a Character's hand Transform, as chosen in the Character's "
                          "inspector, or moves the hand towards it with IK.") {}

    static void Describe(host::Type<ActionCharHold>& type) {
        PW_FIELDS(type.Base<CharacterAction>(), charToMove, objectToHold, objectConstantID, objectParameterID, hand,
                  localEulerAngles, charHoldMethod, ikHoldMethod, ikTransitionCurve);
        type.About("charToMove", "the character that holds, when not the player")
            .About("objectToHold", "the object to hold or reach for")
            .About("objectConstantID", "the object, by its constant id, when no parameter gives it; 0 for none")
            .About("objectParameterID", "the list's parameter that gives the object; -1 for none")
            .About("hand", "the hand that holds it")
            .About("localEulerAngles", "its rotation in the hand once held, in degrees")
            .About("charHoldMethod", "whether the object is put in the hand, or the hand reaches for it by IK")
            .About("ikHoldMethod", "with MoveHandWithIK: reach for the object, let go over time, or let go at once")
            .About("ikTransitionCurve",
                   "the hand's weight, from 0 to 1, over the seconds of its reach; its last key ends it");
    }

    host::Ref<Char> charToMove;
    host::Ref<host::Object> objectToHold;
    int objectConstantID = 0;
    int objectParameterID = -1;
    Hand hand = Hand::Left;
    host::Vec3 localEulerAngles{0};
    CharHoldMethod charHoldMethod = CharHoldMethod::ParentObjectToHand;
    IKHoldMethod ikHoldMethod = IKHoldMethod::SetTarget;
    // The default curve rises evenly from 0 to 1 over one second, so the weight is 0.25 after a
    // quarter of a second.
    host::Curve ikTransitionCurve = host::Curve::Linear(0, 0, 1, 1);

    void AssignValues(const ActionParameters* parameters) override {
        AssignCharacter(parameters, charToMove);
        runtimeObject = AssignFile(parameters, objectParameterID, objectConstantID, objectToHold);
    }

    float Run() override {
        if (!runtimeChar) {
            LogWarning("No character assigned!");
            return Finish();
        }
        const auto engine = runtimeChar->GetAnimEngine();
        // The engine can rule out holding altogether, and this covers both methods, so the test
        // comes before the choice between them.
        if (!engine || !engine->ActionCharHoldPossible()) return Finish();
        // When IK is asked for but the engine does not have it enabled, neither branch matches:
        // the object is not parented to the hand as a substitute, and the action ends without a
        // change.
        if (charHoldMethod == CharHoldMethod::MoveHandWithIK && engine->IKEnabled()) {
            // This has to be a reference, since the calls below change the character's own
            // controller for that hand.
            IKLimbController& limb =
                hand == Hand::Left ? runtimeChar->LeftHandIKController() : runtimeChar->RightHandIKController();
            switch (ikHoldMethod) {
                case IKHoldMethod::SetTarget: limb.AddTarget(runtimeObject, ikTransitionCurve); break;
                // The flag says whether the hand lets go at once: false lets the release take its
                // time, true cuts it short. Neither kind of release uses runtimeObject.
                case IKHoldMethod::Release: limb.Clear(false); break;
                case IKHoldMethod::ReleaseInstantly: limb.Clear(true); break;
            }
        } else if (charHoldMethod == CharHoldMethod::ParentObjectToHand && runtimeObject &&
                   runtimeChar->HoldObject(runtimeObject, hand)) {
            // Local angles are relative to the parent, so they are set after HoldObject has put
            // the object in the hand. If HoldObject reports failure, the rotation is left alone.
            runtimeObject->SetLocalEulerAngles(localEulerAngles);
        }
        // The action does not wait, even for a reach or release that takes time; the list goes on
        // while the hand is still moving.
        return Finish();
    }

private:
    host::Ref<host::Object> runtimeObject;
};

// NPC follow

class ActionCharFollow : public Action {
public:
    ActionCharFollow()
        : Action(
              ActionCategory::Character, "NPC follow",
              "Makes an NPC follow another Character. If that is the Player, the NPC will follow them across scenes.") {
    }

    static void Describe(host::Type<ActionCharFollow>& type) {
        PW_FIELDS(type.Base<Action>(), npcToMove, npcToMoveID, npcToMoveParameterID, charToFollow, charToFollowID,
                  charToFollowParameterID, followPlayer, followType, updateFrequency, followDistance, followDistanceMax,
                  faceWhenIdle, randomDirection, followAcrossScenes);
        type.About("npcToMove", "the NPC that follows or stops")
            .About("npcToMoveID", "the NPC, by its constant id, when no parameter gives it; 0 for none")
            .About("npcToMoveParameterID", "the list's parameter that gives the NPC; -1 for none")
            .About("charToFollow", "the character to follow")
            .About("charToFollowID",
                   "the character to follow, by its constant id, when no parameter gives it; 0 for none")
            .About("charToFollowParameterID", "the list's parameter that gives the character to follow; -1 for none")
            .About("followPlayer", "it follows the active player, not charToFollow")
            .About("followType", "whether the NPC starts following or stops")
            .About("updateFrequency", "seconds between the NPC's new routes to its target; above 0")
            .About("followDistance", "how near it comes before it stops, in scene units; above 0")
            .About("followDistanceMax",
                   "the distance, in scene units, beyond which it runs, until halfway back to followDistance")
            .About("faceWhenIdle", "it turns to face its target when it stops near it")
            .About("randomDirection", "it goes to a random point between the two distances, not straight at the target")
            .About("followAcrossScenes",
                   "an inactive player that follows the active one goes with it into other scenes");
    }

    host::Ref<NPC> npcToMove;
    int npcToMoveID = 0;
    int npcToMoveParameterID = -1;
    host::Ref<Char> charToFollow;
    int charToFollowID = 0;
    int charToFollowParameterID = -1;
    bool followPlayer = false;
    FollowType followType = FollowType::StartFollowing;
    float updateFrequency = 2;
    float followDistance = 1;
    float followDistanceMax = 15;
    bool faceWhenIdle = false;
    bool randomDirection = false;
    bool followAcrossScenes = false;

    // This action builds on Action and not on CharacterAction, since it has two characters to
    // resolve and neither uses the player fields. The active player is not looked up here;
    // followPlayer is passed on to the NPC in Run.
    void AssignValues(const ActionParameters* parameters) override {
        runtimeNPC = AssignFile(parameters, npcToMoveParameterID, npcToMoveID, npcToMove);
        runtimeTarget = AssignFile(parameters, charToFollowParameterID, charToFollowID, charToFollow);
    }

    float Run() override {
        if (!runtimeNPC) return Finish();
        // Stopping is tested first because it needs no target.
        if (followType == FollowType::StopFollowing) {
            runtimeNPC->StopFollowing();
        } else if (followPlayer || runtimeTarget) {
            // runtimeTarget may be empty here when followPlayer is set, because the flag alone was
            // enough to pass the test above.
            runtimeNPC->FollowAssign(runtimeTarget, followPlayer, updateFrequency, followDistance, followDistanceMax,
                                     faceWhenIdle, randomDirection, followAcrossScenes);
        }
        return Finish();
    }

private:
    host::Ref<NPC> runtimeNPC;
    host::Ref<Char> runtimeTarget;
};

// Switch portrait

class ActionCharPortrait : public CharacterAction {
public:
    ActionCharPortrait()
        : CharacterAction("Switch Portrait",
                          "Changes the 'speaking' graphic used by Characters. To display this graphic in a Menu, place "
                          "a Graphic element of type Dialogue Portrait in a Menu of Appear type: When Speech Plays. If "
                          "the new graphic is placed in a Resources folder, it will be stored in saved game files.") {}

    static void Describe(host::Type<ActionCharPortrait>& type) {
        PW_FIELDS(type.Base<CharacterAction>(), _char, newPortraitGraphic);
        type.About("_char", "the character whose portrait changes, when not the player")
            .About("newPortraitGraphic", "the new portrait shown while the character speaks");
    }

    host::Ref<Char> _char;
    std::shared_ptr<host::Texture> newPortraitGraphic;

    void AssignValues(const ActionParameters* parameters) override { AssignCharacter(parameters, _char); }

    float Run() override {
        // The record is tried first, and the character in the scene is changed when there is no
        // record to use. With neither, the action does nothing and finishes.
        if (const auto record = RecordOfAbsentPlayer(isPlayer, playerID)) {
            // The record holds text, so it stores the texture's name and not the texture; no
            // graphic is stored as an empty name.
            record->playerPortraitGraphic = newPortraitGraphic ? newPortraitGraphic->Name() : std::string();
        } else if (runtimeChar) {
            runtimeChar->portraitIcon.texture = newPortraitGraphic;
            // The icon keeps cached data, which has to be dropped after the texture changes or it
            // would still belong to the old one.
            runtimeChar->portraitIcon.ClearCache();
        }
        return Finish();
    }
};

// Rename

class ActionCharRename : public CharacterAction {
public:
    ActionCharRename()
        : CharacterAction("Rename", "Changes the display name of a Character when subtitles are used.") {}

    static void Describe(host::Type<ActionCharRename>& type) {
        PW_FIELDS(type.Base<CharacterAction>(), _char, newName, lineID);
        type.About("_char", "the character to rename, when not the player")
            .About("newName", "the new name shown with its speech; empty does nothing")
            .About("lineID", "the line id of the new name in the translations; -1 for none");
    }

    host::Ref<Char> _char;
    std::string newName;
    int lineID = -1;

    void AssignValues(const ActionParameters* parameters) override { AssignCharacter(parameters, _char); }

    float Run() override {
        // This test covers both targets, so an empty name cannot wipe the label in a record or the
        // name of a character in the scene.
        if (newName.empty()) return Finish();
        if (const auto record = RecordOfAbsentPlayer(isPlayer, playerID)) {
            // The name and its translation line are written together; changing one alone would
            // pair the new name with the line of the old one. SetName below takes both for the
            // same reason.
            record->playerSpeechLabel = newName;
            record->playerDisplayLineID = lineID;
        } else if (runtimeChar) {
            runtimeChar->SetName(newName, lineID);
        }
        return Finish();
    }
};

}  // namespace

// Most of these classes sit in an unnamed namespace and cannot be named from another source file,
// so their registration has to be done here. A new action in that namespace needs a line in this
// function, under the name by which the registry is to know it.
void RegisterLookActions(host::TypeRegistry& types) {
    types.Add<ActionCharAnim>("ActionCharAnim");
    types.Add<ActionCharRender>("ActionCharRender");
    types.Add<ActionCharFace>("ActionCharFace");
    types.Add<ActionCharFaceDirection>("ActionCharFaceDirection");
    types.Add<ActionCharHold>("ActionCharHold");
    types.Add<ActionCharFollow>("ActionCharFollow");
    types.Add<ActionCharPortrait>("ActionCharPortrait");
    types.Add<ActionCharRename>("ActionCharRename");
}

}  // namespace PW
