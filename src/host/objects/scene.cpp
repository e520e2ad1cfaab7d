/*
 * Loads and unloads scenes through queues that are worked off in the load phase, so a request made
 * in a callback does not pull the scene from under its caller. The Scenes functions are a thin
 * front to the SceneLoader, which owns the open scenes, the persistent one and the events. Quick
 * and slow loads share the same two steps: Read builds dormant object trees, and Open puts them
 * into a new scene and wakes them.
 */
#include "host/objects/scene.h"

#include <fmt/format.h>

#include "host/content/content.h"
#include "host/content/game_file.h"
#include "host/content/object_reader.h"
#include "host/content/value_reader.h"
#include "host/objects/world.h"
#include "host/text/log.h"

namespace host {

class SceneLoader : public Service {
public:
    // Unloads `toUnload` if that is set, or else loads `buildIndex`. An unload carries index -1,
    // so it does nothing if its scene is gone by the time it is applied.
    struct Request {
        int buildIndex = -1;
        LoadSceneMode mode = LoadSceneMode::Single;
        Ref<Scene> toUnload;
    };

    /// A load that reads its scene in one frame and opens it in a later one.
    struct SlowLoad {
        Request request;
        // Weak, so that dropping the last shared handle abandons the load.
        std::weak_ptr<SceneLoad> handle;
        // Empty until the scene has been read; from then on the load must either open these roots
        // or retire them.
        std::optional<std::vector<Object*>> roots;
    };

    SceneLoader() {
        // The position in this list is the build index and must match the game file's list, which
        // Read indexes with the same number. A path such as "levels/Cave.json" is listed as
        // "Cave".
        for (const std::string& path : GameFile::Current().scenes)
            buildList.push_back(std::filesystem::path(path).stem());
        // An unnamed scene gives `active` something to point at before the first load.
        active = open.emplace_back(std::make_unique<Scene>("", -1)).get();
    }

    void Run(Phase phase) override {
        if (phase != Phase::Load) return;
        // The queue is taken out first: callbacks run by Apply may queue more, which then waits
        // for the next run instead of changing the list being walked.
        for (const Request& request : std::exchange(requests, {})) Apply(request);
        if (slowLoads.empty()) return;
        for (SlowLoad& load : std::exchange(slowLoads, {})) {
            // Unfinished loads go back into the member list, behind those that callbacks added
            // meanwhile.
            if (!Advance(load)) slowLoads.push_back(std::move(load));
        }
    }

    bool CanLoad(int buildIndex, std::string_view label) const {
        if (buildIndex >= 0 && buildIndex < std::ssize(buildList)) return true;
        Log::Error(fmt::format("Cannot load scene {}: it is not among the scenes of game.json", label));
        return false;
    }

    bool Queue(int buildIndex, LoadSceneMode mode, std::string_view label) {
        if (!CanLoad(buildIndex, label)) return false;
        requests.push_back({buildIndex, mode, nullptr});
        return true;
    }

    std::shared_ptr<SceneLoad> QueueSlow(int buildIndex, LoadSceneMode mode, std::string_view label) {
        if (!CanLoad(buildIndex, label)) return nullptr;
        auto handle = std::make_shared<SceneLoad>();
        slowLoads.push_back({{buildIndex, mode, nullptr}, handle, std::nullopt});
        return handle;
    }

    std::vector<std::string> buildList;
    std::vector<std::unique_ptr<Scene>> open;
    // Kept apart from `open`, so a single-mode load does not close it.
    Scene persistent{std::string(Scenes::persistentName), -1};
    Scene* active = nullptr;
    std::vector<Request> requests;
    std::vector<SlowLoad> slowLoads;

    Event<void(Scene*, Scene*)> activeChanged;
    Event<void(Scene*, LoadSceneMode)> loaded;
    Event<void(Scene*)> unloaded;
    Event<void(int)> loadFailed;

private:
    void Apply(const Request& request) {
        if (request.toUnload) {
            Unload(*request.toUnload);
        } else if (request.buildIndex >= 0) {
            if (const auto roots = Read(request.buildIndex)) Open(request, *roots);
        }
    }

    /// Whether the load is over.
    bool Advance(SlowLoad& load) {
        // The lock also keeps the handle alive while Open runs callbacks.
        const auto handle = load.handle.lock();
        if (!handle || handle->done_) {
            // These roots belong to no scene yet, so closing scenes would not reach them.
            if (load.roots) Object::Retire(*load.roots);
            return true;
        }
        if (!load.roots) {
            load.roots = Read(load.request.buildIndex);
            // A failed read sets both flags, which ends the load at once.
            handle->done_ = handle->failed_ = !load.roots;
            handle->progress_ = 0.45f;
            return handle->done_;
        }
        // Opening takes at least three runs: the first reads and sets 0.45, the second finds 0.45
        // and sets 0.9, and the third finds 0.9 and goes on if activation is allowed. Until it is,
        // the load waits here at 0.9.
        if (std::exchange(handle->progress_, 0.9f) < 0.9f || !handle->activationAllowed_) return false;
        handle->progress_ = 1;
        // Set before Open, so that callbacks of the new scene already see the load as finished.
        handle->done_ = true;
        Open(load.request, *load.roots);
        return true;
    }

    std::optional<std::vector<Object*>> Read(int buildIndex) const {
        try {
            GameFile::Current().CheckScene(buildIndex);
            return ObjectReader::ReadScene(GameFile::Current().scenes[buildIndex]);
        } catch (const ContentError& error) {
            Log::Error(error.what());
        }
        // Reached only after a caught error, since a successful read has returned.
        Guarded(nullptr, [&] { loadFailed.Raise(buildIndex); });
        return std::nullopt;
    }

    void Open(const Request& request, const std::vector<Object*>& roots) {
        const bool single = request.mode == LoadSceneMode::Single;
        auto made = std::make_unique<Scene>(buildList[request.buildIndex], request.buildIndex);
        Scene& scene = *made;
        if (single) {
            std::vector<Scene*> old;
            for (const auto& other : open) old.push_back(other.get());
            // The old scenes go before the new one joins `open`, and their last callbacks run
            // before any new object wakes.
            Close(old, scene);
        }
        open.push_back(std::move(made));
        // Linking runs no callbacks, so the whole scene is in place before RefreshActivity wakes
        // the first component. Listeners of `loaded` then find it awake.
        for (Object* root : roots) root->Link(nullptr, &scene);
        if (single) Guarded(nullptr, [&] { activeChanged.Raise(nullptr, &scene); });
        Object::RefreshActivity(roots);
        Guarded(nullptr, [&] { loaded.Raise(&scene, request.mode); });
    }

    void Unload(Scene& scene) {
        // The last open scene stays, as something must remain to be active.
        if (open.size() < 2 || &scene == &persistent) return;
        const bool wasActive = active == &scene;
        // The first open scene that is not the closing one: of A and B, unloading A gives B, and
        // unloading B gives A.
        Scene& other = *(open.front().get() == &scene ? open[1] : open.front());
        Close({&scene}, wasActive ? other : *active);
        // The previous scene is passed as null because Close has already destroyed it.
        if (wasActive) Guarded(nullptr, [&] { activeChanged.Raise(nullptr, active); });
    }

    // `active` moves on only after the first emptying, so the objects' last callbacks still see
    // the old active scene. The second emptying removes what listeners of `unloaded` made in the
    // closing scenes. The scenes are freed last, which keeps the pointers given to those listeners
    // valid.
    void Close(const std::vector<Scene*>& scenes, Scene& nextActive) {
        Empty(scenes);
        active = &nextActive;
        for (Scene* scene : scenes) Guarded(nullptr, [&] { unloaded.Raise(scene); });
        Empty(scenes);
        std::erase_if(open, [&](const auto& scene) { return std::ranges::count(scenes, scene.get()) > 0; });
    }

    /// Repeats, because an object's last callbacks may make others.
    static void Empty(const std::vector<Scene*>& scenes) {
        for (;;) {
            std::vector<Object*> roots;
            // Roots of all the closing scenes are retired in one call, so every component is
            // disabled before any is destroyed, across scenes too.
            for (const Scene* scene : scenes) roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
            if (roots.empty()) return;
            Object::Retire(roots);
        }
    }
};

namespace {

SceneLoader& Loader() { return PerRun<SceneLoader>(); }

// Searches in the order of opening, so the earliest match wins when a scene is open twice. The
// persistent scene is not found this way.
template <class Value, class Property>
Ref<Scene> FindOpenBy(const Value& value, Property property) {
    const auto& open = Loader().open;
    const auto found = std::ranges::find(open, value, property);
    return found == open.end() ? nullptr : found->get();
}

}  // namespace

const std::vector<std::string>& Scenes::BuildList() { return Loader().buildList; }

int Scenes::BuildIndexOf(std::string_view name) {
    const auto found = std::ranges::find(BuildList(), name);
    // An unknown name gives -1, which CanLoad later refuses with an error that shows the name.
    return found == BuildList().end() ? -1 : static_cast<int>(found - BuildList().begin());
}

Ref<Scene> Scenes::Active() { return Loader().active; }

void Scenes::SetActive(Scene& scene) {
    SceneLoader& loader = Loader();
    if (loader.active == &scene || &loader.persistent == &scene) return;
    // The exchange happens before the event is raised, so listeners already see the new scene as
    // active.
    loader.activeChanged.Raise(std::exchange(loader.active, &scene), &scene);
}

Ref<Scene> Scenes::Persistent() { return &Loader().persistent; }

std::vector<Ref<Scene>> Scenes::Open() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : Loader().open) scenes.emplace_back(scene.get());
    return scenes;
}

Ref<Scene> Scenes::FindOpen(std::string_view name) { return FindOpenBy(name, &Scene::Name); }

Ref<Scene> Scenes::FindOpen(int buildIndex) { return FindOpenBy(buildIndex, &Scene::BuildIndex); }

bool Scenes::Load(int buildIndex, LoadSceneMode mode) {
    return Loader().Queue(buildIndex, mode, std::to_string(buildIndex));
}

bool Scenes::Load(std::string_view name, LoadSceneMode mode) { return Loader().Queue(BuildIndexOf(name), mode, name); }

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex, LoadSceneMode mode) {
    return Loader().QueueSlow(buildIndex, mode, std::to_string(buildIndex));
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadSceneMode mode) {
    return Loader().QueueSlow(BuildIndexOf(name), mode, name);
}

// Only queued here; whether the scene may go is decided when the request is applied.
void Scenes::Unload(Scene& scene) { Loader().requests.push_back({-1, LoadSceneMode::Single, &scene}); }

// Also moves each slow load on by one step.
void Scenes::ApplyRequests() { Loader().Run(Phase::Load); }

Event<void(Scene*, Scene*)>& Scenes::ActiveChanged() { return Loader().activeChanged; }

Event<void(Scene*, LoadSceneMode)>& Scenes::Loaded() { return Loader().loaded; }

Event<void(Scene*)>& Scenes::Unloaded() { return Loader().unloaded; }

Event<void(int)>& Scenes::LoadFailed() { return Loader().loadFailed; }

std::vector<Ref<Object>> AllRootObjects() {
    std::vector<Ref<Object>> roots;
    auto scenes = Scenes::Open();
    scenes.push_back(Scenes::Persistent());
    for (const auto& scene : scenes) std::ranges::move(scene->RootObjects(), std::back_inserter(roots));
    return roots;
}

}  // namespace host
