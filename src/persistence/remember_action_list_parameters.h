#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct ActionListParamData : RememberData {
    static void Describe(host::Type<ActionListParamData>& type);

    std::string paramData;
};

/// Remembers the parameter values of the object's action list.
class RememberActionListParameters : public RememberAs<ActionListParamData> {
public:
    static void Describe(host::Type<RememberActionListParameters>& type);

private:
    void Fill(ActionListParamData& data) override;
    void Apply(const ActionListParamData& data) override;
};

}  // namespace PW
