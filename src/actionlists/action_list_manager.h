#pragma once

#include "actionlists/active_list.h"

namespace PW {

/// Keeps the records of the scene's lists, and answers for all lists whether gameplay is blocked and
/// what a skip does.
class ActionListManager : public host::Component {
public:
    static void Describe(host::Type<ActionListManager>& type);

    bool ignoreNextConversationSkip = false;

    const ActiveListRecords& ActiveLists() const { return activeLists; }
    void AddToList(ActionList* list, bool addToSkipQueue, int startIndex);
    /// The first skippable list always joins the queue; a later one joins when `wanted`.
    bool CanAddToSkipQueue(const ActionList* list, bool wanted);
    bool IsListRunning(const ActionList* list) const;
    bool IsListRegistered(const ActionList* list) const;
    void EndList(ActionList* list);
    void EndList(ActiveList& record);
    void PurgeLists();

    /// The list that holds `actionToIgnore` does not count. `showSaveDebug` names the blocking list in a warning.
    bool IsGameplayBlocked(const Action* actionToIgnore = nullptr, bool showSaveDebug = false) const;
    bool IsGameplayBlockedAndUnfrozen() const;

    bool IsInSkippableCutscene() const;
    bool HasSkipQueue() const;
    bool CanResetSkipVars(const ActionList* list) const;
    /// Empties the skip queue and backs up the variables, unless gameplay is blocked.
    void ResetSkipVars(bool ignoreBlocking = false);
    void ResetSkippableData() { ResetSkipVars(true); }
    /// Backs up the global, local and component variables: the state that a skip replays from.
    static void BackupVariables();
    /// The same, unless a queued list still needs the last backup.
    void BackupUnlessQueued();
    /// Skips the running cutscene.
    void EndCutscene();

    void AssignResumeIndices(const ActionList* list, std::vector<int> indices);
    void Resume(const ActionList* list, bool rerunPausedActions = false);

    /// Stops every list of both managers. What they leave behind is dropped, without the autosave of a list
    /// that ends.
    void KillAllLists();
    void KillAllFromScene(int sceneIndex);
    void KillAllFromScene(std::string_view sceneName);
    static void KillAll();

    /// Runs the scene's variable-change list when gameplay next resumes.
    void VariableChanged() { playCutsceneOnVarChange = true; }

    /// For the main scene, or one sub-scene. Loading replaces that scene's records.
    std::string GetSaveData(const SubScene* subScene = nullptr);
    void LoadData(std::string_view text, const SubScene* subScene = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ActionListAssetManager;

    /// The first record of either manager that passes the test, the scene's first.
    template <class Test>
    ActiveList* FindRecordWhere(Test test) const;
    ActiveList* RecordOf(const ActionList* list) const;
    ActiveListRecords AllRecords() const;
    /// Gives each record of a save string to the manager that it belongs to.
    void RestoreRecords(std::string_view text, const SubScene* subScene);
    void EmptySkipQueue();
    void RestorePlayerOfQueue() const;

    void OnLateFrame() override;
    void OnEndActionList(ActionList* list, ActionListAsset* asset, bool isSkipping);
    void OnEnterGameState(GameState state);

    bool playCutsceneOnVarChange = false;
    bool saveAfterCutscene = false;
    int playerIDOnStartQueue = -1;
    bool noPlayerOnStartQueue = true;
    ActiveListRecords activeLists;
};

}  // namespace PW
