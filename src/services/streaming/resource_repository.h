#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "core/generic_singleton.h"
#include "host/animation/animator.h"
#include "host/platform/streaming.h"

namespace Systems::Streamables {

/// A prop of the cache: its instance, and the load that its template came from.
struct StreamableInfo {
    host::Ref<host::Object> InternalGameObject;
    std::shared_ptr<host::StreamingLoad> Handle;
};

/// Streams in the large props that a scene's animation states show, keeps at most a budget of them,
/// and tells action lists through global Boolean 109 that the prop they asked for is ready.
///
/// Props are instantiated as children of the repository's object and start hidden.
class ResourceRepository : public Base::GenericSingleton<ResourceRepository> {
public:
    static void Describe(host::Type<ResourceRepository>& type);

    /// The most props kept. Below 1 it keeps one: the prop just loaded is never evicted.
    void SetAssetBudget(int assetsCount) { _size = assetsCount; }
    /// Loads the prop unless it is loaded already, and places a new instance at `targetPosition`. A
    /// request for a prop that is on its way joins that load, which keeps the first position.
    void RequestAsset(const host::AssetReference& assetReference, host::Vec3 targetPosition);
    void ShowAsset(const host::AssetReference& assetReference);
    /// Also clears variable 109.
    void HideAsset(const host::AssetReference& assetReference);
    /// Frees the template and destroys the instance. The instance stays when the library refuses.
    void ReleaseAsset(const host::AssetReference& assetReference);

    /// The instance of a loaded prop; empty for any other.
    host::Ref<host::Object> InstanceOf(const host::AssetReference& assetReference) const;
    bool IsLoading(const host::AssetReference& assetReference) const { return _loads.contains(assetReference); }

protected:
    void OnDestroy() override;

private:
    /// One load in flight.
    struct Load {
        std::shared_ptr<host::StreamingLoad> handle;
        host::Vec3 targetPosition{0};
    };

    void Enqueue(const host::AssetReference& obj);
    void HandleCompleted(host::StreamingLoad& obj);

    std::map<host::AssetReference, Load> _loads;
    host::Ref<host::Object> _internalObject;        ///< The instance made last, or destroyed last.
    std::deque<host::AssetReference> _assetsQueue;  ///< Oldest first.
    std::map<host::AssetReference, StreamableInfo> _assetObjects;
    int _size = 0;
};

/// Sits on an animation state: asks for its prop when told to, and shows the prop while the state plays.
class LoadStreamableAnimation : public host::StateBehaviour {
public:
    static void Describe(host::Type<LoadStreamableAnimation>& type);

    std::string Tag;  ///< What global string 110 must hold for `InstantiateStreamable` to pick it.
    host::AssetReference assetReference;

    /// Requests the prop at the animator's position.
    void Load(host::Animator& animator) const;
    bool HasTaggedBehaviour(const std::string& tagToCheck) const { return Tag == tagToCheck; }

    void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& state, int layer) override;
};

/// What scene events call to stream the prop that global string 110 names.
class InstantiateStreamable : public host::Component {
public:
    static void Describe(host::Type<InstantiateStreamable>& type);

    /// Loads the prop of the animator's first state behaviour whose tag is global string 110.
    void Instantiate(host::Animator* animator);
    void UnloadUnusedAssets();
};

}  // namespace Systems::Streamables
