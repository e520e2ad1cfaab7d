/*
 * Converts described values to XML text and back by walking their type descriptions alongside a
 * pugixml tree. Structs become elements with children named after their fields, lists hold one
 * child for each item, and scalars are text. ElementName names the root and the items in both
 * directions, so the two must agree on it. ReadXml pays for the tree before parsing, compares the
 * root's name, and then lets Reader fill the value from what is left of the same budget.
 */
#include "host/storage/xml_form.h"

#include <fmt/format.h>
#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "host/storage/reading_budget.h"
#include "host/text/strings.h"

namespace host {

namespace {

using Kind = ValueType::Kind;

/// "PW.SaveData" is "SaveData", and a list of them "ArrayOfSaveData".
std::string ElementName(const ValueType& type) {
    if (type.kind == Kind::List) return "ArrayOf" + ElementName(*type.element);
    if (type.kind != Kind::Struct) throw std::logic_error("this type has no XML form");
    const auto& name = type.classInfo().name;
    // For a name without a dot, rfind gives npos, and npos + 1 is 0, so the whole name stays.
    return name.substr(name.rfind('.') + 1);
}

template <class T>
std::string RealToText(const void* value) {
    // Negative infinity becomes -INF the same way, and ReadScalar turns both back.
    return Replace(ToText(*static_cast<const T*>(value)), "Infinity", "INF");
}

std::string ScalarToText(const ValueType& type, const void* value) {
    switch (type.kind) {
        case Kind::Bool: return *static_cast<const bool*>(value) ? "true" : "false";
        case Kind::Int: return ToText(*static_cast<const int*>(value));
        case Kind::Long: return ToText(*static_cast<const std::int64_t*>(value));
        case Kind::Float: return RealToText<float>(value);
        case Kind::Double: return RealToText<double>(value);
        case Kind::String: return *static_cast<const std::string*>(value);
        case Kind::Enum: return type.enumInfo().NameOf(*static_cast<const int*>(value));
        default: throw std::logic_error("this type has no XML form");
    }
}

void WriteElement(pugi::xml_node parent, const std::string& name, const ValueType& type, void* value) {
    if (type.kind == Kind::Optional) {
        // An empty optional leaves no element, and a full one is written as its content, without
        // an element of its own.
        if (type.size(value) > 0) WriteElement(parent, name, *type.element, type.at(value, 0));
        return;
    }
    auto element = parent.append_child(name.c_str());
    if (type.kind == Kind::Struct) {
        type.classInfo().ForEachField(value, [&](std::string_view fieldName, FieldValue field) {
            WriteElement(element, std::string(fieldName), *field.type, field.address);
        });
    } else if (type.kind == Kind::List) {
        const auto itemName = ElementName(*type.element);
        for (std::size_t index = 0; index < type.size(value); ++index) {
            WriteElement(element, itemName, *type.element, type.at(value, index));
        }
    } else {
        element.text().set(ScalarToText(type, value).c_str());
    }
}

template <class T>
bool Assign(void* value, const std::optional<T>& parsed) {
    // The bytes go to an untyped address, so T must have the size of what is stored there. Text
    // that did not parse leaves the value as it was.
    if (parsed) std::memcpy(value, &*parsed, sizeof(T));
    return parsed.has_value();
}

bool ReadScalar(const ValueType& type, void* value, std::string_view text) {
    switch (type.kind) {
        case Kind::Bool:
            return Assign(value, text == "0" || text == "1" ? std::optional(text == "1") : ParseBool(text));
        case Kind::Int: return Assign(value, ParseInt(text));
        case Kind::Long: return Assign(value, ParseLong(text));
        case Kind::Float: return Assign(value, ParseFloat(Replace(text, "INF", "Infinity")));
        case Kind::Double: return Assign(value, ParseDouble(Replace(text, "INF", "Infinity")));
        // The name is tried first, then the number, so a text that names no member can still give
        // its value.
        case Kind::Enum: return Assign(value, type.enumInfo().ValueOf(Trim(text))) || Assign(value, ParseInt(text));
        case Kind::String: *static_cast<std::string*>(value) = text; return true;
        default: throw std::logic_error("this type has no XML form");
    }
}

/// What a value of a type takes as it is made, without what it later holds.
std::size_t Footprint(const ValueType& type, void* value) {
    // A struct costs the sum of its fields, at eight bytes for a number, bool or enum: an int, a
    // bool and a list come to 16 bytes plus the size of a vector. What lists and strings hold is
    // paid for as Reader adds it.
    switch (type.kind) {
        case Kind::Struct: {
            std::size_t total = 0;
            type.classInfo().ForEachField(
                value, [&](std::string_view, FieldValue field) { total += Footprint(*field.type, field.address); });
            return total;
        }
        case Kind::String: return sizeof(std::string);
        case Kind::List:
        case Kind::Optional: return sizeof(std::vector<char>);
        default: return sizeof(std::int64_t);
    }
}

/// Fills a described value from a tree, paying for all that it makes from the budget.
class Reader {
public:
    explicit Reader(ReadingBudget& budget) : budget_(budget) {}

    void Read(pugi::xml_node element, const ValueType& type, void* value) {
        if (type.kind == Kind::Optional) {
            // The content must exist before Footprint can measure it, so it is paid for just after
            // it is made.
            type.resize(value, 1);
            budget_.Spend(Footprint(*type.element, type.at(value, 0)));
            Read(element, *type.element, type.at(value, 0));
        } else if (type.kind == Kind::Struct) {
            // The fields lead, not the elements: a missing child leaves its field untouched, an
            // unknown one is ignored, and of several with one name the first is read.
            type.classInfo().ForEachField(value, [&](std::string_view name, FieldValue field) {
                if (const auto child = element.child(std::string(name).c_str()))
                    Read(child, *field.type, field.address);
            });
        } else if (type.kind == Kind::List) {
            ReadList(element, type, value);
        } else {
            const std::string_view text = element.child_value();
            if (type.kind == Kind::String) budget_.Spend(text.size());
            if (!ReadScalar(type, value, text))
                throw FormatError(fmt::format("the value of <{}> is malformed", element.name()));
        }
    }

private:
    void ReadList(pugi::xml_node element, const ValueType& type, void* value) {
        const auto itemName = ElementName(*type.element);
        std::size_t count = 0;
        // Items that the value already held are dropped, not added to.
        type.resize(value, 0);
        // Grown item by item, so that only what has been paid for is made.
        for (const auto item : element.children(itemName.c_str())) {
            type.resize(value, count + 1);
            void* made = type.at(value, count++);
            budget_.Spend(Footprint(*type.element, made));
            Read(item, *type.element, made);
        }
    }

    ReadingBudget& budget_;
};

/// pugixml makes a node of eight words for each element, of which there is at most one for each '<',
/// and for each text between them; one of five words for each attribute, at most one for each '=';
/// and a copy of the text.
std::size_t TreeSize(std::string_view text) {
    const auto elements = static_cast<std::size_t>(std::ranges::count(text, '<'));
    const auto attributes = static_cast<std::size_t>(std::ranges::count(text, '='));
    // Closing tags count as elements too, which errs on the high side. With 8-byte pointers, 100
    // characters with four '<' and one '=' give 9 * 64 + 40 + 100 = 716.
    return (2 * elements + 1) * 8 * sizeof(void*) + attributes * 5 * sizeof(void*) + text.size();
}

}  // namespace

std::string WriteXml(const ValueType& type, const void* value) {
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    // Descriptions locate the fields of mutable values only; nothing is written through them here.
    WriteElement(document, ElementName(type), type, const_cast<void*>(value));

    std::ostringstream text;
    document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(text).str();
}

bool ReadXml(const ValueType& type, void* value, std::string_view text) {
    ReadingBudget budget(text.size(), "the XML expands beyond reason");
    // This comes before the parser runs, so a text whose tree would cost too much is refused
    // unparsed. For 1000 bytes of text the whole budget is 1048576 + 32000.
    budget.Spend(TreeSize(text));
    // Blanks are kept where they are all that an element holds, so a string of spaces comes back,
    // and line ends stay as they were stored.
    constexpr auto keepingBlanks = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), keepingBlanks, pugi::encoding_utf8);
    if (!parsed) throw FormatError(fmt::format("the XML is malformed: {}", parsed.description()));
    const auto root = document.document_element();
    // Another root name gives false and leaves the value untouched. Damage throws instead, and if
    // Reader is the one to find it, the value may be partly filled.
    if (root.name() != ElementName(type)) return false;
    Reader(budget).Read(root, type, value);
    return true;
}

}  // namespace host
