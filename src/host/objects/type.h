#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "host/objects/component.h"
#include "host/objects/value_type.h"

namespace host {

/// The one optional argument of an operation that is called by name.
using Argument = std::variant<std::monostate, bool, int, float, std::string, AnyRef>;

/// Room for a pointer to a member of any class.
using MemberBytes = std::array<char, 2 * sizeof(void*)>;

struct FieldInfo {
    std::string_view name;
    const ValueType* type;
    void* (*locate)(void* instance, const MemberBytes& member);
    MemberBytes member;
    bool anyNumber = false;  ///< See `Type::AnyNumber`.
    std::string_view about;  ///< See `Type::About`.
};

struct OperationInfo {
    std::string_view name;
    bool takesArgument;
    /// False, without calling, when the argument does not fit.
    bool (*call)(void* instance, const MemberBytes& member, const Argument& argument);
    MemberBytes member;
};

/// A described field of one instance.
struct FieldValue {
    const ValueType* type = nullptr;
    void* address = nullptr;
    bool anyNumber = false;  ///< See `Type::AnyNumber`.

    explicit operator bool() const { return address != nullptr; }
};

/// A class's description, without its C++ type. `instance` is always the address of a value of
/// exactly this class: for an entity, `dynamic_cast<void*>(entity)`.
struct ClassInfo {
    std::string name;
    const ClassInfo* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    Entity* (*create)() = nullptr;  ///< Null unless it is an entity that can be made.
    std::vector<FieldInfo> fields;  ///< Its own, without those of its base.
    std::vector<OperationInfo> operations;
    std::optional<OperationInfo> afterLoad;
    std::string_view shorthand;  ///< See `Type::Shorthand`.
    bool isStructure = false;    ///< See `Type::Structure`.
    std::string_view about;      ///< See `Type::About`.
    const std::type_info* cppType = nullptr;

    bool IsA(const ClassInfo& other) const;
    FieldValue FindField(void* instance, std::string_view fieldName) const;
    bool HasField(std::string_view fieldName) const;
    bool HasOperation(std::string_view operation) const;
    /// Prefers the form of the operation that takes the argument. False when there is no form to call.
    bool Call(void* instance, std::string_view operation, const Argument& argument) const;

    /// Calls `visit(name, FieldValue)` for every field, the base's first.
    template <class Visit>
    void ForEachField(void* instance, Visit&& visit) const {
        if (base) base->ForEachField(toBase(instance), visit);
        for (const FieldInfo& field : fields) {
            visit(field.name, FieldValue{field.type, field.locate(instance, field.member)});
        }
    }
};

/// Calls an operation of a component or record by name; on an object, sends it as a message.
bool CallOperation(Entity& target, std::string_view operation, const Argument& argument = {});
/// The described field of a component or record, or an empty value.
FieldValue FindField(Entity& entity, std::string_view name);
/// Points a reference at `entity`; failing that, at its object or the first component there that fits.
bool PointAt(const ValueType& type, void* value, Entity* entity);
/// The class of the record in a field: the registered one, or else the field's own.
const ClassInfo* RecordClass(const ValueType& field, const Entity& record);

namespace detail {

template <class Member>
MemberBytes Pack(Member member) {
    static_assert(sizeof(Member) <= sizeof(MemberBytes));
    MemberBytes bytes{};
    std::memcpy(bytes.data(), &member, sizeof(Member));
    return bytes;
}

template <class Member>
Member Unpack(const MemberBytes& bytes) {
    Member member;
    std::memcpy(&member, bytes.data(), sizeof(Member));
    return member;
}

template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter));
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (Class::*)(Parameter) const);
template <class Result, class Class, class Parameter>
std::remove_cvref_t<Parameter> ParameterOf(Result (*)(Class&, Parameter));

/// Converts among the numbers; takes an enumeration by name or number, and a component from its object.
bool FromArgument(const Argument& argument, const ValueType& type, void* value);

/// What an argument is converted to before it is passed as a `Parameter`.
template <class Parameter>
using Holder =
    std::conditional_t<std::is_pointer_v<Parameter>, Ref<std::remove_cv_t<std::remove_pointer_t<Parameter>>>,
                       std::conditional_t<std::is_same_v<Parameter, std::string_view>, std::string, Parameter>>;

template <class T, class Callable, class... Values>
void Invoke(T& self, Callable callable, Values&... values) {
    if constexpr (std::is_same_v<std::invoke_result_t<Callable, T&, Values&...>, Routine>) {
        self.StartRoutine(std::invoke(callable, self, values...));
    } else {
        static_cast<void>(std::invoke(callable, self, values...));
    }
}

template <class T, class Callable>
bool CallPacked(void* instance, const MemberBytes& member, [[maybe_unused]] const Argument& argument) {
    const auto callable = Unpack<Callable>(member);
    if constexpr (std::is_invocable_v<Callable, T&>) {
        Invoke(*static_cast<T*>(instance), callable);
    } else {
        Holder<decltype(ParameterOf(callable))> value{};
        if (!FromArgument(argument, ValueTypeOf<decltype(value)>(), &value)) return false;
        Invoke(*static_cast<T*>(instance), callable, value);
    }
    return true;
}

}  // namespace detail

/// What a class's `static void Describe(host::Type<T>& type)` fills in: its authored fields and the
/// operations that content may call. A subclass that adds neither needs no `Describe` of its own.
/// Names must be string literals.
template <class T>
class Type {
public:
    explicit Type(ClassInfo& info) : info_(info) {}

    /// Inherits the fields and operations of a described base. `Component` is implied.
    template <class B>
    Type& Base() {
        info_.base = &ClassOf<B>();
        info_.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        return *this;
    }

    /// For a class that is stored by name without being registered.
    Type& Name(std::string_view name) {
        info_.name = name;
        return *this;
    }

    /// The binary form stores it inside its owner, rather than as an object that the owner refers to.
    Type& Structure() {
        info_.isStructure = true;
        return *this;
    }

    /// See `ValueType::Kind` for what a field can be. The class that it points to must be complete here.
    template <class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::*member) {
        using Member = Value T::*;
        const auto locate = [](void* instance, const MemberBytes& bytes) -> void* {
            return &(static_cast<T*>(instance)->*detail::Unpack<Member>(bytes));
        };
        info_.fields.push_back({name, &ValueTypeOf<Value>(), locate, detail::Pack<Member>(member)});
        return *this;
    }

    /// A method of no or one parameter, or a lambda without captures that takes `T&` first (for an
    /// overload or a default argument). One name may have a form with and a form without a parameter.
    /// A routine is started.
    template <class Callable>
    Type& Operation(std::string_view name, Callable callable) {
        info_.operations.push_back(Erase(name, callable));
        return *this;
    }

    /// Runs once content has set the fields and resolved their references, but not on a copy.
    /// It may throw `ContentError` to refuse them.
    template <class Callable>
    Type& AfterLoad(Callable callable) {
        info_.afterLoad = Erase("", callable);
        return *this;
    }

    /// Lets content give the numbers of a field described before any number that a float holds: they
    /// are the game's own figures, such as a variable's value or a force that never breaks, where
    /// other numbers are places, sizes, speeds and times, which lie within far narrower bounds.
    Type& AnyNumber(std::string_view field) {
        const auto described = std::ranges::find(info_.fields, field, &FieldInfo::name);
        if (described == info_.fields.end()) throw std::logic_error("no field described as " + std::string(field));
        described->anyNumber = true;
        return *this;
    }

    /// A line for authors on what the class is, for the reference in the docs.
    Type& About(std::string_view line) {
        info_.about = line;
        return *this;
    }

    /// A line for authors on what a field described before does.
    Type& About(std::string_view field, std::string_view line) {
        const auto described = std::ranges::find(info_.fields, field, &FieldInfo::name);
        if (described == info_.fields.end()) throw std::logic_error("no field described as " + std::string(field));
        described->about = line;
        return *this;
    }

    /// Lets content give this one field's value in place of the whole `{ ... }`.
    Type& Shorthand(std::string_view field) {
        info_.shorthand = field;
        return *this;
    }

private:
    template <class Callable>
    static OperationInfo Erase(std::string_view name, Callable callable) {
        if constexpr (std::is_class_v<Callable>) {
            return Erase(name, +callable);
        } else {
            return {name, !std::is_invocable_v<Callable, T&>, &detail::CallPacked<T, Callable>, detail::Pack(callable)};
        }
    }

    ClassInfo& info_;
};

namespace detail {

template <class T>
ClassInfo MakeClassInfo() {
    ClassInfo info;
    info.cppType = &typeid(T);
    Type<T> type(info);
    if constexpr (std::derived_from<T, Entity> && std::is_default_constructible_v<T>) {
        info.create = []() -> Entity* { return new T(); };
    }
    if constexpr (std::derived_from<T, Component> && !std::is_same_v<T, Component>) type.template Base<Component>();
    if constexpr (Described<T>) {
        using Describer = std::remove_pointer_t<decltype(DescribedAs(&T::Describe))>;
        if constexpr (std::is_same_v<Describer, T>) {
            T::Describe(type);
        } else {
            type.template Base<Describer>();
        }
    }
    return info;
}

template <class T>
ClassInfo& MutableClassOf() {
    static ClassInfo info = MakeClassInfo<T>();
    return info;
}

}  // namespace detail

template <class T>
const ClassInfo& ClassOf() {
    return detail::MutableClassOf<T>();
}

/// The components, records and assets that content can name in a "type".
class TypeRegistry {
public:
    /// Registering a class again is harmless; two classes under one name is a programming error.
    template <std::derived_from<Entity> T>
    TypeRegistry& Add(std::string_view name) {
        return Add(name, typeid(T), detail::MutableClassOf<T>());
    }

    const ClassInfo* Find(std::string_view name) const;
    const ClassInfo* Find(const std::type_info& type) const;
    const std::map<std::string, const ClassInfo*, std::less<>>& All() const { return byName_; }

    /// A new record of the named class; null when there is none or it is no `T`.
    template <std::derived_from<Record> T>
    std::shared_ptr<T> Create(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(CreateRecord(Find(name)));
    }
    /// Null when the class is not a record that can be made.
    static std::shared_ptr<Record> CreateRecord(const ClassInfo* type);

private:
    TypeRegistry& Add(std::string_view name, const std::type_info& type, ClassInfo& info);

    std::map<std::string, const ClassInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, const ClassInfo*> byType_;
};

/// The program's one registry. Types are the same for every run, so it is filled once, at start-up.
TypeRegistry& Types();

}  // namespace host
