#pragma once

#include "actionlists/action_list.h"

namespace PW {

/// One run of a list asset, on an object of its own that it destroys when it ends.
class RuntimeActionList : public ActionList {
public:
    static void Describe(host::Type<RuntimeActionList>& type);
    /// A copy that has taken the asset's actions and parameter values, and has not begun.
    static host::Ref<RuntimeActionList> Create(const std::shared_ptr<ActionListAsset>& asset,
                                               Conversation* endConversation, bool forSkipping);

    std::shared_ptr<ActionListAsset> assetSource;

    /// Skips an earlier run of the asset again, with that run's own actions and the values that it started with.
    void Replay(Actions runActions, const ActionParameters& startValues, int startIndex);
    void Kill() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void BeginActionList(int index, bool addToSkipQueue) override;
    void ReturnLastResultToSource(int lastResult, int actionIndex) override;
    void FinishPause() override;
    void PrintActionComment(const Action& action) override;
    bool AddResumeToManager(int startIndex) override;
    bool WaitsInRealTime() const override;

private:
    void DownloadActions(bool forSkipping);
    bool SurvivesSceneChanges() const;
    void OnBeforeChangeScene(const std::string& nextSceneName);
    void OnAfterChangeScene(LoadingGame loadingGame);
};

}  // namespace PW
