/*
 * Runs a list's actions as branches, each an index that moves from action to action until it
 * stops, waits or leaves the list. ProcessAction drives the loop, RunAction runs or skips one
 * action, and the output methods turn its ending into the next index, or into nothing when the
 * branch is over. Waits and put-off steps continue in routines that re-enter ProcessAction. Any
 * action can stop or restart its own list, so code that calls out compares run_ before and after.
 * When no branch is busy, the list is killed at the end of the frame.
 */
#include "actionlists/action_list.h"

#include <algorithm>

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/skip_history.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/time.h"
#include "host/objects/world.h"

namespace PW {
namespace {

// Used when a Skip output leads back to its own action, so that the loop takes time instead of
// spinning within a frame.
constexpr float selfSkipDelay = 0.05f;

// Instant actions can loop without end, within a list or through several. Past these bounds a branch
// goes on in the next frame, or gives up if it is being skipped.
constexpr int maxStepsPerFrame = 10000;  // Of one list.
constexpr int maxNestedStartsPerFrame = 2000;
constexpr int maxDepth = 48;

// Shared by all lists, since lists that start each other pile up on the same stack.
struct Nesting {
    int depth = 0;  ///< Branches on the stack, of whichever lists.
    FrameCounter nestedStarts;
};

class DepthScope {
public:
    DepthScope() : depth_(host::PerRun<Nesting>().depth) { ++depth_; }
    // A copy would lower the depth twice.
    DepthScope(const DepthScope&) = delete;
    ~DepthScope() { --depth_; }

    // Each ProcessAction call on the stack counts one, itself included, so 48 may be nested and
    // the 49th is put off.
    bool IsTooDeep() const { return depth_ > maxDepth; }

private:
    int& depth_;
};

}  // namespace

void ActionList::StartBranch(int index) {
    auto& nesting = host::PerRun<Nesting>();
    // With no branch on the stack, the start comes from outside and gets a fresh step budget. A
    // nested start shares the list's budget and counts against the frame's limit.
    if (nesting.depth == 0) {
        steps_ = {};
    } else if (nesting.nestedStarts.Increase() > maxNestedStartsPerFrame) {
        return PutOff(index);
    }
    ProcessAction(index);
}

// With rerunAction the action runs again. Otherwise it is taken as finished and only its outputs
// are followed. An index outside the list, or an empty slot, is ignored.
void ActionList::ResumeBranch(int index, bool rerunAction) {
    if (index < 0 || index >= std::ssize(actions) || !actions[index]) return;
    if (rerunAction) return StartBranch(index);

    const auto action = actions[index];
    PrepareAction(*action);
    ProcessAction(FollowOutputs(*action, index));
}

void ActionList::ProcessAction(Next index) {
    const DepthScope scope;
    // A chain of instant actions loops here rather than recursing, so its length does not deepen
    // the stack.
    while (index) {
        const auto isInList = [&] { return *index >= 0 && *index < std::ssize(actions) && actions[*index]; };
        while (isInList() && !actions[*index]->isEnabled) ++*index;
        // Disabled actions are passed over first. With four actions and the last two disabled,
        // index 2 moves on to 4, which is outside the list and ends the branch.
        if (!isInList()) return CheckEndCutscene();

        if (isChangingScene) {
            PWDebug::Log("Cannot run Action while changing scene, will resume once loading is complete.", this);
            StartRoutine(ContinueAfter(0, *index));
            return;
        }
        if (scope.IsTooDeep() || steps_.Increase() > maxStepsPerFrame) return PutOff(*index);
        index = RunAction(*index);
    }
}

void ActionList::PutOff(int index) {
    // A skip has to finish at once, so a branch past the bounds gives up instead of waiting a
    // frame.
    if (isSkipping) return EndLoopingSkip();
    StartRoutine(ContinueAfter(0, index));
}

host::Routine ActionList::ContinueAfter(float seconds, int index) {
    ++heldBranches_;
    if (seconds > 0) {
        co_await host::Seconds(seconds);
    } else {
        co_await host::NextFrame();
    }
    while (isChangingScene) co_await host::NextFrame();
    // Lowered before the branch goes on, so the count covers only branches that are waiting.
    --heldBranches_;
    ProcessAction(index);
}

ActionList::Next ActionList::RunAction(int index) {
    const auto action = actions[index];  // It may replace the list's actions.
    // Compared after the action has run, to notice that it stopped or restarted this list.
    const int run = run_;
    PrepareAction(*action);

    float wait = 0;
    if (isSkipping) {
        SkipAction(*action);
    } else {
        CountRun(*action);
        // Cleared first, so that the flag afterwards tells what this call of Run left.
        action->isRunning = false;
        wait = action->Run();
    }
    PrintActionComment(*action);

    if (run != run_) {
        // The action stopped or restarted its own list, and must not look busy to a later run.
        if (!IsRunning()) action->isRunning = false;
        return std::nullopt;
    }
    // Both are needed for a wait: a running action that returns 0 goes straight to its outputs.
    // While skipping, wait stays 0, so no action is waited for.
    if (action->isRunning && !host::Approximately(wait, 0.f)) {
        StartRoutine(AwaitAction(action, index, wait));
        return std::nullopt;
    }
    return FollowOutputs(*action, index);
}

void ActionList::PrepareAction(Action& action) {
    // An asset's actions are shared with the scene lists that take them, so each run says whose they are.
    action.parentList_ = this;
    action.isAssetFile = isAssetCopy;
    action.AssignParentList(this);
    action.AssignValues(useParameters ? &parameters : nullptr);
    action.Upgrade();
}

void ActionList::CountRun(Action& action) {
    const int backup = host::PerRun<SkipHistory>().backup;
    // A runtime copy counts on its original too, because a replay may use a new copy and then
    // reads the original's tally. With backup 5, a tally of 3 runs under backup 4 restarts and
    // becomes 1.
    for (Action* counted : {&action, action.original_.Get()}) {
        if (!counted) continue;
        if (counted->tally_.backup != backup) counted->tally_ = {backup, 0};
        ++counted->tally_.runs;
    }
}

void ActionList::SkipAction(Action& action) {
    ++skipIteractions;

    const auto& history = host::PerRun<SkipHistory>();
    Action::Tally& tally = action.original_ ? action.original_->tally_ : action.tally_;
    // Each replayed skip uses up one counted run. An action that ran twice since the backup is
    // marked as a replay on its first two skips, but not on the third.
    action.isReplay_ = history.isReplaying && tally.backup == history.backup && tally.runs > 0;
    if (action.isReplay_) --tally.runs;
    // A list that is skipped in the middle of a watched cutscene has still had its effect.
    if (!history.isReplaying) CountRun(action);

    // Skipping starts with a reset, which may already have skipped the action.
    if (const auto skipped = std::ranges::find(skippedByReset_, &action); skipped != skippedByReset_.end()) {
        // One entry covers one skip, so an action reached again in a loop is skipped normally.
        skippedByReset_.erase(skipped);
    } else {
        action.Skip();
    }
    action.isReplay_ = false;
}

// Takes its own share of the action, which keeps it alive if the list's actions are replaced
// during a wait.
host::Routine ActionList::AwaitAction(std::shared_ptr<Action> action, int index, float wait) {
    const int run = run_;
    while (action->isRunning) {
        if (isChangingScene) {
            PWDebug::Log(
                fmt::format(
                    "Cannot continue ActionList {} while changing scene - will resume once loading is complete.",
                    ToString()),
                this);
            while (isChangingScene) co_await host::NextFrame();
        }
        co_await AwaitStep(wait);
        // The scene may have begun to go during the wait.
        if (isChangingScene) {
            // Goes back to the top to sit out the scene change, then waits once more before the
            // action runs again.
            wait = Action::defaultPauseTime;
            continue;
        }

        // Something else ended the action during the wait, so it is not run again, but its outputs
        // are still followed.
        if (!action->isRunning) {
            ResetList();
            break;
        }
        wait = action->Run();
        // This routine belongs to a run that is over, and must not follow outputs for the new one.
        if (run != run_) co_return;
    }
    ProcessAction(FollowOutputs(*action, index));
}

host::Routine ActionList::AwaitStep(float wait) {
    // A negative wait means until the end of the frame, repeated while game time stands still
    // unless the list waits in real time.
    if (wait < 0) {
        do {
            co_await host::EndOfFrame();
        } while (host::Time::Scale() <= 0 && !WaitsInRealTime());
    } else if (WaitsInRealTime()) {
        co_await host::RealSeconds(wait);
    } else {
        co_await host::Seconds(wait);
    }
}

bool ActionList::IsRunning() const {
    const auto manager = KickStarter::actionListManager();
    return manager && manager->IsListRunning(this);
}

ActionList::Next ActionList::FollowOutputs(Action& action, int index) {
    // A list that was killed in the meantime follows no outputs.
    if (!IsRunning()) return std::nullopt;
    action.isRunning = false;
    return action.RunAllOutputs() ? EndActionParallel(action, index) : EndAction(action, index);
}

ActionList::Next ActionList::EndAction(Action& action, int index) {
    const auto exists = [&](int output) { return output >= 0 && output < std::ssize(action.endings); };

    int output = action.LastRunOutput();
    // While skipping, an action with several outputs takes the one it last ran, so the skip keeps
    // to the same path. If none is recorded, or it no longer exists, the output is chosen anew.
    if (!isSkipping || action.NumSockets() < 2 || !exists(output)) {
        output = action.GetNextOutputIndex();
        action.SetLastResult(exists(output) ? output : -1);
        ReturnLastResultToSource(exists(output) ? output : -1, index);
    }
    if (!exists(output)) return ProcessActionEnd(Action::GenerateStopActionEnd(), index, false);
    return ProcessActionEnd(action.endings[output], index, true);
}

ActionList::Next ActionList::EndActionParallel(Action& action, int index) {
    const int run = run_;
    // Works on a copy, as a branch may change the endings. Each branch runs until it ends or waits
    // before the next begins, and a restart of the list drops the remaining ones.
    for (const ActionEnd& end : std::vector(action.endings)) {
        if (run == run_) ProcessAction(ProcessActionEnd(end, index, false));
    }
    return std::nullopt;
}

ActionList::Next ActionList::ProcessActionEnd(const ActionEnd& end, int index, bool mayDelay) {
    // Ends a skip that goes round in circles: with 4 actions the limit is 12, so the ending of the
    // 13th skipped action stops it.
    if (isSkipping && skipIteractions > 3 * std::ssize(actions)) {
        EndLoopingSkip();
        return std::nullopt;
    }
    if (PauseAt(index)) return std::nullopt;

    switch (end.resultAction) {
        // May point past the last action, which ProcessAction takes as the end of the branch.
        case ResultAction::Continue: return index + 1;
        case ResultAction::RunCutscene: return RunLinkedList(end);
        case ResultAction::Skip: {
            const int target = SkipTargetOf(end, actions);
            if (!mayDelay || target != index) return target;
            StartRoutine(ContinueAfter(selfSkipDelay, target));
            return std::nullopt;
        }
        case ResultAction::Stop: break;
    }
    CheckEndCutscene();
    return std::nullopt;
}

ActionList::Next ActionList::RunLinkedList(const ActionEnd& end) {
    const int run = run_;
    // A skippable list starts its linked lists again when it is replayed, so they need no place of
    // their own in the queue.
    const bool addToSkipQueue = !IsSkippable();
    ActionList* linkedList = end.linkedCutscene;

    if (const auto asset = end.linkedAsset) {
        PWGame::RunActionListAsset(asset, nullptr, 0, isSkipping, addToSkipQueue);
    } else if (linkedList == this) {
        // A list linked to itself without a trigger time loops by returning to index 0, within the
        // same run.
        if (triggerTime <= 0) return 0;
        Kill();
        StartRoutine(StartAfterTriggerTime(addToSkipQueue));
    } else if (linkedList && isSkipping) {
        linkedList->Skip(0);
    } else if (linkedList) {
        linkedList->Interact(0, addToSkipQueue);
    }

    // If the linked list stopped or restarted this one, the end check belongs to another run.
    if (run == run_) CheckEndCutscene();
    return std::nullopt;
}

bool ActionList::PauseAt(int index) {
    if (!pauseWhenActionFinishes) return false;
    // The outputs of a parallel action all come here, and resuming follows them all.
    if (std::ranges::find(resumeIndices, index) == resumeIndices.end()) resumeIndices.push_back(index);
    // The pause is complete only when the last busy branch has come to rest. Until then the
    // indices are just collected.
    if (!IsBusy()) FinishPause();
    return true;
}

void ActionList::EndLoopingSkip() {
    PWDebug::LogWarning(fmt::format("{} Looping ActionList '{}' detected while skipping - ending prematurely to avoid "
                                    "a StackOverflow exception.",
                                    skipIteractions, Name()),
                        this);
    CheckEndCutscene();
}

void ActionList::CheckEndCutscene() {
    if (!IsBusy()) StartRoutine(EndCutscene());
}

host::Routine ActionList::EndCutscene() {
    co_await host::EndOfFrame();
    // Asked again because another branch may have started since the routine was scheduled.
    if (!IsBusy()) Kill();
}

}  // namespace PW
