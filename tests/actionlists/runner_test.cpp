#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/global_variables.h"
#include "actionlists/runtime_action_list.h"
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

class Runner : public support::GameTest {
protected:
    Runner() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "count", "variableType": "Integer" },
            { "id": 2, "label": "sequence", "variableType": "Integer" },
            { "id": 3, "label": "branch", "variableType": "Integer" } ] })");
    }

    static int Count() { return GlobalVariables::GetIntegerValue(1); }
    static GameState State() { return KickStarter::stateHandler()->gameState(); }
    static void Skip() { KickStarter::actionListManager()->EndCutscene(); }

    /// A scene with the cutscene "Scene" of these actions, which does not run by itself.
    void StartWithCutscene(std::string_view actions, std::string_view fields = {}) {
        StartGame(fmt::format(R"({{ "name": "Scene", "components": [{{ "type": "Cutscene" {} "actions": [{}] }}] }})",
                              fields.empty() ? "," : fmt::format(", {},", fields), actions));
    }
};

constexpr std::string_view increase =
    R"({ "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1)";

TEST_F(Runner, AnInstantCycleGoesOnInTheNextFrame) {
    StartWithCutscene(fmt::format(R"({0}, "step": "a" }}, {0}, "endings": [{{ "to": "a" }}] }})", increase));
    Find<PW::Cutscene>("Scene")->Interact();
    const int afterOneFrame = Count();
    EXPECT_GT(afterOneFrame, 100);
    Step();
    EXPECT_GT(Count(), afterOneFrame);
    EXPECT_EQ(State(), GameState::Cutscene);

    // Skipping it gives up with a warning, rather than going round for ever.
    Skip();
    EXPECT_EQ(TakeLog("Looping ActionList 'Scene' detected while skipping"), 1);
    Step(2);
    EXPECT_EQ(State(), GameState::Normal);
}

TEST_F(Runner, AListThatRunsItselfGoesOnInTheNextFrame) {
    StartWithCutscene(fmt::format(
        R"({}, "endings": [{{ "resultAction": "RunCutscene", "linkedCutscene": "@Scene" }}] }})", increase));
    Find<PW::Cutscene>("Scene")->Interact();
    const int afterOneFrame = Count();
    EXPECT_GT(afterOneFrame, 1);
    Step();
    EXPECT_GT(Count(), afterOneFrame);
}

TEST_F(Runner, AnAssetThatRunsItselfIsBounded) {
    WriteFile("resources/again.json", fmt::format(R"({{ "type": "ActionListAsset", "canRunMultipleInstances": true,
        "actions": [{}, "endings": [{{ "resultAction": "RunCutscene", "linkedAsset": "resources/again.json" }}] }}] }})",
                                                  increase));
    StartGame();
    const auto asset = host::Resources::Load<PW::ActionListAsset>("again");
    ASSERT_TRUE(asset);

    PW::PWGame::SkipActionListAsset(asset);
    EXPECT_GE(TakeLog("Looping ActionList"), 1);
    Step(2);
    EXPECT_EQ(State(), GameState::Normal);
    EXPECT_EQ(KickStarter::actionListAssetManager()->GetNumInstances(asset), 0);
}

TEST_F(Runner, ASkipFollowsTheOutputsThatTheWatchedPartTook) {
    // The sequence must not move on a second time when the skip replays its output.
    StartWithCutscene(R"(
        { "type": "ActionVarSequence", "variableID": 2, "numSockets": 2,
          "endings": [{ "to": "first" }, { "to": "second" }] },
        { "step": "first", "type": "ActionVarSet", "variableID": 3, "intValue": 1, "endings": [{ "to": "wait" }] },
        { "step": "second", "type": "ActionVarSet", "variableID": 3, "intValue": 2 },
        { "step": "wait", "type": "ActionPause", "timeToPause": 5 },
        { "type": "ActionVarSet", "variableID": 1, "intValue": 7 })");
    Find<PW::Cutscene>("Scene")->Interact();
    Step(2);
    ASSERT_EQ(GlobalVariables::GetIntegerValue(3), 1);
    ASSERT_EQ(GlobalVariables::GetIntegerValue(2), 2);

    Skip();
    Step(2);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(3), 1);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(2), 2);
    EXPECT_EQ(Count(), 7);
    EXPECT_EQ(State(), GameState::Normal);
}

TEST_F(Runner, ATriggerTimeDelaysOnlyAStartFromTheBeginning) {
    StartWithCutscene(fmt::format("{0} }}, {0} }}", increase), R"("triggerTime": 2)");
    const auto scene = Find<PW::Cutscene>("Scene");
    scene->Interact();
    StepSeconds(1.5f);
    EXPECT_EQ(Count(), 0);
    StepSeconds(1);
    EXPECT_EQ(Count(), 2);

    scene->Interact(1, true);
    EXPECT_EQ(Count(), 3);
}

TEST_F(Runner, DisabledActionsArePassedOver) {
    StartWithCutscene(fmt::format(R"({0}, "isEnabled": false }}, {0} }}, {0}, "isEnabled": false }})", increase));
    Find<PW::Cutscene>("Scene")->Interact();
    EXPECT_EQ(Count(), 1);
    Step(2);
    EXPECT_EQ(State(), GameState::Normal);
}

TEST_F(Runner, ASkipToItselfWaitsAMoment) {
    StartWithCutscene(fmt::format(R"({}, "step": "a", "endings": [{{ "to": "a" }}] }})", increase));
    Find<PW::Cutscene>("Scene")->Interact();
    EXPECT_EQ(Count(), 1);
    StepSeconds(0.2f);
    EXPECT_GE(Count(), 3);
    EXPECT_LE(Count(), 6);
}

TEST_F(Runner, RunsOfOneAssetAreNamedApart) {
    WriteFile("resources/wait.json", R"({ "type": "ActionListAsset", "canRunMultipleInstances": true,
        "actions": [{ "type": "ActionPause", "timeToPause": 1 }] })");
    StartGame();
    const auto asset = host::Resources::Load<PW::ActionListAsset>("wait");
    const auto first = PW::PWGame::RunActionListAsset(asset);
    const auto second = PW::PWGame::RunActionListAsset(asset);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetObject().Name(), "wait");
    EXPECT_EQ(second->GetObject().Name(), "wait 1");
    EXPECT_EQ(KickStarter::actionListAssetManager()->GetNumInstances(asset), 2);

    StepSeconds(1.5f);
    EXPECT_FALSE(first);
    EXPECT_EQ(KickStarter::actionListAssetManager()->GetNumInstances(asset), 0);
}

}  // namespace
