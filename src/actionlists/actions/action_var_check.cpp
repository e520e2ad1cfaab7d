/*
 * Compares one variable with an entered value or with a second variable, to choose how an
 * ActionList goes on. AssignValues has to run first, since it puts parameters into the value
 * fields and looks up the second variable. GetNextOutputIndex halts the list if a variable it
 * needs was not found. CheckCondition wraps an entered value in a GVar, so that Compare can treat
 * both sources alike.
 */
#include "actionlists/actions/action_var_check.h"

#include "actionlists/action_list.h"
#include "core/conditions.h"
#include "core/pw_game.h"
#include "host/text/strings.h"
#include "persistence/constant_id.h"

namespace PW {
namespace {

// Treats two different objects as one when both carry a ConstantID component with the same number.
// A null object or a missing component gives false. So does an ID of 0, or else objects whose IDs
// were both left at 0 would match each other.
bool ShareIdentity(const host::Object* a, const host::Object* b) {
    const auto first = a ? a->GetComponent<ConstantID>() : nullptr;
    const auto second = b ? b->GetComponent<ConstantID>() : nullptr;
    return first && second && first->constantID != 0 && first->constantID == second->constantID;
}

}  // namespace

void ActionVarCheck::Describe(host::Type<ActionVarCheck>& type) {
    PW_FIELDS(type.Base<VariableAction>(), intCondition, boolCondition, vectorCondition, checkCase, checkParameterID,
              intValue, floatValue, boolValue, stringValue, vector3Value, gameObjectValue, engineObjectValue,
              getVarMethod, compareVariableID, compareVariables, compareVariablesConstantID)
        .AnyNumber("floatValue")
        .AnyNumber("vector3Value");
    type.About("intCondition", "for an integer, pop-up or float: how the variable, on the left, compares")
        .About("boolCondition", "for a Boolean, text, object or engine object: equal or not")
        .About("vectorCondition", "for a Vector3: equal, or longer than the other vector or than floatValue")
        .About("checkCase", "for text: capitals count")
        .About("checkParameterID", "the parameter that sets the value to compare with instead, or -1")
        .About("intValue", "with EnteredValue: the integer or pop-up index to compare with, or an object's constant ID")
        .About("floatValue", "with EnteredValue: the float to compare with, or the length for MagnitudeGreaterThan")
        .About("boolValue", "with EnteredValue: the Boolean to compare with")
        .About("stringValue", "with EnteredValue: the text to compare with; it may hold tokens")
        .About("vector3Value", "with EnteredValue: the vector to compare with")
        .About("gameObjectValue", "with EnteredValue: the object to compare with, unless intValue names one")
        .About("engineObjectValue", "with EnteredValue: the engine object to compare with")
        .About("getVarMethod", "what it compares with: the value entered here, or another variable")
        .About("compareVariableID", "the other variable, by its id where getVarMethod says")
        .About("compareVariables", "with ComponentVariable: the Variables component that holds the other variable")
        .About("compareVariablesConstantID", "the constant ID of an object that sets compareVariables instead, or 0");
}

std::shared_ptr<ActionVarCheck> ActionVarCheck::CreateNew(const VariableAddress& address, const EnteredValue& value) {
    auto action = CreateFor<ActionVarCheck>(address);
    // StoreValue works on a bool while the field is a BoolValue, so flag carries the value across.
    // It starts as true, the same as the field's own default.
    bool flag = true;
    StoreValue(value, flag, action->intValue, action->floatValue, action->stringValue, action->vector3Value,
               action->gameObjectValue, action->engineObjectValue);
    action->boolValue = flag ? BoolValue::True : BoolValue::False;
    return action;
}

void ActionVarCheck::AssignValues(const ActionParameters* parameters) {
    VariableAction::AssignValues(parameters);
    // One parameter ID serves each type of value. These five results overwrite the entered fields
    // themselves, so a later call starts from what this one left; the two object values go to
    // separate runtime members instead.
    intValue = AssignInteger(parameters, checkParameterID, intValue);
    boolValue = AssignBoolean(parameters, checkParameterID, boolValue);
    floatValue = AssignFloat(parameters, checkParameterID, floatValue);
    vector3Value = AssignVector3(parameters, checkParameterID, vector3Value);
    stringValue = AssignString(parameters, checkParameterID, stringValue);
    runtimeEngineObjectValue = AssignObject(parameters, checkParameterID, engineObjectValue);
    // Only for a GameObject variable is intValue a constant ID. For an integer or pop-up it is the
    // number to compare with, and must not be used to look up an object.
    if (runtimeVariable && runtimeVariable->type == VariableType::GameObject) {
        runtimeGameObjectValue = AssignFile(parameters, checkParameterID, intValue, gameObjectValue);
    }

    // Cleared before the early return, because CheckCondition and Compare tell the two sources
    // apart by whether this is set. A variable left from an earlier call would be used in place of
    // the entered value.
    runtimeCompareVariable = {};
    if (getVarMethod == GetVarMethod::EnteredValue) return;
    // Component is the case that remains once EnteredValue has returned and the next two lines
    // have dealt with global and local.
    VariableLocation where = VariableLocation::Component;
    if (getVarMethod == GetVarMethod::GlobalVariable) where = VariableLocation::Global;
    if (getVarMethod == GetVarMethod::LocalVariable) where = VariableLocation::Local;
    runtimeCompareVariable =
        FindVariable(*this, ParentList(), {where, compareVariableID, compareVariables, compareVariablesConstantID});
}

int ActionVarCheck::GetNextOutputIndex() {
    constexpr std::string_view halted = "The 'Variable: Check' Action halted the ActionList because it cannot find the";
    // An entered value needs no second variable, so an empty one counts as a failure only for the
    // other methods. This test comes first: if both variables are missing, the warning names the
    // one to compare with.
    if (getVarMethod != GetVarMethod::EnteredValue && !runtimeCompareVariable) {
        LogWarning(fmt::format("{} {} to compare with.", halted, host::EnumName(getVarMethod)));
        return -1;
    }
    if (!runtimeVariable) {
        LogWarning(fmt::format("{} {} Variable with an ID of {}", halted, host::EnumName(location), variableID));
        return -1;
    }
    return ActionCheck::GetNextOutputIndex();
}

bool ActionVarCheck::CheckCondition() {
    if (!runtimeVariable) return false;
    const GVar& variable = *runtimeVariable.variable;
    // Relies on GetNextOutputIndex having stopped the list when a second variable was wanted but
    // not found. Called directly in that state, this would compare with the entered value.
    if (!runtimeCompareVariable) return Compare(variable, EnteredVariable(variable.type));

    const GVar& other = *runtimeCompareVariable.variable;
    // Compare picks the field to read from the left variable's type alone, so a second variable of
    // another type would be read from a field that it doesn't use. An integer and a pop-up are
    // refused too, although both keep their number in val.
    if (other.type == variable.type) return Compare(variable, other);
    LogWarning(fmt::format("Cannot compare {} and {} as they are not the same type!", variable.label, other.label));
    return false;
}

// Fills in the fields without regard to type, as Compare reads just the one that suits the
// variable. The text is the exception: its tokens are converted only when a string is being
// compared.
GVar ActionVarCheck::EnteredVariable(VariableType type) const {
    GVar entered;
    // Booleans share val with integers and pop-ups, so the type decides which entered field goes
    // into it.
    entered.val = type == VariableType::Boolean ? static_cast<int>(boolValue) : intValue;
    entered.floatVal = floatValue;
    if (type == VariableType::String) entered.textVal = PWGame::ConvertTokens(stringValue);
    entered.vector3Val = vector3Value;
    entered.gameObjectVal = runtimeGameObjectValue;
    entered.objectVal = runtimeEngineObjectValue;
    return entered;
}

bool ActionVarCheck::Compare(const GVar& variable, const GVar& other) const {
    switch (variable.type) {
        case VariableType::Boolean: return Holds(boolCondition, variable.val == other.val);
        case VariableType::Integer:
        case VariableType::PopUp: return Holds(variable.val, intCondition, other.val);
        case VariableType::Float: return Holds(variable.floatVal, intCondition, other.floatVal);
        case VariableType::EngineObject: return Holds(boolCondition, variable.objectVal == other.objectVal);
        case VariableType::String:
            if (checkCase) return Holds(boolCondition, variable.textVal == other.textVal);
            // Both sides are put in lower case, so "Key" equals "KEY" here but not when checkCase
            // is set.
            return Holds(boolCondition, host::ToLower(variable.textVal) == host::ToLower(other.textVal));
        case VariableType::Vector3:
            // Allows for small rounding differences, which an exact comparison of floats would
            // not.
            if (vectorCondition == VectorCondition::EqualTo)
                return host::Approximately(variable.vector3Val, other.vector3Val);
            // The test is strict. The vector (3, 4, 0) has length 5, so it passes against a
            // floatValue of 4.5 but not against 5. With a second variable, its length is used and
            // floatValue is ignored.
            return glm::length(variable.vector3Val) >
                   (runtimeCompareVariable ? glm::length(other.vector3Val) : floatValue);
        case VariableType::GameObject: {
            // Two empty references count as the same, so a variable that holds no object equals a
            // missing one.
            const bool isSame = variable.gameObjectVal.Get() == other.gameObjectVal.Get();
            if (boolCondition == BoolCondition::NotEqualTo) return !isSame;
            return isSame || ShareIdentity(variable.gameObjectVal, other.gameObjectVal);
        }
    }
    return false;
}

}  // namespace PW
