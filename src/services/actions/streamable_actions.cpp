/*
 * Actions that stream objects in and out. Loading ones share WaitingLoadAction::Run, which starts
 * the load on its first call and then polls a flag that the load's callback sets; the subclasses
 * supply StartLoad. Unloading ones make their request and return 0 without waiting.
 */
#include "services/actions/streamable_actions.h"

#include "services/streaming/additional_resource_repository.h"
#include "services/streaming/dynamic_streamable_system.h"

namespace Systems::Streamables {

float WaitingLoadAction::Run() {
    if (!isRunning) {
        isRunning = true;
        // Must be cleared before StartLoad, which may call back at once, as LoadStreamable does
        // without a reference; clearing it afterwards would lose that signal and the wait would
        // never end.
        _isActionCompleted = false;
        // If run 1 is stopped and run 2 starts, a late callback holding 1 finds 2 here and is
        // ignored.
        const int run = ++runNumber_;
        // The load may outlive this action.
        StartLoad([self = std::weak_ptr(std::static_pointer_cast<WaitingLoadAction>(shared_from_this())), run] {
            if (const auto action = self.lock(); action && action->runNumber_ == run) action->_isActionCompleted = true;
        });
        // Even a load that is already over is noticed only at the next call.
        return defaultPauseTime;
    }
    if (_isActionCompleted) return Finish();
    return defaultPauseTime;
}

void LoadStreamable::Describe(host::Type<LoadStreamable>& type) {
    PW_FIELDS(type.Base<Action>(), AssetReferenceSo);
    type.About("AssetReferenceSo",
               "the file that names the template to stream in; loads wait their turn, one at a time");
}

void LoadStreamable::StartLoad(LoadedCallback onLoaded) {
    if (!AssetReferenceSo) {
        LogError("No asset reference is set, so there is nothing to load.");
        // Reporting completion despite the error lets the action list go on instead of waiting for
        // ever.
        onLoaded();
        return;
    }
    AdditionalResourceRepository::Instance()->LoadAsset(AssetReferenceSo->assetReference, std::move(onLoaded));
}

void LoadSceneStreamables::Describe(host::Type<LoadSceneStreamables>& type) {
    PW_FIELDS(type.Base<Action>(), SceneIndex, ScreenIndex);
    type.About("SceneIndex", "the entry of the streaming system's _sceneStreamables, from 0")
        .About("ScreenIndex", "the screen of that entry whose objects it streams in, from 0");
}

void LoadSceneStreamables::StartLoad(LoadedCallback onLoaded) {
    DynamicStreamableSystem::Instance()->LoadAssets(SceneIndex, ScreenIndex, std::move(onLoaded));
}

void UnloadStreamable::Describe(host::Type<UnloadStreamable>& type) {
    PW_FIELDS(type.Base<Action>(), AssetReferenceSo);
    type.About("AssetReferenceSo", "the file that names the streamed object to remove; one not loaded is left");
}

float UnloadStreamable::Run() {
    if (AssetReferenceSo) AdditionalResourceRepository::Instance()->UnloadAsset(AssetReferenceSo->assetReference);
    return 0;
}

float UnloadPreviousSceneStreamables::Run() {
    DynamicStreamableSystem::Instance()->UnloadPreviousAssets();
    return 0;
}

}  // namespace Systems::Streamables
