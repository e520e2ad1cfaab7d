/*
 * Gives a test of the framework its managers and small scenes to run them in. The constructor
 * writes the engine and camera templates into the game folder and installs new managers. A test
 * may then change those managers before it writes and opens a scene, which refers to both
 * templates by path. The managers are shared state, reached through PW::Resource by the helpers
 * here.
 */
#include "support/game_test.h"

#include "actionlists/action_list.h"
#include "actionlists/actions_manager.h"
#include "core/cursor_manager.h"
#include "core/inventory_manager.h"
#include "core/menu_manager.h"
#include "core/resource.h"
#include "core/scene_manager.h"
#include "core/variables_manager.h"
#include "host/content/content.h"
#include "host/content/json_form.h"
#include "speech_sound/speech_manager.h"

namespace support {
namespace {

constexpr std::string_view gameEngine = R"({ "name": "GameEngine", "components": [
    { "type": "MultiSceneChecker" }, { "type": "KickStarter" }, { "type": "EventManager" },
    { "type": "SceneSettings" }, { "type": "LocalVariables" }, { "type": "ActionListManager" },
    { "type": "PlayerInput" }, { "type": "PlayerInteraction" }, { "type": "PlayerMovement" },
    { "type": "PlayerCursor" }, { "type": "PlayerQTE" }, { "type": "Dialog" }, { "type": "NavigationManager" },
    { "type": "MenuSystem" }, { "type": "MenuPreview" } ] })";

constexpr std::string_view mainCamera = R"({ "name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
    "components": [ { "type": "Camera", "orthographic": true }, { "type": "AudioListener" }, { "type": "MainCamera" } ] })";

// T is deduced from the pointer field, so each manager is made as exactly the type that its field
// holds.
template <class T>
void Make(std::shared_ptr<T>& manager) {
    manager = std::make_shared<T>();
}

void InstallManagers() {
    const auto references = std::make_shared<PW::References>();
    Make(references->sceneManager);
    Make(references->settingsManager);
    Make(references->actionsManager);
    Make(references->variablesManager);
    Make(references->inventoryManager);
    Make(references->speechManager);
    Make(references->cursorManager);
    Make(references->menuManager);

    PW::SettingsManager& settings = *references->settingsManager;
    settings.saveFileName = "Test";
    settings.cameraPerspective = PW::CameraPerspective::TwoD;
    settings.movementMethod = PW::MovementMethod::None;
    settings.blackOutWhenInitialising = false;
    settings.spawnPersistentEnginePrefab = false;
    // Set once every manager is in place, because Managers() and Settings() dereference what they
    // find without a null check.
    PW::Resource::SetReferences(references);
}

}  // namespace

GameTest::GameTest() {
    WriteFile("templates/game_engine.json", gameEngine);
    WriteFile("templates/main_camera.json", mainCamera);
    InstallManagers();
}

PW::References& GameTest::Managers() { return *PW::Resource::GetReferences(); }

PW::SettingsManager& GameTest::Settings() { return *Managers().settingsManager; }

void GameTest::Configure(host::Entity& target, std::string_view json) {
    host::FieldsFromJson(target, host::Json::Parse(json));
}

// Doubled braces stand for literal ones in the format. The comma before `objects` is added only
// when there are some: with none, the array must end at the camera to stay valid JSON.
void GameTest::WriteGameScene(std::string_view name, std::string_view objects,
                              std::string_view engineComponents) const {
    WriteScene(name, fmt::format(R"({{ "template": "templates/game_engine.json", "components": [{}] }},
                                    {{ "template": "templates/main_camera.json" }}{}{})",
                                 engineComponents, objects.empty() ? "" : ",", objects));
}

void GameTest::LoadGame(std::string_view objects, std::string_view engineComponents) {
    WriteGameScene("main", objects, engineComponents);
    OpenScene("main");
}

void GameTest::StartGame(std::string_view objects, std::string_view engineComponents) {
    LoadGame(objects, engineComponents);
    Step(2);
}

// The folders survive, templates included, but the managers are new: settings that a test changed
// before have to be changed again.
void GameTest::Relaunch() {
    Restart();
    InstallManagers();
}

host::Ref<host::Object> GameTest::RunActions(std::string_view actions) {
    const auto list = Spawn<PW::ActionList>("Actions");
    // This fills the list's actions, so it has to come before LinkActions, which works on them,
    // and before Interact, which starts the list.
    Configure(*list, fmt::format(R"({{ "actionListType": "RunInBackground", "actions": [{}] }})", actions));
    PW::LinkActions(list->actions);
    list->Interact();
    return &list->GetObject();
}

}  // namespace support
