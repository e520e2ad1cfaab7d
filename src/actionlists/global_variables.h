#pragma once

#include <string_view>

#include "actionlists/g_var.h"

namespace PW {

/// The live global variables. With `synchronise`, a linked one is read from its link first, or written to it after.
class GlobalVariables {
public:
    static std::shared_ptr<GVar> GetVariable(int id, bool synchronise = false);
    static std::shared_ptr<GVar> GetVariable(std::string_view label, bool synchronise = false);
    /// A copy of the list, so it may be walked while listeners run.
    static VariableList GetAllVars();

    // A missing variable gives a warning and the type's empty value.
    static bool GetBooleanValue(int id, bool synchronise = true);
    static int GetIntegerValue(int id, bool synchronise = true);
    static float GetFloatValue(int id, bool synchronise = true);
    static host::Vec3 GetVector3Value(int id, bool synchronise = true);
    static std::string GetStringValue(int id, bool synchronise = true, int language = 0);
    static std::string GetPopupValue(int id, bool synchronise = true, int language = 0);

    // A missing variable is ignored.
    static void SetBooleanValue(int id, bool value, bool synchronise = true);
    static void SetIntegerValue(int id, int value, bool synchronise = true);
    static void SetFloatValue(int id, float value, bool synchronise = true);
    static void SetStringValue(int id, const std::string& value, bool synchronise = true);
    static void SetVector3Value(int id, host::Vec3 value, bool synchronise = true);
    static void SetPopupValue(int id, int index, bool synchronise = true);

    static void UploadAll();
    static void DownloadAll();
    static void BackupAll();
};

}  // namespace PW
