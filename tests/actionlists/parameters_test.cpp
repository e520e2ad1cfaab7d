#include <set>

#include "actionlists/action.h"
#include "actionlists/action_list.h"
#include "actionlists/action_parameter.h"
#include "actionlists/actions/parameter_actions.h"
#include "actionlists/global_variables.h"
#include "actionlists/set_parameters_base.h"
#include "core/variables_manager.h"
#include "persistence/constant_id.h"
#include "support/game_test.h"

namespace {

using PW::ActionParameter;
using PW::ParameterType;

class Parameters : public support::GameTest {
protected:
    Parameters() {
        StartGame(R"({ "name": "Lamp", "components": [{ "type": "ConstantID", "constantID": 55 }] },
                     { "name": "Chair" },
                     { "name": "List", "components": [{ "type": "Cutscene", "useParameters": true, "parameters": [
                         { "ID": 0, "parameterType": "String" },
                         { "ID": 1, "parameterType": "Vector3" },
                         { "ID": 2, "parameterType": "Integer" },
                         { "ID": 3, "parameterType": "Float" },
                         { "ID": 4, "parameterType": "GameObject" } ] }] })");
        list = Find<PW::Cutscene>("List");
    }

    ActionParameter& Parameter(int id) const { return *list->GetParameter(id); }

    host::Ref<PW::Cutscene> list;
};

TEST_F(Parameters, ValuesSurviveTheirSaveString) {
    for (std::string_view text : {"plain", "a|b:c", "x{PARAM_SEP}y", ""}) {
        Parameter(0).SetValue(text);
        Parameter(1).SetValue(host::Vec3(1, -2.5f, 3));
        Parameter(2).SetValue(42);
        Parameter(3).SetValue(0.25f);
        const auto stored = list->GetParameterData();

        Parameter(0).SetValue(std::string_view("other"));
        Parameter(1).SetValue(host::Vec3(0));
        Parameter(2).SetValue(0);
        Parameter(3).SetValue(0.f);
        list->SetParameterData(stored);
        EXPECT_EQ(Parameter(0).stringValue, text) << stored;
        EXPECT_EQ(Parameter(1).vector3Value, host::Vec3(1, -2.5f, 3)) << stored;
        EXPECT_EQ(Parameter(2).intValue, 42) << stored;
        EXPECT_FLOAT_EQ(Parameter(3).floatValue, 0.25f) << stored;
    }
}

TEST_F(Parameters, OrdinaryValuesKeepTheirText) {
    Parameter(0).SetValue(std::string_view("hello"));
    Parameter(1).SetValue(host::Vec3(1, 2, 3));
    EXPECT_EQ(Parameter(0).GetSaveData(), "hello");
    EXPECT_EQ(Parameter(1).GetSaveData(), "1,2,3");
}

TEST_F(Parameters, DamagedValuesLoadAsNothing) {
    Parameter(1).SetValue(host::Vec3(4, 5, 6));
    list->SetParameterData("5{PARAM_SEP}{PARAM_SEP}abc{PARAM_SEP}abc");
    EXPECT_EQ(Parameter(0).stringValue, "5");
    EXPECT_EQ(Parameter(1).vector3Value, host::Vec3(4, 5, 6));  // Empty text leaves it.
    EXPECT_EQ(Parameter(2).intValue, 0);
    EXPECT_EQ(Parameter(3).floatValue, 0);

    Parameter(1).LoadData("1,2");
    EXPECT_EQ(Parameter(1).vector3Value, host::Vec3(0));
}

TEST_F(Parameters, ALoadedObjectIsTheOneThatActionsFind) {
    ActionParameter& object = Parameter(4);
    object.SetValue(Find("Chair").Get());
    object.LoadData("55");
    EXPECT_EQ(object.intValue, 55);
    const PW::ActionParameters parameters = {list->GetParameter(4)};
    EXPECT_EQ(PW::Action::AssignFile<host::Object>(&parameters, 4, 0, host::Ref<host::Object>()).Get(),
              Find("Lamp").Get());

    object.LoadData("");
    EXPECT_EQ(object.intValue, -1);
    EXPECT_FALSE(object.gameObject);
}

TEST_F(Parameters, AListWithoutParametersStoresNone) {
    Parameter(2).SetValue(9);
    list->useParameters = false;
    EXPECT_EQ(list->GetParameterData(), "");
    list->SetParameterData("1{PARAM_SEP}2{PARAM_SEP}3");
    EXPECT_EQ(list->parameters[2]->intValue, 9);
}

TEST_F(Parameters, BulkAssignmentStopsAtTheShorterList) {
    const auto value = std::make_shared<ActionParameter>(0);
    value->parameterType = ParameterType::Integer;
    value->intValue = 8;
    const PW::ActionParameters receivers = {list->GetParameter(2), list->GetParameter(3)};
    Parameter(3).SetValue(0.5f);

    PW::SetParametersBase::BulkAssignParameterValues(receivers, {value}, false, false);
    EXPECT_EQ(Parameter(2).intValue, 8);
    EXPECT_EQ(Parameter(3).floatValue, 0.5f);
}

TEST_F(Parameters, ARandomIntegerIncludesBothEnds) {
    PW::ActionParamSet action;
    action.changeOwn = true;
    action.parameterID = 2;
    action.setParamMethod = PW::SetParamMethod::Random;
    action.intValue = 2;
    action.intValueMax = 4;
    action.AssignValues(list->GetParameters());

    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        action.Run();
        drawn.insert(Parameter(2).intValue);
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
}

/// A starter that runs an asset once for each of its three value sets.
class Starters : public support::GameTest {
protected:
    void StartWithAsset(bool canRunMultipleInstances) {
        Configure(*Managers().variablesManager, R"({ "vars": [{ "id": 1, "variableType": "Integer" }] })");
        WriteFile("lists/add.json", fmt::format(R"({{ "type": "ActionListAsset", "canRunMultipleInstances": {},
            "useParameters": true, "parameters": [{{ "ID": 0, "parameterType": "Integer" }}],
            "actions": [{{ "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue",
                          "setParameterID": 0 }}] }})",
                                                canRunMultipleInstances));
        StartGame(R"({ "name": "Starter", "components": [{ "type": "ActionListStarter",
            "actionListSource": "AssetFile", "actionListAsset": "lists/add.json", "runOnStart": true,
            "setParameters": true, "runMultipleTimes": true,
            "initialGUIData": { "fromParameters": [{ "ID": 0, "parameterType": "Integer", "intValue": 1 }] },
            "successiveGUIData": [
                { "fromParameters": [{ "ID": 0, "parameterType": "Integer", "intValue": 10 }] },
                { "fromParameters": [{ "ID": 0, "parameterType": "Integer", "intValue": 100 }] } ] }] })");
        Step(2);
    }
};

TEST_F(Starters, RunAnAssetOnceForEachValueSet) {
    StartWithAsset(true);
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(1), 111);
}

TEST_F(Starters, RunNothingWhenTheAssetAllowsOneInstance) {
    StartWithAsset(false);
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(1), 0);
    EXPECT_EQ(TakeLog("has 'Can run multiple instances?' unchecked."), 1);
}

TEST(NewParameters, TakeTheSmallestFreeIdentifier) {
    const ActionParameter parameter(std::vector<int>{0, 2, 1});
    EXPECT_EQ(parameter.ID, 3);
    EXPECT_EQ(parameter.label, "Parameter 4");
}

}  // namespace
