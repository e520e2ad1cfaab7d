#include <set>

#include "actionlists/actions/action_var_set.h"
#include "actionlists/actions/variable_actions.h"
#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "support/game_test.h"

namespace {

using PW::GlobalVariables;
using PW::VariableAddress;

class VariableActions : public support::GameTest {
protected:
    VariableActions() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "variableType": "Integer" }, { "id": 2, "variableType": "String" } ] })");
        StartGame();
    }

    /// The outcomes of so many runs in a row.
    template <class Switch>
    static std::vector<int> Outcomes(Switch& action, int runs) {
        std::vector<int> outcomes;
        action.AssignValues(nullptr);
        for (int run = 0; run < runs; ++run) outcomes.push_back(action.GetNextOutputIndex());
        return outcomes;
    }
};

TEST_F(VariableActions, ASequenceOfItsOwnLoopsOrHoldsItsLastOutput) {
    EXPECT_EQ(Outcomes(*PW::ActionVarSequence::CreateNew(3, true, std::nullopt), 5), (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(Outcomes(*PW::ActionVarSequence::CreateNew(3, false, std::nullopt), 5),
              (std::vector<int>{0, 1, 2, 2, 2}));
}

TEST_F(VariableActions, ASequenceCountsInItsVariableFromOne) {
    const auto sequence = PW::ActionVarSequence::CreateNew(3, true, VariableAddress::Global(1));
    EXPECT_EQ(Outcomes(*sequence, 1), std::vector<int>{0});
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 2);
    EXPECT_EQ(Outcomes(*sequence, 3), (std::vector<int>{1, 2, 0}));

    // Only an integer can hold the count.
    EXPECT_EQ(Outcomes(*PW::ActionVarSequence::CreateNew(3, true, VariableAddress::Global(2)), 1),
              std::vector<int>{-1});
    EXPECT_EQ(TakeLog("is referencing a Variable that does not exist or is not an Integer!"), 1);
}

TEST_F(VariableActions, ARandomIntegerStaysBelowTheAmount) {
    const auto action = PW::ActionVarSet::CreateNew(VariableAddress::Global(1), 5);
    action->setVarMethod = PW::SetVarMethod::SetAsRandom;
    action->AssignValues(nullptr);

    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        action->Run();
        drawn.insert(GlobalVariables::GetIntegerValue(1));
    }
    EXPECT_EQ(drawn, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(VariableActions, ARandomCheckNeverRepeatsItselfWhenAskedNotTo) {
    const auto check = PW::ActionRandomCheck::CreateNew(2, true, VariableAddress::Global(1));
    const auto outcomes = Outcomes(*check, 20);
    for (std::size_t run = 1; run < outcomes.size(); ++run) EXPECT_NE(outcomes[run], outcomes[run - 1]);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), outcomes.back());
}

}  // namespace
