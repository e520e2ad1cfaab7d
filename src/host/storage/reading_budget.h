#pragma once

#include <cstddef>

#include "host/storage/format_error.h"

namespace host {

/// A few bytes of a stored record can stand for a million empty ones, or refer to one long text again
/// and again, so all that is built from it is paid for from an allowance that no honest one comes near.
class ReadingBudget {
public:
    ReadingBudget(std::size_t storedSize, const char* complaint)
        : left_(allowance + storedSize * bytesPerStoredByte), complaint_(complaint) {}

    /// Throws `FormatError` once the allowance is spent.
    void Spend(std::size_t bytes) {
        if (bytes > left_) throw FormatError(complaint_);
        left_ -= bytes;
    }

private:
    static constexpr std::size_t allowance = 1 << 20;
    static constexpr std::size_t bytesPerStoredByte = 32;

    std::size_t left_;
    const char* complaint_;
};

}  // namespace host
