/*
 * Settles who the active player is when a scene begins, and carries out the handover whenever that
 * changes. PreparePlayer gathers the players present and then, depending on the switching setting,
 * spawns the current one from its prefab, adopts one found in the scene or falls back on the
 * default. SetPlayer does the handover: it fills the shared slot in HubSlots, then brings the
 * state handler, cameras, save system and event listeners into line with the new player.
 */
#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/engine_version_handler.h"
#include "core/event_manager.h"
#include "core/hub_slots.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/text/strings.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "inventory/runtime_objectives.h"
#include "menus/menu.h"
#include "menus/menu_inventory_box.h"
#include "menus/player_menus.h"
#include "persistence/player_data.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"

namespace PW {
namespace {

using Players = std::vector<host::Ref<Player>>;

std::string SceneNameOf(const Player& player) {
    return EngineVersionHandler::GetSceneNameFromGameObject(&player.GetObject());
}

/// Saves store it, so it must be the same in every run.
int LocalPlayerID() {
    // With scene index 3 the ID is -2 - 3 = -5. Counting down from -2 keeps clear of -1, the mark
    // by which ActivatePresentPlayer finds a local player that has no number yet.
    if (!SceneChanger::ReferencesScenesByName()) return -2 - SceneChanger::CurrentSceneIndex();
    // Thirty bits keep the result within an int: the lowest ID is -2 - 1073741823 = -1073741825.
    constexpr std::uint32_t thirtyBits = (1U << 30U) - 1;
    return -2 - static_cast<int>(host::StableHash(SceneChanger::CurrentSceneName()) & thirtyBits);
}

bool ActivatePresentPlayer(const Players& present) {
    const auto withID = [&](int ID) -> host::Ref<Player> {
        const auto found = std::ranges::find(present, ID, [](const auto& player) { return player->ID(); });
        return found != present.end() ? *found : nullptr;
    };

    // A player still at -1 goes before one with ID 0. Its final ID must be set before SetPlayer,
    // which passes that ID to the save system.
    auto chosen = withID(-1);
    if (chosen) {
        chosen->SetID(LocalPlayerID());
    } else {
        chosen = withID(0);
    }
    if (chosen) KickStarter::SetPlayer(chosen);
    return chosen != nullptr;
}

void SpawnCurrentPlayer(const Players& present) {
    for (const auto& local : present) {
        if (local->ID() >= 0) continue;
        PWDebug::LogWarning(fmt::format("Local Player {} found in scene {}. This is not allowed when Player Switching "
                                        "is enabled - in this mode, Players can only be spawned in.",
                                        local->Name(), SceneNameOf(*local)),
                            local);
    }
    // If the current ID has no prefab, nothing is spawned and the slot stays as it was.
    const auto entry = KickStarter::settingsManager()->GetPlayerPrefab(KickStarter::saveSystem()->CurrentPlayerID());
    if (entry) entry->SpawnInScene(true);
}

void ReplaceOtherPlayers(const Player& local) {
    for (const auto& other : host::FindAll<Player>()) {
        if (other && other.Get() != &local) other->RemoveFromScene();
    }
    if (const auto usual = KickStarter::settingsManager()->GetDefaultPlayer(false)) {
        PWDebug::Log(
            fmt::format("Local player {} found - this will override the default, {}, for the duration of scene {}",
                        local.Name(), usual->Name(), SceneNameOf(local)),
            &local);
    }
}

void TakeBelongings(const PlayerData& record) {
    const auto inventory = KickStarter::runtimeInventory();
    // The previous player's belongings are cleared first, so that none of them mix with what the
    // record brings.
    inventory->SetNull();
    inventory->RemoveRecipes();
    KickStarter::runtimeObjectives()->ClearUniqueToPlayer();
    KickStarter::runtimeDocuments()->ClearCollection();

    inventory->AssignPlayerInventory(InvCollection::LoadData(record.inventoryData));
    KickStarter::runtimeDocuments()->AssignPlayerDocuments(record);
    KickStarter::runtimeObjectives()->AssignPlayerObjectives(record);

    for (const auto& menu : PlayerMenus::GetMenus()) {
        for (const auto& element : menu->elements) {
            if (auto* box = dynamic_cast<MenuInventoryBox*>(element.get())) box->ResetOffset();
        }
    }
}

void RestoreFromRecord(const Player& player) {
    // A player without a record changes nothing here, not even the camera. A shared inventory
    // skips the belongings, but the camera is still loaded.
    const auto record = KickStarter::saveSystem()->GetPlayerData(player.ID());
    if (!record) return;
    if (!KickStarter::settingsManager()->shareInventory) TakeBelongings(*record);
    if (const auto camera = KickStarter::mainCamera()) camera->LoadData(*record, false);
}

}  // namespace

void KickStarter::PreparePlayer() {
    const auto settings = settingsManager();
    // This must come before the search, or the players it spawns would not be among those present.
    saveSystem()->SpawnAllPlayers();
    const Players present = host::FindAll<Player>();

    if (settings->playerSwitching == PlayerSwitching::Allow) {
        SpawnCurrentPlayer(present);
    } else if (ActivatePresentPlayer(present)) {
        return;
    } else if (const auto usual = settings->GetDefaultPlayer(true)) {
        SetPlayer(usual->SpawnFromPrefab(0));
    }

    if (const auto active = player()) {
        active->EndPath();
        active->Halt(false);
    } else if (settings->movementMethod != MovementMethod::None) {
        // A game whose movement method is None can do without a player, so it gets no warning.
        PWDebug::LogWarning("No Player found - this can be assigned in the Settings Manager.");
    }
    saveSystem()->SpawnFollowingPlayers();
}

void KickStarter::SetPlayer(Player* newPlayer) {
    auto& slot = HubSlots::Get().player;
    if (slot.Get() == newPlayer) return;
    // A player that was kept across scenes is put back into the current one, and so no longer
    // outlives it.
    if (slot) slot->GetObject().MoveToScene(*SceneChanger::CurrentScene());
    // The slot is filled before the steps below, so code they reach through player() finds the new
    // player. Null just empties the slot, without an event.
    slot = newPlayer;
    if (!newPlayer) return;

    if (newPlayer->IsLocalPlayer()) {
        ReplaceOtherPlayers(*newPlayer);
    } else {
        if (settingsManager()->playerSwitching == PlayerSwitching::Allow) RestoreFromRecord(*newPlayer);
        newPlayer->GetObject().KeepAcrossScenes();
    }

    const auto handler = stateHandler();
    handler->IgnoreNavMeshCollisions();
    handler->UpdateAllMaxVolumes();
    for (_Camera* camera : handler->Cameras()) camera->ResetTarget();
    saveSystem()->SetCurrentPlayerID(newPlayer->ID());
    // Listeners are called last, when the slot, the cameras and the saved ID already agree.
    EventManager::Call_OnSetPlayer(newPlayer);
}

}  // namespace PW
