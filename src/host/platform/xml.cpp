/*
 * Parses XML with pugixml and copies it into a tree of plain elements that does not depend on the
 * parser's document, and evaluates XPath expressions as numbers. A failure at any level of the
 * recursive copy fails the whole parse.
 */
#include "host/platform/xml.h"

#include <pugixml.hpp>

namespace host {
namespace {

bool Convert(const pugi::xml_node& node, XmlElement& element, int depth) {
    constexpr int deepest = 200;
    element.name = node.name();
    element.text = node.child_value();
    for (const auto& attribute : node.attributes())
        element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        // The root has depth 0, so an element at depth 200 may hold text but no child elements.
        if (depth == deepest || !Convert(child, element.children.emplace_back(), depth + 1)) return false;
    }
    return true;
}

}  // namespace

std::optional<XmlElement> XmlElement::Parse(std::string_view document) {
    pugi::xml_document parsed;
    XmlElement root;
    if (!parsed.load_buffer(document.data(), document.size()) || !Convert(parsed.document_element(), root, 0))
        return std::nullopt;
    return root;
}

std::optional<double> EvaluateXPathNumber(const std::string& expression) {
    try {
        return pugi::xpath_query(expression.c_str()).evaluate_number(pugi::xml_document());
    } catch (const pugi::xpath_exception&) {
        return std::nullopt;
    }
}

}  // namespace host
