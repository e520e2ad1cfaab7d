/*
 * Declares the action that gives a variable a new value, with a separate choice of method for each
 * kind of variable. The public fields are the settings, and AssignValues derives the private
 * runtime members from them. Run and Skip then share one path through Set.
 */
#pragma once

#include "actionlists/actions/entered_value.h"
#include "actionlists/actions/variable_action.h"
#include "actionlists/variables.h"

namespace host {
// Declared without its definition, as this header only holds a reference to one; the source file
// includes the full class to read from it.
class Animator;
}

namespace PW {

enum class SetVarMethod { SetValue, IncreaseByValue, SetAsRandom, Formula };
enum class SetVarMethodString { EnteredHere, SetAsMenuElementText, CombinedWithOtherString };
enum class SetVarMethodIntBool { EnteredHere, SetAsStatemotionParameter };
enum class SetVarMethodVector { SetValue, IncreaseByValue };

/// Sets a variable from whichever of the fields below suit its type.
class ActionVarSet : public VariableAction<Action> {
public:
    ActionVarSet() : VariableAction("Set", "Sets the value of a global, local or component variable.") {}
    static void Describe(host::Type<ActionVarSet>& type);
    static std::shared_ptr<ActionVarSet> CreateNew(const VariableAddress& address, const EnteredValue& value);

    SetVarMethod setVarMethod = SetVarMethod::SetValue;  ///< For integers, floats and pop-ups.
    SetVarMethodString setVarMethodString = SetVarMethodString::EnteredHere;
    // For integers and floats, reading the animator takes precedence over setVarMethod. Pop-ups
    // disregard this field.
    SetVarMethodIntBool setVarMethodIntBool = SetVarMethodIntBool::EnteredHere;
    SetVarMethodVector setVarMethodVector = SetVarMethodVector::SetValue;

    int setParameterID = -1;  ///< A parameter that takes the place of the entered value.
    // For a pop-up this is limited to the entries that exist before it is used.
    int intValue = 0;
    float floatValue = 0;
    BoolValue boolValue = BoolValue::False;
    std::string stringValue;
    int lineID = -1;  ///< The translation line of `stringValue`.
    std::string formula;
    host::Vec3 vector3Value{0};
    host::Ref<host::Object> gameObjectValue;
    host::AnyRef engineObjectValue;

    std::string menuName;
    std::string elementName;
    int slotNumber = 0;
    int slotNumberParameterID = -1;
    bool slotAccountsForOffset = false;

    host::Ref<host::Animator> animator;
    std::string parameterName;  ///< The animator's.

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    // Takes the same path as Run, but an increase of a number starts from its backup, so an amount
    // already added isn't added again.
    void Skip() override { Set(true); }

private:
    void Set(bool isSkipping);
    void SetNumber(GVar& variable, bool isSkipping);
    int NextInteger(const GVar& variable, SetVarMethod method) const;
    float NextFloat(const GVar& variable, SetVarMethod method) const;
    std::string NextText(const GVar& variable) const;
    std::string MenuElementText() const;
    // Doesn't look at the variable's type, so SetNumber has to rule out pop-ups for itself.
    bool ReadsAnimator() const { return setVarMethodIntBool == SetVarMethodIntBool::SetAsStatemotionParameter; }
    float AnimatorValue() const;
    std::string WithTokens(const std::string& text, const ActionParameters* parameters = nullptr) const;

    // These four stay empty until AssignValues has run. Without it, an entered text would be
    // written as an empty one.
    std::string runtimeFormula;
    std::string runtimeStringValue;
    host::Ref<host::Object> runtimeGameObjectValue;
    host::AnyRef runtimeEngineObjectValue;
};

}  // namespace PW
