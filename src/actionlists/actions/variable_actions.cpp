/*
 * Copies variables, applies presets and picks which output a branching action follows.
 * AssignValues has to run first: it resolves addresses and parameters into runtime variables, or
 * into a preset ID, which Run and GetNextOutputIndex then use without looking them up again. The
 * switches return an output index from 0, or -1 when they cannot choose. The sequence and random
 * switches also carry state from one run to the next, either in an Integer variable or in their
 * own ownVarValue.
 */
#include "actionlists/actions/variable_actions.h"

#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/local_variables.h"
#include "actionlists/runtime_variables.h"
#include "core/kick_starter.h"
#include "host/math/random.h"

namespace PW {

void ActionVarCopy::Describe(host::Type<ActionVarCopy>& type) {
    PW_FIELDS(type.Base<Action>(), oldLocation, oldVariableID, oldParameterID, oldVariables, oldVariablesConstantID,
              newLocation, newVariableID, newParameterID, newVariables, newVariablesConstantID);
    type.About("oldLocation", "where the variable to copy from is: the global ones, the scene's own, or a component")
        .About("oldVariableID", "the variable to copy from, by its id there")
        .About("oldParameterID", "the parameter that names the variable to copy from instead, or -1")
        .About("oldVariables", "with Component: the Variables component that holds the variable to copy from")
        .About("oldVariablesConstantID", "the constant ID of an object that sets oldVariables instead, or 0")
        .About("newLocation", "where the variable to copy to is")
        .About("newVariableID", "the variable to copy to, by its id there")
        .About("newParameterID", "the parameter that names the variable to copy to instead, or -1")
        .About("newVariables", "with Component: the Variables component that holds the variable to copy to")
        .About("newVariablesConstantID", "the constant ID of an object that sets newVariables instead, or 0");
}

// Neither parameter ID is touched, so both stay at -1 and the variables are those of the two
// addresses.
std::shared_ptr<ActionVarCopy> ActionVarCopy::CreateNew(const VariableAddress& from, const VariableAddress& to) {
    auto action = Action::CreateNew<ActionVarCopy>();
    action->oldLocation = from.location;
    action->oldVariableID = from.id;
    action->oldVariables = from.variables;
    action->oldVariablesConstantID = from.variablesConstantID;
    action->newLocation = to.location;
    action->newVariableID = to.id;
    action->newVariables = to.variables;
    action->newVariablesConstantID = to.variablesConstantID;
    return action;
}

void ActionVarCopy::AssignValues(const ActionParameters* parameters) {
    // Source and target are resolved separately, each with its own parameter, so one may come from
    // a parameter while the other is fixed.
    oldRuntimeVariable =
        FindVariable(*this, ParentList(), {oldLocation, oldVariableID, oldVariables, oldVariablesConstantID},
                     parameters, oldParameterID);
    newRuntimeVariable =
        FindVariable(*this, ParentList(), {newLocation, newVariableID, newVariables, newVariablesConstantID},
                     parameters, newParameterID);
}

float ActionVarCopy::Run() {
    // These copies share ownership of both variables, which therefore stay alive to the end of the
    // run even if something called below reassigns the members.
    const FoundVariable from = oldRuntimeVariable;
    const FoundVariable to = newRuntimeVariable;
    if (!from || !to) {
        LogWarning("Cannot copy variable since it cannot be found!");
        return 0;
    }
    // The source's location and component go along with its value. The order matters: the target
    // must hold the new value before the manager is told of the change and before Upload passes it
    // on.
    to->CopyFromVariable(*from.variable, from.location, from.component);
    KickStarter::actionListManager()->VariableChanged();
    to.Upload();
    return 0;
}

void ActionVarPreset::Describe(host::Type<ActionVarPreset>& type) {
    PW_FIELDS(type.Base<Action>(), location, presetID, parameterID, ignoreOptionLinked);
    type.About("location", "Local sets the scene's own variables (not from a list file); else the global ones")
        .About("presetID", "the preset to take the values of, by its ID")
        .About("parameterID", "the parameter that sets presetID instead, or -1")
        .About("ignoreOptionLinked", "for global variables: those linked to options keep their values");
}

std::shared_ptr<ActionVarPreset> ActionVarPreset::CreateNew(VariableLocation where, int preset, bool sparesOptions) {
    auto action = Action::CreateNew<ActionVarPreset>();
    action->location = where;
    action->presetID = preset;
    action->ignoreOptionLinked = sparesOptions;
    return action;
}

void ActionVarPreset::AssignValues(const ActionParameters* parameters) {
    const auto parameter = GetParameterWithID(parameters, parameterID);
    // Overwrites the field itself, so the parameter's value stays in presetID afterwards. If the
    // parameter is missing or not integer based, presetID keeps what it had.
    if (parameter && parameter->IsIntegerBased()) presetID = parameter->intValue;
}

float ActionVarPreset::Run() {
    // Everything except Local in a scene list ends up here, so a Component location, or Local in
    // an asset, sets the global variables. When the runtime or local variables are missing,
    // nothing is changed and no warning is given.
    if (location != VariableLocation::Local || isAssetFile) {
        if (const auto globals = KickStarter::runtimeVariables())
            globals->AssignFromPreset(presetID, ignoreOptionLinked);
    } else if (const auto localVariables = LocalVariablesOf(ParentList())) {
        localVariables->AssignFromPreset(presetID);
    }
    return 0;
}

bool VariableSwitch::HasOutputs() const {
    if (numSockets < 1) LogWarning("Could not compute Random check because no values were possible!");
    return numSockets >= 1;
}

int ActionVarPopup::GetNextOutputIndex() {
    if (!runtimeVariable) {
        LogWarning("Variable: Pop Up switch Action is referencing a Variable that does not exist!");
        return -1;
    }
    if (runtimeVariable->type != VariableType::PopUp) {
        LogWarning("Variable: Pop Up switch Action is referencing a Variable that is not a PopUp!");
        return -1;
    }
    // The variable's value is used directly as the output index, so value 2 follows the third
    // output. The existence test has to come before the type test, which dereferences the
    // variable.
    return HasOutputs() ? runtimeVariable->IntegerValue() : -1;
}

void ActionVarSequence::Describe(host::Type<ActionVarSequence>& type) {
    PW_FIELDS(type.Base<VariableAction>(), doLoop, saveToVariable, ownVarValue);
    type.About("doLoop", "after the last ending it goes back to the first; else it keeps to the last")
        .About("saveToVariable", "it counts in the Integer variable, from 1, so that saves remember the place")
        .About("ownVarValue", "without saveToVariable: the ending it takes next, from 0");
}

std::shared_ptr<ActionVarSequence> ActionVarSequence::CreateNew(int outputs, bool loops,
                                                                const std::optional<VariableAddress>& address) {
    // Without an address the default one, global variable 0, is stored as a placeholder. It is
    // never read or written, because saveToVariable is then false and GetNextOutputIndex returns
    // before it reaches the variable.
    auto action = CreateSwitch<ActionVarSequence>(address.value_or(VariableAddress()), outputs);
    action->doLoop = loops;
    action->saveToVariable = address.has_value();
    return action;
}

int ActionVarSequence::GetNextOutputIndex() {
    if (!HasOutputs()) return -1;
    // Works on outputs counted from 0. With 3 outputs, 0 leads to 1 and 1 to 2; then 2 leads back
    // to 0 if doLoop is set, and otherwise stays at 2.
    const auto after = [&](int output) {
        if (output < numSockets - 1) return output + 1;
        return doLoop ? 0 : numSockets - 1;
    };
    // Returns the old value and stores the one after it. The new value is worked out before the
    // exchange takes place, so three looping outputs give 0, 1, 2, 0.
    if (!saveToVariable) return std::exchange(ownVarValue, after(ownVarValue));

    // A variable that was not found ends the choice silently; the warning below is reached by one
    // that exists with another type.
    if (!runtimeVariable) return -1;
    if (!HasInteger()) {
        LogWarning(
            "'Variable: Run sequence' Action is referencing a Variable that does not exist or is not an Integer!");
        return -1;
    }
    // The variable counts from 1, so 1 is taken off to get the output. Raising it to at least 1
    // first makes an untouched 0, or a negative value, start at output 0.
    const int output = std::max(runtimeVariable->IntegerValue(), 1) - 1;
    // Stores the next place, not the one taken. With 3 looping outputs, a stored 3 returns output
    // 2 and leaves 1 in the variable; without looping it leaves 3.
    runtimeVariable->SetIntegerValue(after(output) + 1);
    runtimeVariable.Upload();
    return output;
}

void ActionRandomCheck::Describe(host::Type<ActionRandomCheck>& type) {
    PW_FIELDS(type.Base<VariableAction>(), disallowSuccessive, saveToVariable, ownVarValue);
    type.About("disallowSuccessive", "it never takes the same ending twice in a row")
        .About("saveToVariable", "with disallowSuccessive: the last ending is kept in the Integer variable")
        .About("ownVarValue", "the last ending taken, from 0, where no variable keeps it; -1 none yet");
}

std::shared_ptr<ActionRandomCheck> ActionRandomCheck::CreateNew(int outputs, bool neverRepeats,
                                                                const std::optional<VariableAddress>& address) {
    auto action = CreateSwitch<ActionRandomCheck>(address.value_or(VariableAddress()), outputs);
    action->disallowSuccessive = neverRepeats;
    action->saveToVariable = address.has_value();
    return action;
}

int ActionRandomCheck::GetNextOutputIndex() {
    if (!HasOutputs()) return -1;
    int output = host::Random::Range(0, numSockets);
    // A single output has to leave here: the loop below would never end if that output were also
    // the previous one.
    if (numSockets < 2 || !disallowSuccessive) return output;

    // If the variable is missing or not an Integer, the action warns and falls back on its own
    // memory, so it still makes a choice.
    const bool usesVariable = saveToVariable && HasInteger();
    if (saveToVariable && !usesVariable) LogWarning("No Integer variable found!");

    // The stored number is the output itself, counted from 0, unlike the sequence's count from 1.
    // With 3 outputs and a previous 1, a drawn 1 is thrown away and drawn again until 0 or 2 comes
    // up.
    const int previous = usesVariable ? runtimeVariable->IntegerValue() : ownVarValue;
    while (output == previous) output = host::Random::Range(0, numSockets);
    // Updated even when a variable holds the result, so the fallback knows the latest output if
    // the variable cannot be found later. Draws that may repeat return earlier and are not
    // remembered.
    ownVarValue = output;
    if (usesVariable) runtimeVariable->SetIntegerValue(output);
    return output;
}

}  // namespace PW
