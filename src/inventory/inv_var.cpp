/*
 * Decides which item categories have a property, merges another property's value into it, and
 * turns the value into save text and back. GetSaveData and LoadData switch on the same type and
 * must stay in step, since one reads what the other wrote.
 */
#include "inventory/inv_var.h"

#include <fmt/format.h>

#include "host/objects/fields.h"
#include "host/text/strings.h"

namespace PW {

namespace {

std::optional<host::Vec3> ParseVector(std::string_view text) {
    const auto pieces = host::Split(text, ',');
    // Anything but three readable numbers gives nothing, so "1,2" never yields a half-filled
    // vector.
    if (pieces.size() != 3) return std::nullopt;
    const auto x = host::ParseFloat(pieces[0]), y = host::ParseFloat(pieces[1]), z = host::ParseFloat(pieces[2]);
    return x && y && z ? std::optional(host::Vec3(*x, *y, *z)) : std::nullopt;
}

}  // namespace

void InvVar::Describe(host::Type<InvVar>& type) {
    type.About("A property of an item, or an attribute of a scene.");
    PW_FIELDS(type.Base<GVar>(), limitToCategories, categoryIDs);
    type.About("limitToCategories", "only items of categoryIDs have it")
        .About("categoryIDs", "the item categories that have it, by identifier");
}

bool InvVar::AppliesToCategory(int categoryID) const {
    // Without the limit every category passes, even -1 for none.
    return !limitToCategories || std::ranges::count(categoryIDs, categoryID) > 0;
}

std::string InvVar::GetDisplayValue(int language) const { return GetValue(language); }

void InvVar::TransferValues(const InvVar& other) {
    // Integers add up, so 3 and 4 give 7, while other types using val take the other's value. The
    // sum is made in double because two large ints could overflow.
    val = type == VariableType::Integer ? host::ToInt(static_cast<double>(val) + other.val) : other.val;
    floatVal += other.floatVal;
    vector3Val += other.vector3Val;
    textVal = other.textVal;
    textValLineID = other.textValLineID;
    gameObjectVal = other.gameObjectVal;
    objectVal = other.objectVal;
}

std::string InvVar::GetSaveData() const {
    switch (type) {
        case VariableType::String: return textVal;
        case VariableType::Float: return host::ToText(floatVal);
        case VariableType::Vector3:
            return fmt::format("{},{},{}", host::ToText(vector3Val.x), host::ToText(vector3Val.y),
                               host::ToText(vector3Val.z));
        default: return host::ToText(val);
    }
}

// Text that does not parse leaves the present value as it was, and object types load nothing.
void InvVar::LoadData(std::string_view text) {
    switch (type) {
        case VariableType::String: textVal = text; break;
        case VariableType::Float: floatVal = host::ParseFloat(text).value_or(floatVal); break;
        case VariableType::Vector3: vector3Val = ParseVector(text).value_or(vector3Val); break;
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp: val = host::ParseInt(text).value_or(val); break;
        case VariableType::GameObject:
        case VariableType::EngineObject: break;
    }
}

}  // namespace PW
