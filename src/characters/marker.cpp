/*
 * Gives places in a scene a position and a facing, and puts the player on one when a scene starts.
 * A marker hides its renderer on waking and turns its object's rotation into a character's facing,
 * in 2D as in 3D. A player start builds on that: `MatchesPreviousScene` tells whether it suits the
 * scene a player came from, and `PlacePlayerAt` moves the player there, picks the camera and
 * reports it. Placement depends on the main camera, and the camera is chosen after the player has
 * been moved.
 */
#include "characters/marker.h"
#include "host/objects/fields.h"

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "characters/player_start.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/render/renderer.h"
#include "persistence/player_data.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"

namespace PW {

void Marker::OnWake() {
    if (const auto renderer = GetComponent<host::Renderer>()) renderer->SetEnabled(false);
}

float Marker::ForwardAngle() const {
    // A 2D object turns about z, and the sign is flipped to make that an angle about the world's
    // up axis: a z of 90 gives -90.
    if (SceneSettings::IsEngine2D()) return -GetObject().EulerAngles().z;
    return GetObject().EulerAngles().y;
}

host::Quat Marker::Rotation() const {
    // Built from the angle alone, so `ForwardDirection` gives a 2D marker's facing in the same
    // terms as a character's.
    if (SceneSettings::IsEngine2D()) return host::AngleAxis(ForwardAngle(), host::Axis::up);
    return GetObject().Rotation();
}

void PlayerStart::Describe(host::Type<PlayerStart>& type) {
    type.About("Where the player appears in a scene, and from which scene it must come to be chosen.");
    PW_FIELDS(type, chooseSceneBy, previousScene, previousSceneName, fadeInOnStart, fadeSpeed, cameraOnStart,
              limitByPlayer, playerIDs, limitByActive);
    type.Operation("PlacePlayerAt", &PlayerStart::PlacePlayerAt)
        .Operation("SetCameraOnStart", &PlayerStart::SetCameraOnStart);
    type.About("chooseSceneBy", "whether previousScene is a number or previousSceneName a name")
        .About("previousSceneName", "the scene the player must come from for this start to be chosen")
        .About("cameraOnStart", "the game camera that the main camera takes when the player starts here");
    type.About("previousScene", "the scene, by number, that the player must come from for it to be chosen; -1 for none")
        .About("fadeInOnStart", "the camera fades in when the player starts here")
        .About("fadeSpeed", "seconds of that fade")
        .About("limitByPlayer", "only the players in playerIDs may start here")
        .About("playerIDs", "the players that may start here, by identifier")
        .About("limitByActive", "whether the active player, the inactive ones, or any may start here");
}

void PlayerStart::PlacePlayerAt() {
    const auto mainCamera = KickStarter::mainCamera();
    // Without a main camera nothing at all happens, so the player isn't moved either.
    if (!mainCamera) return;
    if (fadeInOnStart) mainCamera->FadeIn(fadeSpeed);

    const auto settings = KickStarter::settingsManager();
    const auto player = KickStarter::player();
    if (settings && player) {
        player->SetLookDirection(ForwardDirection(), true);
        host::Vec3 position = Position();
        // The scene changer may put another position in place of the marker's own.
        if (const auto sceneChanger = KickStarter::sceneChanger()) position = sceneChanger->GetStartPosition(position);
        player->Teleport(position);
        // Reads the position back from the player, so it has to follow the first teleport.
        if (SceneSettings::ActInScreenSpace())
            player->Teleport(PWGame::GetScreenNavMesh(player->GetObject().Position()));
    }
    ChooseCamera();
    // Sent last, so listeners find the player and the camera already in place.
    if (player) EventManager::Call_OnOccupyPlayerStart(player, this);
}

void PlayerStart::ChooseCamera() {
    const auto settings = KickStarter::settingsManager();
    const bool firstPerson = settings && settings->IsInFirstPerson();
    // First person takes precedence over `cameraOnStart`. The main camera is used unchecked here,
    // because `PlacePlayerAt` has already returned if there is none.
    if (firstPerson) {
        KickStarter::mainCamera()->SetFirstPerson();
    } else if (cameraOnStart) {
        SetCameraOnStart();
    } else {
        PWDebug::LogWarning("PlayerStart '" + GetObject().Name() + "' has no Camera On Start", this);
        const auto sceneSettings = KickStarter::sceneSettings();
        // Borrows the default start's camera. It calls `SetCameraOnStart` rather than
        // `ChooseCamera`, so a default start that has no camera either ends the search.
        if (sceneSettings && sceneSettings->defaultPlayerStart && sceneSettings->defaultPlayerStart.Get() != this)
            sceneSettings->defaultPlayerStart->SetCameraOnStart();
    }
}

void PlayerStart::SetCameraOnStart() {
    const auto mainCamera = KickStarter::mainCamera();
    if (!cameraOnStart || !mainCamera) return;
    // The camera is put in its place before the main camera takes it over, so the view doesn't
    // start from an old position.
    cameraOnStart->MoveCameraInstant();
    mainCamera->SetGameCamera(cameraOnStart);
    mainCamera->lastNavCamera = cameraOnStart;
}

bool PlayerStart::AdmitsPlayer(int playerID) const {
    // Both limits must pass. With `limitByPlayer` on and an empty list, no player is admitted.
    if (limitByPlayer && std::find(playerIDs.begin(), playerIDs.end(), playerID) == playerIDs.end()) return false;
    const auto player = KickStarter::player();
    // With no player present nobody counts as active, so a start for the active player refuses
    // everyone and one for inactive players refuses nobody on that ground.
    const bool isActive = player && player->ID() == playerID;
    if (limitByActive == PlayerStartActiveOption::ActivePlayerOnly && !isActive) return false;
    if (limitByActive == PlayerStartActiveOption::InactivePlayersOnly && isActive) return false;
    return true;
}

bool PlayerStart::MatchesPreviousScene(int playerID) const {
    const auto settings = KickStarter::settingsManager();
    const bool switching = settings && settings->playerSwitching == PlayerSwitching::Allow;
    // The limits matter only while player switching is allowed; otherwise `playerID` has no effect
    // on the result.
    if (switching && !AdmitsPlayer(playerID)) return false;

    int previousIndex = -1;
    std::string previousName;
    // Without switching there is one shared previous scene. With it, players may have come from
    // different scenes, so the player's own saved record is used, and a player without a record
    // keeps -1 and an empty name.
    if (!switching) {
        if (const auto sceneChanger = KickStarter::sceneChanger()) {
            previousIndex = sceneChanger->PreviousSceneIndex();
            previousName = sceneChanger->PreviousSceneName();
        }
    } else if (const auto saveSystem = KickStarter::saveSystem()) {
        if (const auto record = saveSystem->FindPlayerData(playerID)) {
            previousIndex = record->previousScene;
            previousName = record->previousSceneName;
        }
    }

    const auto sceneChanger = KickStarter::sceneChanger();
    // The start's own reference is converted to the kind that the project compares by. A start
    // that says 3 in a project that goes by name is looked up as scene 3's name first.
    if (SceneChanger::ReferencesScenesByName()) {
        if (chooseSceneBy == ChooseSceneBy::Name)
            return !previousSceneName.empty() && previousSceneName == previousName;
        return previousScene >= 0 && sceneChanger && sceneChanger->IndexToName(previousScene) == previousName;
    }
    if (chooseSceneBy == ChooseSceneBy::Name)
        return !previousSceneName.empty() && sceneChanger &&
               sceneChanger->NameToIndex(previousSceneName) == previousIndex;
    // The lower bound matters: a start set to -1 would otherwise match the -1 of an unknown
    // previous scene.
    return previousScene >= 0 && previousScene == previousIndex;
}

}  // namespace PW

namespace PW {

void Marker::Describe(host::Type<Marker>& type) {
    type.About("A place and a facing that characters walk to and turn to; in 2D it faces along its up axis.");
}

}  // namespace PW
