/*
 * Loads single objects one after another and calls each requester back. LoadAsset numbers the
 * request and stores its callback, then Begin answers it at once, starts LoadOperation, or parks
 * it in WaitOperation while another load runs. HandleCompleted or UnloadAsset raises
 * _isAssetLoaded, which ends the waits, and Answer then delivers the callback.
 */
#include "services/streaming/additional_resource_repository.h"

#include <fmt/format.h>

#include "host/content/content.h"
#include "host/objects/type.h"
#include "host/text/log.h"

namespace Systems::Streamables {

void AdditionalResourceRepository::LoadAsset(const host::AssetReference& assetReference,
                                             LoadedCallback onObjectsLoaded) {
    // Stored before Begin, which may answer within this very call and finds the callback by its
    // number. The first request gets number 1.
    _requests.emplace_back(++_lastRequest, std::move(onObjectsLoaded));
    Begin(assetReference, _lastRequest);
}

void AdditionalResourceRepository::Begin(host::AssetReference assetReference, Request request) {
    if (_loadCoroutine.IsRunning()) {
        StartRoutine(WaitOperation(std::move(assetReference), request));
        return;
    }
    const auto known = _loadedObjects.find(assetReference.path);
    // An entry without an object is what a failed load leaves behind, so it does not count as
    // loaded and the asset is loaded again.
    if (known != _loadedObjects.end() && known->second.SpawnedObject) {
        Answer(request);
        return;
    }
    _loadCoroutine = StartRoutine(LoadOperation(std::move(assetReference), request));
}

// The reference is taken by value because the routine outlives the call that started it. With B
// and C waiting for A, whichever resumes first may start its load, and Begin then sends the other
// back to waiting.
host::Routine AdditionalResourceRepository::WaitOperation(host::AssetReference assetReference, Request request) {
    co_await host::Until([this] { return _isAssetLoaded; });
    Begin(std::move(assetReference), request);
}

host::Routine AdditionalResourceRepository::LoadOperation(host::AssetReference assetReference, Request request) {
    // Kept as the key for the table below, since the path leaves with assetReference when that is
    // moved into the entry.
    _currentGUID = assetReference.path;
    _isAssetLoaded = false;
    auto handle = assetReference.LoadAsync();
    handle->completed.Subscribe(this, &AdditionalResourceRepository::HandleCompleted);
    // Replaces what a failed load left.
    _loadedObjects[_currentGUID] = {std::move(handle), nullptr, std::move(assetReference)};

    co_await host::Until([this] { return _isAssetLoaded; });
    Answer(request);
    _loadCoroutine = {};
}

void AdditionalResourceRepository::HandleCompleted(host::StreamingLoad& obj) {
    obj.completed.Unsubscribe(this, &AdditionalResourceRepository::HandleCompleted);
    // Searched by handle and not by path, so a completion is matched only to the very load that it
    // belongs to.
    const auto entry =
        std::ranges::find_if(_loadedObjects, [&](const auto& known) { return known.second.handle.get() == &obj; });
    if (entry == _loadedObjects.end()) return;

    if (obj.Succeeded()) {
        entry->second.SpawnedObject = obj.Result()->Instantiate();
    } else {
        host::Log::Error(fmt::format("AssetReference {} failed to load.", entry->second.AssetReference.path), this);
    }
    _currentGUID.clear();
    // Raised after a failure too, or the request and those queued behind it would wait forever.
    _isAssetLoaded = true;
}

void AdditionalResourceRepository::UnloadAsset(const host::AssetReference& assetReference) {
    const auto entry = _loadedObjects.find(assetReference.path);
    if (entry == _loadedObjects.end()) return;

    if (!entry->second.handle->IsDone()) {
        // The load is called off, so no completion comes: end the wait here.
        entry->second.handle->Release();
        _loadedObjects.erase(entry);
        _currentGUID.clear();
        _isAssetLoaded = true;
        return;
    }
    ReleaseAsset(assetReference.path);
}

void AdditionalResourceRepository::ReleaseAsset(const std::string& guid) {
    const auto entry = _loadedObjects.find(guid);
    if (entry == _loadedObjects.end()) return;
    entry->second.handle->Release();
    // A failed load has nothing to destroy, and stays known.
    if (!entry->second.SpawnedObject) return;
    entry->second.SpawnedObject->DestroyNow();
    host::Resources::UnloadUnusedAssets();
    _loadedObjects.erase(entry);
}

host::Ref<host::Object> AdditionalResourceRepository::InstanceOf(const host::AssetReference& assetReference) const {
    const auto entry = _loadedObjects.find(assetReference.path);
    return entry == _loadedObjects.end() ? nullptr : entry->second.SpawnedObject;
}

// The callback is taken out and its request erased before the call, so the callback may itself
// call LoadAsset and change _requests. A number that was already answered is ignored.
void AdditionalResourceRepository::Answer(Request request) {
    const auto waiting = std::ranges::find(_requests, request, &std::pair<Request, LoadedCallback>::first);
    if (waiting == _requests.end()) return;
    const LoadedCallback callback = std::move(waiting->second);
    _requests.erase(waiting);
    if (callback) callback();
}

void AdditionalResourceRepository::OnDestroy() {
    // The keys are copied first because ReleaseAsset erases entries from the map that would
    // otherwise be walked.
    std::vector<std::string> guids;
    for (const auto& [guid, info] : _loadedObjects) guids.push_back(guid);
    for (const std::string& guid : guids) {
        const auto entry = _loadedObjects.find(guid);
        if (entry == _loadedObjects.end()) continue;
        if (entry->second.handle->IsDone()) {
            ReleaseAsset(guid);
        } else {
            entry->second.handle->Release();
        }
    }
    _loadedObjects.clear();
    // The routines end with this component, so the requests still waiting are answered here.
    for (auto& [request, callback] : std::exchange(_requests, {})) {
        // The list was swapped out beforehand, so a callback that adds a request does not disturb
        // this loop.
        if (callback) callback();
    }
}

}  // namespace Systems::Streamables

namespace Systems::Streamables {

void AdditionalResourceRepository::Describe(host::Type<AdditionalResourceRepository>& type) {
    type.About("Streams in single objects, one at a time, each at its template's own place.");
}

}  // namespace Systems::Streamables
