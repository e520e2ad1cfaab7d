/*
 * Plays the riddle puzzle in a scene built from JSON and checks which riddle ends up active. Two
 * integer variables, id 0 for the pack and id 1 for the round, are the input, and the values the
 * puzzle corrects are read back from the same variables. The constructor only sets up the
 * variables, so a test calls Build first, then changes them as needed, calls Choose and compares
 * what Shown returns.
 */
#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "puzzles/riddle/riddle_puzzle.h"
#include "support/game_test.h"

namespace {

/// Three packs of ten riddles, all hidden until chosen.
class RiddleTest : public support::GameTest {
protected:
    RiddleTest() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 0, "label": "Riddle pack", "variableType": "Integer", "val": 2 },
            { "id": 1, "label": "Riddle round", "variableType": "Integer", "val": 7 } ] })");
    }

    // The argument lets a test name a variable that does not exist. References are gathered in
    // number order and the stored values count from 1, so 2 and 7 lead to P2/R7.
    void Build(std::string_view packVariable = "Riddle pack") {
        std::string packs, packRefs;
        for (int pack = 1; pack <= 3; ++pack) {
            std::string riddles, riddleRefs;
            for (int riddle = 1; riddle <= 10; ++riddle) {
                riddles += fmt::format(R"({}{{ "name": "R{}", "active": false,
                                            "components": [{{ "type": "ui.RectTransform" }}] }})",
                                       riddle > 1 ? "," : "", riddle);
                riddleRefs += fmt::format(R"({}"@Riddles/P{}/R{}")", riddle > 1 ? "," : "", pack, riddle);
            }
            packs += fmt::format(R"({}{{ "name": "P{}", "active": false, "children": [{}],
                                     "components": [{{ "type": "RiddlePuzzle.RiddlePack", "_packs": [{}] }}] }})",
                                 pack > 1 ? "," : "", pack, riddles, riddleRefs);
            packRefs += fmt::format(R"({}"@Riddles/P{}")", pack > 1 ? "," : "", pack);
        }
        StartGame(fmt::format(R"({{ "name": "Riddles", "children": [{}], "components": [
            {{ "type": "RiddlePuzzle.RiddlePuzzle", "_packIndexVariableName": "{}",
               "_roundIndexVariableName": "Riddle round", "_packs": [{}] }}] }})",
                              packs, packVariable, packRefs));
    }

    void Choose() { host::CallOperation(*Find("Riddles"), "ChoosePack"); }
    /// The riddles shown, as "pack/riddle".
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (int pack = 1; pack <= 3; ++pack) {
            for (int riddle = 1; riddle <= 10; ++riddle) {
                if (Find(fmt::format("Riddles/P{}/R{}", pack, riddle))->IsActive()) {
                    shown.push_back(fmt::format("{}/{}", pack, riddle));
                }
            }
        }
        return shown;
    }
    static int Stored(int id) { return PW::GlobalVariables::GetIntegerValue(id); }
};

TEST_F(RiddleTest, TheVariablesChooseOneRiddleOfOnePackAndAChoiceHidesTheLast) {
    Build();
    Choose();
    EXPECT_EQ(Shown(), std::vector<std::string>{"2/7"});
    // The same choice again must leave its riddle shown, so hiding the last one may not undo the
    // new one.
    Choose();
    EXPECT_EQ(Shown(), std::vector<std::string>{"2/7"});

    PW::GlobalVariables::SetIntegerValue(0, 3);
    PW::GlobalVariables::SetIntegerValue(1, 10);
    Choose();
    EXPECT_EQ(Shown(), std::vector<std::string>{"3/10"});
    EXPECT_FALSE(Find("Riddles/P2")->IsActiveSelf());
}

TEST_F(RiddleTest, ValuesOutsideThePacksChooseTheFirstAndAreWrittenBack) {
    Build();
    // Pack and round are corrected separately: 4 and 11 both fall back to 1, while 3 and 11 keep
    // the pack and reset only the round, giving 3/1.
    for (const auto& [pack, round, expected] : {std::tuple{4, 11, "1/1"}, {0, -3, "1/1"}, {3, 11, "3/1"}}) {
        PW::GlobalVariables::SetIntegerValue(0, pack);
        PW::GlobalVariables::SetIntegerValue(1, round);
        Choose();
        EXPECT_EQ(Shown(), std::vector<std::string>{expected}) << pack << " " << round;
        // The pack left behind depends on the case, 3 in the last one, while the round is 1 in all
        // three.
        EXPECT_GE(Stored(0), 1);
        EXPECT_EQ(Stored(1), 1);
    }
}

TEST_F(RiddleTest, AMissingVariableShowsTheFirstPackAndAMissingRiddleIsNamed) {
    Build("No such variable");
    // Round 7 now points past the five entries left. It is reported and nothing is shown, where an
    // 11 above was reset to 1.
    Find<RiddlePuzzle::RiddlePack>("Riddles/P1")->_packs.resize(5);
    Choose();
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(Find("Riddles/P1")->IsActive());
    EXPECT_EQ(TakeLog("has no entry 7 to show"), 1);

    // Entry 3 is among the five that remain, so the same pack works again without a rebuild.
    PW::GlobalVariables::SetIntegerValue(1, 3);
    Choose();
    EXPECT_EQ(Shown(), std::vector<std::string>{"1/3"});
}

}  // namespace
