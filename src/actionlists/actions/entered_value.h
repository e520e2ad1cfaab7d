#pragma once

#include <string>
#include <variant>

#include "host/objects/object.h"

namespace PW {

/// A value of any of the kinds that variables and parameters hold, for building actions in code.
/// An identifier or a pop-up's index is an `int`.
using EnteredValue = std::variant<bool, int, float, std::string, host::Vec3, host::Ref<host::Object>, host::AnyRef>;

/// Stores the value in the field of its kind: `StoreValue(value, intValue, floatValue, stringValue)`.
template <class... Fields>
void StoreValue(const EnteredValue& value, Fields&... fields) {
    const auto store = [&]<class Field>(Field& field) {
        if (const Field* held = std::get_if<Field>(&value)) field = *held;
    };
    (store(fields), ...);
}

}  // namespace PW
