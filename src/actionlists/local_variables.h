#pragma once

#include <string_view>

#include "actionlists/g_var.h"
#include "actionlists/var_preset.h"

namespace PW {

/// A scene's own variables, on its engine object. The static operations mean the active scene's.
class LocalVariables : public host::Component {
public:
    static void Describe(host::Type<LocalVariables>& type);

    VariableList localVars;
    std::vector<std::shared_ptr<VarPreset>> varPresets;

    static std::shared_ptr<GVar> GetVariable(int id, const LocalVariables* localVariables = nullptr);
    static std::shared_ptr<GVar> GetVariable(std::string_view label, const LocalVariables* localVariables = nullptr);
    static VariableList GetAllVars();

    // A missing variable gives a warning and the type's empty value.
    static bool GetBooleanValue(int id);
    static int GetIntegerValue(int id);
    static float GetFloatValue(int id);
    static host::Vec3 GetVector3Value(int id);
    static std::string GetStringValue(int id, int language = 0);
    static std::string GetPopupValue(int id, int language = 0);

    // A missing variable is ignored.
    static void SetBooleanValue(int id, bool value);
    static void SetIntegerValue(int id, int value);
    static void SetFloatValue(int id, float value);
    static void SetStringValue(int id, const std::string& value);
    static void SetVector3Value(int id, host::Vec3 value);
    static void SetPopupValue(int id, int index);

    std::shared_ptr<VarPreset> GetPreset(int id) const;
    void AssignFromPreset(const VarPreset& preset);
    void AssignFromPreset(int presetID);
    void BackupAllValues();
    /// Those of the main scene and of the sub-scenes.
    static void BackupAllScenes();
    void OnInitGameEngine();
};

}  // namespace PW
