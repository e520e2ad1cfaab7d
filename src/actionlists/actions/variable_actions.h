/*
 * Declares actions that copy a variable, apply a preset, or branch on a variable, a running count
 * or chance. Copy and preset do their work in Run, while the switches share VariableSwitch and
 * answer through GetNextOutputIndex. VariableSwitch takes its variable from VariableAction, whose
 * AssignValues must fill in runtimeVariable before an output is asked for. Copy needs two
 * variables, so it derives from Action directly and keeps two sets of address fields.
 */
#pragma once

#include "actionlists/actions/variable_action.h"
#include "actionlists/variables.h"

namespace PW {

class ActionVarCopy : public Action {
public:
    ActionVarCopy() : Action(ActionCategory::Variable, "Copy", "Copies the value of one variable to another.") {}
    static void Describe(host::Type<ActionVarCopy>& type);
    static std::shared_ptr<ActionVarCopy> CreateNew(const VariableAddress& from, const VariableAddress& to);

    VariableLocation oldLocation = VariableLocation::Global;
    int oldVariableID = 0;
    int oldParameterID = -1;
    host::Ref<Variables> oldVariables;
    int oldVariablesConstantID = 0;

    VariableLocation newLocation = VariableLocation::Global;
    int newVariableID = 0;
    int newParameterID = -1;
    host::Ref<Variables> newVariables;
    int newVariablesConstantID = 0;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    // Filled by AssignValues and read by Run. Until then both are empty, and a Run only warns and
    // copies nothing.
    FoundVariable oldRuntimeVariable;
    FoundVariable newRuntimeVariable;
};

class ActionVarPreset : public Action {
public:
    ActionVarPreset()
        : Action(ActionCategory::Variable, "Assign preset", "Gives several variables the values of a preset.") {}
    static void Describe(host::Type<ActionVarPreset>& type);
    static std::shared_ptr<ActionVarPreset> CreateNew(VariableLocation where, int preset, bool sparesOptions = false);

    VariableLocation location = VariableLocation::Global;
    // Replaced by the parameter's value during AssignValues if parameterID names an integer-based
    // one, so it need not be the number that was entered.
    int presetID = 0;
    int parameterID = -1;
    // Matters only when the global variables are set; the preset for local variables is applied
    // without it.
    bool ignoreOptionLinked = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
};

/// A variable action that chooses among `numSockets` outputs.
class VariableSwitch : public VariableAction<ActionCheckMultiple> {
protected:
    using VariableAction::VariableAction;

    // Stores the number of outputs as given. A 0 is accepted here and shows up only at run time,
    // when HasOutputs warns and the switch returns -1.
    template <class Concrete>
    static std::shared_ptr<Concrete> CreateSwitch(const VariableAddress& address, int outputs) {
        auto action = CreateFor<Concrete>(address);
        action->numSockets = outputs;
        return action;
    }
    /// Warns when there are none.
    bool HasOutputs() const;
    // The existence test must stay first, since `->` on an empty FoundVariable would dereference
    // null. A false result therefore means either no variable or one of another type.
    bool HasInteger() const { return runtimeVariable && runtimeVariable->type == VariableType::Integer; }
};

class ActionVarPopup : public VariableSwitch {
public:
    ActionVarPopup() : VariableSwitch("Pop Up switch", "Follows the output for the value of a pop-up variable.") {}
    static std::shared_ptr<ActionVarPopup> CreateNew(const VariableAddress& address, int outputs) {
        return CreateSwitch<ActionVarPopup>(address, outputs);
    }

    // Changes nothing, so the same value gives the same output each time, unlike the two switches
    // below, which move on or remember.
    int GetNextOutputIndex() override;
};

class ActionVarSequence : public VariableSwitch {
public:
    ActionVarSequence() : VariableSwitch("Run sequence", "Follows the next of its outputs each time that it runs.") {}
    static void Describe(host::Type<ActionVarSequence>& type);
    /// Without an address, it keeps its own count.
    static std::shared_ptr<ActionVarSequence> CreateNew(int outputs, bool loops,
                                                        const std::optional<VariableAddress>& address = {});

    bool doLoop = false;
    bool saveToVariable = true;  ///< Counts in an integer variable, from 1, so that saves remember it.
    // Holds the output to take next, so 0 starts at the first. It stays unchanged while
    // saveToVariable is set.
    int ownVarValue = 0;

    int GetNextOutputIndex() override;
};

class ActionRandomCheck : public VariableSwitch {
public:
    ActionRandomCheck() : VariableSwitch("Check random number", "Follows one of its outputs at random.") {}
    static void Describe(host::Type<ActionRandomCheck>& type);
    /// Without an address, it remembers its last result itself.
    static std::shared_ptr<ActionRandomCheck> CreateNew(int outputs, bool neverRepeats,
                                                        const std::optional<VariableAddress>& address = {});

    bool disallowSuccessive = false;
    bool saveToVariable = true;  ///< Keeps the last result in an integer variable.
    // Holds the output taken last, not the next one. The initial -1 equals no output, so the first
    // draw is never rejected.
    int ownVarValue = -1;

    int GetNextOutputIndex() override;
};

}  // namespace PW
