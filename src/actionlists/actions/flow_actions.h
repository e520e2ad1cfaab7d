/*
 * Declares actions that work on whole action lists or on the branches of their own list. Those
 * with another list as target share a template base, which holds the choice between scene and file
 * and resolves the scene list in AssignValues. The file belongs to each subclass, so a subclass
 * that needs it resolved extends AssignValues and calls the base. Resolved targets are kept apart
 * from the settings and are valid only after that call. Splitting and joining branches needs no
 * target, only the outputs that each action reports.
 */
#pragma once

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "actionlists/runtime_action_list.h"

namespace PW {

// Decides which fields count: the scene list of ListAction, or the asset field of the subclass.
enum class ListSource { InScene, AssetFile };
enum class RunMode { RunOnly, SetParametersAndRun, SetParametersOnly };
enum class PauseResume { Pause, Resume };
enum class PWLogType { No, AsInfo, AsWarning, AsError };

/// An action on another list. Each subclass has a field of its own for an asset.
template <std::derived_from<Action> Kind>
class ListAction : public Kind {
public:
    static void Describe(host::Type<ListAction>& type) {
        // Kind makes type a dependent name, so the language demands the word template before Base.
        PW_FIELDS(type.template Base<Kind>(), listSource, actionList, constantID, parameterID);
        type.About("An action on another action list, in the scene or in a list file.")
            .About("listSource", "whether the list is one in the scene, actionList, or a list file")
            .About("actionList", "with InScene: the list")
            .About("constantID", "with InScene: the constant ID of an object that sets actionList instead, or 0")
            .About("parameterID", "the parameter that sets the list instead, or -1");
    }

    ListSource listSource = ListSource::InScene;
    host::Ref<ActionList> actionList;
    int constantID = 0;
    int parameterID = -1;

    void AssignValues(const ActionParameters* parameters) override {
        // Null for a list file, which lets subclasses test this pointer to find out whether there
        // is a scene list to act on.
        runtimeActionList = IsInScene() ? Action::AssignFile(parameters, parameterID, constantID, actionList) : nullptr;
    }

protected:
    ListAction(std::string actionTitle, std::string actionDescription)
        : Kind(ActionCategory::ActionList, std::move(actionTitle), std::move(actionDescription)) {}

    bool IsInScene() const { return listSource == ListSource::InScene; }

    // The list to act on, after parameters and constant ID have had their say; actionList remains
    // the setting.
    host::Ref<ActionList> runtimeActionList;
};

class ActionRunActionList : public ListAction<Action> {
public:
    ActionRunActionList() : ListAction("Run", "Runs another ActionList, or sets its parameters.") {}
    static void Describe(host::Type<ActionRunActionList>& type);

    std::shared_ptr<ActionListAsset> invActionList;
    int assetParameterID = -1;
    bool runFromStart = true;
    int jumpToAction = 0;
    int jumpToActionParameterID = -1;
    // Followed in preference to jumpToAction as long as it is found in the target.
    host::Ref<Action> jumpToActionActual;
    RunMode runMode = RunMode::RunOnly;
    ActionParameters localParameters;  ///< The values to send, matched by identifier.
    std::vector<int> parameterIDs;     ///< For each, a parameter of the running list to forward instead; -1 for none.
    bool runInParallel = true;         ///< False is the older way to say that the list stops here.
    bool setParameters = false;        ///< The older way to say `SetParametersAndRun`.

    void AssignParentList(ActionList* list) override;
    void AssignValues(const ActionParameters* parameters) override;
    void Upgrade() override;
    float Run() override;
    void Skip() override;

private:
    /// Warns when there is none.
    bool HasTarget() const;
    void SendParameters() const;
    int GetSkipIndex() const;
    bool IsTargetRunning() const;

    bool isSkippable = false;  ///< Whether its own list is, which then starts the target again when it is skipped.
    // Set by AssignValues, and null when the target is in the scene.
    std::shared_ptr<ActionListAsset> runtimeAsset_;
    // The run of the file that this action started last. It is needed to tell that run from others
    // of the same file, and is cleared at each new start.
    host::Ref<RuntimeActionList> copy_;
};

// Has no waiting and no Skip of its own, and aims at runtimeActionList in the scene or at
// invActionList for a file.
class ActionStopActionList : public ListAction<Action> {
public:
    ActionStopActionList() : ListAction("Kill", "Ends another ActionList at once.") {}
    static void Describe(host::Type<ActionStopActionList>& type);

    std::shared_ptr<ActionListAsset> invActionList;
    bool killAllInstances = false;

    float Run() override;
};

class ActionPauseActionList : public ListAction<Action> {
public:
    ActionPauseActionList()
        : ListAction("Pause or resume", "Pauses another ActionList after its current Action, or resumes it.") {}
    static void Describe(host::Type<ActionPauseActionList>& type);

    PauseResume pauseResume = PauseResume::Pause;
    std::shared_ptr<ActionListAsset> actionListAsset;
    bool rerunPausedActions = false;

    float Run() override;
    // Holds the actual work; Run calls it too and adds the waiting.
    void Skip() override;

private:
    void PauseTarget();
    void ResumeTarget() const;

    std::vector<host::Ref<ActionList>> runtimeActionLists;  ///< Those asked to pause.
};

// Answers one of two questions: whether the target runs, or whether its own list is being skipped.
// Run and Skip do nothing but record which of them was called, and CheckCondition reads that
// record.
class ActionCheckActionList : public ListAction<ActionCheck> {
public:
    ActionCheckActionList()
        : ListAction("Check running", "Queries whether an ActionList is running, or its own is being skipped.") {}
    static void Describe(host::Type<ActionCheckActionList>& type);

    std::shared_ptr<ActionListAsset> actionListAsset;
    bool checkSelfSkipping = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override { isSkipping = true; }
    bool CheckCondition() override;
    // Drops the result instead of keeping it in the cases where playing and skipping can give
    // different answers.
    void SetLastResult(int result) override;

private:
    bool IsTargetSkippable() const;

    std::shared_ptr<ActionListAsset> runtimeActionListAsset;
    // True from a Skip until the next Run.
    bool isSkipping = false;
};

// The outputs come from ActionCheckMultiple; following all of them instead of a chosen one rests
// on RunAllOutputs alone. ActionWaitMultiple can bring the branches together again.
class ActionParallel : public ActionCheckMultiple {
public:
    ActionParallel()
        : ActionCheckMultiple(ActionCategory::ActionList, "Run in parallel", "Follows all of its outputs at once.") {}
    static std::shared_ptr<ActionParallel> CreateNew(const std::vector<ActionEnd>& ends);

    bool RunAllOutputs() const override { return true; }
};

/// Joins parallel branches: only the last to arrive goes on, once in each run of the list.
class ActionWaitMultiple : public Action {
public:
    ActionWaitMultiple()
        : Action(ActionCategory::ActionList, "Wait for preceding", "Waits for every Action that leads to it.") {}

    // Must come before the branches arrive, as it counts how many to expect.
    void Reset(ActionList* list) override;
    float Run() override;
    int GetNextOutputIndex() override;

private:
    // Branches still to arrive. It is set by Reset, lowered by Run, and raised far above zero once
    // the list has gone on.
    int triggersToWait = 0;
};

class ActionComment : public Action {
public:
    ActionComment() : Action(ActionCategory::ActionList, "Comment", "Writes a text to the log.") {}
    static void Describe(host::Type<ActionComment>& type);
    static std::shared_ptr<ActionComment> CreateNew(std::string text);

    std::string commentText;
    // With No, the text is still converted but not written.
    PWLogType pwLogType = PWLogType::AsInfo;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    std::string convertedText;
};

}  // namespace PW
