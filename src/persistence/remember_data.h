#pragma once

#include "host/objects/type.h"

namespace PW {

/// The base of every object's save record. The names and types of a record's fields are the file format.
struct RememberData {
    static void Describe(host::Type<RememberData>& type);

    int objectID = 0;
    bool savePrevented = false;  ///< The record is not applied when it is read back.
};

}  // namespace PW
