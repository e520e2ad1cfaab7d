/*
 * Finds the framework's services on demand and brings them up when a scene starts. Most getters go
 * through one of three templates, which read a slot in `HubSlots` and fill it from the references
 * asset, the persistent engine object or the scene's engine object. `Initialise` empties the
 * slots, binds this scene's engine, finds or builds the persistent one, and only then starts the
 * player, camera and scene components. A restart instead resets the persistent components in place
 * and afterwards asks for a scene change.
 */
#include "core/kick_starter.h"

#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/actions_manager.h"
#include "actionlists/local_variables.h"
#include "actionlists/runtime_variables.h"
#include "cameras/main_camera.h"
#include "characters/navigation_manager.h"
#include "characters/player.h"
#include "characters/player_movement.h"
#include "core/cursor_manager.h"
#include "core/event_manager.h"
#include "core/hub_slots.h"
#include "core/inventory_manager.h"
#include "core/menu_manager.h"
#include "core/multi_scene_checker.h"
#include "core/pw_debug.h"
#include "core/references.h"
#include "core/resource.h"
#include "core/scene_manager.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "host/content/content.h"
#include "host/render/camera.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "interaction/player_qte.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "inventory/runtime_objectives.h"
#include "menus/menu_system.h"
#include "menus/player_menus.h"
#include "persistence/level_storage.h"
#include "persistence/options.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "speech_sound/dialog.h"
#include "speech_sound/music.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/speech_manager.h"

namespace PW {
namespace {

// Returns the slot itself, not a copy, so that `Manager` can fill it and the setters can swap it.
template <class T>
std::shared_ptr<T>& ManagerSlot() {
    return std::get<std::shared_ptr<T>>(HubSlots::Get().managers);
}

// A manager already in the slot wins, which is how a setter overrides the references asset. If
// that asset cannot be found the slot stays empty, and the next call tries again.
template <class T>
host::Ref<T> Manager(std::shared_ptr<T> ManagerSet::*entry) {
    auto& slot = ManagerSlot<T>();
    if (slot) return slot;
    if (const auto references = Resource::GetReferences()) slot = (*references).*entry;
    return slot;
}

// Does not search for the engine object: until `SetPersistentEngine` has bound one, this gives
// null. A component missing from the engine is looked for again on each call.
template <class T>
host::Ref<T> Persistent() {
    HubSlots& slots = HubSlots::Get();
    auto& slot = std::get<host::Ref<T>>(slots.persistent);
    if (!slot && slots.persistentEnginePrefab) slot = slots.persistentEnginePrefab->GetComponent<T>();
    return slot;
}

template <class T>
host::Ref<T> OfScene() {
    HubSlots& slots = HubSlots::Get();
    auto& slot = std::get<host::Ref<T>>(slots.scene);
    if (slot) return slot;
    // Called with null, so it searches only if no engine is known. It must find the `KickStarter`
    // directly rather than through `kickStarter()`, which would come back here and recurse.
    KickStarter::SetGameEngine();
    if (slots.gameEnginePrefab) slot = slots.gameEnginePrefab->GetComponent<T>();
    return slot;
}

// Null means that the caller has to create a bare object, either because the settings turn the
// prefab off or because it cannot be loaded. Without any settings the prefab is still tried.
host::Ref<host::Object> SpawnPersistentEngine() {
    const auto settings = KickStarter::settingsManager();
    if (settings && !settings->spawnPersistentEnginePrefab) return nullptr;

    const auto original = host::Resources::Load<host::Object>(Resource::persistentEngine);
    if (!original) {
        PWDebug::LogWarning("Could not locate Resources/PersistentEngine prefab - generating from scratch.");
        return nullptr;
    }
    auto engine = original->Instantiate();
    engine->SetName(std::string(Resource::persistentEngine));
    return engine;
}

// The fold over the comma operator adds the components in the order listed, and leaves those
// already present as they are.
template <class... Components>
void AddMissing(host::Object& object) {
    (object.GetOrAddComponent<Components>(), ...);
}

}  // namespace

void KickStarter::Describe(host::Type<KickStarter>& type) {
    type.About("Starts the framework in each scene: on its engine object, with the other scene components.");
    type.Operation("TurnOnPW", [](KickStarter&) { TurnOnPW(); }).Operation("TurnOffPW", [](KickStarter&) {
        TurnOffPW();
    });
}

// The slots

host::Ref<SceneManager> KickStarter::sceneManager() { return Manager(&ManagerSet::sceneManager); }
host::Ref<SettingsManager> KickStarter::settingsManager() { return Manager(&ManagerSet::settingsManager); }
host::Ref<ActionsManager> KickStarter::actionsManager() { return Manager(&ManagerSet::actionsManager); }
host::Ref<VariablesManager> KickStarter::variablesManager() { return Manager(&ManagerSet::variablesManager); }
host::Ref<InventoryManager> KickStarter::inventoryManager() { return Manager(&ManagerSet::inventoryManager); }
host::Ref<SpeechManager> KickStarter::speechManager() { return Manager(&ManagerSet::speechManager); }
host::Ref<CursorManager> KickStarter::cursorManager() { return Manager(&ManagerSet::cursorManager); }
host::Ref<MenuManager> KickStarter::menuManager() { return Manager(&ManagerSet::menuManager); }

// After the swap the parameter holds the former manager, and lets go of it on return. Null empties
// the slot, so the next read takes the manager from the references asset again. The other setters
// work the same way.
void KickStarter::SetSceneManager(std::shared_ptr<SceneManager> manager) { ManagerSlot<SceneManager>().swap(manager); }
void KickStarter::SetSettingsManager(std::shared_ptr<SettingsManager> manager) {
    ManagerSlot<SettingsManager>().swap(manager);
}
void KickStarter::SetActionsManager(std::shared_ptr<ActionsManager> manager) {
    ManagerSlot<ActionsManager>().swap(manager);
}
void KickStarter::SetVariablesManager(std::shared_ptr<VariablesManager> manager) {
    ManagerSlot<VariablesManager>().swap(manager);
}
void KickStarter::SetInventoryManager(std::shared_ptr<InventoryManager> manager) {
    ManagerSlot<InventoryManager>().swap(manager);
}
void KickStarter::SetSpeechManager(std::shared_ptr<SpeechManager> manager) {
    ManagerSlot<SpeechManager>().swap(manager);
}
void KickStarter::SetCursorManager(std::shared_ptr<CursorManager> manager) {
    ManagerSlot<CursorManager>().swap(manager);
}
void KickStarter::SetMenuManager(std::shared_ptr<MenuManager> manager) { ManagerSlot<MenuManager>().swap(manager); }

host::Ref<Options> KickStarter::options() { return Persistent<Options>(); }
host::Ref<RuntimeInventory> KickStarter::runtimeInventory() { return Persistent<RuntimeInventory>(); }
host::Ref<RuntimeVariables> KickStarter::runtimeVariables() { return Persistent<RuntimeVariables>(); }
host::Ref<PlayerMenus> KickStarter::playerMenus() { return Persistent<PlayerMenus>(); }
host::Ref<StateHandler> KickStarter::stateHandler() { return Persistent<StateHandler>(); }
host::Ref<SceneChanger> KickStarter::sceneChanger() { return Persistent<SceneChanger>(); }
host::Ref<SaveSystem> KickStarter::saveSystem() { return Persistent<SaveSystem>(); }
host::Ref<LevelStorage> KickStarter::levelStorage() { return Persistent<LevelStorage>(); }
host::Ref<RuntimeLanguages> KickStarter::runtimeLanguages() { return Persistent<RuntimeLanguages>(); }
host::Ref<RuntimeDocuments> KickStarter::runtimeDocuments() { return Persistent<RuntimeDocuments>(); }
host::Ref<RuntimeObjectives> KickStarter::runtimeObjectives() { return Persistent<RuntimeObjectives>(); }
host::Ref<ActionListAssetManager> KickStarter::actionListAssetManager() { return Persistent<ActionListAssetManager>(); }

host::Ref<MenuSystem> KickStarter::menuSystem() { return OfScene<MenuSystem>(); }
host::Ref<Dialog> KickStarter::dialog() { return OfScene<Dialog>(); }
host::Ref<PlayerInput> KickStarter::playerInput() { return OfScene<PlayerInput>(); }
host::Ref<PlayerInteraction> KickStarter::playerInteraction() { return OfScene<PlayerInteraction>(); }
host::Ref<PlayerMovement> KickStarter::playerMovement() { return OfScene<PlayerMovement>(); }
host::Ref<PlayerCursor> KickStarter::playerCursor() { return OfScene<PlayerCursor>(); }
host::Ref<PlayerQTE> KickStarter::playerQTE() { return OfScene<PlayerQTE>(); }
host::Ref<SceneSettings> KickStarter::sceneSettings() { return OfScene<SceneSettings>(); }
host::Ref<NavigationManager> KickStarter::navigationManager() { return OfScene<NavigationManager>(); }
host::Ref<ActionListManager> KickStarter::actionListManager() { return OfScene<ActionListManager>(); }
host::Ref<LocalVariables> KickStarter::localVariables() { return OfScene<LocalVariables>(); }
host::Ref<MenuPreview> KickStarter::menuPreview() { return OfScene<MenuPreview>(); }
host::Ref<EventManager> KickStarter::eventManager() { return OfScene<EventManager>(); }
host::Ref<KickStarter> KickStarter::kickStarter() { return OfScene<KickStarter>(); }

// Reads the slot and nothing more; unlike `mainCamera()`, it does not search when the slot is
// empty.
host::Ref<Player> KickStarter::player() { return HubSlots::Get().player; }

host::Ref<Music> KickStarter::music() {
    const auto handler = stateHandler();
    return handler ? handler->GetMusicEngine() : nullptr;
}

host::Ref<MainCamera> KickStarter::mainCamera() {
    auto& slot = HubSlots::Get().mainCamera;
    if (!slot) slot = host::FindFirst<MainCamera>();
    return slot;
}

void KickStarter::SetMainCamera(MainCamera* camera) {
    if (camera) HubSlots::Get().mainCamera = camera;
}

// Without caching, the host is asked on each call, so a change of main camera shows at once. With
// caching, the camera found first is kept until it is destroyed, replaced by `SetCameraMain` or
// cleared.
host::Ref<host::Camera> KickStarter::CameraMain() {
    const auto settings = settingsManager();
    if (!settings || !settings->cacheCameraMain) return host::Camera::Main();
    if (!HubSlots::Get().cameraMain) SetCameraMain(host::Camera::Main());
    return HubSlots::Get().cameraMain;
}

void KickStarter::SetCameraMain(host::Camera* camera) {
    if (!camera) return;
    HubSlots::Get().cameraMain = camera;
    // The object belongs to the previous camera; emptying the slot makes `CameraMainTransform`
    // derive it again.
    HubSlots::Get().cameraMainTransform = nullptr;
}

host::Ref<host::Object> KickStarter::CameraMainTransform() {
    auto& slot = HubSlots::Get().cameraMainTransform;
    if (!slot) slot = host::ObjectOf(CameraMain());
    return slot;
}

// Binding an engine also drops the cached scene components, since they may belong to another
// engine and would otherwise still be returned. With null, a known engine and its components are
// left alone.
void KickStarter::SetGameEngine(host::Object* gameEngine) {
    HubSlots& slots = HubSlots::Get();
    if (gameEngine) {
        slots.gameEnginePrefab = gameEngine;
        slots.scene = {};
    } else if (!slots.gameEnginePrefab) {
        slots.gameEnginePrefab = host::ObjectOf(host::FindFirst<KickStarter>());
    }
}

// Empties the slots but destroys no engine object. Manager overrides, the player and the cameras
// are forgotten too, and a scene engine is then searched for at once.
void KickStarter::ClearVariables() {
    HubSlots::Get() = {};
    SetGameEngine();
}

// Overrides made with the setters are lost as well.
void KickStarter::ClearManagerCache() { HubSlots::Get().managers = {}; }

// Start-up

void KickStarter::OnWake() {
    // Only reports the missing component; start-up is not stopped by it.
    if (GetComponent<MultiSceneChecker>()) return;
    PWDebug::LogError(
        "A 'MultiSceneChecker' component must be attached to the GameEngine prefab - please re-import PW.",
        &GetObject());
}

// Without settings the answer is false, so start-up goes ahead.
bool KickStarter::BypassesStartUp() {
    const auto settings = settingsManager();
    if (!settings || !settings->IsInLoadingScene()) return false;
    PWDebug::Log("Bypassing regular PW startup because the current scene is the 'Loading' scene.");
    return true;
}

void KickStarter::Initialise() {
    if (BypassesStartUp()) return;

    // Must come before the binding below, which it would otherwise undo. The search inside it may
    // pick another scene's `KickStarter`; the next line makes sure that this object is the one
    // used.
    ClearVariables();
    SetGameEngine(&GetObject());
    // Comes before the player and component start-up, because the persistent slots read as empty
    // until an engine is bound.
    SetPersistentEngine();
    PreparePlayer();

    if (const auto camera = mainCamera()) {
        camera->OnInitGameEngine(true);
    } else {
        PWDebug::LogWarning(
            "No MainCamera found - please organise the scene at the top of the Scene Manager to create one.");
    }
    // These results are used without a test, so the engine object has to carry all three
    // components.
    playerInput()->OnInitGameEngine();
    localVariables()->OnInitGameEngine();
    sceneSettings()->OnInitGameEngine();
}

// `engine` refers to the slot itself, so assigning to it is what lets `stateHandler()` find its
// component further down.
void KickStarter::SetPersistentEngine() {
    auto& engine = HubSlots::Get().persistentEnginePrefab;
    // An engine from an earlier scene is recognised by its `StateHandler`.
    if (!engine) engine = host::ObjectOf(host::FindFirst<StateHandler>());
    if (engine) {
        if (const auto handler = stateHandler()) handler->RegisterInitialConstantIDs();
        // Leaving here keeps the run's state: the full initialisation below is only for an engine
        // that has just been made.
        return;
    }

    engine = SpawnPersistentEngine();
    if (!engine) engine = host::Object::Create(std::string(Resource::persistentEngine));
    // These are the same twelve types as in `HubSlots::persistent`; a type added there belongs
    // here too, or its getter may find nothing. A prefab may bring some of them already.
    AddMissing<Options, RuntimeInventory, RuntimeVariables, StateHandler, SceneChanger, SaveSystem, LevelStorage,
               PlayerMenus, RuntimeLanguages, ActionListAssetManager, RuntimeDocuments, RuntimeObjectives>(*engine);
    // Has to follow `AddMissing`, which guarantees that the handler and the components beside it
    // exist.
    stateHandler()->Initialise(true);
}

// Switching and restarting

void KickStarter::TurnOnPW() {
    const auto handler = stateHandler();
    if (!handler)
        return PWDebug::LogWarning("Cannot turn PW on because the PersistentEngine and GameEngine are not present!");

    // Switched on before the event, so listeners run with the framework on.
    handler->SetPWState(true);
    EventManager::Call_OnManuallySwitchPW(true);
    PWDebug::Log("Plotwright has been turned on.");
}

void KickStarter::TurnOffPW() {
    const auto handler = stateHandler();
    if (!handler) return PWDebug::LogWarning("Cannot turn PW off because it is not on!");

    // The reverse of `TurnOnPW`: listeners are told while the framework is still on.
    EventManager::Call_OnManuallySwitchPW(false);
    handler->SetPWState(false);
    PWDebug::Log("Plotwright has been turned off.");
}

// The reset comes first, so the scene change starts from cleared data.
void KickStarter::RestartGame(bool rebuildMenus, int newSceneIndex) {
    OnRestart(rebuildMenus);
    sceneChanger()->ChangeScene(newSceneIndex, false, true, false);
}

void KickStarter::RestartGame(bool rebuildMenus, const std::string& newSceneName) {
    OnRestart(rebuildMenus);
    sceneChanger()->ChangeScene(newSceneName, false, true, false);
}

// Needs a bound persistent engine, as its components are used without a test.
void KickStarter::OnRestart(bool rebuildMenus) {
    runtimeInventory()->SetNull();
    runtimeInventory()->RemoveRecipes();

    if (const auto camera = mainCamera(); camera && settingsManager()->blackOutWhenInitialising)
        camera->ForceOverlayForFrames(6);
    // Destroyed at once rather than later, so the resets below find the player slot empty.
    if (const auto active = player()) active->GetObject().DestroyNow();

    saveSystem()->ClearAllData();
    levelStorage()->ClearAllLevelData();
    actionListAssetManager()->LoadData("");
    stateHandler()->Initialise(rebuildMenus);
    // Raised after the data has been cleared and the handler initialised, so listeners see the
    // state of a new game.
    EventManager::Call_OnRestartGame();
    stateHandler()->CanGlobalOnStart();
}

}  // namespace PW
