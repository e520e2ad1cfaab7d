/*
 * Decides when an object counts as entering, staying in or leaving a region, then runs the
 * trigger's action list for it. Physics contacts arrive through OnContact, while _Update compares
 * watched positions with the collider and with the previous frame's answer. Both routes pass
 * IsObjectCorrect, which asks CanReact about the game's state, before Interact hands the object to
 * a parameter and starts the list. InitTrigger has to run first, since it finds the colliders and
 * builds the watch list.
 */
#include "interaction/pw_trigger.h"

#include "actionlists/action_list_asset.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/pw_debug.h"
#include "host/objects/fields.h"
#include "host/physics2d/collider2d.h"
#include "host/physics3d/collider3d.h"
#include "host/text/strings.h"
#include "interaction/player_interaction.h"
#include "persistence/save_system.h"

namespace PW {

void PW_Trigger::Describe(host::Type<PW_Trigger>& type) {
    type.About("A region that runs its list when a chosen object enters it, stays in it or leaves it.");
    PW_FIELDS(type.Base<ActionList>(), triggerType, cancelInteractions, triggerReacts, detectionMethod,
              gameObjectParameterID, detects, obToDetect, detectComponent, detectsPlayer, detectsAllPlayers,
              obsToDetect)
        .Operation("TurnOn", &PW_Trigger::TurnOn)
        .Operation("TurnOff", &PW_Trigger::TurnOff);
    type.About("triggerType", "when it runs: 0 on entering, 1 every frame while within, 2 on leaving")
        .About("cancelInteractions", "a detected player stops walking to a hotspot")
        .About("triggerReacts", "whether it reacts during gameplay, during cutscenes, or both")
        .About("detectionMethod", "whether physics contacts or the objects' positions tell what is inside")
        .About("gameObjectParameterID", "the list file's parameter that receives the detected object; -1 for none")
        .About("detects",
               "what it detects by contact: the player, objects with a component or tag, any object, or obToDetect")
        .About("obToDetect", "the object that it detects, with SetObject")
        .About("detectComponent", "the type names or tags that a detected object must carry, separated by ;")
        .About("detectsPlayer", "with TransformPosition, it watches the player's position too")
        .About("detectsAllPlayers",
               "with TransformPosition and player switching, it watches every player, not only the active one")
        .About("obsToDetect", "the objects whose positions it watches, with TransformPosition");
}

void PW_Trigger::OnEnable() {
    InitTrigger();
    EventManager::OnPlayerSpawn().Subscribe(this, &PW_Trigger::OnPlayerSpawn);
    EventManager::OnPlayerRemove().Subscribe(this, &PW_Trigger::OnPlayerRemove);
}

// The state handler may not have been there when it was enabled.
void PW_Trigger::OnStart() { Hub::Register(this); }

void PW_Trigger::OnDisable() {
    Hub::Unregister(this);
    EventManager::OnPlayerSpawn().UnsubscribeAll(this);
    EventManager::OnPlayerRemove().UnsubscribeAll(this);
}

// Both conditions must hold. With detectsAllPlayers set but player switching not allowed,
// InitTrigger falls back to one entry that follows the active player.
bool PW_Trigger::TracksEveryPlayer() const {
    const auto settings = KickStarter::settingsManager();
    return detectsAllPlayers && settings && settings->playerSwitching == PlayerSwitching::Allow;
}

// Runs again on TurnOn and TurnOff, so it has to be repeatable: clearing the watch list first
// stops entries from doubling, and the new ones start with lastFrameWithin false.
void PW_Trigger::InitTrigger() {
    Hub::Register(this);
    collider_ = GetComponent<host::Collider3D>();
    collider2D_ = GetComponent<host::Collider2D>();
    if (detectionMethod == TriggerDetectionMethod::TransformPosition) {
        positionDetectObjects.clear();
        for (const auto& object : obsToDetect) {
            if (object) positionDetectObjects.push_back({object, PositionDetectObject::plainObject});
        }
        if (detectsPlayer) {
            if (!TracksEveryPlayer()) {
                // The object stays null here because _Update looks up the active player afresh,
                // which lets one entry follow a switch of player.
                positionDetectObjects.push_back({nullptr, PositionDetectObject::activePlayer});
            } else {
                for (const auto& player : host::FindAll<Player>()) {
                    positionDetectObjects.push_back({&player->GetObject(), player->ID()});
                }
            }
        }
    }
    // Position detection needs a collider as well, since CheckForPoint measures against it, so the
    // warning covers both methods.
    if (!collider_ && !collider2D_) {
        PWDebug::LogWarning("Trigger '" + GetObject().Name() + "' cannot detect collisions because it has no Collider!",
                            this);
    }
}

void PW_Trigger::OnPlayerSpawn(Player* player) {
    if (!player || detectionMethod != TriggerDetectionMethod::TransformPosition || !detectsPlayer || !detectsAllPlayers)
        return;
    // InitTrigger may already have listed this player, and a second entry would run the list twice
    // for one crossing.
    for (const auto& entry : positionDetectObjects) {
        if (entry.obToDetect.Get() == &player->GetObject()) return;
    }
    positionDetectObjects.push_back({&player->GetObject(), player->ID()});
}

void PW_Trigger::OnPlayerRemove(Player* player) {
    if (!player) return;
    // Erases just the entries with an ID of 0 or more. The activePlayer entry (-1) stays to follow
    // the next player, and so does an object from obsToDetect (-2).
    std::erase_if(positionDetectObjects, [player](const PositionDetectObject& entry) {
        return entry.playerID >= 0 && entry.obToDetect.Get() == &player->GetObject();
    });
}

void PW_Trigger::_Update() {
    if (detectionMethod != TriggerDetectionMethod::TransformPosition) return;
    // A list that runs may change the entries.
    for (std::size_t i = 0; i < positionDetectObjects.size(); ++i) {
        // Nothing may use this reference after Interact: a list that adds or removes players can
        // move the vector's storage and leave it dangling. The object is copied out below for the
        // same reason.
        auto& entry = positionDetectObjects[i];
        if (entry.playerID == PositionDetectObject::activePlayer) {
            const auto player = KickStarter::player();
            entry.obToDetect = player ? &player->GetObject() : nullptr;
        }
        if (!entry.obToDetect) continue;
        const host::Ref<host::Object> object = entry.obToDetect;
        const bool within = CheckForPoint(object->Position());
        // Take frames outside, inside, inside, outside: onEnter fires on the second, continuous on
        // the second and third, and onExit on the fourth, while lastFrameWithin is still true.
        const bool fires = (triggerType == onEnter && within && !entry.lastFrameWithin) ||
                           (triggerType == continuous && within) ||
                           (triggerType == onExit && !within && entry.lastFrameWithin);
        // Stored before the check below, so a crossing made while CanReact refuses is used up. An
        // onEnter trigger then waits for the object to leave and come back.
        entry.lastFrameWithin = within;
        if (fires && IsObjectCorrect(object.Get())) Interact(object.Get());
    }
}

// The callback has to match triggerType: a stay contact arrives as 1, so a trigger set to onEnter
// (0) drops it.
void PW_Trigger::OnContact(int type, host::Object& other) {
    if (detectionMethod != TriggerDetectionMethod::RigidbodyCollision || type != triggerType) return;
    if (IsObjectCorrect(&other)) Interact(&other);
}

// Pausing and loading are tested before triggerReacts, so they also block a trigger that reacts
// during both cutscenes and gameplay.
bool PW_Trigger::CanReact() const {
    const auto stateHandler = KickStarter::stateHandler();
    if (!stateHandler || stateHandler->AreTriggersDisabled()) return false;
    const GameState state = stateHandler->gameState();
    if (state == GameState::Paused) return false;
    if (const auto saveSystem = KickStarter::saveSystem(); saveSystem && saveSystem->loadingGame() != LoadingGame::No)
        return false;
    switch (triggerReacts) {
        case TriggerReacts::OnlyDuringGameplay: return state == GameState::Normal;
        case TriggerReacts::OnlyDuringCutscenes: return !stateHandler->IsInGameplay();
        case TriggerReacts::DuringCutscenesAndGameplay: return true;
    }
    return true;
}

bool PW_Trigger::IsObjectCorrect(const host::Object* object) const {
    if (!object || !CanReact()) return false;
    // The watch list was already chosen from obsToDetect and the players, so detects and its
    // related fields apply to contacts alone.
    if (detectionMethod == TriggerDetectionMethod::TransformPosition) return true;
    const auto names = [this] {
        std::vector<std::string> pieces;
        for (auto& piece : host::Split(detectComponent, ';')) {
            // Empty pieces are dropped, so "Door;;Lamp;" gives Door and Lamp, and a stray
            // separator can't match an object with an empty tag.
            if (!piece.empty()) pieces.push_back(std::move(piece));
        }
        return pieces;
    };
    switch (detects) {
        case TriggerDetects::Player: {
            const auto player = KickStarter::player();
            return player && &player->GetObject() == object;
        }
        case TriggerDetects::AnyObjectWithComponent:
            for (const auto& name : names()) {
                if (object->GetComponent(name)) return true;
            }
            return false;
        case TriggerDetects::AnyObject: return true;
        case TriggerDetects::SetObject: return obToDetect.Get() == object;
        case TriggerDetects::AnyObjectWithTag:
            for (const auto& name : names()) {
                if (object->Tag() == name) return true;
            }
            return false;
    }
    return false;
}

void PW_Trigger::Interact(host::Object* detected) {
    if (const auto interaction = KickStarter::playerInteraction()) {
        if (cancelInteractions) interaction->StopMovingToHotspot();
        if (actionListType == ActionListType::PauseGameplay) interaction->DeselectHotspot(false);
    }
    EventManager::Call_OnRunTrigger(this, detected);
    // The parameter is filled before the list starts, so that its actions can read the detected
    // object.
    if (detected) PassToParameter(*detected);
    Interact();
}

// An asset list receives the object in the parameter picked by gameObjectParameterID. Otherwise
// that ID is not read, and the first parameter takes the object, provided it is of the GameObject
// type.
void PW_Trigger::PassToParameter(host::Object& detected) {
    if (source == ActionListSource::AssetFile) {
        if (!assetFile || assetFile->NumParameters() == 0 || gameObjectParameterID < 0) return;
        if (const ActionParameters* list = GetParameters()) {
            if (const auto parameter = GetParameter(gameObjectParameterID, *list)) parameter->SetValue(&detected);
        }
        return;
    }
    if (!useParameters || parameters.empty() || !parameters.front()) return;
    const auto& parameter = parameters.front();
    if (parameter->parameterType != ParameterType::GameObject) {
        PWDebug::Log(
            "Cannot set the value of parameter 0 ('" + parameter->label + "') as it is not of the type 'Game Object'.",
            this);
        return;
    }
    parameter->SetValue(&detected);
}

bool PW_Trigger::IsOn() const {
    if (collider_) return collider_->IsEnabled();
    if (collider2D_) return collider2D_->IsEnabled();
    return false;
}

void PW_Trigger::SetColliderEnabled(bool enabled) {
    if (collider_) return collider_->SetEnabled(enabled);
    if (collider2D_) return collider2D_->SetEnabled(enabled);
    PWDebug::LogWarning(
        "Cannot turn " + GetObject().Name() + (enabled ? " on" : " off") + " because it has no Collider component.",
        this);
}

// Rebuilding the watch list resets lastFrameWithin, so with position detection an object already
// inside counts as entering on the next _Update.
void PW_Trigger::TurnOn() {
    InitTrigger();
    SetColliderEnabled(true);
}

// With the flags cleared, an object inside at this moment isn't taken for one that leaves when
// CheckForPoint begins to answer false.
void PW_Trigger::TurnOff() {
    InitTrigger();
    SetColliderEnabled(false);
    for (auto& entry : positionDetectObjects) entry.lastFrameWithin = false;
}

// A disabled collider counts as containing nothing. The 3D test uses the collider's world bounds,
// not its exact shape, so a point near a corner of a sphere's bounds is inside.
bool PW_Trigger::CheckForPoint(host::Vec3 position) const {
    if (collider2D_ && collider2D_->IsEnabled()) return collider2D_->OverlapPoint(host::Vec2(position));
    if (collider_ && collider_->IsEnabled()) return collider_->WorldBounds().Contains(position);
    return false;
}

}  // namespace PW
