#pragma once

#include "actionlists/action.h"
#include "actionlists/g_var.h"

namespace PW {

class LocalVariables;

/// Where a variable is, for building variable actions in code.
struct VariableAddress {
    static VariableAddress Global(int id) { return {VariableLocation::Global, id}; }
    static VariableAddress Local(int id) { return {VariableLocation::Local, id}; }
    static VariableAddress Component(host::Ref<Variables> owner, int id) {
        return {VariableLocation::Component, id, std::move(owner)};
    }

    VariableLocation location = VariableLocation::Global;
    int id = 0;
    host::Ref<Variables> variables;
    int variablesConstantID = 0;
};

/// A variable that an action has looked up.
struct FoundVariable {
    std::shared_ptr<GVar> variable;  ///< Null when there is none.
    VariableLocation location = VariableLocation::Global;
    host::Ref<Variables> component;

    explicit operator bool() const { return variable != nullptr; }
    GVar* operator->() const { return variable.get(); }
    void Upload() const { variable->Upload(location, component); }
};

/// The local variables of a list's scene; the active scene's without a list.
host::Ref<LocalVariables> LocalVariablesOf(const ActionList* list);
/// The variable at `address`, or that of the parameter. Local variables are out of an asset's reach.
FoundVariable FindVariable(const Action& action, const ActionList* list, VariableAddress address,
                           const ActionParameters* parameters = nullptr, int parameterID = -1);

/// An action on one global, local or component variable.
template <std::derived_from<Action> Kind>
class VariableAction : public Kind {
public:
    static void Describe(host::Type<VariableAction>& type) {
        PW_FIELDS(type.template Base<Kind>(), location, variableID, parameterID, variables, variablesConstantID);
        type.About("An action on one global, local or component variable.")
            .About("location", "where the variable is: the global ones, the scene's own, or a Variables component")
            .About("variableID", "the variable, by its id there")
            .About("parameterID", "the parameter that names the variable instead (and its component), or -1")
            .About("variables", "with Component: the Variables component that holds it")
            .About("variablesConstantID",
                   "with Component: the constant ID of an object that sets variables instead, or 0");
    }

    VariableLocation location = VariableLocation::Global;
    int variableID = 0;
    int parameterID = -1;  ///< A parameter that names the variable instead.
    host::Ref<Variables> variables;
    int variablesConstantID = 0;

    void AssignValues(const ActionParameters* parameters) override {
        runtimeVariable = FindVariable(*this, this->ParentList(),
                                       {location, variableID, variables, variablesConstantID}, parameters, parameterID);
    }

protected:
    VariableAction(std::string actionTitle, std::string actionDescription)
        : Kind(ActionCategory::Variable, std::move(actionTitle), std::move(actionDescription)) {}

    template <class Concrete>
    static std::shared_ptr<Concrete> CreateFor(const VariableAddress& address) {
        const auto action = Action::CreateNew<Concrete>();
        action->location = address.location;
        action->variableID = address.id;
        action->variables = address.variables;
        action->variablesConstantID = address.variablesConstantID;
        return action;
    }

    FoundVariable runtimeVariable;
};

}  // namespace PW
