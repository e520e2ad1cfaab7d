/*
 * Checks the model behind actions: how outputs are upgraded, set and followed, how parameters
 * stand in for fields, and how actions are labelled and created by name. The tests mostly call the
 * methods directly on actions built on the spot, without running a list.
 */
#include "actionlists/action.h"
#include "actionlists/action_parameter.h"
#include "actionlists/actions/action_templates.h"
#include "actionlists/actions/action_var_check.h"
#include "actionlists/actions_manager.h"
#include "core/kick_starter.h"
#include "support/game_test.h"

namespace {

using PW::Action;
using PW::ActionEnd;
using PW::ResultAction;

class ActionModel : public support::GameTest {
protected:
    // The label test reaches the actions manager through KickStarter, so the game is started
    // first.
    ActionModel() { StartGame(); }
};

TEST_F(ActionModel, LegacyOutputsMoveOnce) {
    PW::ActionTemplate action;
    action.endAction = ResultAction::Skip;
    action.skipAction = 4;
    action.Upgrade();
    // The second call must find nothing left to move, or the action would end up with two endings.
    action.Upgrade();
    ASSERT_EQ(action.endings.size(), 1u);
    EXPECT_EQ(action.endings[0].resultAction, ResultAction::Skip);
    EXPECT_EQ(action.endings[0].skipAction, 4);
    // The old field no longer holds the 4 that now stands in the ending.
    EXPECT_EQ(action.skipAction, -99);

    PW::ActionVarCheck check;
    check.Upgrade();
    // A check has two outputs, here by default: the first continues and the second stops.
    ASSERT_EQ(check.endings.size(), 2u);
    EXPECT_EQ(check.endings[0].resultAction, ResultAction::Continue);
    EXPECT_EQ(check.endings[1].resultAction, ResultAction::Stop);
}

TEST_F(ActionModel, TooManyOutputsAreKeptWithAWarning) {
    PW::ActionVarCheck check;
    // One output more than the check supports: the third is reported, not cut off.
    check.SetOutputs({ActionEnd(false), ActionEnd(true), ActionEnd(2)});
    EXPECT_EQ(check.endings.size(), 3u);
    EXPECT_EQ(TakeLog("Ending mismatch - setting 3 outputs for Action, but only 2 are supported"), 1);
}

TEST_F(ActionModel, AnActionWithoutOutputsEndsItsBranch) {
    PW::ActionTemplate action;
    EXPECT_EQ(action.GetNextOutputIndex(), -1);
}

TEST_F(ActionModel, ParametersReplaceFieldsOnlyWhenTheirTypeFits) {
    auto flag = std::make_shared<PW::ActionParameter>(3);
    flag->parameterType = PW::ParameterType::Boolean;
    // The list shares the object with `flag`, so the changes made below reach it.
    const PW::ActionParameters parameters = {flag};
    // A value of 1 turns the False field to True, while 2 gives False: not every non-zero number
    // counts as true.
    for (const auto& [value, expected] : {std::pair{1, PW::BoolValue::True}, {2, PW::BoolValue::False}}) {
        flag->intValue = value;
        EXPECT_EQ(Action::AssignBoolean(&parameters, 3, PW::BoolValue::False), expected) << value;
    }
    // Another identifier, no list, or another type: the field stands.
    EXPECT_EQ(Action::AssignBoolean(&parameters, 4, PW::BoolValue::True), PW::BoolValue::True);
    EXPECT_EQ(Action::AssignBoolean(nullptr, 3, PW::BoolValue::True), PW::BoolValue::True);
    flag->parameterType = PW::ParameterType::Integer;
    EXPECT_EQ(Action::AssignBoolean(&parameters, 3, PW::BoolValue::False), PW::BoolValue::False);
}

TEST_F(ActionModel, AnUnregisteredActionIsLabelledByItsOwnCategory) {
    PW::ActionTemplate action;
    EXPECT_EQ(PW::KickStarter::actionsManager()->GetActionTypeLabel(&action), "Custom: Template");
    EXPECT_EQ(PW::KickStarter::actionsManager()->GetActionTypeLabel(nullptr), "");
}

TEST_F(ActionModel, CreatedByClassName) {
    const auto action = Action::CreateNew("ActionVarCheck");
    // Stops the test here on null, before the next line dereferences it.
    ASSERT_TRUE(action);
    EXPECT_EQ(action->NumSockets(), 2);
}

}  // namespace
