/*
 * Carries out the actions by which one action list starts, ends, pauses, resumes or queries
 * another, and those that join branches or write to the log. AssignValues comes first and resolves
 * the target and the texts; Run or Skip then acts on them, through one manager for lists in the
 * scene and another for list files. An action that waits is run repeatedly: isRunning tells the
 * first call, which does the work, from later ones, which only poll the target. Skip does the same
 * work without waiting.
 */
#include "actionlists/actions/flow_actions.h"

#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/set_parameters_base.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"

namespace PW {

// Run

void ActionRunActionList::Describe(host::Type<ActionRunActionList>& type) {
    // isSkippable, runtimeAsset_ and copy_ are not registered, because they are worked out afresh
    // when the action is used.
    PW_FIELDS(type.Base<ListAction>(), invActionList, assetParameterID, runFromStart, jumpToAction,
              jumpToActionParameterID, jumpToActionActual, runMode, localParameters, parameterIDs, runInParallel,
              setParameters);
    type.About("invActionList", "with AssetFile: the list file to run")
        .About("assetParameterID", "with AssetFile: the parameter that sets invActionList instead, or -1")
        .About("runFromStart", "it runs from the first action, not from jumpToAction")
        .About("jumpToAction", "without runFromStart: the index of the action to start at, from 0")
        .About("jumpToActionParameterID", "the parameter that sets jumpToAction instead, or -1")
        .About("jumpToActionActual", "without runFromStart: the action to start at, over jumpToAction")
        .About("runMode", "run the list, give its parameters the values first, or only give them")
        .About("localParameters", "the values for the list's parameters, one for each, matched by ID")
        .About("parameterIDs", "for each of localParameters: a parameter of this list whose value goes instead, or -1")
        .About("runInParallel", "false is the older form of a first ending that stops this list once it starts")
        .About("setParameters", "the older form of runMode SetParametersAndRun");
}

// Run hands this on when it starts the target, so it has to be known before the first Run.
void ActionRunActionList::AssignParentList(ActionList* list) { isSkippable = list->IsSkippable(); }

// Exactly one kind of target is resolved: the base class clears runtimeActionList for a list file,
// and runtimeAsset_ is cleared here for a list in the scene.
void ActionRunActionList::AssignValues(const ActionParameters* parameters) {
    ListAction::AssignValues(parameters);
    runtimeAsset_ = IsInScene() ? nullptr : AssignObject(parameters, assetParameterID, invActionList);
    jumpToAction = AssignInteger(parameters, jumpToActionParameterID, jumpToAction);

    // The two vectors are paired by position but may differ in length, so the shorter one sets the
    // bound. With three values and two IDs, the third value stays as entered.
    for (std::size_t i = 0; i < std::min(localParameters.size(), parameterIDs.size()); ++i) {
        const auto forwarded = GetParameterWithID(parameters, parameterIDs[i]);
        // The copy replaces the entered value in localParameters itself, which SendParameters
        // reads later. An ID of -1 finds no parameter and leaves the entered value alone.
        if (forwarded && localParameters[i]) localParameters[i]->CopyValues(*forwarded);
    }
}

// Turns the two older settings into an ending and a run mode. Each exchange also puts the old
// field to its neutral value, so a second call changes nothing. That matters because
// ActionWaitMultiple::Reset calls Upgrade on its neighbours too, and an ending edited after the
// first call must not be overwritten.
void ActionRunActionList::Upgrade() {
    Action::Upgrade();
    if (!std::exchange(runInParallel, true) && !endings.empty()) endings.front().resultAction = ResultAction::Stop;
    if (std::exchange(setParameters, false)) runMode = RunMode::SetParametersAndRun;
}

// A list that contains this action is refused as a target, with the same warning as a missing one.
// SendParameters, GetSkipIndex and IsTargetRunning use the target without testing it for null, so
// this has to succeed before them.
bool ActionRunActionList::HasTarget() const {
    if (IsInScene() ? runtimeActionList && !runtimeActionList->Contains(this)
                    : runtimeAsset_ && !runtimeAsset_->Contains(this))
        return true;
    LogWarning(IsInScene() ? "Could not find ActionList to run." : "Could not find ActionList asset to run");
    return false;
}

void ActionRunActionList::SendParameters() const {
    if (runMode == RunMode::RunOnly) return;
    const ActionParameters* receivers =
        IsInScene() ? runtimeActionList->GetParameters() : runtimeAsset_->GetParameters();
    if (!receivers) return;

    // A mismatch is only reported. The values are still sent, since they are matched by ID rather
    // than by count.
    if (!localParameters.empty() && localParameters.size() != receivers->size()) {
        LogWarning("Parameter mismatch detected - please check the 'ActionList: Run' Action for its parameter values.");
    }
    // A scene list counts as an asset here too when it takes its actions from a file and shares
    // that file's parameter values.
    const bool sendingToAsset = !IsInScene() || (runtimeActionList->source == ActionListSource::AssetFile &&
                                                 runtimeActionList->syncParamValues);
    // Fits the entered values to the receivers' own parameters first, so that what is assigned
    // follows the target's list and not the possibly outdated one kept here.
    const auto values = SetParametersBase::SyncLists(*receivers, {localParameters, parameterIDs});
    SetParametersBase::BulkAssignParameterValues(*receivers, values.fromParameters, sendingToAsset, isAssetFile);
}

// The action itself wins over the number, so the start point survives when actions are inserted or
// moved. If jumpToActionActual is now at index 3 while jumpToAction says 1, the result is 3; if it
// is not in the list, the search gives a negative index and the result is 1.
int ActionRunActionList::GetSkipIndex() const {
    if (runFromStart) return 0;
    const int index =
        IndexOfRecord(IsInScene() ? runtimeActionList->GetActions() : runtimeAsset_->actions, jumpToActionActual.Get());
    return index >= 0 ? index : jumpToAction;
}

// A file that may run several times at once would count as running because of somebody else's run,
// so only the copy started here is asked about. For other files there is one run at most, and the
// file itself will do.
bool ActionRunActionList::IsTargetRunning() const {
    if (IsInScene()) return KickStarter::actionListManager()->IsListRunning(runtimeActionList);
    if (runtimeAsset_->canRunMultipleInstances) return KickStarter::actionListManager()->IsListRunning(copy_);
    return KickStarter::actionListAssetManager()->IsListRunning(runtimeAsset_);
}

float ActionRunActionList::Run() {
    // A later call while waiting. It must come before the rest, or every poll would start the
    // target again.
    if (isRunning) return IsTargetRunning() ? Wait() : Finish();

    // Forgets the copy of an earlier run, so that neither IsTargetRunning nor Skip takes it for
    // the present one.
    copy_ = nullptr;
    if (!HasTarget()) return Finish();
    // A scene list that is still running is ended first and starts over with the new values. This
    // holds for SetParametersOnly as well, which then leaves it ended.
    if (IsInScene() && IsTargetRunning()) KickStarter::actionListManager()->EndList(runtimeActionList);
    // The values go out before the target starts, so that its first action already finds them.
    SendParameters();
    if (runMode == RunMode::SetParametersOnly) return Finish();

    // Other branches of this list must not take it for finished while the target starts.
    isRunning = true;
    if (IsInScene()) {
        runtimeActionList->Interact(GetSkipIndex(), !isSkippable);
    } else {
        // Only a file limited to one run gives up its earlier run; the others keep theirs and gain
        // another.
        if (!runtimeAsset_->canRunMultipleInstances) KickStarter::actionListAssetManager()->EndAssetList(runtimeAsset_);
        copy_ = PWGame::RunActionListAsset(runtimeAsset_, GetSkipIndex(), !isSkippable);
    }
    // isRunning was set just above, so it is false here only if starting the target has cleared it
    // in the meantime; waiting would then be pointless.
    return willWait && isRunning ? Wait() : Finish();
}

// Sends the parameters and picks the start index as Run does, but then has the target skip through
// its actions instead of playing them. There is no waiting.
void ActionRunActionList::Skip() {
    if (!HasTarget()) return;
    SendParameters();
    if (runMode == RunMode::SetParametersOnly) return;
    if (IsInScene()) return runtimeActionList->Skip(GetSkipIndex());

    // It is about to be run again, and would not make way by itself.
    if (copy_ && !runtimeAsset_->IsSkippable() && runtimeAsset_->canRunMultipleInstances)
        KickStarter::actionListAssetManager()->EndAssetList(copy_.Get());
    PWGame::SkipActionListAsset(runtimeAsset_, GetSkipIndex());
}

// Kill

void ActionStopActionList::Describe(host::Type<ActionStopActionList>& type) {
    PW_FIELDS(type.Base<ListAction>(), invActionList, killAllInstances);
    type.About("invActionList", "with AssetFile: the list file whose runs end")
        .About("killAllInstances",
               "for a file that may run more than once at a time: every run ends, not only the first");
}

// Ending a list that is not there is left to the managers, as no target is checked here. Returning
// 0 lets this list go on at once.
float ActionStopActionList::Run() {
    if (IsInScene()) {
        KickStarter::actionListManager()->EndList(runtimeActionList);
    } else {
        KickStarter::actionListAssetManager()->EndAssetList(invActionList, this, killAllInstances);
    }
    return 0;
}

// Pause or resume

void ActionPauseActionList::Describe(host::Type<ActionPauseActionList>& type) {
    PW_FIELDS(type.Base<ListAction>(), pauseResume, actionListAsset, rerunPausedActions);
    type.About("pauseResume", "Pause stops the list once its current action ends; Resume sets it going again")
        .About("actionListAsset", "with AssetFile: the list file whose runs pause or resume")
        .About("rerunPausedActions", "with Resume: the action it paused at runs again, rather than going on after it");
}

// The first call does its work through Skip, so playing and skipping share one path. Waiting makes
// sense only after a pause that reached some list: Resume, a missing target and a refused one
// leave runtimeActionLists empty, and the action finishes immediately.
float ActionPauseActionList::Run() {
    if (!isRunning) {
        Skip();
        return willWait && !runtimeActionLists.empty() ? Wait() : Finish();
    }
    const auto manager = KickStarter::actionListManager();
    // A paused list still completes its current action, so it counts as running for a while. With
    // two copies of a file, the wait lasts until both have stopped.
    return std::ranges::any_of(runtimeActionLists, [&](const auto& list) { return manager->IsListRunning(list); })
               ? Wait()
               : Finish();
}

void ActionPauseActionList::Skip() {
    // Lists from an earlier pause must go, or a Resume that follows would wait for them.
    runtimeActionLists.clear();
    if (pauseResume == PauseResume::Pause) return PauseTarget();
    ResumeTarget();
}

void ActionPauseActionList::PauseTarget() {
    if (runtimeActionList) {
        if (runtimeActionList->Contains(this))
            return LogWarning("An ActionList cannot Pause itself - it must be performed indirectly.");
        // Noted for Run to poll; the refusal above returns before this, so the action does not
        // wait for its own list.
        runtimeActionLists = {runtimeActionList};
        runtimeActionList->Pause();
    } else if (!IsInScene() && actionListAsset) {
        if (actionListAsset->Contains(this))
            return LogWarning("An ActionList Asset cannot Pause itself - it must be performed indirectly.");
        // Pausing a file can reach several runs of it, and each one is kept to be waited for.
        const auto copies = KickStarter::actionListAssetManager()->Pause(actionListAsset);
        runtimeActionLists.assign(copies.begin(), copies.end());
    }
}

// Leaves runtimeActionLists empty, which is how Run knows that there is nothing to wait for. A
// list that contains this action is passed over without a warning.
void ActionPauseActionList::ResumeTarget() const {
    if (runtimeActionList && !runtimeActionList->Contains(this)) {
        KickStarter::actionListManager()->Resume(runtimeActionList, rerunPausedActions);
    } else if (!IsInScene() && actionListAsset && !actionListAsset->Contains(this)) {
        KickStarter::actionListAssetManager()->Resume(actionListAsset, rerunPausedActions);
    }
}

// Check running

void ActionCheckActionList::Describe(host::Type<ActionCheckActionList>& type) {
    PW_FIELDS(type.Base<ListAction>(), actionListAsset, checkSelfSkipping);
    type.About("actionListAsset", "with AssetFile: the list file to check")
        .About("checkSelfSkipping", "it checks whether its own list is being skipped, not whether another runs");
}

void ActionCheckActionList::AssignValues(const ActionParameters* parameters) {
    ListAction::AssignValues(parameters);
    runtimeActionListAsset = IsInScene() ? nullptr : AssignObject(parameters, parameterID, actionListAsset);
}

// Clears the mark that Skip sets. One of the two runs before CheckCondition, which thereby learns
// whether the list is playing or being skipped.
float ActionCheckActionList::Run() {
    isSkipping = false;
    return 0;
}

bool ActionCheckActionList::IsTargetSkippable() const {
    if (IsInScene()) return actionList && actionList->IsSkippable();
    return actionListAsset && actionListAsset->IsSkippable();
}

// The order of the tests counts. The question about its own list comes first and ignores the
// target. Next, while skipping, a target that can itself be skipped is reported as not running,
// whatever its manager would say. Only then is the manager asked.
bool ActionCheckActionList::CheckCondition() {
    if (checkSelfSkipping) return isSkipping;
    if (isSkipping && IsTargetSkippable()) return false;
    if (IsInScene()) return KickStarter::actionListManager()->IsListRunning(runtimeActionList);
    return KickStarter::actionListAssetManager()->IsListRunning(runtimeActionListAsset);
}

void ActionCheckActionList::SetLastResult(int result) {
    // The answer differs while skipping, so a skip must not replay it.
    if (checkSelfSkipping || IsTargetSkippable()) return ResetLastResult();
    Action::SetLastResult(result);
}

// Branches

std::shared_ptr<ActionParallel> ActionParallel::CreateNew(const std::vector<ActionEnd>& ends) {
    auto action = Action::CreateNew<ActionParallel>();
    action->numSockets = static_cast<int>(ends.size());
    action->SetOutputs(ends);
    return action;
}

// Counts the actions that lead here, each once even if several of its endings do. If this action
// is at index 3, action 2 with a Continue ending and action 0 with a Skip ending aimed at 3 give a
// count of 2. Stop and other endings add nothing.
void ActionWaitMultiple::Reset(ActionList* list) {
    triggersToWait = 0;
    const Actions& actions = list->actions;
    const int ownIndex = IndexOfRecord(actions, this);
    if (ownIndex == 0)
        return LogWarning("This Action should not be first in an ActionList, as it will prevent others from running!",
                          list);

    for (int index = 0; index < std::ssize(actions); ++index) {
        if (!actions[index] || index == ownIndex) continue;
        const auto leadsHere = [&](const ActionEnd& end) {
            if (end.resultAction == ResultAction::Continue) return index + 1 == ownIndex;
            return end.resultAction == ResultAction::Skip && SkipTargetOf(end, actions) == ownIndex;
        };
        // An older action may still keep its ending in another form, so it is brought up to date
        // before its endings are read.
        actions[index]->Upgrade();
        if (std::ranges::any_of(actions[index]->endings, leadsHere)) ++triggersToWait;
    }
    Action::Reset(list);
}

// Called once for each branch that arrives. The count is lowered here, before GetNextOutputIndex
// reads it, so each arrival needs exactly one Run.
float ActionWaitMultiple::Run() {
    --triggersToWait;
    return 0;
}

// With a count of 2, the first arrival lowers it to 1 and gets -1, which ends that branch; the
// second lowers it to 0 and gets output 0, so the list goes on.
int ActionWaitMultiple::GetNextOutputIndex() {
    if (triggersToWait > 0) return -1;
    triggersToWait = 100;  // Stops the branches that arrive later.
    return 0;
}

// Comment

void ActionComment::Describe(host::Type<ActionComment>& type) {
    PW_FIELDS(type.Base<Action>(), commentText, pwLogType);
    type.About("commentText", "the text to log; it may hold tokens, parameters' too")
        .About("pwLogType", "whether it is logged, and as information, a warning or an error");
}

std::shared_ptr<ActionComment> ActionComment::CreateNew(std::string text) {
    auto action = Action::CreateNew<ActionComment>();
    action->commentText = std::move(text);
    return action;
}

// Converts a copy and leaves commentText with its tokens, so each run shows their current values.
// Run logs only this result and needs the call beforehand.
void ActionComment::AssignValues(const ActionParameters* parameters) {
    convertedText = PWGame::ConvertTokens(commentText, 0, nullptr, parameters);
}

float ActionComment::Run() {
    // Nothing is logged for a text that is empty after conversion, even if commentText was not.
    if (convertedText.empty()) return 0;
    if (pwLogType == PWLogType::AsInfo) Log(convertedText);
    if (pwLogType == PWLogType::AsWarning) LogWarning(convertedText);
    if (pwLogType == PWLogType::AsError) LogError(convertedText);
    return 0;
}

}  // namespace PW
