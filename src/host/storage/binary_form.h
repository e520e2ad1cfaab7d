#pragma once

#include <string>
#include <string_view>

#include "host/objects/type.h"
#include "host/storage/format_error.h"

namespace host {

// Described values as MS-NRBF streams. A value is a named class, or a list of one; its fields are
// numbers, Booleans, enumerations, texts (optional ones may be null), such classes and such lists.
// Both functions may run on any thread.

/// `assemblyName` is the library that the stream attributes the classes to.
std::string WriteBinary(const ValueType& type, const void* value, std::string_view assemblyName);

/// Builds nothing but `type`, whose names and field types the stream must match exactly, in time and
/// memory proportional to the stream's size. False, leaving `value` as it is, when the stream holds a
/// record of another class. Throws `FormatError` for a damaged one, leaving `value` partly read.
bool ReadBinary(const ValueType& type, void* value, std::string_view bytes);

}  // namespace host
