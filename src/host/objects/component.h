#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/objects/entity.h"
#include "host/objects/routine.h"

namespace host {

class Object;
template <class T>
class Type;

/// A piece of an object's behaviour. Include `host/objects/object.h` to use one.
///
/// Life cycle: `OnWake` once, when the object is first active; `OnEnable` whenever the component
/// becomes both enabled and active; `OnStart` once, before its first frame; `OnDisable`; and
/// `OnDestroy`, if it woke.
class Component : public Entity {
public:
    /// The execution order of the host's own components, which are ready before a game's wake.
    static constexpr int hostOrder = -10000;

    static void Describe(Type<Component>& type);

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    const std::string& Name() const override;
    const ClassInfo* Class() const override { return class_; }
    Object& GetObject() const { return *object_; }

    /// The component's own flag, whatever the state of its object.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return live_; }

    /// Destroys this component, and not its object, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or the component
    /// destroyed, though not when the component is disabled. Nothing starts on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Shorthands for the searches of `Object`.
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

protected:
    /// Lower wakes, starts and updates earlier; ties keep the order of the scene.
    virtual int ExecutionOrder() const { return 0; }

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppFocus(bool /*hasFocus*/) {}
    virtual void OnAppPause(bool /*isPaused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Object;
    friend class Scheduler;
    friend class World;

    enum class Tick : std::uint8_t { PhysicsStep, Frame, LateFrame, Draw };

    // The recurring callbacks. Each default takes the component off that callback's list, which is
    // why it is private: override it freely, but an override cannot call it.
    virtual void OnPhysicsStep() { Decline(Tick::PhysicsStep); }
    virtual void OnFrame() { Decline(Tick::Frame); }
    virtual void OnLateFrame() { Decline(Tick::LateFrame); }
    /// The immediate-mode pass, once a frame: see `Gui`.
    virtual void OnDraw() { Decline(Tick::Draw); }

    static std::uint8_t Bit(Tick tick) { return static_cast<std::uint8_t>(1U << static_cast<unsigned>(tick)); }
    void Decline(Tick tick) { declined_ |= Bit(tick); }
    /// Runs whichever of wake, enable and disable the component's state now calls for.
    void Refresh();
    /// The last of its callbacks.
    void Finish();

    Object* object_ = nullptr;
    const ClassInfo* class_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool retiring_ = false;
    std::uint8_t declined_ = 0;
    std::uint8_t listed_ = 0;
    std::vector<RoutineHandle> routines_;
};

}  // namespace host
