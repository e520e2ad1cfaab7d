/*
 * Answers which scene an object belongs to and builds on that answer: its index, its name, whether
 * it counts as part of the active scene, and which variables and settings apply to it. One helper
 * turns a null object into a null scene, so these queries accept null. Managers are fetched
 * through KickStarter on each call. Raycasts, the cursor lock and the folder search go to the host
 * directly.
 */
#include "core/engine_version_handler.h"

#include "core/cursor_manager.h"
#include "core/kick_starter.h"
#include "core/scene_settings.h"
#include "host/input/input.h"
#include "host/text/strings.h"
#include "persistence/scene_changer.h"
#include "persistence/sub_scene.h"

namespace PW {
namespace {

host::Ref<host::Scene> SceneOf(const host::Object* object) { return object ? object->GetScene() : nullptr; }

// Looks the sub-scene up by scene name. The result is null without a scene changer or when the
// object has no scene.
host::Ref<SubScene> SubSceneOf(const host::Object* object) {
    const auto sceneChanger = KickStarter::sceneChanger();
    const auto scene = SceneOf(object);
    return sceneChanger && scene ? sceneChanger->GetSubScene(scene->Name()) : nullptr;
}

}  // namespace

bool GameObjectExtensions::IsPersistent(const host::Object* object) {
    const auto scene = SceneOf(object);
    // The scene test comes first because it also rules out a null object before the dereference.
    return scene && (object->IsPersistent() || (scene->Name().empty() && scene->BuildIndex() == -1));
}

host::Hit2D EngineVersionHandler::Perform2DRaycast(host::Vec2 origin, host::Vec2 direction, float length,
                                                   host::LayerMask layerMask) {
    return host::Queries2D::Raycast(origin, direction, length, layerMask);
}

bool EngineVersionHandler::CursorLock() { return host::Cursor::Get().locked; }

void EngineVersionHandler::SetCursorLock(bool locked) {
    const auto cursors = KickStarter::cursorManager();
    const bool mayLock =
        cursors && (cursors->cursorRendering != CursorRendering::Software || cursors->lockSystemCursor);
    // Unlocking goes through even without a cursor manager. With software rendering and
    // lockSystemCursor off, a call with true leaves the lock as it was.
    if (!locked || mayLock) host::Cursor::Get().locked = locked;
}

int EngineVersionHandler::GetSceneIndexFromGameObject(const host::Object* object) {
    const auto scene = SceneOf(object);
    return scene ? scene->BuildIndex() : -1;
}

std::string EngineVersionHandler::GetSceneNameFromGameObject(const host::Object* object) {
    const auto scene = SceneOf(object);
    return scene ? scene->Name() : "";
}

std::string EngineVersionHandler::GetCurrentSceneName() {
    return GetSceneNameFromGameObject(host::ObjectOf(KickStarter::sceneSettings()));
}

bool EngineVersionHandler::ObjectIsInActiveScene(const host::Object* object, bool persistentIsValid) {
    const auto scene = SceneOf(object);
    // Compares the scenes themselves, not their names.
    return scene && (scene.Get() == host::Scenes::Active().Get() ||
                     (persistentIsValid && GameObjectExtensions::IsPersistent(object)));
}

host::Ref<LocalVariables> EngineVersionHandler::GetLocalVariablesOfGameObject(const host::Object* object) {
    // Persistent objects pass this test by default, so they get the main scene's variables without
    // a sub-scene lookup.
    if (ObjectIsInActiveScene(object)) return KickStarter::localVariables();
    const auto subScene = SubSceneOf(object);
    return subScene ? subScene->GetLocalVariables() : nullptr;
}

host::Ref<SceneSettings> EngineVersionHandler::GetSceneSettingsOfGameObject(const host::Object* object) {
    if (ObjectIsInActiveScene(object)) return KickStarter::sceneSettings();
    const auto subScene = SubSceneOf(object);
    return subScene ? subScene->GetSceneSettings() : nullptr;
}

bool EngineVersionHandler::PutInFolder(host::Object* object, std::string_view folderName) {
    if (!object || !host::Contains(folderName, "_")) return false;

    // Depth first, parent before children. An inactive object hides its whole branch; a namesake
    // away from the origin is passed over, but its children are still searched.
    const auto search = [&](const auto& self, const std::vector<host::Ref<host::Object>>& candidates) -> host::Object* {
        for (const auto& candidate : candidates) {
            if (!candidate->IsActive()) continue;
            if (candidate->Name() == folderName && host::Approximately(candidate->Position(), host::Vec3(0)))
                return candidate;
            if (host::Object* found = self(self, candidate->Children())) return found;
        }
        return nullptr;
    };
    host::Object* folder = search(search, host::Scenes::Active()->RootObjects());
    return folder && object->SetParent(folder);
}

}  // namespace PW
