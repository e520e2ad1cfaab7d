/*
 * Small components that link scene events to the player, a path, the state handler and global
 * Booleans. GameplayStateChecker polls every frame; the others act when one of the operations
 * registered in their Describe is called. Objects and managers are mostly looked up at the moment
 * of use, and a missing one makes the step do nothing. PathController and ZorbinHideEventCaller
 * prepare in OnStart, so their operations rely on it having run.
 */
#include "services/glue/gameplay_glue.h"

#include <fmt/format.h>

#include <cmath>

#include "actionlists/action_list_manager.h"
#include "characters/marker.h"
#include "characters/paths.h"
#include "characters/player.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "host/text/log.h"
#include "interaction/hotspot.h"

namespace {

/// The player character's object, which the scenes name so.
constexpr std::string_view playerObjectName = "Player";

}  // namespace

void GameplayStateChecker::Describe(host::Type<GameplayStateChecker>& type) {
    type.About("Keeps a global Boolean true while a running list or a cutscene blocks gameplay.");
    PW_FIELDS(type, _gameplayStateVariableName);
    type.About("_gameplayStateVariableName", "the label of the global Boolean that it sets");
}

// Either source is enough to block, and a manager that is absent counts as not blocking.
void GameplayStateChecker::OnFrame() {
    const auto actionListManager = PW::KickStarter::actionListManager();
    const auto stateHandler = PW::KickStarter::stateHandler();
    const bool blocked = (actionListManager && actionListManager->IsGameplayBlocked(nullptr, false)) ||
                         (stateHandler && stateHandler->EnforceCutsceneMode());

    // Compared every frame, so a name changed during play takes effect, while the label is set
    // again only when it differs.
    if (_gameplayStateVariable.Label() != _gameplayStateVariableName) {
        _gameplayStateVariable.SetLabel(_gameplayStateVariableName);
    }
    const auto variable = _gameplayStateVariable.Get();
    // Writing only on a difference avoids a needless set each frame, yet still corrects a value
    // that something else has changed.
    if (variable && variable->BooleanValue() != blocked) variable->SetBooleanValue(blocked);
}

void MovementController::Describe(host::Type<MovementController>& type) {
    type.About("Keeps the global Boolean \"InMarker\" true while the player stands at a walk-to point.");
    PW_FIELDS(type, activeRadius, custom_marker);
    type.About("activeRadius", "how near the marker, in scene units along x and along y, the player counts as at it")
        .About("custom_marker", "the walk-to point; none takes the walk-to marker of the hotspot on this object");
    type.Operation("CheckPlayerInMarker", &MovementController::CheckPlayerInMarker);
}

void MovementController::CheckPlayerInMarker() {
    const auto player = host::Object::Find(playerObjectName);
    if (!custom_marker) {
        // The hotspot's marker is stored in custom_marker, so later changes to the hotspot's own
        // marker are not followed. If it has none yet, the next call looks again.
        if (const auto hotspot = GetComponent<PW::Hotspot>()) custom_marker = hotspot->walkToMarker;
    }
    // Without a player or a marker, "InMarker" keeps its last value instead of turning false.
    if (!player || !custom_marker) return;

    const host::Vec3 offset = player->Position() - custom_marker->Position();
    // With a radius of 0.1, an offset of 0.08 along both axes counts as inside although the
    // straight distance is about 0.11; 0.15 along x alone does not. Depth along z is ignored.
    inMarker_.SetBooleanValue(std::abs(offset.x) <= activeRadius && std::abs(offset.y) <= activeRadius);
}

void CutsceneController::Describe(host::Type<CutsceneController>& type) {
    type.About("Turns a scripted cutscene on and off from scene events.");
    type.Operation("CutsceneOn", &CutsceneController::CutsceneOn)
        .Operation("CutsceneOff", &CutsceneController::CutsceneOff);
}

void CutsceneController::SetCutscene(bool on) {
    if (const auto stateHandler = PW::KickStarter::stateHandler()) stateHandler->SetEnforceCutsceneMode(on);
}

void PlayerStopMove::Describe(host::Type<PlayerStopMove>& type) {
    type.About("Stops the player where it stands.");
    type.Operation("StopMove", &PlayerStopMove::StopMove);
}

void PlayerStopMove::StopMove() {
    const auto object = host::Object::Find(playerObjectName);
    const auto player = object ? object->GetComponent<PW::Player>() : nullptr;
    // A move to the place where the player already stands takes the place of the one under way.
    if (player) player->MoveToPoint(player->GetObject().Position(), false, false);
}

void PathController::Describe(host::Type<PathController>& type) {
    type.About("Turns the path on its object around, to be walked the other way.");
    PW_FIELDS(type, direction);
    type.About("direction", "the next ChangePathDirection makes the path ForwardOnly, else ReverseOnly; each flips it");
    type.Operation("ChangePathDirection", &PathController::ChangePathDirection);
}

void PathController::OnStart() {
    // Replaces anything assigned to paths before the start.
    paths = GetComponent<PW::Paths>();
    if (!paths) host::Log::Error(fmt::format("Path Unefined. Game Object {}", ToString()), this);
}

// Starting from false, the first call sets ReverseOnly and leaves direction true; the second sets
// ForwardOnly and leaves it false. The flag flips even when there is no path.
void PathController::ChangePathDirection() {
    if (paths) paths->pathType = direction ? PW::PW_PathType::ForwardOnly : PW::PW_PathType::ReverseOnly;
    direction = !direction;
}

void ZorbinHideEventCaller::Describe(host::Type<ZorbinHideEventCaller>& type) {
    type.About("Sets the global Boolean that it names to true when ZorbinHide is called.");
    PW_FIELDS(type, _zorbinHideGVarName);
    type.About("_zorbinHideGVarName", "the label of the global Boolean that ZorbinHide sets");
    type.Operation("ZorbinHide", &ZorbinHideEventCaller::ZorbinHide);
}

// The label is taken once, so a name changed after the start has no effect, unlike in
// GameplayStateChecker.
void ZorbinHideEventCaller::OnStart() { _zorbinHideGVar.SetLabel(_zorbinHideGVarName); }

// Nothing in this class sets the Boolean back to false; whatever reads it has to reset it to
// notice a second call.
void ZorbinHideEventCaller::ZorbinHide() { _zorbinHideGVar.SetBooleanValue(true); }
