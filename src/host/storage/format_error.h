#pragma once

#include <stdexcept>

namespace host {

/// Stored text or bytes that cannot be read as the record that was asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What was stored is a record of another class.
class WrongRecordType : public FormatError {
public:
    using FormatError::FormatError;
};

}  // namespace host
