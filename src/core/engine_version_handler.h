#pragma once

#include <string>
#include <string_view>

#include "host/objects/scene.h"
#include "host/physics2d/queries2d.h"

namespace PW {

class LocalVariables;
class SceneSettings;

struct GameObjectExtensions {
    /// In the persistent scene, or in one that has neither a name nor a build index.
    static bool IsPersistent(const host::Object* object);
};

/// Questions to the host about scenes, rays and the system cursor.
class EngineVersionHandler {
public:
    static host::Hit2D Perform2DRaycast(host::Vec2 origin, host::Vec2 direction, float length,
                                        host::LayerMask layerMask = host::Queries2D::DefaultMask());

    static bool CursorLock();
    /// A software cursor locks the system's only when the cursor manager says so.
    static void SetCursorLock(bool locked);

    /// -1 and empty for a template.
    static int GetSceneIndexFromGameObject(const host::Object* object);
    static std::string GetSceneNameFromGameObject(const host::Object* object);
    static std::string GetCurrentSceneName();
    static bool ObjectIsInActiveScene(const host::Object* object, bool persistentIsValid = true);

    /// Those of the main scene or the sub-scene that holds the object.
    static host::Ref<LocalVariables> GetLocalVariablesOfGameObject(const host::Object* object);
    static host::Ref<SceneSettings> GetSceneSettingsOfGameObject(const host::Object* object);

    template <class T>
    static host::Ref<T> GetSceneInstance(const host::Scene* scene) {
        if (!scene) return nullptr;
        for (const auto& root : scene->RootObjects()) {
            if (!root->IsActiveSelf()) continue;
            if (auto found = root->GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    static host::Ref<T> GetOwnSceneInstance(const host::Object* object) {
        return object ? GetSceneInstance<T>(object->GetScene()) : nullptr;
    }
    template <class T>
    static host::Ref<T> GetKickStarterComponent() {
        return host::FindFirst<T>();
    }

    /// Parents the object under the active scene's folder of that name: an object at the origin with a "_" in its name.
    static bool PutInFolder(host::Object* object, std::string_view folderName);
    static constexpr bool CanUseJson() { return true; }
};

}  // namespace PW
