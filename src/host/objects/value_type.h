#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/content/json.h"
#include "host/math/math.h"
#include "host/objects/entity.h"
#include "host/objects/enums.h"

namespace host {

class Component;
class Object;

template <class T>
const ClassInfo& ClassOf();

/// How to handle a value of one C++ type through a `void*`. Content loading, copying, animation and
/// the save formats all walk described fields by way of this.
struct ValueType {
    enum class Kind {
        Bool,
        Int,
        Long,  ///< `std::int64_t`
        Float,
        Double,
        String,
        Enum,      ///< Stored as an `int`.
        Floats,    ///< `count` floats in a row: `Vec2`, `Vec3`, `Vec4` and `Rect`.
        Color,     ///< Four floats.
        Rotation,  ///< A `Quat`, authored as Euler degrees.
        List,      ///< `std::vector`
        Optional,  ///< `std::optional`: a list of none or one.
        Struct,    ///< A described class held by value.
        Record,    ///< `std::shared_ptr` to a record that the field owns.
        Asset,     ///< `std::shared_ptr` to an asset.
        Ref,       ///< `Ref` to an object, a component or a record.
        AnyRef,
        Custom,  ///< A class with `static T FromJson(const Json&)` and `Json ToJson() const`.
    };

    Kind kind = Kind::Bool;
    int count = 0;
    void (*assign)(void* to, const void* from) = nullptr;  ///< Null for the kinds that are copied piecewise.

    const EnumInfo& (*enumInfo)() = nullptr;
    const ClassInfo& (*classInfo)() = nullptr;  ///< For `Struct`, and for a described `Record` or `Asset`.

    // List and Optional
    const ValueType* element = nullptr;
    std::size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, std::size_t size) = nullptr;
    void* (*at)(void* list, std::size_t index) = nullptr;

    // Record, Asset, Ref and AnyRef
    const std::type_info* pointee = nullptr;  ///< The class pointed to; null for `AnyRef`.
    Entity* (*target)(const void* value) = nullptr;
    /// Points the value at `entity`, or at nothing. False when it is of the wrong class.
    bool (*point)(void* value, Entity* entity) = nullptr;

    // Custom
    void (*read)(void* value, const Json& json) = nullptr;
    void (*write)(const void* value, Json& json) = nullptr;
};

template <class T>
class Type;

namespace detail {

template <class T, template <class...> class Template>
constexpr bool isA = false;
template <template <class...> class Template, class... Parameters>
constexpr bool isA<Template<Parameters...>, Template> = true;

template <class Base>
Base* DescribedAs(void (*)(Type<Base>&));

}  // namespace detail

/// A class with a `static void Describe(Type<T>&)`, its own or inherited.
template <class T>
concept Described = requires {
    detail::DescribedAs(&T::Describe);
};

template <class T>
const ValueType& ValueTypeOf();

namespace detail {

template <class T>
void DescribeSequence(ValueType& type) {
    type.element = &ValueTypeOf<typename T::value_type>();
    if constexpr (isA<T, std::vector>) {
        static_assert(!std::is_same_v<T, std::vector<bool>>, "its elements have no address");
        type.kind = ValueType::Kind::List;
        type.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
        type.resize = [](void* list, std::size_t size) { static_cast<T*>(list)->resize(size); };
        type.at = [](void* list, std::size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
    } else {
        type.kind = ValueType::Kind::Optional;
        type.size = [](const void* list) -> std::size_t { return static_cast<const T*>(list)->has_value(); };
        type.resize = [](void* list, std::size_t size) {
            auto& optional = *static_cast<T*>(list);
            if (size == 0) optional.reset();
            if (size != 0 && !optional) optional.emplace();
        };
        type.at = [](void* list, std::size_t) -> void* { return &**static_cast<T*>(list); };
    }
}

template <class T>
void DescribePointer(ValueType& type) {
    using Target = std::remove_reference_t<decltype(*std::declval<T>())>;
    type.pointee = &typeid(Target);
    if constexpr (isA<T, std::shared_ptr>) {
        static_assert(std::derived_from<Target, Record>, "a described shared_ptr holds a Record or an Asset");
        type.kind = std::derived_from<Target, Asset> ? ValueType::Kind::Asset : ValueType::Kind::Record;
        if constexpr (Described<Target>) type.classInfo = &ClassOf<Target>;
        type.target = [](const void* value) -> Entity* { return static_cast<const T*>(value)->get(); };
    } else {
        type.kind = ValueType::Kind::Ref;
        type.target = [](const void* value) { return static_cast<const T*>(value)->GetEntity(); };
    }
    type.point = [](void* value, Entity* entity) {
        auto* target = dynamic_cast<Target*>(entity);
        if constexpr (isA<T, std::shared_ptr>) {
            *static_cast<T*>(value) = Share(target);
        } else {
            *static_cast<T*>(value) = T(target, entity);
        }
        return target != nullptr || entity == nullptr;
    };
}

template <class T>
void DescribePlain(ValueType& type) {
    using Kind = ValueType::Kind;
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = Kind::Bool;
    } else if constexpr (std::is_same_v<T, int>) {
        type.kind = Kind::Int;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        type.kind = Kind::Long;
    } else if constexpr (std::is_same_v<T, float>) {
        type.kind = Kind::Float;
    } else if constexpr (std::is_same_v<T, double>) {
        type.kind = Kind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.kind = Kind::String;
    } else if constexpr (std::is_enum_v<T>) {
        type.kind = Kind::Enum;
        type.enumInfo = &EnumOf<T>;
    } else if constexpr (std::is_same_v<T, Quat>) {
        type.kind = Kind::Rotation;
    } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
                         std::is_same_v<T, Rect> || std::is_same_v<T, Color>) {
        type.kind = std::is_same_v<T, Color> ? Kind::Color : Kind::Floats;
        type.count = sizeof(T) / sizeof(float);
    } else {
        static_assert(
            requires { &T::FromJson; }, "this type cannot be a described field");
        type.kind = Kind::Custom;
        type.read = [](void* value, const Json& json) { *static_cast<T*>(value) = T::FromJson(json); };
        type.write = [](const void* value, Json& json) { json = static_cast<const T*>(value)->ToJson(); };
    }
}

template <class T>
ValueType MakeValueType() {
    ValueType type;
    if constexpr (isA<T, std::vector> || isA<T, std::optional>) {
        DescribeSequence<T>(type);
    } else if constexpr (isA<T, std::shared_ptr> || isA<T, Ref>) {
        DescribePointer<T>(type);
    } else if constexpr (std::is_same_v<T, AnyRef>) {
        type.kind = ValueType::Kind::AnyRef;
        type.target = [](const void* value) { return static_cast<const AnyRef*>(value)->Get(); };
        type.point = [](void* value, Entity* entity) {
            *static_cast<AnyRef*>(value) = entity;
            return true;
        };
    } else if constexpr (Described<T>) {
        type.kind = ValueType::Kind::Struct;
        type.classInfo = &ClassOf<T>;
    } else {
        DescribePlain<T>(type);
    }
    return type;
}

}  // namespace detail

template <class T>
const ValueType& ValueTypeOf() {
    static const ValueType type = detail::MakeValueType<T>();
    return type;
}

}  // namespace host
