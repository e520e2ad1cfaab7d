#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/event.h"
#include "host/objects/object.h"

namespace host {

/// An open scene. A handle to it reads as empty once it is unloaded.
class Scene final : public Entity {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& Name() const override { return name_; }
    /// -1 for the persistent scene, and for the unnamed one that is open before the first load.
    int BuildIndex() const { return buildIndex_; }
    std::vector<Ref<Object>> RootObjects() const { return {roots_.begin(), roots_.end()}; }

private:
    friend class Object;
    friend class SceneLoader;

    std::string name_;
    int buildIndex_;
    std::vector<Object*> roots_;
};

enum class LoadSceneMode { Single, Additive };

/// A scene load that takes several frames. Dropping the last pointer to it cancels it.
class SceneLoad {
public:
    /// Stops at 0.9 while activation is held; 1 when done.
    float Progress() const { return progress_; }
    /// Opened, failed or cancelled.
    bool IsDone() const { return done_; }
    /// The scene's content was wrong; the error is in the log.
    bool HasFailed() const { return failed_; }
    void AllowActivation(bool allow) { activationAllowed_ = allow; }
    void Cancel() { done_ = true; }

private:
    friend class SceneLoader;

    float progress_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool activationAllowed_ = true;
};

/// The open scenes, and the requests that change them.
///
/// Requests take effect between two frames, in the order made. A single load destroys the old
/// objects, makes the new scene active, raises `ActiveChanged`, wakes the objects and raises
/// `Loaded`; they start in the next frame. When a scene's content is wrong, the error is logged,
/// `LoadFailed` is raised and the open scenes stay open.
class Scenes {
public:
    static constexpr std::string_view persistentName = "DontDestroyOnLoad";

    /// The names of the game's scenes, by build index.
    static const std::vector<std::string>& BuildList();
    /// -1 for an unknown name.
    static int BuildIndexOf(std::string_view name);

    static Ref<Scene> Active();
    static void SetActive(Scene& scene);
    static Ref<Scene> Persistent();
    /// In the order of opening, without the persistent scene.
    static std::vector<Ref<Scene>> Open();
    static Ref<Scene> FindOpen(std::string_view name);
    static Ref<Scene> FindOpen(int buildIndex);

    /// False, with an error in the log, for a scene that is not in the build list.
    static bool Load(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static bool Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Null, with an error in the log, for a scene that is not in the build list.
    static std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Unloading the active scene activates another; the only open scene stays.
    static void Unload(Scene& scene);
    /// Carries out the waiting requests now. For the program's start, never from inside a frame.
    static void ApplyRequests();

    /// The old scene is null when it has been unloaded.
    static Event<void(Scene* oldScene, Scene* newScene)>& ActiveChanged();
    static Event<void(Scene* scene, LoadSceneMode mode)>& Loaded();
    static Event<void(Scene* scene)>& Unloaded();
    static Event<void(int buildIndex)>& LoadFailed();
};

}  // namespace host
