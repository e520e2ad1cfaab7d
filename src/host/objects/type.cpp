/*
 * Finds and uses fields and operations by name, on instances whose C++ type is known just through
 * a ClassInfo. Lookups start at the class itself and climb the `base` chain, converting the
 * instance pointer with toBase where they need one. CallOperation and FindField enter with an
 * Entity, FromArgument converts the argument for the packed call, and TypeRegistry maps names and
 * C++ types to the descriptions.
 */
#include "host/objects/type.h"

#include <fmt/format.h>

#include "host/objects/object.h"

namespace host {
namespace {

bool CallForm(const ClassInfo& type, void* instance, std::string_view name, bool withArgument,
              const Argument& argument) {
    for (const OperationInfo& operation : type.operations) {
        if (operation.name != name || operation.takesArgument != withArgument) continue;
        // False means that the argument did not fit, so the search goes on to further forms of
        // that name and then to the base.
        if (operation.call(instance, operation.member, argument)) return true;
    }
    // The base part may start at another address than the whole instance, so the pointer has to be
    // converted before the base's operations cast it back.
    return type.base && CallForm(*type.base, type.toBase(instance), name, withArgument, argument);
}

std::optional<double> NumberIn(const Argument& argument) {
    if (const auto* flag = std::get_if<bool>(&argument)) return *flag ? 1 : 0;
    if (const auto* whole = std::get_if<int>(&argument)) return *whole;
    if (const auto* real = std::get_if<float>(&argument)) return *real;
    return std::nullopt;
}

// `source` is an optional or a pointer; when it is empty, `value` stays as it was and the result
// is false.
template <class T, class Source>
bool Store(void* value, const Source& source) {
    if (source) *static_cast<T*>(value) = static_cast<T>(*source);
    return static_cast<bool>(source);
}

}  // namespace

// Comparing addresses is enough because MutableClassOf keeps one ClassInfo per C++ class.
bool ClassInfo::IsA(const ClassInfo& other) const { return this == &other || (base && base->IsA(other)); }

FieldValue ClassInfo::FindField(void* instance, std::string_view fieldName) const {
    // The class's own fields come first, so one here hides a base field of the same name.
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName) return {field.type, field.locate(instance, field.member), field.anyNumber};
    }
    return base ? base->FindField(toBase(instance), fieldName) : FieldValue();
}

bool ClassInfo::HasField(std::string_view fieldName) const {
    return std::ranges::count(fields, fieldName, &FieldInfo::name) > 0 || (base && base->HasField(fieldName));
}

bool ClassInfo::HasOperation(std::string_view operation) const {
    return std::ranges::count(operations, operation, &OperationInfo::name) > 0 ||
           (base && base->HasOperation(operation));
}

bool ClassInfo::Call(void* instance, std::string_view operation, const Argument& argument) const {
    const bool hasArgument = !std::holds_alternative<std::monostate>(argument);
    // An argument that no form accepts is dropped: a call with 3 falls back to the parameterless
    // form, if there is one.
    return (hasArgument && CallForm(*this, instance, operation, true, argument)) ||
           CallForm(*this, instance, operation, false, argument);
}

bool CallOperation(Entity& target, std::string_view operation, const Argument& argument) {
    if (auto* object = dynamic_cast<Object*>(&target)) return object->SendMessage(operation, argument);
    const ClassInfo* type = target.Class();
    const auto held = target.Hold();
    return type && type->Call(dynamic_cast<void*>(&target), operation, argument);
}

FieldValue FindField(Entity& entity, std::string_view name) {
    const ClassInfo* type = entity.Class();
    return type ? type->FindField(dynamic_cast<void*>(&entity), name) : FieldValue();
}

bool PointAt(const ValueType& type, void* value, Entity* entity) {
    if (type.point(value, entity)) return true;
    const Object* object = ObjectOf(entity);
    if (!object) return false;
    const auto components = object->GetComponents<Component>();
    return type.point(value, ObjectOf(entity)) ||
           std::ranges::any_of(components, [&](Component* component) { return type.point(value, component); });
}

const ClassInfo* RecordClass(const ValueType& field, const Entity& record) {
    if (const ClassInfo* registered = record.Class()) return registered;
    return field.classInfo ? &field.classInfo() : nullptr;
}

bool detail::FromArgument(const Argument& argument, const ValueType& type, void* value) {
    using Kind = ValueType::Kind;
    // Text is not parsed as a number: "3" is refused for an Int, and looked up as a name for an
    // Enum. A true becomes 1 for a Float, and 0.5 becomes true for a Bool.
    const auto number = NumberIn(argument);
    const auto whole = number ? std::optional(ToInt(*number)) : std::nullopt;
    const auto* text = std::get_if<std::string>(&argument);
    const auto* reference = std::get_if<AnyRef>(&argument);
    switch (type.kind) {
        case Kind::Bool: return Store<bool>(value, number ? std::optional(*number != 0) : std::nullopt);
        case Kind::Int: return Store<int>(value, whole);
        case Kind::Long: return Store<std::int64_t>(value, whole);
        case Kind::Float: return Store<float>(value, number);
        case Kind::Double: return Store<double>(value, number);
        case Kind::String: return Store<std::string>(value, text);
        case Kind::Enum: return Store<int>(value, text ? type.enumInfo().ValueOf(*text) : whole);
        default: return type.point && reference && PointAt(type, value, reference->Get());
    }
}

TypeRegistry& TypeRegistry::Add(std::string_view name, const std::type_info& type, ClassInfo& info) {
    const auto [entry, isNew] = byName_.emplace(name, &info);
    if (entry->second != &info) throw std::logic_error(fmt::format("two classes are registered as \"{}\"", name));
    // A class added under a second name is found by both and keeps the name it already had.
    if (info.name.empty()) info.name = name;
    byType_.emplace(type, &info);
    return *this;
}

const ClassInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

const ClassInfo* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

std::shared_ptr<Record> TypeRegistry::CreateRecord(const ClassInfo* type) {
    std::unique_ptr<Entity> made(type && type->create ? type->create() : nullptr);
    // `made` still owns the entity here, so one that is not a Record is deleted on return;
    // ownership moves on after the check.
    if (!dynamic_cast<Record*>(made.get())) return nullptr;
    return std::shared_ptr<Record>(static_cast<Record*>(made.release()));
}

TypeRegistry& Types() {
    // Built on first use, so it is ready even for a registration that runs before main.
    static TypeRegistry types;
    return types;
}

}  // namespace host
