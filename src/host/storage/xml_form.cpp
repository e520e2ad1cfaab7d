#include "host/storage/xml_form.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "host/text/strings.h"

namespace host {

namespace {

using Kind = ValueType::Kind;

/// "PW.SaveData" is "SaveData", and a list of them "ArrayOfSaveData".
std::string ElementName(const ValueType& type) {
    if (type.kind == Kind::List) return "ArrayOf" + ElementName(*type.element);
    if (type.kind != Kind::Struct) throw std::logic_error("this type has no XML form");
    const auto& name = type.classInfo().name;
    return name.substr(name.rfind('.') + 1);
}

template <class T>
std::string RealToText(const void* value) {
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
        case Kind::Enum: return Assign(value, type.enumInfo().ValueOf(Trim(text))) || Assign(value, ParseInt(text));
        case Kind::String: *static_cast<std::string*>(value) = text; return true;
        default: throw std::logic_error("this type has no XML form");
    }
}

void ReadElement(pugi::xml_node element, const ValueType& type, void* value) {
    if (type.kind == Kind::Optional) {
        type.resize(value, 1);
        ReadElement(element, *type.element, type.at(value, 0));
    } else if (type.kind == Kind::Struct) {
        type.classInfo().ForEachField(value, [&](std::string_view name, FieldValue field) {
            if (const auto child = element.child(std::string(name).c_str()))
                ReadElement(child, *field.type, field.address);
        });
    } else if (type.kind == Kind::List) {
        const auto itemName = ElementName(*type.element);
        std::size_t count = 0;
        type.resize(value, 0);
        for (const auto item : element.children(itemName.c_str())) {
            type.resize(value, count + 1);
            ReadElement(item, *type.element, type.at(value, count++));
        }
    } else if (!ReadScalar(type, value, element.child_value())) {
        throw FormatError(fmt::format("the value of <{}> is malformed", element.name()));
    }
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

void ReadXml(const ValueType& type, void* value, std::string_view text) {
    constexpr auto keepingBlanks = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document document;
    const auto parsed = document.load_buffer(text.data(), text.size(), keepingBlanks, pugi::encoding_utf8);
    if (!parsed) throw FormatError(fmt::format("the XML is malformed: {}", parsed.description()));
    const auto root = document.document_element();
    if (root.name() != ElementName(type)) throw WrongRecordType("the XML holds another kind of record");
    ReadElement(root, type, value);
}

}  // namespace host
