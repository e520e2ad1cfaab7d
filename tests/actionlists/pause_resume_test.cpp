#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/global_variables.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/variables_manager.h"
#include "host/content/content.h"
#include "support/game_test.h"

namespace {

using PW::GlobalVariables;
using PW::KickStarter;

class PauseResume : public support::GameTest {
protected:
    PauseResume() {
        Configure(*Managers().variablesManager, R"({ "vars": [{ "id": 1, "variableType": "Integer" }] })");
        WriteFile("resources/chores.json", R"({ "type": "ActionListAsset", "actionListType": "RunInBackground",
            "actions": [
                { "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1 },
                { "type": "ActionPause", "timeToPause": 1 },
                { "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 10 } ] })");
        StartGame();
        asset = host::Resources::Load<PW::ActionListAsset>("chores");
    }

    static PW::ActionListAssetManager& Manager() { return *KickStarter::actionListAssetManager(); }
    static int Count() { return GlobalVariables::GetIntegerValue(1); }

    std::shared_ptr<PW::ActionListAsset> asset;
};

TEST_F(PauseResume, APausedAssetGoesOnWhereItStopped) {
    PW::PWGame::RunActionListAsset(asset);
    Step();
    Manager().Pause(asset);
    StepSeconds(2);
    EXPECT_EQ(Count(), 1);
    EXPECT_FALSE(Manager().IsListRunning(asset));

    Manager().Resume(asset);
    Step();
    EXPECT_EQ(Count(), 11);
    StepSeconds(0.5f);
    EXPECT_FALSE(Manager().IsListRunning(asset));
}

TEST_F(PauseResume, ResumingWithoutAPauseRunsFromTheStart) {
    Manager().Resume(asset);
    EXPECT_EQ(TakeLog("No resume data found for"), 1);
    EXPECT_EQ(Count(), 1);
    StepSeconds(1.5f);
    EXPECT_EQ(Count(), 11);
}

TEST_F(PauseResume, ALoadedPauseReplacesTheAbandonedOne) {
    PW::PWGame::RunActionListAsset(asset);
    Step();
    Manager().Pause(asset);
    StepSeconds(2);
    const auto stored = Manager().GetSaveData();
    ASSERT_FALSE(stored.empty());

    Manager().LoadData(stored);
    Manager().LoadData(stored);
    Manager().Resume(asset);
    StepSeconds(2);
    // Once, from the one record.
    EXPECT_EQ(Count(), 11);
}

}  // namespace
