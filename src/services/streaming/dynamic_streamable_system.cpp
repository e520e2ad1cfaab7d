/*
 * Streams in whole screens of objects and releases them batch by batch. LoadAssets creates a
 * Request and starts a routine that launches all of the screen's loads together; HandleCompleted
 * counts each one and creates its instance, and the routine answers the request once the count is
 * full. _loadedObjects holds what is loaded or on its way, while _previousStreamableHandles marks
 * which of it to release next. UnloadPreviousAssets moves from one batch to the next.
 */
#include "services/streaming/dynamic_streamable_system.h"

#include <fmt/format.h>

#include "host/content/content.h"
#include "host/objects/fields.h"
#include "host/text/log.h"

namespace Systems::Streamables {

void AssetReferenceSO::Describe(host::Type<AssetReferenceSO>& type) {
    PW_FIELDS(type, assetReference);
    type.About("A file that names one object to stream in.")
        .About("assetReference", "the template to stream in, by its path in the game's folder");
}

void ScreenInfo::Describe(host::Type<ScreenInfo>& type) {
    PW_FIELDS(type.Structure(), Streamables);
    type.About("The objects of one screen.")
        .About("Streamables", "the templates to stream in for the screen, by their paths in the game's folder");
}

void SceneStreamableData::Describe(host::Type<SceneStreamableData>& type) {
    PW_FIELDS(type, SceneName, ScreenInfos);
    type.About("A file that lists the objects to stream in for each screen of one scene.")
        .About("SceneName", "the scene's name, for authors; nothing reads it")
        .About("ScreenInfos", "the screens, in order: LoadSceneStreamables' ScreenIndex counts them from 0");
}

void DynamicStreamableSystem::Describe(host::Type<DynamicStreamableSystem>& type) {
    type.About("Streams in all the objects of one screen of a scene, and lets go of the batch before.");
    PW_FIELDS(type, _sceneStreamables);
    type.About("_sceneStreamables",
               "one file for each scene, in the order that LoadSceneStreamables' SceneIndex counts");
    type.Operation("ReleasePreviousObjects", &DynamicStreamableSystem::ReleasePreviousObjects)
        .Operation("SetPreviousObjects", &DynamicStreamableSystem::SetPreviousObjects)
        .Operation("UnloadPreviousAssets", &DynamicStreamableSystem::UnloadPreviousAssets);
}

bool DynamicStreamableSystem::IsLoadRequestValid(int sceneIndex, int screenIndex) const {
    // Negative indexes are refused before the casts to an unsigned type, which would turn them
    // into huge values. With two scenes, indexes 0 and 1 pass and 2 is refused.
    if (sceneIndex < 0 || screenIndex < 0 || sceneIndex >= static_cast<int>(_sceneStreamables.size())) return false;
    const auto& scene = _sceneStreamables[static_cast<std::size_t>(sceneIndex)];
    // A slot in the list may be empty, so the pointer is tested before its screens are counted.
    return scene && screenIndex < static_cast<int>(scene->ScreenInfos.size());
}

void DynamicStreamableSystem::LoadAssets(int sceneIndex, int screenIndex, LoadedCallback onObjectsLoaded) {
    if (!IsLoadRequestValid(sceneIndex, screenIndex)) {
        if (onObjectsLoaded) onObjectsLoaded();
        return;
    }
    const auto& screen =
        _sceneStreamables[static_cast<std::size_t>(sceneIndex)]->ScreenInfos[static_cast<std::size_t>(screenIndex)];
    auto request = std::make_shared<Request>();
    request->onObjectsLoaded = std::move(onObjectsLoaded);
    // Listed before the routine starts, so IsAllObjectsLoaded is false from the outset and Answer
    // has something to remove.
    _requests.push_back(request);
    StartRoutine(LoadOperation(screen.Streamables, std::move(request)));
}

// The list arrives as a copy, so moving its references into the table leaves the scene's own data
// intact for the next request.
host::Routine DynamicStreamableSystem::LoadOperation(std::vector<host::AssetReference> streamables,
                                                     std::shared_ptr<Request> request) {
    // An empty screen gives 0 of 0, which already meets the condition below. With three templates
    // of which one fails, the count still reaches 3 and the callback comes with two new instances.
    request->objectsToLoadCount = static_cast<int>(streamables.size());
    for (host::AssetReference& assetReference : streamables) {
        auto handle = assetReference.LoadAsync();
        handle->completed.Subscribe(this, &DynamicStreamableSystem::HandleCompleted);
        _loadedObjects.push_back({{std::move(handle), nullptr, std::move(assetReference)}, request});
    }
    // The reference stays valid across the wait because the routine holds its own shared pointer
    // to the request.
    const Request& counts = *request;
    co_await host::Until([&counts] { return counts.loadedObjectsCount >= counts.objectsToLoadCount; });
    Answer(request);
}

void DynamicStreamableSystem::HandleCompleted(host::StreamingLoad& obj) {
    obj.completed.Unsubscribe(this, &DynamicStreamableSystem::HandleCompleted);
    // Points into the vector, so it holds only until an entry is added or removed.
    Entry* entry = EntryOf(&obj);
    if (!entry) return;
    // Counted before the result is looked at, so a failure also brings the request nearer to its
    // answer. The link is weak: an entry does not keep an answered request alive.
    if (const auto request = entry->request.lock()) ++request->loadedObjectsCount;

    if (obj.Succeeded()) {
        entry->info.SpawnedObject = obj.Result()->Instantiate();
    } else {
        host::Log::Error(fmt::format("AssetReference {} failed to load.", entry->info.AssetReference.path), this);
    }
}

void DynamicStreamableSystem::ReleasePreviousObjects() {
    // The list is emptied before the first release. A load still in flight is passed over, but it
    // stays in _loadedObjects, so the next SetPreviousObjects records it again.
    for (const auto& handle : std::exchange(_previousStreamableHandles, {})) ReleaseAsset(handle);
}

void DynamicStreamableSystem::SetPreviousObjects() {
    // Adds to the list without clearing it. A handle recorded twice does no harm, as ReleaseAsset
    // finds no entry for it the second time.
    for (const Entry& entry : _loadedObjects) _previousStreamableHandles.push_back(entry.info.handle);
}

void DynamicStreamableSystem::UnloadPreviousAssets() {
    // The release must come first; the other way round, the batch just loaded would go too. With A
    // loaded, the first call records A; after B is loaded, the second call releases A and records
    // B.
    ReleasePreviousObjects();
    SetPreviousObjects();
}

void DynamicStreamableSystem::ReleaseAsset(const std::shared_ptr<host::StreamingLoad>& obj) {
    // A load in flight is left to finish: releasing it would call it off, and its request would wait forever.
    if (!EntryOf(obj.get()) || !obj->IsDone()) return;
    // When the release is refused, the entry and its object are both kept.
    if (!obj->Release()) return;

    const host::Ref<host::Object> spawned = EntryOf(obj.get())->info.SpawnedObject;
    if (spawned) spawned->DestroyNow();
    host::Resources::UnloadUnusedAssets();
    // Comes last, as the instance is looked up through the entry. Here obj must refer to a handle
    // held outside the table, because the comparison still reads it while entries are being
    // removed.
    std::erase_if(_loadedObjects, [&](const Entry& entry) { return entry.info.handle == obj; });
}

DynamicStreamableSystem::Entry* DynamicStreamableSystem::EntryOf(const host::StreamingLoad* obj) {
    const auto found =
        std::ranges::find_if(_loadedObjects, [&](const Entry& entry) { return entry.info.handle.get() == obj; });
    return found == _loadedObjects.end() ? nullptr : &*found;
}

std::vector<host::Ref<host::Object>> DynamicStreamableSystem::Instances() const {
    std::vector<host::Ref<host::Object>> instances;
    for (const Entry& entry : _loadedObjects) {
        // Loads in flight and failed loads have an entry but no instance, so they are left out.
        if (entry.info.SpawnedObject) instances.push_back(entry.info.SpawnedObject);
    }
    return instances;
}

void DynamicStreamableSystem::Answer(const std::shared_ptr<Request>& request) {
    // Removed before the callback runs, so a callback that asks IsAllObjectsLoaded is not held
    // back by its own request.
    std::erase(_requests, request);
    if (const LoadedCallback callback = std::move(request->onObjectsLoaded)) callback();
}

void DynamicStreamableSystem::OnDestroy() {
    // Releasing changes the table, so walk a copy.
    std::vector<std::shared_ptr<host::StreamingLoad>> handles;
    for (const Entry& entry : _loadedObjects) handles.push_back(entry.info.handle);
    for (const auto& handle : handles) {
        if (handle->IsDone()) {
            ReleaseAsset(handle);
        } else {
            // Calls the load off; its entry goes with the clear below.
            handle->Release();
        }
    }
    _loadedObjects.clear();
    _previousStreamableHandles.clear();
    // The routines end with this component, so the requests still waiting are answered here.
    for (const auto& request : std::vector(_requests)) Answer(request);
}

}  // namespace Systems::Streamables
