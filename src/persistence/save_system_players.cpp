/*
 * Keeps one saved record per player in playerData_ and moves state between those records and the
 * live game. GetPlayerData finds or creates a record, and the saving, spawning and moving methods
 * build on it, while FindPlayerData only looks. Live state enters a record through SaveData calls
 * and comes back through LoadData or UpdatePresenceInScene. CurrentPlayerID is the chosen player,
 * whereas ActivePlayerID asks the player object that exists, so the two can differ while a switch
 * is under way. A switch therefore sets the ID and the loading mode before it changes the scene.
 */
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "inventory/inv_collection.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "inventory/runtime_objectives.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"

namespace PW {

namespace {

bool AllowsSwitching() {
    const auto settings = KickStarter::settingsManager();
    return settings && settings->playerSwitching == PlayerSwitching::Allow;
}

/// None when the game has a single player.
std::vector<std::shared_ptr<PlayerPrefab>> PlayerEntries() {
    auto entries =
        AllowsSwitching() ? KickStarter::settingsManager()->players : std::vector<std::shared_ptr<PlayerPrefab>>();
    // The list is a copy, so dropping the null entries leaves the settings' own list as it was.
    std::erase(entries, nullptr);
    return entries;
}

}  // namespace

void SaveSystem::SetInitialPlayerID() {
    if (const auto settings = KickStarter::settingsManager()) SetCurrentPlayerID(settings->GetDefaultPlayerID());
}

// With no player object the settings' empty ID stands in, so a scene without a player can still be
// saved under an ID. Settings must exist in that case.
int SaveSystem::ActivePlayerID() {
    const auto player = KickStarter::player();
    return player ? player->ID() : KickStarter::settingsManager()->GetEmptyPlayerID();
}

// Gives null for an ID without a record and creates nothing, unlike GetPlayerData.
std::shared_ptr<PlayerData> SaveSystem::FindPlayerData(int playerID) const {
    const auto found = std::ranges::find(playerData_, playerID, &PlayerData::playerID);
    return found == playerData_.end() ? nullptr : *found;
}

// With switching allowed, a negative ID or one without a prefab entry gives null and stores
// nothing. Without switching there is no entry to look up, so an unknown ID gets a record filled
// from the single player.
std::shared_ptr<PlayerData> SaveSystem::GetPlayerData(int playerID) {
    if (auto record = FindPlayerData(playerID)) return record;
    const auto settings = KickStarter::settingsManager();
    const auto entry = AllowsSwitching() && playerID >= 0 ? settings->GetPlayerPrefab(playerID) : nullptr;
    if (!settings || (AllowsSwitching() && !entry)) return nullptr;

    // The instance in the scene comes first because it holds the present state. The configured
    // player object is the fallback, and with neither the record keeps its default values.
    auto source = entry ? entry->GetSceneInstance() : KickStarter::player();
    if (!source) source = entry ? entry->playerOb : settings->player;
    auto record = std::make_shared<PlayerData>();
    if (source) source->SaveData(*record);
    // Set after SaveData, so that the record is filed under the requested ID whatever the source
    // wrote there.
    record->playerID = playerID;
    playerData_.push_back(record);
    // The record is already in the list here, so a lookup of the same ID during this call finds it
    // instead of adding a second one.
    if (entry) entry->SetInitialPosition(*record);
    return record;
}

// Gives -1 when no record can be had. Asking about a player for the first time creates its record.
int SaveSystem::GetPlayerSceneIndex(int ID) {
    const auto record = GetPlayerData(ID);
    return record ? record->currentScene : -1;
}

std::string SaveSystem::GetPlayerSceneName(int ID) {
    const auto record = GetPlayerData(ID);
    return record ? record->currentSceneName : "";
}

void SaveSystem::SaveCurrentPlayerData() {
    // SwitchToPlayerIn sets this mode before the scene changes, and while it lasts no record is
    // overwritten from the live game.
    if (_loadingGame == LoadingGame::JustSwitchingPlayer) return;
    // By the ID that the record will be given, so that no two records come to share one.
    auto record = GetPlayerData(ActivePlayerID());
    if (!record) record = playerData_.emplace_back(std::make_shared<PlayerData>());
    SavePlayerData(*record, KickStarter::player());
}

// Scene, inventory, documents, objectives and camera are written whether or not there is a player.
// The player object adds its own data last.
void SaveSystem::SavePlayerData(PlayerData& playerData, Player* player) {
    playerData.currentScene = SceneChanger::CurrentSceneIndex();
    playerData.currentSceneName = SceneChanger::CurrentSceneName();
    KickStarter::sceneChanger()->SavePlayerData(playerData);

    // Must come before the collection is read on the next line, so that the saved items include
    // whatever this call changes in the inventory.
    KickStarter::runtimeInventory()->RemoveRecipes();
    playerData.inventoryData = KickStarter::runtimeInventory()->PlayerInvCollection()->GetSaveData();
    KickStarter::runtimeDocuments()->SavePlayerDocuments(playerData);
    KickStarter::runtimeObjectives()->SavePlayerObjectives(playerData);
    if (const auto mainCamera = KickStarter::mainCamera()) mainCamera->SaveData(playerData);

    if (player) return player->SaveData(playerData);
    // Without a player, a reused record could still hold an earlier portrait, so it is cleared and
    // the record takes the empty ID.
    playerData.playerPortraitGraphic.clear();
    playerData.playerID = KickStarter::settingsManager()->GetEmptyPlayerID();
}

void SaveSystem::SaveNonPlayerData(bool stopFollowCommands) {
    for (const auto& entry : PlayerEntries()) {
        const auto instance = entry->GetSceneInstance();
        // The active player is left out because SaveCurrentPlayerData records it.
        if (!instance || instance == KickStarter::player()) continue;
        // While a game is loading, each instance is stopped. Otherwise only those not following
        // the active player across scenes are. This comes before SaveData so that the record holds
        // the stopped state.
        if (stopFollowCommands && (_loadingGame != LoadingGame::No || !instance->IsFollowingActivePlayerAcrossScenes()))
            instance->StopFollowing();
        if (const auto record = GetPlayerData(entry->ID)) instance->SaveData(*record);
    }
}

void SaveSystem::ReturnPlayerData(PlayerData& playerData, Player* player) {
    if (player) player->LoadData(playerData);
}

void SaveSystem::AssignPlayerData(Player* player) {
    // Uses FindPlayerData so that a player without a record keeps its present state, rather than
    // being loaded from one made on the spot.
    if (const auto record = player ? FindPlayerData(player->ID()) : nullptr) player->LoadData(*record);
}

void SaveSystem::ReturnCameraData(const PlayerData& playerData, bool snapCamera) {
    if (const auto mainCamera = KickStarter::mainCamera()) mainCamera->LoadData(playerData, snapCamera);
}

void SaveSystem::SpawnAllPlayers() {
    for (const auto& entry : PlayerEntries()) {
        if (const auto record = GetPlayerData(entry->ID)) record->UpdatePresenceInScene();
    }
}

void SaveSystem::SpawnAllInactivePlayers() {
    for (const auto& entry : PlayerEntries()) {
        // The current player is ruled out before the lookup, so no record is created for it here.
        if (const auto record = entry->ID == CurrentPlayerID() ? nullptr : GetPlayerData(entry->ID))
            record->UpdatePresenceInScene();
    }
}

void SaveSystem::SpawnFollowingPlayers() {
    for (const auto& entry : PlayerEntries()) {
        if (const auto record = GetPlayerData(entry->ID)) record->SpawnIfFollowingActive();
    }
}

// A newly opened sub-scene can be where an inactive player's record places it, so their presence
// is worked out again.
void SaveSystem::OnAddSubScene(SubScene* /*subScene*/) { SpawnAllInactivePlayers(); }

/// The up-to-date record of an inactive player, without its path. Null for a player that cannot be moved.
std::shared_ptr<PlayerData> SaveSystem::RecordToMove(int ID) {
    if (!AllowsSwitching()) return nullptr;
    if (ID == CurrentPlayerID()) {
        const auto player = KickStarter::player();
        PWDebug::LogWarning(
            fmt::format("Cannot update position of player {} because that Player ({}) is currently active!", ID,
                        player ? player->ToString() : ""));
        return nullptr;
    }
    auto record = GetPlayerData(ID);
    if (!record) return nullptr;
    const auto entry = KickStarter::settingsManager()->GetPlayerPrefab(ID);
    // An instance in the scene may have changed since its record was written, so its state is
    // stored before the caller overrides the position.
    if (const auto instance = entry ? entry->GetSceneInstance() : nullptr) instance->SaveData(*record);
    // Follows SaveData, which could otherwise put a path back. A path from the old position would
    // make no sense at the new one.
    record->ClearPathData();
    return record;
}

void SaveSystem::MoveInactivePlayer(int ID, int newSceneIndex, TeleportPlayerStartMethod teleportPlayerStartMethod,
                                    int newPlayerStartConstantID) {
    const auto record = RecordToMove(ID);
    if (!record) return;
    // The position has to be in the record first, because UpdatePresenceInScene acts on what the
    // record says.
    record->UpdatePosition(newSceneIndex, teleportPlayerStartMethod, newPlayerStartConstantID);
    record->UpdatePresenceInScene();
}

void SaveSystem::MoveInactivePlayer(int ID, const std::string& newSceneName,
                                    TeleportPlayerStartMethod teleportPlayerStartMethod, int newPlayerStartConstantID) {
    const auto record = RecordToMove(ID);
    if (!record) return;
    record->UpdatePosition(newSceneName, teleportPlayerStartMethod, newPlayerStartConstantID);
    record->UpdatePresenceInScene();
}

void SaveSystem::MoveInactivePlayerToCurrentScene(int ID, TeleportPlayerStartMethod teleportPlayerStartMethod,
                                                  PlayerStart* newPlayerStart) {
    const auto record = RecordToMove(ID);
    if (!record) return;
    record->UpdatePosition(teleportPlayerStartMethod, newPlayerStart);
    record->UpdatePresenceInScene();
}

template <class SceneKey>
void SaveSystem::SwitchToPlayerIn(int playerID, const SceneKey& scene, bool doOverlay) {
    const auto sceneChanger = KickStarter::sceneChanger();
    // Asked before anything is changed, so a refused scene leaves the current player and loading
    // mode untouched.
    if (!sceneChanger->CanChangeScene(scene, false)) return;
    SetCurrentPlayerID(playerID);
    _loadingGame = LoadingGame::JustSwitchingPlayer;
    sceneChanger->ChangeScene(scene, true, false, doOverlay);
}

void SaveSystem::SwitchToPlayerInDifferentScene(int playerID, int sceneIndex, bool doOverlay) {
    SwitchToPlayerIn(playerID, sceneIndex, doOverlay);
}

void SaveSystem::SwitchToPlayerInDifferentScene(int playerID, const std::string& sceneName, bool doOverlay) {
    SwitchToPlayerIn(playerID, sceneName, doOverlay);
}

// The current player's result is the live collection, so changes to it take effect at once. For
// another player it is built from the record, and changes last only if handed to
// AssignItemsToPlayer. Without a record it is an empty collection, not null.
std::shared_ptr<InvCollection> SaveSystem::GetItemsFromPlayer(int playerID) {
    if (playerID == CurrentPlayerID()) return KickStarter::runtimeInventory()->PlayerInvCollection();
    const auto record = GetPlayerData(playerID);
    return record ? InvCollection::LoadData(record->inventoryData) : std::make_shared<InvCollection>();
}

// Replaces the items in the record and does not touch the live inventory.
void SaveSystem::AssignItemsToPlayer(const InvCollection& invCollection, int playerID) {
    if (const auto record = GetPlayerData(playerID)) record->inventoryData = invCollection.GetSaveData();
}

void SaveSystem::AssignObjectivesToPlayer(const std::string& dataString, int playerID) {
    if (const auto record = GetPlayerData(playerID)) record->playerObjectivesData = dataString;
}

}  // namespace PW
