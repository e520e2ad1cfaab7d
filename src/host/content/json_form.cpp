/*
 * Writes described C++ values as JSON and reads them back. WriteJson picks the form by the value's
 * kind and calls itself for elements, optionals and, by way of WriteFields and WriteRecord, for
 * the fields of structs and records. Reading goes through a ValueReader, whose source follows from
 * the style. FieldsToJson and FieldsFromJson do the same for a whole entity by its dynamic type.
 */
#include "host/content/json_form.h"

#include "host/content/value_reader.h"
#include "host/objects/world.h"

namespace host {
namespace {

Json::Members WriteFields(const ClassInfo& type, const void* instance, JsonStyle style) {
    Json::Members members;
    // The const is cast away only to suit ForEachField; the fields are just read here.
    type.ForEachField(const_cast<void*>(instance), [&](std::string_view name, FieldValue field) {
        members.emplace_back(name, WriteJson(*field.type, field.address, style));
    });
    return members;
}

Json WriteRecord(const ValueType& type, const Entity* record, JsonStyle style) {
    const ClassInfo* recordClass = record ? RecordClass(type, *record) : nullptr;
    if (!recordClass) return {};
    // The cast to void gives the start of the complete object, which may differ from the address
    // of its Entity part. The fields belong to the dynamic class, so they are reached from there.
    Json::Members members = WriteFields(*recordClass, dynamic_cast<const void*>(record), style);
    // The class is named only when the declared type does not already tell it, and it is put
    // first, ahead of the fields.
    if (!type.classInfo || recordClass != &type.classInfo())
        members.emplace(members.begin(), "$type", recordClass->name);
    return members;
}

Json WriteFloats(const void* value, int count) {
    const auto* floats = static_cast<const float*>(value);
    return Json::Array(floats, floats + count);
}

}  // namespace

Json WriteJson(const ValueType& type, const void* value, JsonStyle style) {
    using Kind = ValueType::Kind;
    const auto element = [&](std::size_t i) {
        return WriteJson(*type.element, type.at(const_cast<void*>(value), i), style);
    };
    Json json;
    switch (type.kind) {
        case Kind::Bool: return *static_cast<const bool*>(value);
        case Kind::Int: return *static_cast<const int*>(value);
        case Kind::Long: return *static_cast<const std::int64_t*>(value);
        case Kind::Float: return *static_cast<const float*>(value);
        case Kind::Double: return *static_cast<const double*>(value);
        case Kind::String: return *static_cast<const std::string*>(value);
        case Kind::Enum: {
            const int number = *static_cast<const int*>(value);
            const std::string name = type.enumInfo().NameOf(number);
            // The name is used only if it leads back to a value; a number without such a name is
            // written as it is.
            return style == JsonStyle::Content && type.enumInfo().ValueOf(name) ? Json(name) : Json(number);
        }
        case Kind::Floats:
        case Kind::Color: return WriteFloats(value, type.count);
        case Kind::Rotation: return ToJson(ToEuler(*static_cast<const Quat*>(value)));
        case Kind::List: {
            Json::Array elements;
            for (std::size_t i = 0; i < type.size(value); ++i) elements.push_back(element(i));
            return elements;
        }
        case Kind::Optional: return type.size(value) == 0 ? Json() : element(0);
        case Kind::Struct: return WriteFields(type.classInfo(), value, style);
        case Kind::Record: return WriteRecord(type, type.target(value), style);
        case Kind::Asset:
        case Kind::Ref:
        case Kind::AnyRef:
            // In the stored style a reference is written as null, since the numbers hold for one
            // run only.
            if (style == JsonStyle::Content && type.target(value))
                json = PerRun<EntityNumbers>().NumberOf(type.target(value));
            break;
        case Kind::Custom: type.write(value, json); break;
    }
    return json;
}

void ReadJson(const ValueType& type, void* value, const Json& json, JsonStyle style) {
    ValueReader reader(style == JsonStyle::Stored ? ValueReader::Source::Stored : ValueReader::Source::ThisRun);
    reader.Read(type, value, json);
    reader.Finish();
}

Json FieldsToJson(const Entity& entity) {
    const ClassInfo* type = entity.Class();
    // An unregistered class is written as an empty object, yet FieldsFromJson throws for it.
    return type ? WriteFields(*type, dynamic_cast<const void*>(&entity), JsonStyle::Content) : Json::Members();
}

void FieldsFromJson(Entity& entity, const Json& json) {
    if (!entity.Class()) throw ContentError("the fields of an unregistered class cannot be read");
    ValueReader reader(ValueReader::Source::ThisRun);
    reader.ReadFields(*entity.Class(), dynamic_cast<void*>(&entity), json);
    reader.Finish();
}

}  // namespace host
