#include "actionlists/var_preset.h"

#include "actionlists/g_var.h"
#include "host/objects/fields.h"

namespace PW {

void PresetValue::Describe(host::Type<PresetValue>& type) {
    PW_FIELDS(type, id, val, floatVal, textVal, vector3Val, gameObjectVal, objectVal)
        .AnyNumber("floatVal")
        .AnyNumber("vector3Val");
}

PresetValue::PresetValue(const GVar& variable)
    : id(variable.id),
      val(variable.val),
      floatVal(variable.floatVal),
      textVal(variable.textVal),
      vector3Val(variable.vector3Val),
      gameObjectVal(variable.gameObjectVal),
      objectVal(variable.objectVal) {}

void VarPreset::Describe(host::Type<VarPreset>& type) { PW_FIELDS(type, label, ID, presetValues); }

const PresetValue* VarPreset::GetPresetValue(int variableID) const {
    const auto found = std::ranges::find(presetValues, variableID, &PresetValue::id);
    return found != presetValues.end() ? &*found : nullptr;
}

}  // namespace PW
