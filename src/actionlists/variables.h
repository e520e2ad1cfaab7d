#pragma once

#include <string_view>

#include "actionlists/g_var.h"

namespace PW {

/// Variables that belong to a scene object.
class Variables : public host::Component {
public:
    static void Describe(host::Type<Variables>& type);

    VariableList vars;

    // Each reads the variable's link first. With a type, a variable of another type counts as missing.
    std::shared_ptr<GVar> GetVariable(int id);
    std::shared_ptr<GVar> GetVariable(std::string_view label);
    std::shared_ptr<GVar> GetVariable(int id, VariableType type);
    std::shared_ptr<GVar> GetVariable(std::string_view label, VariableType type);

    void BackupAllValues();
    static void BackupAllComponents();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    std::shared_ptr<GVar> Downloaded(std::shared_ptr<GVar> variable);
};

}  // namespace PW
