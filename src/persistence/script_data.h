#pragma once

#include <string>

#include "host/objects/type.h"

namespace PW {

/// One `Remember` component's record, as text.
struct ScriptData {
    static void Describe(host::Type<ScriptData>& type);

    int objectID = 0;
    std::string data;
};

}  // namespace PW
