#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct VariablesData : RememberData {
    static void Describe(host::Type<VariablesData>& type);

    std::string variablesData;
};

/// Remembers the values of the object's component variables.
class RememberVariables : public RememberAs<VariablesData> {
public:
    static void Describe(host::Type<RememberVariables>& type);

private:
    void Fill(VariablesData& data) override;
    void Apply(const VariablesData& data) override;
};

}  // namespace PW
