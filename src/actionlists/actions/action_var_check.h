#pragma once

#include "actionlists/actions/entered_value.h"
#include "actionlists/actions/variable_action.h"
#include "actionlists/variables.h"

namespace PW {

enum class GetVarMethod { EnteredValue, GlobalVariable, LocalVariable, ComponentVariable };

/// Compares a variable with an entered value, or with another variable of the same type.
class ActionVarCheck : public VariableAction<ActionCheck> {
public:
    ActionVarCheck() : VariableAction("Check", "Queries the value of a global, local or component variable.") {}
    static void Describe(host::Type<ActionVarCheck>& type);
    static std::shared_ptr<ActionVarCheck> CreateNew(const VariableAddress& address, const EnteredValue& value = true);

    IntCondition intCondition = IntCondition::EqualTo;     ///< For integers, pop-ups and floats.
    BoolCondition boolCondition = BoolCondition::EqualTo;  ///< For Booleans, strings and objects.
    VectorCondition vectorCondition = VectorCondition::EqualTo;
    bool checkCase = true;

    int checkParameterID = -1;  ///< A parameter that takes the place of the entered value.
    int intValue = 0;           ///< Also the constant identifier of the object to compare with.
    float floatValue = 0;       ///< Also the length for `MagnitudeGreaterThan`.
    BoolValue boolValue = BoolValue::True;
    std::string stringValue;
    host::Vec3 vector3Value{0};
    host::Ref<host::Object> gameObjectValue;
    host::AnyRef engineObjectValue;

    GetVarMethod getVarMethod = GetVarMethod::EnteredValue;
    int compareVariableID = 0;
    host::Ref<Variables> compareVariables;
    int compareVariablesConstantID = 0;

    void AssignValues(const ActionParameters* parameters) override;
    int GetNextOutputIndex() override;
    bool CheckCondition() override;

private:
    /// The entered value, as a variable of that type would hold it.
    GVar EnteredVariable(VariableType type) const;
    bool Compare(const GVar& variable, const GVar& other) const;

    FoundVariable runtimeCompareVariable;
    host::Ref<host::Object> runtimeGameObjectValue;
    host::AnyRef runtimeEngineObjectValue;
};

}  // namespace PW
