#pragma once

#include <string>
#include <vector>

#include "host/objects/object.h"

namespace PW {

class GVar;

/// One variable's value in a preset.
struct PresetValue {
    static void Describe(host::Type<PresetValue>& type);

    PresetValue() = default;
    explicit PresetValue(const GVar& variable);

    int id = 0;  ///< The variable's.
    int val = 0;
    float floatVal = 0;
    std::string textVal;
    host::Vec3 vector3Val{0};
    host::Ref<host::Object> gameObjectVal;
    host::AnyRef objectVal;
};

/// Values that several variables take at once.
class VarPreset : public host::Record {
public:
    static void Describe(host::Type<VarPreset>& type);

    std::string label;
    int ID = 0;
    std::vector<PresetValue> presetValues;

    /// Null when the preset leaves that variable alone.
    const PresetValue* GetPresetValue(int variableID) const;
};

}  // namespace PW
