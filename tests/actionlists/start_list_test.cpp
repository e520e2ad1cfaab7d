#include "actionlists/action_list_manager.h"
#include "actionlists/global_variables.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "support/game_test.h"

namespace {

using PW::GameState;
using PW::GlobalVariables;
using PW::KickStarter;

/// A start list that branches on a Boolean, then runs two branches at once, one of which waits,
/// and joins them before a last increment.
constexpr std::string_view intro = R"({ "name": "Intro", "components": [{ "type": "Cutscene", "actions": [
    { "type": "ActionVarCheck", "variableID": 1, "boolValue": "True",
      "resultActionTrue": "Skip", "skipActionTrue": 2, "resultActionFail": "Continue" },
    { "type": "ActionVarSet", "variableID": 2, "setVarMethod": "IncreaseByValue", "intValue": 5 },
    { "type": "ActionParallel", "numSockets": 2, "endings": [{ "to": "slow" }, { "to": "quick" }] },
    { "step": "slow", "type": "ActionPause", "timeToPause": 1 },
    { "type": "ActionVarSet", "variableID": 3, "stringValue": "left", "endings": [{ "to": "join" }] },
    { "step": "quick", "type": "ActionVarSet", "variableID": 4, "boolValue": "True" },
    { "step": "join", "type": "ActionWaitMultiple" },
    { "type": "ActionVarSet", "variableID": 2, "setVarMethod": "IncreaseByValue", "intValue": 1,
      "endings": ["Stop"] } ] }] })";

class StartList : public support::GameTest {
protected:
    StartList() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "door open", "variableType": "Boolean" },
            { "id": 2, "label": "count", "variableType": "Integer" },
            { "id": 3, "label": "side", "variableType": "String" },
            { "id": 4, "label": "quick done", "variableType": "Boolean" } ] })");
        LoadGame(intro, R"({ "type": "SceneSettings", "cutsceneOnStart": "@Intro" })");
    }

    static GameState State() { return KickStarter::stateHandler()->gameState(); }

    static void ExpectEndState() {
        EXPECT_EQ(GlobalVariables::GetIntegerValue(2), 6);
        EXPECT_EQ(GlobalVariables::GetStringValue(3), "left");
        EXPECT_TRUE(GlobalVariables::GetBooleanValue(4));
        EXPECT_EQ(State(), GameState::Normal);
    }
};

TEST_F(StartList, RunsAcrossFramesAndBlocksGameplayMeanwhile) {
    Step(3);
    EXPECT_EQ(State(), GameState::Cutscene);
    // The quick branch has finished while the slow one still waits.
    EXPECT_TRUE(GlobalVariables::GetBooleanValue(4));
    EXPECT_EQ(GlobalVariables::GetStringValue(3), "");
    EXPECT_EQ(GlobalVariables::GetIntegerValue(2), 5);

    ASSERT_TRUE(StepUntil([] { return State() == GameState::Normal; }, 3));
    ExpectEndState();
}

TEST_F(StartList, EndsInTheSameStateWhenSkipped) {
    Step(3);
    ASSERT_EQ(State(), GameState::Cutscene);
    KickStarter::actionListManager()->EndCutscene();
    Step();
    ExpectEndState();
}

}  // namespace
