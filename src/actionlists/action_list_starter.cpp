/*
 * Runs an action list, either one in the scene or a list asset, in answer to scene events. While
 * enabled, the component listens to three events; their handlers check runOnStart, runOnLoad and
 * sceneLoadCondition, and what passes ends in RunActionLists. That method picks the source, has
 * parameter values assigned before the list runs, and hands an asset to RunAsset once or once for
 * each set of values. It is also registered as an operation, and a direct call checks none of the
 * start or load conditions.
 */
#include "actionlists/action_list_starter.h"

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/settings_manager.h"
#include "host/objects/scene.h"
#include "persistence/save_system.h"
#include "persistence/sub_scene.h"

namespace PW {

void ActionListStarter::Describe(host::Type<ActionListStarter>& type) {
    type.About("Runs a list when its scene starts, or when a game is loaded into it.");
    PW_FIELDS(type.Base<SetParametersBase>(), actionListSource, actionList, actionListAsset, runOnStart, runOnLoad,
              sceneLoadCondition, setParameters, runMultipleTimes, runInstantly)
        .Operation("RunActionLists", &ActionListStarter::RunActionLists);
    type.About("actionListSource", "whether it runs a scene list or a list file")
        .About("actionList", "the scene list that it runs")
        .About("actionListAsset", "the list file that it runs")
        .About("runOnStart", "it runs when the scene starts")
        .About("runOnLoad", "it runs when a game is loaded into the scene")
        .About("sceneLoadCondition", "which loads count: all, only loading a save, or only switching player")
        .About("setParameters", "it gives the list's parameters values first")
        .About("runMultipleTimes", "a list file runs once for each set of values")
        .About("runInstantly", "the list is skipped straight to its end, if it can be skipped");
}

void ActionListStarter::OnEnable() {
    EventManager::OnStartScene().Subscribe(this, &ActionListStarter::OnStartScene);
    EventManager::OnAfterChangeScene().Subscribe(this, &ActionListStarter::OnAfterChangeScene);
    EventManager::OnAddSubScene().Subscribe(this, &ActionListStarter::OnAddSubScene);
}

// Mirrors OnEnable, so a disabled component no longer reacts; an event subscribed there needs its
// counterpart here.
void ActionListStarter::OnDisable() {
    EventManager::OnStartScene().UnsubscribeAll(this);
    EventManager::OnAfterChangeScene().UnsubscribeAll(this);
    EventManager::OnAddSubScene().UnsubscribeAll(this);
}

void ActionListStarter::OnStartScene() {
    if (runOnStart) RunActionLists();
}

void ActionListStarter::OnAfterChangeScene(LoadingGame loadingGame) {
    if (loadingGame == LoadingGame::No || !runOnLoad) return;

    const auto cause = loadingGame == LoadingGame::JustSwitchingPlayer ? SceneLoadCondition::DueToSwitchingPlayer
                                                                       : SceneLoadCondition::DueToLoadingSave;
    const auto settings = KickStarter::settingsManager();
    // The condition filters only when player switching is allowed and it is not All; otherwise
    // each load counts. With switching allowed and DueToLoadingSave set, a load that is
    // JustSwitchingPlayer gives the cause DueToSwitchingPlayer, which does not match, so nothing
    // runs.
    const bool causeCounts = settings && settings->playerSwitching == PlayerSwitching::Allow &&
                             sceneLoadCondition != SceneLoadCondition::All;
    if (!causeCounts || cause == sceneLoadCondition) RunActionLists();
}

void ActionListStarter::OnAddSubScene(SubScene* subScene) {
    // The event can report other sub-scenes too, so only one with the build index of this object's
    // own scene goes on.
    if (!subScene || subScene->SceneIndex() != GetObject().GetScene()->BuildIndex()) return;

    const auto saveSystem = KickStarter::saveSystem();
    // The save system's state chooses between the load path and the start path; without a save
    // system, the addition counts as a start.
    const LoadingGame loadingGame = saveSystem ? saveSystem->loadingGame() : LoadingGame::No;
    if (loadingGame == LoadingGame::No) return OnStartScene();
    OnAfterChangeScene(loadingGame);
}

void ActionListStarter::RunActionLists() {
    if (actionListSource == ActionListSource::InScene) {
        if (!actionList) return;
        if (setParameters) AssignParameterValues(actionList);
        return runInstantly && actionList->IsSkippable() ? actionList->Skip() : actionList->Interact();
    }

    if (!actionListAsset) return;
    if (!setParameters || !runMultipleTimes) return RunAsset(0);
    // Several runs need an asset that allows several instances; otherwise nothing runs at all, not
    // even the first set.
    if (!actionListAsset->canRunMultipleInstances) {
        return PWDebug::LogWarning(fmt::format("Cannot set run multiple parameter configurations because the "
                                               "ActionList asset '{}' has 'Can run multiple instances?' unchecked.",
                                               actionListAsset->ToString()),
                                   this);
    }
    // The bound is inclusive because index 0 comes on top of the successive sets: two entries in
    // successiveGUIData give the indices 0, 1 and 2, so three runs.
    for (int runIndex = 0; runIndex <= std::ssize(successiveGUIData); ++runIndex) RunAsset(runIndex);
}

void ActionListStarter::RunAsset(int runIndex) {
    if (setParameters) AssignParameterValues(actionListAsset, runIndex);
    if (runInstantly && actionListAsset->IsSkippable()) {
        PWGame::SkipActionListAsset(actionListAsset);
    } else {
        actionListAsset->Interact();
    }
}

}  // namespace PW
