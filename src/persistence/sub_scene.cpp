/*
 * Keeps the place of a scene that is open but not active. Initialise takes over the scene of a
 * given checker, switches off its engine, camera and player, and registers with the scene changer,
 * while MakeMain reverses this for the engine and camera and then removes the object. One set to
 * selfInitialise skips Initialise and registers from OnWake.
 */
#include "persistence/sub_scene.h"

#include "actionlists/local_variables.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/engine_version_handler.h"
#include "core/kick_starter.h"
#include "core/multi_scene_checker.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "persistence/scene_changer.h"

namespace PW {

void SubScene::Describe(host::Type<SubScene>& type) {
    type.About("Stands for a scene that is open beside the main one.");
    PW_FIELDS(type, selfInitialise);
    type.About("selfInitialise",
               "for a scene without a GameEngine: it registers itself when that scene is opened beside another");
}

void SubScene::TakeSceneOf(const host::Object& object) {
    sceneIndex = EngineVersionHandler::GetSceneIndexFromGameObject(&object);
    sceneName = EngineVersionHandler::GetSceneNameFromGameObject(&object);
}

void SubScene::OnWake() {
    const auto sceneChanger = KickStarter::sceneChanger();
    // An object made in code has selfInitialise off as it wakes, so it waits for Initialise. One
    // placed by hand does nothing when its own scene is the active one.
    if (!selfInitialise || !sceneChanger || EngineVersionHandler::ObjectIsInActiveScene(&GetObject())) return;
    TakeSceneOf(GetObject());
    sceneChanger->RegisterSubScene(this);
}

void SubScene::OnDestroy() {
    // The scene changer may already be gone at this point, for instance as the game closes.
    if (const auto sceneChanger = KickStarter::sceneChanger()) sceneChanger->UnregisterSubScene(this);
}

void SubScene::Initialise(MultiSceneChecker* multiSceneChecker) {
    if (!multiSceneChecker) return;
    auto& engine = multiSceneChecker->GetObject();
    const auto scene = engine.GetScene();
    // Read from the engine object, as this one does not belong to that scene until MoveToScene.
    TakeSceneOf(engine);
    GetObject().SetName(fmt::format("SubScene {}", sceneIndex));
    GetObject().MoveToScene(*scene);

    // Gathered before the objects are switched off. MakeMain relies on kickStarter and mainCamera
    // to switch them on again.
    localVariables = engine.GetComponent<LocalVariables>();
    sceneSettings = engine.GetComponent<SceneSettings>();
    kickStarter = engine.GetComponent<KickStarter>();
    mainCamera = EngineVersionHandler::GetSceneInstance<MainCamera>(scene);
    const auto player = EngineVersionHandler::GetSceneInstance<Player>(scene);
    // Keeps the added scene's engine, camera and player from running beside those of the main
    // scene.
    engine.SetActive(false);
    if (mainCamera) mainCamera->GetObject().SetActive(false);
    if (player) player->GetObject().SetActive(false);

    if (sceneSettings && sceneSettings->OverridesCameraPerspective()) {
        PWDebug::LogError(fmt::format("The added scene ({}, {}) overrides the default camera perspective - this "
                                      "feature should not be used in conjunction with multiple-open scenes.",
                                      sceneName, sceneIndex),
                          this);
    }
    // Comes last, because registering can return the scene's stored data at once, and that needs
    // the index, name and references set above.
    if (const auto sceneChanger = KickStarter::sceneChanger()) sceneChanger->RegisterSubScene(this);
}

void SubScene::MakeMain() {
    // Null for a sub-scene that registered itself, as only Initialise fills this in. Such a scene
    // has no engine object to hand over to.
    if (kickStarter) {
        KickStarter::SetGameEngine(&kickStarter->GetObject());
        kickStarter->GetObject().SetActive(true);
    }
    if (mainCamera) {
        // The camera becomes the main one and is switched on before it is initialised.
        KickStarter::SetMainCamera(mainCamera);
        mainCamera->GetObject().SetActive(true);
        mainCamera->OnInitGameEngine(false);
        if (KickStarter::settingsManager()->blackOutWhenInitialising) mainCamera->ForceOverlayForFrames(4);
    }
    // Taken off the list right away rather than left to OnDestroy, so lookups no longer find an
    // entry for the active scene. The later call from OnDestroy then finds nothing to remove.
    KickStarter::sceneChanger()->UnregisterSubScene(this);
    GetObject().Destroy();
}

}  // namespace PW
