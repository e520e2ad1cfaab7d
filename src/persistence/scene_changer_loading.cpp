/*
 * Carries out scene changes and preloads as routines that run over several frames. ChangeScene
 * checks the request, BeginChange readies the old scene, and LoadLevel picks the routine that
 * opens the next one. The flag isLoading is raised in LoadLevel and bars a second change; it falls
 * when a scene arrives or cannot be opened. A preload lives in preloadAsync with its index and
 * name, and a later change either takes it over or discards it.
 */
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "persistence/scene_changer.h"

namespace PW {

namespace {

/// Where a load's progress stops until it is allowed to open.
constexpr float heldProgress = 0.9f;
/// How far the player is moved down, to be out of sight in the loading scene.
constexpr float hidingDepth = 10000;

// The wait lets the current frame be drawn before it is captured. The camera is looked up
// afterwards, as it may have gone during the wait.
host::Routine TakeOverlay() {
    co_await host::EndOfFrame();
    if (const auto mainCamera = KickStarter::mainCamera()) mainCamera->TakeOverlayScreenshot();
}

/// As the change names it: by number, or by name in quotes.
std::string Described(const SceneInfo& scene, bool byName) {
    return byName ? fmt::format("'{}'", scene.Filename()) : fmt::format("{}", scene.BuildIndex());
}

}  // namespace

// A negative index is refused silently, an index outside the build with a warning from
// RequireScene.
bool SceneChanger::CanChangeScene(int nextSceneIndex, bool forceReload) const {
    const auto* next = nextSceneIndex < 0 ? nullptr : RequireScene(nextSceneIndex);
    return next && CanChangeTo(*next, forceReload);
}

bool SceneChanger::CanChangeScene(const std::string& nextSceneName, bool forceReload) const {
    const auto* next = nextSceneName.empty() ? nullptr : RequireScene(nextSceneName);
    return next && CanChangeTo(*next, forceReload);
}

// The active scene is refused without a warning unless the reload is forced.
bool SceneChanger::CanChangeTo(const SceneInfo& next, bool forceReload) const {
    if (isLoading) PWDebug::LogWarning("Cannot switch scene while another scene-loading operation is underway.");
    return !isLoading && (forceReload || !next.IsCurrentActive());
}

bool SceneChanger::ChangeScene(int nextSceneIndex, bool saveRoomData, bool forceReload, bool doOverlay) {
    if (!CanChangeScene(nextSceneIndex, forceReload)) return false;
    // CanChangeScene has just found this scene, so the lookup cannot give null here. The record is
    // copied, so the change does not depend on buildScenes staying as it is.
    BeginChange(SceneInfo(*FindScene(nextSceneIndex)), false, saveRoomData, forceReload, doOverlay);
    return true;
}

bool SceneChanger::ChangeScene(const std::string& nextSceneName, bool saveRoomData, bool forceReload, bool doOverlay) {
    if (!CanChangeScene(nextSceneName, forceReload)) return false;
    BeginChange(SceneInfo(*FindScene(nextSceneName)), true, saveRoomData, forceReload, doOverlay);
    return true;
}

void SceneChanger::BeginChange(const SceneInfo& next, bool byName, bool saveRoomData, bool forceReload,
                               bool doOverlay) {
    const SceneInfo preloaded(preloadSceneIndex, preloadSceneName);
    // Compares by whichever key the caller used. With scene 4 preloaded, a change to 2 scraps the
    // preload and a change to 4 keeps it; an index of -1 or an empty name means there is none.
    const bool scrapsPreload = byName ? !preloadSceneName.empty() && preloadSceneName != next.Filename()
                                      : preloadSceneIndex >= 0 && preloadSceneIndex != next.BuildIndex();
    if (scrapsPreload) {
        PWDebug::LogWarning(
            fmt::format("Opening scene {}, but have preloaded scene {}.  Preloaded data will be scrapped.",
                        Described(next, byName), Described(preloaded, byName)));
        DiscardPreload();
    }
    // The old scene is closed down and stored before listeners hear of the change, and the load
    // starts last.
    PrepareSceneForExit(!KickStarter::settingsManager()->useAsyncLoading, saveRoomData, doOverlay);
    EventManager::Call_OnBeforeChangeScene(next.Filename());
    LoadLevel(next, forceReload, doOverlay);
}

void SceneChanger::LoadLevel(const SceneInfo& next, bool forceReload, bool doOverlay) {
    // Read now, while the scene being left is still the active one.
    previousGlobalSceneIndex = CurrentSceneIndex();
    previousGlobalSceneName = CurrentSceneName();
    isLoading = true;
    loadingProgress = 0;

    const auto settings = KickStarter::settingsManager();
    // The order sets the priority: a loading screen overrides everything else, and a forced reload
    // goes through LoadAtOnce even when asynchronous loading is on. A preload is used only when
    // neither applies.
    if (settings->useLoadingScreen) {
        StartRoutine(LoadLoadingScreen(next, doOverlay));
    } else if (!settings->useAsyncLoading || forceReload) {
        DiscardPreload();
        StartRoutine(LoadAtOnce(next, forceReload, doOverlay));
    } else if (preloadAsync) {
        // BeginChange has already dropped a preload that does not match the request, so the one
        // left is for this scene.
        StartRoutine(LoadPreloaded());
    } else {
        StartRoutine(LoadInBackground(next, doOverlay, 0));
    }
}

// Takes the record by value, because the routine runs on after the caller's reference has ended.
// The other loading routines do the same.
host::Routine SceneChanger::LoadAtOnce(SceneInfo next, bool forceReload, bool doOverlay) {
    if (doOverlay) {
        co_await TakeOverlay();
    } else {
        co_await host::EndOfFrame();
    }
    // If the flag stayed up after a failed opening, CanChangeTo would refuse every later change.
    if (!next.Open(forceReload)) isLoading = false;
}

// The delay is applied twice, before the load starts and before the scene opens: a delay of 2 adds
// at least 4 seconds. LoadLevel passes 0, LoadLoadingScreen the delay from the settings.
host::Routine SceneChanger::LoadInBackground(SceneInfo next, bool doOverlay, float delay) {
    if (delay > 0) co_await host::RealSeconds(delay);
    const auto load = next.OpenAsync();
    if (!load) {
        isLoading = false;
        co_return;
    }
    // Holds the finished load back, so that the overlay, the manual activation and the delay below
    // can come before the scene opens.
    load->AllowActivation(false);
    co_await FollowProgress(load);
    // A load that is already done has nothing left to activate.
    if (load->IsDone()) co_return;

    if (doOverlay) co_await TakeOverlay();
    if (KickStarter::settingsManager()->manualSceneActivation) {
        // Cleared before the event, so that an earlier ActivateLoadedScene does not count, while a
        // listener that calls it during the event is still heard.
        completeSceneActivation = false;
        EventManager::Call_OnAwaitSceneActivation(next.Filename());
        while (!completeSceneActivation) co_await host::NextFrame();
        completeSceneActivation = false;
    }
    if (delay > 0) co_await host::RealSeconds(delay);
    co_await host::EndOfFrame();

    load->AllowActivation(true);
    // Letting go of a load would cancel it.
    while (!load->IsDone()) co_await host::NextFrame();
}

host::Routine SceneChanger::LoadPreloaded() {
    // This local copy keeps the load alive: DiscardPreload drops the member, and a load nobody
    // holds is cancelled.
    const auto load = preloadAsync;
    DiscardPreload();
    load->AllowActivation(true);
    while (!load->IsDone()) {
        loadingProgress = load->Progress();
        co_await host::NextFrame();
    }
}

host::Routine SceneChanger::LoadLoadingScreen(SceneInfo next, bool doOverlay) {
    if (preloadAsync) {
        PWDebug::LogWarning(fmt::format(
            "Cannot use preloaded scene {} because the loading scene overrides it - discarding preloaded data.",
            preloadSceneIndex));
        DiscardPreload();
    }

    const auto settings = KickStarter::settingsManager();
    const auto* loadingScene = settings->loadingSceneIs == ChooseSceneBy::Name
                                   ? RequireScene(settings->loadingSceneName)
                                   : RequireScene(settings->loadingScene);
    // If the loading scene is unknown or does not open, the next scene is loaded all the same,
    // just without it.
    if (loadingScene && loadingScene->Open()) {
        co_await host::NextFrame();
        isLoading = true;  // The loading scene's arrival has cleared it.
        if (const auto player = KickStarter::player())
            player->Teleport(player->GetObject().Position() - host::Axis::up * hidingDepth);
    }

    if (settings->useAsyncLoading) {
        co_await LoadInBackground(next, doOverlay, settings->loadingDelay);
    } else if (!next.Open(true)) {
        isLoading = false;
    }
}

// Reports progress as it comes, then jumps to 1 once the load reaches 0.9 or is done, though the
// scene may still be waiting to open. After a failure the last value stays.
host::Routine SceneChanger::FollowProgress(std::shared_ptr<host::SceneLoad> load) {
    while (!load->IsDone() && load->Progress() < heldProgress) {
        loadingProgress = load->Progress();
        co_await host::NextFrame();
    }
    if (!load->HasFailed()) loadingProgress = 1;
}

// Only background loading follows progress, so without it the answer is 0 and a warning.
float SceneChanger::GetLoadingProgress() const {
    if (KickStarter::settingsManager()->useAsyncLoading) return loadingProgress;
    PWDebug::LogWarning(
        "Cannot get the loading progress because asynchronous loading is not enabled in the Settings Manager.");
    return 0;
}

// Preloading

void SceneChanger::PreloadScene(int nextSceneIndex) {
    if (nextSceneIndex >= 0 && CanPreload())
        BeginPreload(RequireScene(nextSceneIndex), fmt::format("{}", nextSceneIndex));
}

void SceneChanger::PreloadScene(const std::string& nextSceneName) {
    if (!nextSceneName.empty() && CanPreload()) BeginPreload(RequireScene(nextSceneName), nextSceneName);
}

// Refuses only when scenes are both referenced by name and loaded from streamables; either setting
// alone still allows preloading.
bool SceneChanger::CanPreload() {
    if (!ReferencesScenesByName() || !KickStarter::settingsManager()->loadScenesFromStreamable) return true;
    PWDebug::LogWarning("Scene preloading is not currently possible if scenes are loaded via Streamables");
    return false;
}

void SceneChanger::BeginPreload(const SceneInfo* next, const std::string& asGiven) {
    if (!next) return;
    // A found scene has an index of 0 or more, so it never matches the -1 that means no preload. A
    // preload still waiting for a change to end has not set its index yet, so asking again
    // restarts it.
    if (next->BuildIndex() == preloadSceneIndex)
        return PWDebug::Log(fmt::format("Skipping preload of scene '{}' - already preloaded.", asGiven));
    DiscardPreload();
    preloadCoroutine = StartRoutine(Preload(*next));
}

host::Routine SceneChanger::Preload(SceneInfo next) {
    while (isLoading) co_await host::NextFrame();
    // If the load cannot start, the member becomes null and the index and name stay unset, which
    // means no preload.
    const auto load = preloadAsync = next.OpenAsync();
    if (!load) co_return;
    load->AllowActivation(false);
    preloadSceneIndex = next.BuildIndex();
    preloadSceneName = next.Filename();
    co_await FollowProgress(load);
    // Listeners are told only about a preload that can be used.
    if (!load->HasFailed()) EventManager::Call_OnCompleteScenePreload(next.Filename());
}

/// A load that nobody holds any longer is cancelled.
void SceneChanger::DiscardPreload() {
    // Stopped first, so that the routine cannot go on and fill in these fields again. Index and
    // name are reset along with the load because BeginChange and BeginPreload judge by them.
    preloadCoroutine.Stop();
    preloadAsync = nullptr;
    preloadSceneIndex = -1;
    preloadSceneName.clear();
}

}  // namespace PW
