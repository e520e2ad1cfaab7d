/*
 * Checks actions that steer the flow of a list: pauses, joined branches, running another list,
 * time scale and the platform condition. Most tests use variable 1 as a counter or mark, and read
 * it through Count between steps to see which actions have run by then.
 */
#include "actionlists/action_list.h"
#include "actionlists/actions/engine_actions.h"
#include "actionlists/global_variables.h"
#include "core/kick_starter.h"
#include "core/variables_manager.h"
#include "host/objects/time.h"
#include "support/game_test.h"

namespace {

using PW::GlobalVariables;

class FlowActions : public support::GameTest {
protected:
    FlowActions() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "variableType": "Integer" }, { "id": 2, "variableType": "Integer" } ] })");
    }

    static int Count() { return GlobalVariables::GetIntegerValue(1); }
};

// Adds to the variable instead of setting it, so that running twice would show as 2.
constexpr std::string_view increase =
    R"({ "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1 })";

TEST_F(FlowActions, ANegativeWaitLastsOneFrame) {
    StartGame();
    RunActions(fmt::format(R"({{ "type": "ActionPause", "timeToPause": -1 }}, {})", increase));
    // The pause must not fall through at once, though its time is already below zero.
    EXPECT_EQ(Count(), 0);
    Step();
    EXPECT_EQ(Count(), 1);
}

TEST_F(FlowActions, WaitingForPrecedingBranchesGoesOnOnceWhenTheLastArrives) {
    // Branch "a" is a comment without endings, so it goes straight on to the next action, the
    // join.
    StartGame();
    // Three branches meet at "join", after waits of 0, 0.5 and 1 seconds.
    RunActions(fmt::format(R"(
        {{ "type": "ActionParallel", "numSockets": 3, "endings": [{{ "to": "a" }}, {{ "to": "b" }}, {{ "to": "c" }}] }},
        {{ "type": "ActionPause", "timeToPause": 0.5, "step": "b", "endings": [{{ "to": "join" }}] }},
        {{ "type": "ActionPause", "timeToPause": 1, "step": "c", "endings": [{{ "to": "join" }}] }},
        {{ "type": "ActionComment", "step": "a" }},
        {{ "type": "ActionWaitMultiple", "step": "join" }},
        {})",
                           increase));
    // At 0.75 seconds "a" and "b" have arrived but "c" has not. At 1.25 seconds all three have,
    // and the count must be 1, not 3.
    StepSeconds(0.75f);
    EXPECT_EQ(Count(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Count(), 1);
}

TEST_F(FlowActions, RunWithSetParametersOnlyDoesNotStartTheTarget) {
    // Running the target would write its parameter, 1 or 7, into variable 1, so a count of 0
    // proves that it did not run.
    StartGame(R"({ "name": "Target", "components": [{ "type": "Cutscene", "useParameters": true,
                     "parameters": [{ "ID": 0, "parameterType": "Integer", "intValue": 1 }],
                     "actions": [{ "type": "ActionVarSet", "variableID": 1, "setParameterID": 0 }] }] },
                 { "name": "Sender", "components": [{ "type": "Cutscene", "actions": [
                     { "type": "ActionRunActionList", "actionList": "@Target", "runMode": "SetParametersOnly",
                       "localParameters": [{ "ID": 0, "parameterType": "Integer", "intValue": 7 }] }] }] })");
    Find<PW::Cutscene>("Sender")->Interact();
    Step(2);
    EXPECT_EQ(Count(), 0);
    // The sender's 7 has replaced the 1 that the target was written with.
    EXPECT_EQ(Find<PW::Cutscene>("Target")->GetParameter(0)->intValue, 7);
}

TEST_F(FlowActions, ATimeScaleOfZeroIsRefused) {
    StartGame();
    RunActions(R"({ "type": "ActionTimescale", "timeScale": 0 })");
    EXPECT_EQ(TakeLog("Cannot set timescale to zero!"), 1);
    // The refused value leaves the scale as it was.
    EXPECT_EQ(host::Time::Scale(), 1);
}

// Asks the condition directly, so it needs neither the fixture nor a started game.
TEST(PlatformCheck, HoldsOnlyForTouchAndAndroid) {
    using PW::PlatformType;
    for (const auto [platform, holds] : {std::pair{PlatformType::Desktop, false},
                                         {PlatformType::TouchScreen, true},
                                         {PlatformType::WebGL, false},
                                         {PlatformType::iOS, false},
                                         {PlatformType::Android, true}}) {
        PW::ActionPlatformCheck check;
        check.platformType = platform;
        // The number tells which platform failed, as the loop shares one expectation.
        EXPECT_EQ(check.CheckCondition(), holds) << static_cast<int>(platform);
    }
}

}  // namespace
