#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace host {

/// The enumerators of one `enum class`, taken from the compiler so that none is listed twice.
/// Those from -1 to 126 have names.
class EnumInfo {
public:
    static constexpr int first = -1;
    static constexpr int count = 128;

    explicit EnumInfo(std::string_view signature);

    /// With its namespaces, joined by full stops: "PW.Hand".
    const std::string& TypeName() const { return typeName_; }
    /// The number as text when it has no name.
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::string, int>>& Entries() const { return entries_; }

private:
    std::string typeName_;
    std::vector<std::pair<std::string, int>> entries_;
};

namespace detail {

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* SpellRange(std::integer_sequence<int, Offsets...>) {
    return SpellValues<static_cast<E>(EnumInfo::first + Offsets)...>();
}

}  // namespace detail

template <class E>
const EnumInfo& EnumOf() {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int>, "use a plain enum class");
    static const EnumInfo info(detail::SpellRange<E>(std::make_integer_sequence<int, EnumInfo::count>()));
    return info;
}

template <class E>
std::string EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace host
