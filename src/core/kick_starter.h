#pragma once

#include <memory>
#include <string>

#include "host/objects/object.h"

namespace host {
class Camera;
}

namespace PW {

class ActionListAssetManager;
class ActionListManager;
class ActionsManager;
class CursorManager;
class Dialog;
class EventManager;
class InventoryManager;
class LevelStorage;
class LocalVariables;
class MainCamera;
class MenuManager;
class MenuPreview;
class MenuSystem;
class Music;
class NavigationManager;
class Options;
class Player;
class PlayerCursor;
class PlayerInput;
class PlayerInteraction;
class PlayerMenus;
class PlayerMovement;
class PlayerQTE;
class RuntimeDocuments;
class RuntimeInventory;
class RuntimeLanguages;
class RuntimeObjectives;
class RuntimeVariables;
class SaveSystem;
class SceneChanger;
class SceneManager;
class SceneSettings;
class SettingsManager;
class SpeechManager;
class StateHandler;
class VariablesManager;

/// The service hub, and the start-up of each scene. A slot is filled when it is first read, and
/// again once what it held has been destroyed; it reads as empty while there is nothing to find.
class KickStarter : public host::Component {
public:
    static void Describe(host::Type<KickStarter>& type);

    // The manager assets, from the "References" resource. A setter overrides one until the next scene starts.

    static host::Ref<SceneManager> sceneManager();
    static host::Ref<SettingsManager> settingsManager();
    static host::Ref<ActionsManager> actionsManager();
    static host::Ref<VariablesManager> variablesManager();
    static host::Ref<InventoryManager> inventoryManager();
    static host::Ref<SpeechManager> speechManager();
    static host::Ref<CursorManager> cursorManager();
    static host::Ref<MenuManager> menuManager();
    static void SetSceneManager(std::shared_ptr<SceneManager> manager);
    static void SetSettingsManager(std::shared_ptr<SettingsManager> manager);
    static void SetActionsManager(std::shared_ptr<ActionsManager> manager);
    static void SetVariablesManager(std::shared_ptr<VariablesManager> manager);
    static void SetInventoryManager(std::shared_ptr<InventoryManager> manager);
    static void SetSpeechManager(std::shared_ptr<SpeechManager> manager);
    static void SetCursorManager(std::shared_ptr<CursorManager> manager);
    static void SetMenuManager(std::shared_ptr<MenuManager> manager);

    // The components of the persistent engine object, which last for the run.

    static host::Ref<Options> options();
    static host::Ref<RuntimeInventory> runtimeInventory();
    static host::Ref<RuntimeVariables> runtimeVariables();
    static host::Ref<PlayerMenus> playerMenus();
    static host::Ref<StateHandler> stateHandler();
    static host::Ref<SceneChanger> sceneChanger();
    static host::Ref<SaveSystem> saveSystem();
    static host::Ref<LevelStorage> levelStorage();
    static host::Ref<RuntimeLanguages> runtimeLanguages();
    static host::Ref<RuntimeDocuments> runtimeDocuments();
    static host::Ref<RuntimeObjectives> runtimeObjectives();
    static host::Ref<ActionListAssetManager> actionListAssetManager();
    static host::Ref<Music> music();

    // The components of the scene's engine object, which are gone between two scenes.

    static host::Ref<MenuSystem> menuSystem();
    static host::Ref<Dialog> dialog();
    static host::Ref<PlayerInput> playerInput();
    static host::Ref<PlayerInteraction> playerInteraction();
    static host::Ref<PlayerMovement> playerMovement();
    static host::Ref<PlayerCursor> playerCursor();
    static host::Ref<PlayerQTE> playerQTE();
    static host::Ref<SceneSettings> sceneSettings();
    static host::Ref<NavigationManager> navigationManager();
    static host::Ref<ActionListManager> actionListManager();
    static host::Ref<LocalVariables> localVariables();
    static host::Ref<MenuPreview> menuPreview();
    static host::Ref<EventManager> eventManager();
    static host::Ref<KickStarter> kickStarter();

    static host::Ref<Player> player();
    /// Switches the active player, along with that player's inventory, documents, objectives and camera.
    static void SetPlayer(Player* newPlayer);
    static host::Ref<MainCamera> mainCamera();
    /// Null is ignored, here and in `SetCameraMain`.
    static void SetMainCamera(MainCamera* camera);
    /// The host's camera that renders the scene.
    static host::Ref<host::Camera> CameraMain();
    static void SetCameraMain(host::Camera* camera);
    static host::Ref<host::Object> CameraMainTransform();

    /// Binds the scene's engine object. With null, looks for one unless one is known.
    static void SetGameEngine(host::Object* gameEngine = nullptr);
    /// Finds the persistent engine object, or creates and initialises it.
    static void SetPersistentEngine();
    static void ClearVariables();
    static void ClearManagerCache();

    /// Starts the framework in this component's scene.
    void Initialise();
    static void PreparePlayer();
    /// True, with a message in the log, in the loading scene.
    static bool BypassesStartUp();

    static void TurnOnPW();
    static void TurnOffPW();
    static void RestartGame(bool rebuildMenus, int newSceneIndex);
    static void RestartGame(bool rebuildMenus, const std::string& newSceneName);
    /// Returns the persistent state to that of a new game, without changing the scene.
    static void OnRestart(bool rebuildMenus);

protected:
    void OnWake() override;
};

}  // namespace PW
