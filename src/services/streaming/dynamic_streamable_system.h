#pragma once

#include <memory>
#include <vector>

#include "core/generic_singleton.h"
#include "services/streaming/streamable_data.h"

namespace Systems::Streamables {

/// Streams all the objects of one screen of one scene, each at its template's own place, and releases
/// the batch recorded before when asked.
class DynamicStreamableSystem : public Base::GenericSingleton<DynamicStreamableSystem> {
public:
    static void Describe(host::Type<DynamicStreamableSystem>& type);

    /// By scene index.
    std::vector<std::shared_ptr<SceneStreamableData>> _sceneStreamables;

    /// Calls back once every object of the screen exists or has failed to load; at once for a scene
    /// or screen that there is not. Requests may overlap: each is counted on its own.
    void LoadAssets(int sceneIndex, int screenIndex, LoadedCallback onObjectsLoaded);
    bool IsLoadRequestValid(int sceneIndex, int screenIndex) const;
    /// Releases the batch recorded last, and forgets it.
    void ReleasePreviousObjects();
    /// Records everything loaded now as the batch to release next.
    void SetPreviousObjects();
    void UnloadPreviousAssets();
    /// No request is waiting.
    bool IsAllObjectsLoaded() const { return _requests.empty(); }

    /// The loaded instances, in the order of their requests.
    std::vector<host::Ref<host::Object>> Instances() const;

protected:
    void OnDestroy() override;

private:
    /// One call of `LoadAssets`.
    struct Request {
        int objectsToLoadCount = 0;
        int loadedObjectsCount = 0;
        LoadedCallback onObjectsLoaded;
    };
    struct Entry {
        DynamicStreamableInfo info;
        std::weak_ptr<Request> request;
    };

    host::Routine LoadOperation(std::vector<host::AssetReference> streamables, std::shared_ptr<Request> request);
    void HandleCompleted(host::StreamingLoad& obj);
    void ReleaseAsset(const std::shared_ptr<host::StreamingLoad>& obj);
    Entry* EntryOf(const host::StreamingLoad* obj);
    void Answer(const std::shared_ptr<Request>& request);

    std::vector<Entry> _loadedObjects;  ///< In the order of loading.
    std::vector<std::shared_ptr<host::StreamingLoad>> _previousStreamableHandles;
    std::vector<std::shared_ptr<Request>> _requests;  ///< Those not yet answered.
};

}  // namespace Systems::Streamables
