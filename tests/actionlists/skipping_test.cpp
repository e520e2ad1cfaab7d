#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "actionlists/local_variables.h"
#include "actionlists/variables.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "host/content/content.h"
#include "support/game_test.h"

namespace {

using PW::GameState;
using PW::GlobalVariables;
using PW::KickStarter;

/// Skipping a cutscene part-way must leave what watching it to the end would have left.
class Skipping : public support::GameTest {
protected:
    Skipping() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "score", "variableType": "Integer" },
            { "id": 2, "label": "ends", "variableType": "Integer" },
            { "id": 3, "label": "name", "variableType": "String" },
            { "id": 4, "label": "offset", "variableType": "Vector3" } ] })");
    }

    static GameState State() { return KickStarter::stateHandler()->gameState(); }
    /// The cutscene "Scene" of the actions below, and the component variable that they increase.
    void StartWithCounter();
    static void Skip() {
        KickStarter::actionListManager()->EndCutscene();
        Step(2);
        EXPECT_EQ(State(), GameState::Normal);
    }
};

// Increases, then a wait that the skip cuts short.
constexpr std::string_view increases = R"(
    { "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 5 },
    { "type": "ActionVarSet", "location": "Component", "variables": "@Counter", "variableID": 0,
      "setVarMethod": "IncreaseByValue", "intValue": 5 },
    { "type": "ActionVarSet", "variableID": 3, "setVarMethodString": "CombinedWithOtherString", "stringValue": "ab" },
    { "type": "ActionVarSet", "variableID": 4, "setVarMethodVector": "IncreaseByValue", "vector3Value": [1, 0, 0] },
    { "type": "ActionVarSet", "location": "Local", "variableID": 0, "setVarMethod": "IncreaseByValue", "intValue": 5 },
    { "type": "ActionPause", "timeToPause": 5 },
    { "type": "ActionVarSet", "variableID": 2, "setVarMethod": "IncreaseByValue", "intValue": 1 })";

void Skipping::StartWithCounter() {
    StartGame(fmt::format(R"({{ "name": "Counter", "components": [{{ "type": "Variables",
                                     "vars": [{{ "id": 0, "variableType": "Integer" }}] }}] }},
                                 {{ "name": "Scene", "components": [{{ "type": "Cutscene", "actions": [{}] }}] }})",
                          increases),
              R"({ "type": "LocalVariables", "localVars": [{ "id": 0, "variableType": "Integer" }] })");
}

TEST_F(Skipping, IncreasesCountOnceFromTheLatestValues) {
    StartWithCounter();
    const auto counter = Find<PW::Variables>("Counter")->GetVariable(0);
    // Changed after the scene's start, outside any list.
    GlobalVariables::SetIntegerValue(1, 3);
    counter->SetIntegerValue(3);
    PW::LocalVariables::SetIntegerValue(0, 3);

    Find<PW::Cutscene>("Scene")->Interact();
    Step(2);
    ASSERT_EQ(State(), GameState::Cutscene);
    ASSERT_EQ(GlobalVariables::GetIntegerValue(1), 8);

    Skip();
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 8);
    EXPECT_EQ(counter->IntegerValue(), 8);
    EXPECT_EQ(PW::LocalVariables::GetIntegerValue(0), 8);
    EXPECT_EQ(GlobalVariables::GetStringValue(3), "ab");
    EXPECT_EQ(GlobalVariables::GetVector3Value(4), host::Vec3(1, 0, 0));
    EXPECT_EQ(GlobalVariables::GetIntegerValue(2), 1);
}

TEST_F(Skipping, AWholeSkipStillDoesEverything) {
    StartWithCounter();
    Find<PW::Cutscene>("Scene")->Skip();
    Step(2);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 5);
    EXPECT_EQ(GlobalVariables::GetStringValue(3), "ab");
    EXPECT_EQ(GlobalVariables::GetVector3Value(4), host::Vec3(1, 0, 0));
    EXPECT_EQ(GlobalVariables::GetIntegerValue(2), 1);
}

TEST_F(Skipping, EachQueuedRunOfAnAssetKeepsItsOwnValues) {
    WriteFile("resources/reward.json", R"({ "type": "ActionListAsset", "canRunMultipleInstances": true,
        "revertToDefaultParametersAfterRunning": true, "useParameters": true,
        "parameters": [{ "ID": 0, "parameterType": "Integer", "intValue": 100 }],
        "actions": [
            { "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "setParameterID": 0 },
            { "type": "ActionPause", "timeToPause": 5 },
            { "type": "ActionVarSet", "variableID": 2, "setVarMethod": "IncreaseByValue", "intValue": 1 } ] })");
    StartGame();
    const auto asset = host::Resources::Load<PW::ActionListAsset>("reward");
    ASSERT_TRUE(asset);
    PW::PWGame::RunActionListAsset(asset, 0, 1);
    PW::PWGame::RunActionListAsset(asset, 0, 10);
    Step(2);
    ASSERT_EQ(GlobalVariables::GetIntegerValue(1), 11);

    Skip();
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 11);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(2), 2);
}

}  // namespace
