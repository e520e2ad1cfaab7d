#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

struct XmlElement {
    /// The root element; nothing for a malformed or absurdly deep document.
    static std::optional<XmlElement> Parse(std::string_view document);

    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;  ///< Its first run of text.
    std::vector<XmlElement> children;
};

/// The value of an XPath 1.0 expression as a number; nothing for a malformed one.
std::optional<double> EvaluateXPathNumber(const std::string& expression);

}  // namespace host
