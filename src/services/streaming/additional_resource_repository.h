#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/generic_singleton.h"
#include "services/streaming/streamable_data.h"

namespace Systems::Streamables {

/// Streams single objects, one load at a time, each at its template's own place and without a parent.
/// A request made during a load waits for that load to end, then tries again.
class AdditionalResourceRepository : public Base::GenericSingleton<AdditionalResourceRepository> {
public:
    static void Describe(host::Type<AdditionalResourceRepository>& type);
    /// Calls back once the object exists or its load has failed. An object that is already loaded
    /// is not loaded twice: the callback comes at once.
    void LoadAsset(const host::AssetReference& assetReference, LoadedCallback onObjectsLoaded);
    /// Destroys the object. Unloading the object that is on its way calls its load off, and its
    /// request back.
    void UnloadAsset(const host::AssetReference& assetReference);
    /// False exactly while a load is in flight.
    bool IsAssetLoaded() const { return _isAssetLoaded; }

    /// The instance of a loaded object; empty for any other.
    host::Ref<host::Object> InstanceOf(const host::AssetReference& assetReference) const;

protected:
    void OnDestroy() override;

private:
    using Request = int;

    void Begin(host::AssetReference assetReference, Request request);
    host::Routine LoadOperation(host::AssetReference assetReference, Request request);
    host::Routine WaitOperation(host::AssetReference assetReference, Request request);
    void HandleCompleted(host::StreamingLoad& obj);
    void ReleaseAsset(const std::string& guid);
    /// Takes the request's callback out, and calls it.
    void Answer(Request request);

    std::map<std::string, DynamicStreamableInfo> _loadedObjects;  ///< By asset identifier.
    bool _isAssetLoaded = true;
    std::string _currentGUID;  ///< The identifier of the load in flight.
    host::RoutineHandle _loadCoroutine;
    /// The callbacks of the requests not yet answered, oldest first.
    std::vector<std::pair<Request, LoadedCallback>> _requests;
    Request _lastRequest = 0;
};

}  // namespace Systems::Streamables
