#include "actionlists/variables.h"
#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "core/event_manager.h"
#include "core/variables_manager.h"
#include "support/game_test.h"

namespace {

using PW::GlobalVariables;
using PW::GVar;
using PW::VariableType;

class Variables : public support::GameTest {
protected:
    Variables() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "door", "variableType": "PopUp", "popUps": ["shut", "ajar", "open"] },
            { "id": 2, "label": "twin", "variableType": "Integer", "val": 1 },
            { "id": 3, "label": "twin", "variableType": "Integer", "val": 2 },
            { "id": 4, "label": "spot", "variableType": "Vector3", "vector3Val": [1, 2.5, 0] } ] })");
    }

    /// Counts the change events from now on.
    static std::shared_ptr<int> CountChanges() {
        auto count = std::make_shared<int>(0);
        PW::EventManager::OnVariableChange().Subscribe([count](GVar*) { ++*count; });
        return count;
    }
};

TEST_F(Variables, APopUpIndexStaysAmongItsLabels) {
    StartGame();
    for (const auto [value, stored] : {std::pair{7, 2}, {-1, 0}, {1, 1}}) {
        GlobalVariables::SetPopupValue(1, value);
        EXPECT_EQ(GlobalVariables::GetIntegerValue(1), stored) << value;
    }
    EXPECT_EQ(GlobalVariables::GetPopupValue(1), "ajar");

    GVar unlabelled;
    unlabelled.type = VariableType::PopUp;
    unlabelled.SetIntegerValue(5);
    EXPECT_EQ(unlabelled.IntegerValue(), 0);
}

TEST_F(Variables, OnlyARealChangeIsAnnounced) {
    StartGame();
    const auto changes = CountChanges();
    GlobalVariables::SetIntegerValue(2, 1);
    GlobalVariables::SetVector3Value(4, host::Vec3(1, 2.5f, 0));
    EXPECT_EQ(*changes, 0);
    GlobalVariables::SetIntegerValue(2, 3);
    EXPECT_EQ(*changes, 1);
}

TEST_F(Variables, LookUpsTakeTheFirstMatchAndShowValuesAsText) {
    StartGame();
    EXPECT_EQ(GlobalVariables::GetVariable("twin")->id, 2);
    EXPECT_EQ(GlobalVariables::GetStringValue(4), "(1, 2.5, 0)");

    EXPECT_EQ(GlobalVariables::GetIntegerValue(9), 0);
    EXPECT_EQ(TakeLog("Variable with ID=9 not found!"), 1);
}

// A variable holds the game's own figures, which may lie far beyond any place or time in the game.
TEST_F(Variables, AValueMayBeAsLargeAsAFloatHolds) {
    LoadGame(R"({ "name": "Box", "components": [{ "type": "Variables", "vars": [
        { "id": 0, "variableType": "Float", "floatVal": 2.5e10 },
        { "id": 1, "variableType": "Vector3", "vector3Val": [4e12, 0, -1] } ] }] })");
    const auto& vars = Find<PW::Variables>("Box")->vars;
    ASSERT_EQ(vars.size(), 2);
    EXPECT_FLOAT_EQ(vars[0]->FloatValue(), 2.5e10f);
    EXPECT_FLOAT_EQ(vars[1]->vector3Val.x, 4e12f);
}

TEST_F(Variables, AComponentWritesItsLinkedValueWhenItStarts) {
    LoadGame(R"({ "name": "Box", "components": [{ "type": "Variables", "vars": [
        { "id": 0, "variableType": "Integer", "val": 6, "link": "CustomScript" },
        { "id": 1, "variableType": "Integer", "val": 8, "link": "CustomScript", "updateLinkOnStart": true } ] }] })");
    std::vector<int> uploaded;
    std::vector<int> downloaded;
    PW::EventManager::OnUploadVariable().Subscribe(
        [&](GVar* variable, PW::Variables*) { uploaded.push_back(variable->IntegerValue()); });
    PW::EventManager::OnDownloadVariable().Subscribe(
        [&](GVar* variable, PW::Variables*) { downloaded.push_back(variable->IntegerValue()); });
    Step(2);
    EXPECT_EQ(uploaded, std::vector<int>{6});
    EXPECT_EQ(downloaded, std::vector<int>{8});
}

}  // namespace
