#pragma once

#include "actionlists/set_parameters_base.h"

namespace PW {

class SubScene;

enum class SceneLoadCondition { All, DueToLoadingSave, DueToSwitchingPlayer };

/// Runs a list when its scene starts, or when a game is loaded into it.
class ActionListStarter : public SetParametersBase {
public:
    static void Describe(host::Type<ActionListStarter>& type);

    ActionListSource actionListSource = ActionListSource::InScene;
    host::Ref<ActionList> actionList;
    std::shared_ptr<ActionListAsset> actionListAsset;
    bool runOnStart = false;
    bool runOnLoad = false;
    SceneLoadCondition sceneLoadCondition = SceneLoadCondition::All;  ///< Counts only with player switching.
    bool setParameters = false;
    bool runMultipleTimes = false;  ///< Runs an asset once for each set of values.
    bool runInstantly = false;      ///< Skips the list, if it is skippable.

    void RunActionLists();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStartScene();
    void OnAfterChangeScene(LoadingGame loadingGame);
    void OnAddSubScene(SubScene* subScene);
    void RunAsset(int runIndex);
};

}  // namespace PW
