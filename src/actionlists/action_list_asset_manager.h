#pragma once

#include "actionlists/active_list.h"

namespace PW {

/// Keeps the records of the runs of list assets, across scenes.
class ActionListAssetManager : public host::Component {
public:
    static void Describe(host::Type<ActionListAssetManager>& type);
    using Asset = std::shared_ptr<ActionListAsset>;

    const ActiveListRecords& ActiveLists() const { return activeLists; }
    void AddToList(RuntimeActionList* copy, const Asset& asset, bool addToSkipQueue, int startIndex,
                   bool isSkipping = false);
    bool IsListRunning(const Asset& asset) const { return GetNumInstances(asset) > 0; }
    int GetNumInstances(const Asset& asset) const;

    void DestroyAssetList(const Asset& asset);
    /// Spares the run that holds `action`. Of several instances only the first ends, unless `forceEnd`.
    void EndAssetList(const Asset& asset, const Action* action = nullptr, bool forceEnd = false);
    void EndAssetList(RuntimeActionList* copy);
    void PurgeLists();

    void AssignResumeIndices(const RuntimeActionList* copy, std::vector<int> indices);
    /// Gives the copies that were asked to pause.
    std::vector<host::Ref<RuntimeActionList>> Pause(const Asset& asset);
    void Resume(const Asset& asset, bool rerunPausedActions = false);

    std::string GetSaveData();
    /// Replaces the records of every run that is not going on.
    void LoadData(std::string_view text);

private:
    friend class ActionListManager;

    ActiveListRecords RecordsFor(const Asset& asset) const;
    std::shared_ptr<ActiveList> RecordOf(const RuntimeActionList* copy) const;

    ActiveListRecords activeLists;
};

}  // namespace PW
