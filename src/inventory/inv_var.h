#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "actionlists/g_var.h"

namespace PW {

/// A property of an item, or an attribute of a scene.
class InvVar : public GVar {
public:
    static void Describe(host::Type<InvVar>& type);

    bool limitToCategories = false;
    std::vector<int> categoryIDs;

    bool AppliesToCategory(int categoryID) const;
    std::string GetDisplayValue(int language = 0) const;
    /// Adds another's numbers and vector to this one's; any other value is taken over.
    void TransferValues(const InvVar& other);

    std::string GetSaveData() const;
    /// Text that does not parse leaves the value as it is.
    void LoadData(std::string_view text);
};

}  // namespace PW
