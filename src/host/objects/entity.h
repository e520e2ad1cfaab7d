#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace host {

class Entity;
struct ClassInfo;

/// What the handles to one entity share. It outlives the entity for as long as a handle does.
struct Anchor {
    Entity* entity;  ///< Null once the entity is destroyed.
    int users;
};

/// Anything with an identity that a `Ref` can point to: objects, components, records and assets.
class Entity {
public:
    Entity() = default;
    /// A copy is a new identity: handles to the original do not follow it.
    Entity(const Entity&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): copies nothing, so self-assignment is harmless
    Entity& operator=(const Entity&) { return *this; }
    virtual ~Entity();

    /// An object's or asset's name; a component's is its object's.
    virtual const std::string& Name() const;
    /// The description of the entity's dynamic type; null for a record of an unregistered class.
    virtual const ClassInfo* Class() const;
    /// The name and type, as warnings print them: "Door (Hotspot)".
    std::string ToString() const;
    /// Keeps a record alive during a call into it. Empty for what the world owns.
    virtual std::shared_ptr<Entity> Hold() { return nullptr; }

    bool IsDestroyed() const { return anchor_ != nullptr && anchor_->entity == nullptr; }

protected:
    /// Empties every handle, now and to come.
    void Expire() { GetAnchor()->entity = nullptr; }

private:
    friend class RefBase;
    Anchor* GetAnchor() const;

    mutable Anchor* anchor_ = nullptr;
};

/// Shared data with an identity (an action, a menu, a variable), held by `std::shared_ptr`.
/// A described field owns its records: copying the owner copies them.
class Record : public Entity, public std::enable_shared_from_this<Record> {
public:
    std::shared_ptr<Entity> Hold() override { return weak_from_this().lock(); }
};

/// A record that content names by its path. Copying an owner shares its assets.
class Asset : public Record {
public:
    const std::string& Name() const override { return name; }

    std::string name;  ///< The file's name without its extension, unless content says otherwise.
};

/// The owning pointer of a record known only by its address; null stays null.
template <std::derived_from<Record> T>
std::shared_ptr<T> Share(T* record) {
    const auto owner = record ? record->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, record) : nullptr;
}

/// Thrown when an empty `Ref` is used. The frame loop catches it, logs it and goes on.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("used an empty reference") {}
};

/// The untyped part of `Ref`.
class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase& other) : RefBase(other.target_, other.anchor_) {}
    RefBase(RefBase&& other) noexcept
        : target_(std::exchange(other.target_, nullptr)), anchor_(std::exchange(other.anchor_, nullptr)) {}
    RefBase& operator=(RefBase other) noexcept {
        std::swap(target_, other.target_);
        std::swap(anchor_, other.anchor_);
        return *this;
    }
    ~RefBase() {
        if (anchor_ && --anchor_->users == 0) Free(anchor_);
    }

    Entity* GetEntity() const { return anchor_ ? anchor_->entity : nullptr; }

protected:
    RefBase(void* target, Anchor* anchor) : target_(target), anchor_(anchor) {
        if (anchor_) ++anchor_->users;
    }
    static Anchor* AnchorOf(const Entity* entity) { return entity ? entity->GetAnchor() : nullptr; }
    void* Target() const { return GetEntity() ? target_ : nullptr; }
    [[noreturn]] static void ThrowEmpty();

private:
    template <class>
    friend class Ref;
    friend class RegistryBase;
    static void Free(Anchor* anchor);

    void* target_ = nullptr;
    Anchor* anchor_ = nullptr;
};

/// A weak handle that reads as empty once its target is destroyed. It converts to and from `T*`,
/// and `T` may be incomplete wherever no handle is made from a pointer.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target) {}
    /// For a `T` that is an interface of `entity` rather than an entity itself.
    Ref(T* target, const Entity* entity)
        : RefBase(const_cast<std::remove_const_t<T>*>(target), target ? AnchorOf(entity) : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get(), other.GetEntity()) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& record) : Ref(record.get()) {}

    /// Null when empty. The pointer is good until the frame ends.
    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!GetEntity()) ThrowEmpty();
        return static_cast<T*>(target_);
    }
    T& operator*() const { return *operator->(); }

    /// The same target as a `U`, or empty when it is none.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(GetEntity()), GetEntity()};
    }
};

/// Any one object, component or asset. An asset is kept alive.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(std::nullptr_t) {}
    AnyRef(Entity* entity) : entity_(entity), held_(entity ? entity->Hold() : nullptr) {}
    template <class T>
    AnyRef(const Ref<T>& ref) : AnyRef(ref.GetEntity()) {}
    template <std::derived_from<Record> T>
    AnyRef(const std::shared_ptr<T>& record) : AnyRef(record.get()) {}

    Entity* Get() const { return entity_; }
    explicit operator bool() const { return Get() != nullptr; }
    Entity* operator->() const { return entity_.operator->(); }
    bool operator==(const AnyRef& other) const { return Get() == other.Get(); }

    template <class T>
    Ref<T> As() const {
        return entity_.As<T>();
    }
    template <class T>
    std::shared_ptr<T> AsAsset() const {
        return std::dynamic_pointer_cast<T>(held_);
    }

private:
    Ref<Entity> entity_;
    std::shared_ptr<Entity> held_;
};

}  // namespace host
