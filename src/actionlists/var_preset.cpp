/*
 * Stores values for a group of variables, each tagged with the ID of its variable, and finds the
 * value for a given one. A PresetValue can be captured from a GVar, and GetPresetValue later
 * returns it to code that applies the preset.
 */
#include "actionlists/var_preset.h"

#include "actionlists/g_var.h"
#include "host/objects/fields.h"

namespace PW {

void PresetValue::Describe(host::Type<PresetValue>& type) {
    PW_FIELDS(type, id, val, floatVal, textVal, vector3Val, gameObjectVal, objectVal)
        .AnyNumber("floatVal")
        .AnyNumber("vector3Val");
    type.About("The value that a preset gives one variable; the field that suits the variable's type is read.")
        .About("id", "the variable, by its id")
        .About("val", "for a Boolean's 1 or 0, an integer or a pop-up's index")
        .About("floatVal", "for a float")
        .About("textVal", "for text")
        .About("vector3Val", "for a Vector3")
        .About("gameObjectVal", "for a GameObject")
        .About("objectVal", "for an EngineObject");
}

// Copies every kind of value whatever the variable's type, so the capture needs no switch; the
// fields that don't suit the type are simply carried along.
PresetValue::PresetValue(const GVar& variable)
    : id(variable.id),
      val(variable.val),
      floatVal(variable.floatVal),
      textVal(variable.textVal),
      vector3Val(variable.vector3Val),
      gameObjectVal(variable.gameObjectVal),
      objectVal(variable.objectVal) {}

void VarPreset::Describe(host::Type<VarPreset>& type) {
    PW_FIELDS(type, label, ID, presetValues);
    type.About("A named set of values that variables can take at once.")
        .About("label", "its name, for authors")
        .About("ID", "the number by which ActionVarPreset's presetID names it")
        .About("presetValues", "the values, one for each variable that it sets");
}

const PresetValue* VarPreset::GetPresetValue(int variableID) const {
    // If two entries share an ID, the first one wins.
    const auto found = std::ranges::find(presetValues, variableID, &PresetValue::id);
    // The pointer leads into presetValues, so it must not be kept across a change to that list.
    // Null is distinct from a stored 0, which is a value to be set.
    return found != presetValues.end() ? &*found : nullptr;
}

}  // namespace PW
