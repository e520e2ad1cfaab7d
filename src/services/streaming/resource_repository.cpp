/*
 * Loads the props that animation states show and keeps a limited number of them.
 * InstantiateStreamable picks the LoadStreamableAnimation whose tag matches global string 110, and
 * that behaviour asks ResourceRepository for its prop. When the load completes, the prop is
 * created hidden and global Boolean 109 is set; entering the state then shows it, and leaving
 * hides it and clears the Boolean. A request moves from _loads to _assetObjects and _assetsQueue,
 * whose front is released when the budget is exceeded.
 */
#include "services/streaming/resource_repository.h"

#include <fmt/format.h>

#include "actionlists/global_variables.h"
#include "host/content/content.h"
#include "host/objects/fields.h"
#include "host/text/log.h"

namespace Systems::Streamables {
namespace {

/// Set when the requested prop is ready; cleared when a prop is hidden.
constexpr int propReadyVariable = 109;
/// The tag of the state behaviour whose prop to load.
constexpr int propTagVariable = 110;

void SetPropReady(bool ready) { PW::GlobalVariables::SetBooleanValue(propReadyVariable, ready, true); }

}  // namespace

void ResourceRepository::Describe(host::Type<ResourceRepository>& type) {
    type.About("Streams in the large props that animation states show, up to a budget, and says when one is ready.");
    type.Operation("SetAssetBudget", &ResourceRepository::SetAssetBudget);
}

void ResourceRepository::RequestAsset(const host::AssetReference& assetReference, host::Vec3 targetPosition) {
    // A prop that is already loaded is reported ready at once. It keeps its old position, whatever
    // targetPosition says, and its old place in the queue, so it is released by age of loading and
    // not by last use.
    if (_assetObjects.contains(assetReference)) {
        SetPropReady(true);
        return;
    }
    // A repeated request joins the load in flight, and the position given first is the one used.
    if (_loads.contains(assetReference)) return;

    auto handle = assetReference.LoadAsync();
    handle->completed.Subscribe(this, &ResourceRepository::HandleCompleted);
    _loads.emplace(assetReference, Load{std::move(handle), targetPosition});
}

void ResourceRepository::HandleCompleted(host::StreamingLoad& obj) {
    obj.completed.Unsubscribe(this, &ResourceRepository::HandleCompleted);
    const auto load =
        std::ranges::find_if(_loads, [&](const auto& entry) { return entry.second.handle.get() == &obj; });
    if (load == _loads.end()) return;
    // Both are taken out before the erase: the key would die with the entry, and the handle in
    // finished keeps the load alive until this method is done with it.
    const host::AssetReference assetReference = load->first;
    const Load finished = std::move(load->second);
    _loads.erase(load);

    // A failure leaves no trace in either table, so the next request for the same prop starts a
    // new load. The ready variable is not touched.
    if (!obj.Succeeded()) {
        host::Log::Error(fmt::format("AssetReference {} failed to load.", assetReference.path), this);
        return;
    }
    // Makes room before the new instance is created. With a budget of 2 and A and B loaded, adding
    // C makes three, so A is released first and C is created after that.
    Enqueue(assetReference);

    _internalObject = obj.Result()->Instantiate(&GetObject());
    _internalObject->SetPosition(finished.targetPosition);
    _assetObjects[assetReference] = {_internalObject, finished.handle};
    // It stays hidden until its animation state shows it.
    _internalObject->SetActive(false);
    SetPropReady(true);
}

void ResourceRepository::Enqueue(const host::AssetReference& obj) {
    _assetsQueue.push_back(obj);
    // The budget counts the prop being added, which must survive its own trimming.
    const auto budget = static_cast<std::size_t>(std::max(_size, 1));
    while (_assetsQueue.size() > budget) {
        // A copy, since pop_front destroys the element that is still needed for the release.
        const host::AssetReference oldest = _assetsQueue.front();
        _assetsQueue.pop_front();
        ReleaseAsset(oldest);
    }
}

void ResourceRepository::ReleaseAsset(const host::AssetReference& assetReference) {
    const auto entry = _assetObjects.find(assetReference);
    if (entry == _assetObjects.end()) return;
    // A reference into the map, which is why the entry is erased only at the very end.
    const StreamableInfo& info = entry->second;
    if (!info.Handle || !info.Handle->IsValid()) return;
    // If the handle is refused, the instance and its entry stay as they are.
    if (!info.Handle->Release()) return;

    _internalObject = info.InternalGameObject;
    if (_internalObject) _internalObject->DestroyNow();
    host::Resources::UnloadUnusedAssets();
    _assetObjects.erase(entry);
}

// Does nothing for a prop that is not loaded yet, and its later completion leaves it hidden. A
// state entered too early therefore plays without its prop, so the game has to wait for the ready
// variable first.
void ResourceRepository::ShowAsset(const host::AssetReference& assetReference) {
    const auto entry = _assetObjects.find(assetReference);
    if (entry != _assetObjects.end() && entry->second.InternalGameObject) {
        entry->second.InternalGameObject->SetActive(true);
    }
}

void ResourceRepository::HideAsset(const host::AssetReference& assetReference) {
    const auto entry = _assetObjects.find(assetReference);
    // For a prop that is not loaded the ready variable keeps its value, which may speak for
    // another prop.
    if (entry == _assetObjects.end()) return;
    if (entry->second.InternalGameObject) entry->second.InternalGameObject->SetActive(false);
    SetPropReady(false);
}

host::Ref<host::Object> ResourceRepository::InstanceOf(const host::AssetReference& assetReference) const {
    const auto entry = _assetObjects.find(assetReference);
    return entry == _assetObjects.end() ? nullptr : entry->second.InternalGameObject;
}

void ResourceRepository::OnDestroy() {
    // The queue is swapped out before the walk, and each release then looks its prop up in
    // _assetObjects.
    for (const host::AssetReference& assetReference : std::exchange(_assetsQueue, {})) ReleaseAsset(assetReference);
    // Nothing is left to receive these.
    for (const auto& [assetReference, load] : std::exchange(_loads, {})) load.handle->Release();
}

void LoadStreamableAnimation::Describe(host::Type<LoadStreamableAnimation>& type) {
    PW_FIELDS(type, Tag, assetReference);
    type.About("A behaviour of an animation state, that shows its prop while the state plays.")
        .About("Tag", "the name by which global string 110 chooses this behaviour's prop to stream in")
        .About("assetReference", "the prop's template, by its path in the game's folder");
}

void LoadStreamableAnimation::Load(host::Animator& animator) const {
    // The position is read now and kept with the load, so the prop appears where the animator's
    // object stood at the request, even if that object has moved since.
    ResourceRepository::Instance()->RequestAsset(assetReference, animator.GetObject().Position());
}

void LoadStreamableAnimation::OnStateEnter(host::Animator& /*animator*/, const host::AnimatorStateInfo& /*state*/,
                                           int /*layer*/) {
    ResourceRepository::Instance()->ShowAsset(assetReference);
}

void LoadStreamableAnimation::OnStateExit(host::Animator& /*animator*/, const host::AnimatorStateInfo& /*state*/,
                                          int /*layer*/) {
    ResourceRepository::Instance()->HideAsset(assetReference);
}

void InstantiateStreamable::Describe(host::Type<InstantiateStreamable>& type) {
    type.About("What scene events call to stream in the prop that global string 110 names.");
    type.Operation("Instantiate", &InstantiateStreamable::Instantiate)
        .Operation("UnloadUnusedAssets", &InstantiateStreamable::UnloadUnusedAssets);
}

// Loads the prop of the first behaviour whose tag matches and ignores later matches. A null
// animator skips the search and ends in the same error as an unmatched tag, with null in place of
// the animator's name.
void InstantiateStreamable::Instantiate(host::Animator* animator) {
    const std::string tag = PW::GlobalVariables::GetStringValue(propTagVariable, true, 0);
    if (animator) {
        for (const auto& behaviour : animator->GetBehaviours<LoadStreamableAnimation>()) {
            if (!behaviour->HasTaggedBehaviour(tag)) continue;
            behaviour->Load(*animator);
            return;
        }
    }
    host::Log::Error(fmt::format("Unable to find 'AnimationBehaviour' with tag: {} in animator: {}", tag,
                                 animator ? animator->ToString() : "null"),
                     this);
}

void InstantiateStreamable::UnloadUnusedAssets() {
    host::Resources::UnloadUnusedAssets();
    host::Log::Info("Assets clear", this);
}

}  // namespace Systems::Streamables
