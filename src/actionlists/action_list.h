#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actionlists/action.h"
#include "actionlists/frame_counter.h"

namespace PW {

class Conversation;

/// Actions placed in a scene, and their runner. It runs one action at a time across frames, in as many
/// parallel branches as the outputs open, and ends at the end of the frame in which the last one stops.
class ActionList : public host::Component {
public:
    static constexpr std::string_view parameterSeparator = "{PARAM_SEP}";

    static void Describe(host::Type<ActionList>& type);
    static std::shared_ptr<Action> GetDefaultAction();

    Actions actions;
    bool isSkippable = true;
    float triggerTime = 0;  ///< Seconds before the first action, when run from the start.
    bool autosaveAfter = false;
    ActionListType actionListType = ActionListType::PauseGameplay;
    host::Ref<Conversation> conversation;  ///< Resumed when the list ends.
    std::shared_ptr<ActionListAsset> assetFile;
    ActionListSource source = ActionListSource::InScene;
    bool unfreezePauseMenus = true;
    bool useParameters = false;
    ActionParameters parameters;
    int tagID = 0;                ///< For editing tools.
    bool syncParamValues = true;  ///< Shares `assetFile`'s parameters rather than having its own.

    virtual void Interact() { Interact(0, true); }
    void Interact(int index, bool addToSkipQueue);
    void RunFromIndex(int index) { Interact(index, true); }
    /// Runs to the end at once, along the outputs taken before.
    void Skip(int index = 0);
    virtual void Kill();
    /// Ends the list once its current actions have finished, leaving the places to resume from with its manager.
    void Pause();
    void Resume(int startIndex, std::vector<int> indices, const std::string& parameterData,
                bool rerunPreviousAction = false);
    /// Stops every branch without telling the manager.
    void ResetList();
    /// For an action whose `Reset` has brought it to its end state: a skip that follows that reset does
    /// not skip it again.
    void NoteSkippedByReset(const Action& action) { skippedByReset_.push_back(&action); }
    void ResetSkips();

    bool AreActionsRunning() const;
    bool IsSkippable() const { return isSkippable && actionListType == ActionListType::PauseGameplay; }
    bool IsSkipping() const { return isSkipping; }
    const Actions& GetActions() const;
    bool Contains(const Action* action) const;

    /// Puts the object on the hotspot layer, or the deactivated one.
    virtual void TurnOn();
    virtual void TurnOff();

    int NumParameters() const { return useParameters ? static_cast<int>(parameters.size()) : 0; }
    std::shared_ptr<ActionParameter> GetParameter(int ID) const;
    std::shared_ptr<ActionParameter> GetParameter(std::string_view label) const;
    static std::shared_ptr<ActionParameter> GetParameter(int ID, const ActionParameters& list);
    static std::shared_ptr<ActionParameter> GetParameter(std::string_view label, const ActionParameters& list);
    /// The parameters that callers fill: the asset's when they are shared with it. Null when there are none in use.
    const ActionParameters* GetParameters() const;
    /// The parameters' values as saves store them.
    std::string GetParameterData() const;
    void SetParameterData(std::string_view data);

protected:
    /// A subclass that overrides it calls this one.
    void OnWake() override;

    virtual void BeginActionList(int index, bool addToSkipQueue);
    virtual void ReturnLastResultToSource(int /*lastResult*/, int /*actionIndex*/) {}
    virtual void FinishPause();
    virtual void PrintActionComment(const Action& action);
    /// False when there is no manager.
    virtual bool AddResumeToManager(int startIndex);
    /// Whether the list's waits run on real time just now, because pause menus must not freeze it.
    virtual bool WaitsInRealTime() const { return false; }

    void DownloadParameters();
    void StartBranch(int index);
    void StartSkipping(int index, bool keepRecordedOutputs);
    void StopBranches();
    void CheckEndCutscene();
    bool ShouldPrintComment(const Action& action) const;

    bool isAssetCopy = false;
    bool isSkipping = false;
    bool isChangingScene = false;  ///< Holds the branches until a scene change is over.
    bool pauseWhenActionFinishes = false;
    std::vector<int> resumeIndices;
    int LayerHotspot = -1;
    int LayerOff = -1;

private:
    /// The index at which a branch goes on at once; nothing when it has ended or is waiting.
    using Next = std::optional<int>;

    void Restart(int index, bool addToSkipQueue);
    void ResumeBranch(int index, bool rerunAction);
    void ProcessAction(Next index);
    void PutOff(int index);
    Next RunAction(int index);
    void PrepareAction(Action& action);
    void SkipAction(Action& action);
    static void CountRun(Action& action);
    Next FollowOutputs(Action& action, int index);
    Next EndAction(Action& action, int index);
    Next EndActionParallel(Action& action, int index);
    Next ProcessActionEnd(const ActionEnd& end, int index, bool mayDelay);
    Next RunLinkedList(const ActionEnd& end);
    bool PauseAt(int index);
    void EndLoopingSkip();
    bool IsBusy() const { return heldBranches_ > 0 || AreActionsRunning(); }
    bool IsRunning() const;

    host::Routine StartAfterTriggerTime(bool addToSkipQueue);
    host::Routine AwaitAction(std::shared_ptr<Action> action, int index, float wait);
    host::Routine AwaitStep(float wait);
    host::Routine ContinueAfter(float seconds, int index);
    host::Routine EndCutscene();

    int skipIteractions = 0;
    std::vector<const Action*> skippedByReset_;  ///< Since the last reset; compared, never followed.
    FrameCounter steps_;
    int run_ = 0;           ///< Changes whenever the branches are stopped, so that one still on the stack can tell.
    int heldBranches_ = 0;  ///< Those waiting between two actions.
};

/// A list that the scene runs.
class Cutscene : public ActionList {
public:
    static void Describe(host::Type<Cutscene>& type) {
        type.Base<ActionList>().About(
            "A list in a scene that lists and the scene's settings run: a start, a load or a story list.");
    }
};
/// The list of a conversation's option.
class DialogueOption : public ActionList {
public:
    static void Describe(host::Type<DialogueOption>& type) {
        type.Base<ActionList>().About("The list that saying an option of a Conversation runs.");
    }
};
/// The list of a hotspot's button.
class Interaction : public ActionList {
public:
    static void Describe(host::Type<Interaction>& type) {
        type.Base<ActionList>().About("The list that a hotspot's button runs.");
    }
};

/// Turns the short forms that content writes in `endings` into outputs. Throws `host::ContentError`.
void LinkActions(const Actions& actions);
/// The index of the action that a `Skip` ending leads to.
int SkipTargetOf(const ActionEnd& end, const Actions& actions);

}  // namespace PW
