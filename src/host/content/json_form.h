#pragma once

#include "host/objects/type.h"

namespace host {

/// How the JSON form spells what is not plain data.
enum class JsonStyle {
    Content,  ///< Enumerations by name. References are numbers that hold for this run only.
    Stored,   ///< Enumerations by number. Reading ignores unknown members and never opens a file.
};

Json WriteJson(const ValueType& type, const void* value, JsonStyle style);
/// Overwrites what `json` mentions and leaves the rest. Throws `ContentError`.
void ReadJson(const ValueType& type, void* value, const Json& json, JsonStyle style);

/// The described fields of a component or record, by its dynamic type.
Json FieldsToJson(const Entity& entity);
void FieldsFromJson(Entity& entity, const Json& json);

/// The same for any type that can be a field.
template <class T>
Json ToJson(const T& value, JsonStyle style = JsonStyle::Content) {
    return WriteJson(ValueTypeOf<T>(), &value, style);
}

template <class T>
T FromJson(const Json& json, JsonStyle style = JsonStyle::Content) {
    T value{};
    ReadJson(ValueTypeOf<T>(), &value, json, style);
    return value;
}

}  // namespace host
