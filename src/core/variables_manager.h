#pragma once

#include "actionlists/g_var.h"
#include "actionlists/var_preset.h"

namespace PW {

/// The definitions of the global variables. The live ones are copies: see `GlobalVariables`.
class VariablesManager : public host::Asset {
public:
    static void Describe(host::Type<VariablesManager>& type);

    VariableList vars;
    std::vector<std::shared_ptr<VarPreset>> varPresets;
    bool updateRuntime = true;  ///< For editing tools.
    std::vector<std::shared_ptr<PopUpLabelData>> popUpLabelData;

    std::shared_ptr<GVar> GetVariable(int ID) const;
    std::shared_ptr<PopUpLabelData> GetPopUpLabelData(int ID) const;
};

}  // namespace PW
