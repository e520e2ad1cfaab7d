#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "host/objects/value_type.h"

namespace host::nrbf {

// The part of MS-NRBF's vocabulary that the reader and the writer share.

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the stream as they are");

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
};

enum class BinaryType : std::uint8_t { Primitive, String, Object, SystemClass, Class };

enum class PrimitiveType : std::uint8_t { Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11 };

constexpr std::string_view listPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view listItems = "_items";
constexpr std::string_view listSize = "_size";
constexpr std::string_view listVersion = "_version";
constexpr std::string_view enumValue = "value__";

constexpr std::optional<PrimitiveType> PrimitiveOf(ValueType::Kind kind) {
    switch (kind) {
        case ValueType::Kind::Bool: return PrimitiveType::Boolean;
        case ValueType::Kind::Int: return PrimitiveType::Int32;
        case ValueType::Kind::Long: return PrimitiveType::Int64;
        case ValueType::Kind::Float: return PrimitiveType::Single;
        case ValueType::Kind::Double: return PrimitiveType::Double;
        default: return std::nullopt;
    }
}

/// In bytes; 0 for a type that is not supported.
constexpr std::size_t SizeOf(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean: return 1;
        case PrimitiveType::Int32:
        case PrimitiveType::Single: return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::Double: return 8;
    }
    return 0;
}

}  // namespace host::nrbf
