/*
 * Drives the life of a list: start, delayed start, skip, pause, resume and end, along with the
 * parameters that its actions read. A start stops the old branches and resets the actions, then
 * registers the list with the manager, and only then opens a branch. Stopping the branches also
 * changes run_, by which code still on the stack learns that its run is over. A list may take its
 * actions and parameters from an asset file, which it copies in when it wakes.
 */
#include "actionlists/action_list.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/actions_manager.h"
#include "actionlists/skip_history.h"
#include "core/event_manager.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "host/objects/layers.h"
#include "host/text/strings.h"
#include "interaction/conversation.h"

namespace PW {
namespace {

// Warns when there is no manager, for the paths that start or resume a list. Kill, Skip and
// FinishPause ask KickStarter themselves and go on without a warning.
host::Ref<ActionListManager> ManagerFor(const ActionList& list) {
    auto manager = KickStarter::actionListManager();
    if (!manager) {
        PWDebug::LogWarning(fmt::format("Cannot run {} because no ActionListManager was found.", list.Name()),
                            &list.GetObject());
    }
    return manager;
}

}  // namespace

void ActionList::Describe(host::Type<ActionList>& type) {
    type.About(
        "A list of actions in a scene, run one after another across frames; Interaction, Cutscene and DialogueOption "
        "are its kinds.");
    PW_FIELDS(type, actions, isSkippable, triggerTime, autosaveAfter, actionListType, conversation, assetFile, source,
              unfreezePauseMenus, useParameters, parameters, tagID, syncParamValues);
    // A member pointer carries no default argument, so Skip is registered twice: the lambda gives
    // content the form without an index.
    type.Operation("Interact", [](ActionList& list) { list.Interact(); })
        .Operation("RunFromIndex", &ActionList::RunFromIndex)
        .Operation("Skip", [](ActionList& list) { list.Skip(); })
        .Operation("Skip", &ActionList::Skip)
        .Operation("Kill", &ActionList::Kill)
        .Operation("Pause", &ActionList::Pause)
        .Operation("TurnOn", &ActionList::TurnOn)
        .Operation("TurnOff", &ActionList::TurnOff)
        .AfterLoad([](ActionList& list) {
            LinkActions(list.actions);
            RequireRecords(list.parameters, "parameters");
        });
    type.About("actions", "the actions, run in order unless their endings say otherwise")
        .About("actionListType", "PauseGameplay blocks the player while it runs; RunInBackground does not")
        .About("isSkippable", "whether skipping a cutscene ends it")
        .About("triggerTime", "seconds to wait before it starts")
        .About("autosaveAfter", "save into the autosave slot when it ends");
    type.About("conversation", "a conversation that resumes when the list ends")
        .About("assetFile", "the list file that it runs instead, with the source AssetFile")
        .About("source", "whether it runs its own actions or a list file")
        .About("unfreezePauseMenus", "pause menus keep working while it blocks gameplay")
        .About("useParameters", "it has parameters that actions can read")
        .About("parameters", "its parameters")
        .About("tagID", "kept for editing tools; the game does not read it")
        .About("syncParamValues", "with a list file, it shares the file's parameters rather than having its own");
}

std::shared_ptr<Action> ActionList::GetDefaultAction() {
    if (const auto manager = KickStarter::actionsManager()) return Action::CreateNew(manager->GetDefaultAction());
    PWDebug::LogError("Cannot create Action - no Actions Manager found.");
    return nullptr;
}

// The layers are looked up once here, so TurnOn and TurnOff rely on the list having woken.
void ActionList::OnWake() {
    if (const auto settings = KickStarter::settingsManager()) {
        LayerHotspot = host::Layers::Find(settings->hotspotLayer);
        LayerOff = host::Layers::Find(settings->deactivatedLayer);
    }
    DownloadParameters();
}

void ActionList::TurnOn() { GetObject().SetLayer(LayerHotspot); }

void ActionList::TurnOff() { GetObject().SetLayer(LayerOff); }

// Until DownloadParameters has copied the file's actions, the actions field can differ from them,
// so this asks the file directly.
const Actions& ActionList::GetActions() const {
    return source == ActionListSource::AssetFile && assetFile ? assetFile->actions : actions;
}

bool ActionList::Contains(const Action* action) const { return IndexOfRecord(GetActions(), action) >= 0; }

bool ActionList::AreActionsRunning() const {
    return std::ranges::any_of(actions, [](const auto& action) { return action && action->isRunning; });
}

// Starting and ending

void ActionList::Interact(int index, bool addToSkipQueue) {
    if (!GetObject().IsActive()) {
        PWDebug::LogWarning(fmt::format("Cannot run ActionList '{}' because its GameObject is disabled!", Name()),
                            this);
    } else if (actions.empty() || index >= std::ssize(actions)) {
        // Ends the list rather than just returning, so that the manager and the end event still
        // hear of it. Index 3 in a list of 3 actions comes here.
        Kill();
    } else if (index == 0 && triggerTime > 0) {
        // Only a run from the first action waits. Nothing is reset or registered until the wait is
        // over.
        StartRoutine(StartAfterTriggerTime(addToSkipQueue));
    } else {
        Restart(index, addToSkipQueue);
    }
}

host::Routine ActionList::StartAfterTriggerTime(bool addToSkipQueue) {
    co_await host::Seconds(triggerTime);
    // Restart stops the list's routines, and this is one of them, so nothing that must still run
    // can follow this call.
    Restart(0, addToSkipQueue);
}

void ActionList::Restart(int index, bool addToSkipQueue) {
    ResetList();
    // A plain run forgets the outputs recorded by the run before, whereas StartSkipping may keep
    // them to replay.
    ResetSkips();
    BeginActionList(index, addToSkipQueue);
}

void ActionList::BeginActionList(int index, bool addToSkipQueue) {
    // A pause asked for during an earlier run must not stop this one.
    pauseWhenActionFinishes = false;
    const auto manager = ManagerFor(*this);
    if (!manager) return;

    manager->AddToList(this, addToSkipQueue, index);
    EventManager::Call_OnBeginActionList(this, nullptr, index, isSkipping);
    // Adding the list or raising the event can run other code that ends it again, so the first
    // branch opens only if the list is still registered.
    if (manager->IsListRegistered(this)) StartBranch(index);
}

void ActionList::Skip(int index) {
    skipIteractions = 0;
    // A background list is run normally instead of skipped. The order of these tests matters: with
    // 5 actions, Skip(5) reaches Interact here and ends the list, while a list that blocks
    // gameplay returns at the range test below.
    if (actionListType == ActionListType::RunInBackground) return Interact(index, false);
    if (index < 0 || index >= std::ssize(actions)) return;
    // The index is dropped here: a list that may not be skipped plays from its beginning, and a
    // disabled one gets the warning that Interact logs.
    if (!isSkippable || !GetObject().IsActive()) return Interact();
    if (isSkipping) return;

    const auto manager = KickStarter::actionListManager();
    if (manager) manager->BackupUnlessQueued();
    // Recorded outputs are kept only when a manager is there and says that they may not be reset.
    StartSkipping(index, manager && !manager->CanResetSkipVars(this));
}

void ActionList::StartSkipping(int index, bool keepRecordedOutputs) {
    ResetList();
    if (!keepRecordedOutputs) ResetSkips();
    const ReplayScope replay(keepRecordedOutputs);
    // Set after ResetList, which clears it, and before BeginActionList, which reports it in the
    // begin event. The replay scope above lasts until this function returns, so it covers the
    // first branch too.
    isSkipping = true;
    BeginActionList(index, false);
}

void ActionList::Kill() {
    // Read first, so that the event tells how the list was running when the call came, whatever
    // EndList does to the flag.
    const bool wasSkipping = isSkipping;
    StopBranches();
    if (const auto manager = KickStarter::actionListManager()) manager->EndList(this);
    EventManager::Call_OnEndActionList(this, nullptr, wasSkipping);
}

void ActionList::StopBranches() {
    StopAllRoutines();
    // The stopped routines can no longer give back their holds, and a count left over would keep
    // IsBusy true.
    heldBranches_ = 0;
    ++run_;
}

void ActionList::ResetList() {
    isSkipping = false;
    // Cleared before the loop, because an action's Reset may call NoteSkippedByReset and those new
    // entries must last.
    skippedByReset_.clear();
    StopBranches();
    for (const auto& action : actions) {
        if (action) action->Reset(this);
    }
}

void ActionList::ResetSkips() {
    for (const auto& action : actions) {
        if (action) action->ResetLastResult();
    }
}

// Pausing

void ActionList::Pause() {
    // Places left from an earlier pause would otherwise be handed to the manager with the new ones
    // in FinishPause.
    resumeIndices.clear();
    pauseWhenActionFinishes = true;
    EventManager::Call_OnPauseActionList(this);
}

void ActionList::FinishPause() {
    // The places are handed over before the end check, which may finish the list.
    if (const auto manager = KickStarter::actionListManager()) manager->AssignResumeIndices(this, resumeIndices);
    CheckEndCutscene();
}

bool ActionList::AddResumeToManager(int startIndex) {
    const auto manager = ManagerFor(*this);
    if (manager) manager->AddToList(this, true, startIndex);
    return manager != nullptr;
}

void ActionList::Resume(int startIndex, std::vector<int> indices, const std::string& parameterData,
                        bool rerunPreviousAction) {
    // The loop below walks the parameter, not this member, so actions that change resumeIndices
    // cannot disturb it.
    resumeIndices = indices;
    // With no place to go back to, the list is ended and played from its start.
    if (indices.empty()) {
        Kill();
        return Interact();
    }

    ResetList();
    ResetSkips();
    SetParameterData(parameterData);
    pauseWhenActionFinishes = false;
    if (!AddResumeToManager(startIndex)) return;
    EventManager::Call_OnResumeActionList(this);

    // Taken after ResetList, which changes run_ itself. With the indices 2 and 5 and a run_ of 7,
    // a branch at 2 that restarts the list makes it 8: index 5 is then not resumed, and the end
    // check is left to the new run.
    const int run = run_;
    for (const int index : indices) {
        if (run == run_) ResumeBranch(index, rerunPreviousAction);
    }
    if (run == run_) CheckEndCutscene();
}

// Comments

bool ActionList::ShouldPrintComment(const Action& action) const {
    if (action.comment.empty()) return false;
    const ActionCommentLogging logging = KickStarter::settingsManager()->actionCommentLogging;
    return logging == ActionCommentLogging::Always ||
           (logging == ActionCommentLogging::OnlyIfVisible && action.showComment);
}

void ActionList::PrintActionComment(const Action& action) {
    if (ShouldPrintComment(action)) action.PrintComment(this);
}

// Parameters

void ActionList::DownloadParameters() {
    if (source != ActionListSource::AssetFile || !assetFile) return;
    actions = assetFile->actions;

    // Takes over the file's setting while keeping the old one, which tells whether this list had
    // parameters of its own before.
    const bool usedParameters = std::exchange(useParameters, assetFile->useParameters);
    if (!useParameters) return;

    if (syncParamValues) {
        // GetParameters cannot be null here, since the file's useParameters was just found true.
        parameters = *assetFile->GetParameters();
    } else if (!usedParameters || parameters.size() != assetFile->parameters.size()) {
        // The list's own values survive while the counts match. With 2 of its own against 3 in the
        // file, all are thrown away and copied afresh.
        parameters.clear();
        for (const auto& original : assetFile->parameters) {
            parameters.push_back(std::make_shared<ActionParameter>(*original, !usedParameters));
        }
    }
}

const ActionParameters* ActionList::GetParameters() const {
    if (source == ActionListSource::AssetFile && assetFile) {
        // The file's setting decides first: if it uses no parameters, the list's own are not
        // offered either.
        if (!assetFile->useParameters) return nullptr;
        if (syncParamValues) return assetFile->GetParameters();
    }
    return useParameters ? &parameters : nullptr;
}

std::shared_ptr<ActionParameter> ActionList::GetParameter(int ID) const {
    const ActionParameters* list = GetParameters();
    return list ? GetParameter(ID, *list) : nullptr;
}

std::shared_ptr<ActionParameter> ActionList::GetParameter(std::string_view label) const {
    const ActionParameters* list = GetParameters();
    return list ? GetParameter(label, *list) : nullptr;
}

std::shared_ptr<ActionParameter> ActionList::GetParameter(int ID, const ActionParameters& list) {
    return FindRecord(list, &ActionParameter::ID, ID);
}

std::shared_ptr<ActionParameter> ActionList::GetParameter(std::string_view label, const ActionParameters& list) {
    return FindRecord(list, &ActionParameter::label, label);
}

std::string ActionList::GetParameterData() const {
    if (!useParameters) return {};
    std::vector<std::string> values;
    for (const auto& parameter : parameters) values.push_back(parameter->GetSaveData());
    // Values are told apart by position alone, so changing the order of the parameters changes
    // what older data means.
    return host::Join(values, parameterSeparator);
}

void ActionList::SetParameterData(std::string_view data) {
    if (!useParameters || data.empty()) return;
    const auto values = host::Split(data, parameterSeparator);
    // Stops at the shorter side: 2 stored values for 3 parameters leave the third as it was.
    for (std::size_t i = 0; i < std::min(values.size(), parameters.size()); ++i) parameters[i]->LoadData(values[i]);
}

}  // namespace PW
