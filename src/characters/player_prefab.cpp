/*
 * Ties an entry of the settings' player list to the character that stands for it in the scenes.
 * Spawning and removal both look for a live instance by ID through GetSceneInstance, so a player
 * who is already present is reused, not doubled, and then given its saved data if there is a
 * record. The starting scene is held by name or by index, as chooseSceneBy says; the getters
 * convert between the two through the scene changer, and SetInitialPosition writes the result into
 * a PlayerData.
 */
#include "characters/player_prefab.h"
#include "host/objects/fields.h"

#include "characters/player.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/scene.h"
#include "persistence/player_data.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"

namespace PW {

void PlayerPrefab::Describe(host::Type<PlayerPrefab>& type) {
    PW_FIELDS(type, playerOb, ID, isDefault, chooseSceneBy, startingSceneIndex, startingSceneName,
              useSceneDefaultPlayerStart, startingPlayerStartID);
    type.About("One playable character in the settings' players: its template, its id and where it starts.")
        .About("playerOb", "the player template that is put in a scene for it; without one the entry is empty")
        .About("ID", "the player's id, unique in the list, which actions and saves name it by")
        .About("isDefault", "the player controlled when the game starts")
        .About("chooseSceneBy", "whether its first scene is given by startingSceneIndex or startingSceneName")
        .About("startingSceneIndex", "the scene it starts in, by its place in game.json; not for the default player")
        .About("startingSceneName", "the scene it starts in, by the name of its file; not for the default player")
        .About("useSceneDefaultPlayerStart", "it starts at the scene's default player start, not startingPlayerStartID")
        .About("startingPlayerStartID", "the player start it starts at, by its constant id");
}

// An empty idArray is what marks the entry as the default, so the caller passes the IDs of the
// entries already in the list.
PlayerPrefab::PlayerPrefab(const std::vector<int>& idArray) {
    isDefault = idArray.empty();
    ID = SmallestUnusedID(idArray);
}

// Compares addresses, so a copy of the default entry does not count as the default, whatever its
// isDefault says.
bool PlayerPrefab::IsSettingsDefault() const {
    const auto settings = KickStarter::settingsManager();
    return settings && settings->GetDefaultPlayerPrefab().get() == this;
}

host::Ref<Player> PlayerPrefab::GetSceneInstance(bool spawnIfNotPresent) const {
    for (const auto& player : host::FindAll<Player>(true)) {
        // A player on its way out is passed over, so a spawn just after a removal makes a new
        // instance. Templates are passed over because they can carry the same ID without standing
        // in a scene.
        if (player->ID() == ID && !player->IsBeingRemoved() && !player->GetObject().IsTemplate()) return player;
    }
    if (spawnIfNotPresent && playerOb) return playerOb->SpawnFromPrefab(ID);
    return nullptr;
}

void PlayerPrefab::SpawnInScene(bool makeActivePlayer) const {
    if (!playerOb) return;
    const auto instance = GetSceneInstance(true);
    if (!instance) return;
    if (makeActivePlayer) KickStarter::SetPlayer(instance);
    if (const auto saveSystem = KickStarter::saveSystem()) {
        // Applies to an instance that was already present as well as to a new one. Without a
        // record for this ID the instance stays as it is.
        if (const auto record = saveSystem->FindPlayerData(ID)) instance->LoadData(*record);
    }
}

void PlayerPrefab::SpawnInScene(host::Scene& scene) const {
    if (!playerOb) return;
    const auto instance = GetSceneInstance(true);
    if (!instance) return;
    // An instance found in another scene is brought over to this one, and only then given its
    // saved data.
    instance->GetObject().MoveToScene(scene);
    if (const auto saveSystem = KickStarter::saveSystem()) {
        if (const auto record = saveSystem->FindPlayerData(ID)) instance->LoadData(*record);
    }
}

void PlayerPrefab::RemoveFromScene() const {
    if (!playerOb) return;
    if (const auto instance = GetSceneInstance(false)) instance->RemoveFromScene();
}

// The UpdatePosition overload follows how the game refers to scenes, not chooseSceneBy. For the
// default entry the scene passed is empty or -1.
void PlayerPrefab::SetInitialPosition(PlayerData& playerData) const {
    const auto method =
        useSceneDefaultPlayerStart ? TeleportPlayerStartMethod::SceneDefault : TeleportPlayerStartMethod::EnteredHere;
    if (SceneChanger::ReferencesScenesByName()) {
        playerData.UpdatePosition(StartingSceneName(), method, startingPlayerStartID);
    } else {
        playerData.UpdatePosition(StartingSceneIndex(), method, startingPlayerStartID);
    }
}

std::string PlayerPrefab::StartingSceneName() const {
    if (IsSettingsDefault()) return {};
    if (chooseSceneBy == ChooseSceneBy::Name) return startingSceneName;
    const auto sceneChanger = KickStarter::sceneChanger();
    return sceneChanger ? sceneChanger->IndexToName(startingSceneIndex) : std::string();
}

int PlayerPrefab::StartingSceneIndex() const {
    if (IsSettingsDefault()) return -1;
    if (chooseSceneBy == ChooseSceneBy::Number) return startingSceneIndex;
    const auto sceneChanger = KickStarter::sceneChanger();
    return sceneChanger ? sceneChanger->NameToIndex(startingSceneName) : -1;
}

// Switches chooseSceneBy as well, so that the getters read the name just set; the old index stays
// stored but is ignored.
void PlayerPrefab::SetStartingSceneName(std::string name) {
    startingSceneName = std::move(name);
    chooseSceneBy = ChooseSceneBy::Name;
}

void PlayerPrefab::SetStartingSceneIndex(int index) {
    startingSceneIndex = index;
    chooseSceneBy = ChooseSceneBy::Number;
}

}  // namespace PW
