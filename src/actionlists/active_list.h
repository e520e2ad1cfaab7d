#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actionlists/action.h"

namespace PW {

class Conversation;
class RuntimeActionList;
class SubScene;

/// A manager's record of one list that is running, paused, or waiting in the skip queue.
class ActiveList : public std::enable_shared_from_this<ActiveList> {
public:
    ActiveList() = default;
    ActiveList(ActionList& list, bool addToSkipQueue, int index);

    host::Ref<ActionList> actionList;
    std::shared_ptr<ActionListAsset> actionListAsset;  ///< Null for a scene list.
    int startIndex = 0;
    bool inSkipQueue = false;

    bool IsFor(const ActionList* list) const { return list && actionList.Get() == list; }
    bool IsFor(const ActionListAsset* asset) const { return asset && actionListAsset.get() == asset; }
    bool IsRunning() const { return isRunning && actionList; }
    bool IsPaused() const { return !resumeIndices.empty(); }
    bool IsNecessary() const { return IsRunning() || inSkipQueue || IsPaused(); }
    void ClearNecessity() { resumeIndices.clear(); }
    bool CanResetSkipVars() const { return !IsRunning() && !inSkipQueue; }
    bool CanUnfreezePauseMenus() const;
    /// Whether the list lies in that sub-scene or, with null, in the main scene.
    bool BelongsTo(const SubScene* subScene) const;
    host::Ref<Conversation> GetConversationOnEnd() const { return conversationOnEnd; }

    /// Stops the list; a run-time copy is destroyed.
    void Reset(bool removeFromSkipQueue);
    void Skip();
    void RunConversation();

    void SetResumeIndices(std::vector<int> indices) { resumeIndices = std::move(indices); }
    void UpdateParameterData();
    void Resume(RuntimeActionList* runtimeCopy = nullptr, bool rerunPausedActions = false);

    /// Empty for a running list, and for a scene list of another scene than the one being saved.
    std::string GetSaveData(const SubScene* subScene) const;
    /// False when the text is empty or names nothing that can be found.
    bool LoadData(std::string_view text, const SubScene* subScene);

private:
    bool isRunning = false;
    std::vector<int> resumeIndices;
    host::Ref<Conversation> conversationOnEnd;
    std::string parameterData;
    bool gamePausedWhenStarted = false;

    // What a skip needs of an asset's run, which may have ended by then.
    Actions runActions_;
    ActionParameters startValues_;
};

using ActiveListRecords = std::vector<std::shared_ptr<ActiveList>>;

/// The running-list save string.
std::string WriteActiveLists(const ActiveListRecords& records, const SubScene* subScene);

}  // namespace PW
