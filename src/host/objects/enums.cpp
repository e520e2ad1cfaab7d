#include "host/objects/enums.h"

#include "host/text/strings.h"

namespace host {

EnumInfo::EnumInfo(std::string_view signature) {
    // The signature ends in the list of values: "= {(PW::Hand)-1, PW::Hand::Left, ...}]".
    const std::size_t open = signature.rfind("= ") + 3;
    int value = first;
    for (const std::string& spelling : Split(signature.substr(open, signature.size() - open - 2), ", ")) {
        if (const std::size_t colons = spelling.rfind("::"); spelling.front() != '(' && colons != std::string::npos) {
            typeName_ = Replace(std::string_view(spelling).substr(0, colons), "::", ".");
            entries_.emplace_back(spelling.substr(colons + 2), value);
        }
        ++value;
    }
}

std::string EnumInfo::NameOf(int value) const {
    for (const auto& [name, number] : entries_) {
        if (number == value) return name;
    }
    return ToText(value);
}

std::optional<int> EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& [entryName, number] : entries_) {
        if (entryName == name) return number;
    }
    return std::nullopt;
}

}  // namespace host
