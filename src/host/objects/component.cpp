/*
 * Moves a component through its life cycle by comparing its flags with the callbacks already made.
 * SetEnabled and DestroyNow change a flag and then call Refresh, which wakes, enables or disables
 * to match; destruction goes on to Finish and hands the component to the world.
 */
#include "host/objects/component.h"

#include "host/objects/clock.h"
#include "host/objects/scheduler.h"
#include "host/objects/world.h"

namespace host {

void Component::Describe(Type<Component>& type) {
    type.About("A part of an object, which works while it is on and its object is active.");
    type.Field("enabled", &Component::enabled_).Operation("SetEnabled", &Component::SetEnabled);
    type.About("enabled", "it is on, and works while its object is active");
}

const std::string& Component::Name() const { return object_ ? object_->Name() : Entity::Name(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before the wake only the flag changes; the Refresh that wakes the component reads it.
    if (awake_) Refresh();
}

void Component::Destroy() { World::Current().doomed_.push_back({this, PerRun<Clock>().now}); }

void Component::DestroyNow() {
    if (retiring_) return;
    // Set first, so that Refresh sees the component as inactive and disables it, and a callback
    // that calls DestroyNow again returns at once.
    retiring_ = true;
    Refresh();
    Finish();
    Expire();
    // Looked up after the callbacks, which may have changed the list. The world then takes
    // ownership, so the component is not freed while its own method runs.
    const auto own = std::ranges::find(object_->components_, this, &std::unique_ptr<Component>::get);
    World::Current().destroyed_.push_back(std::move(*own));
    object_->components_.erase(own);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!object_->IsActive() || retiring_) return {};
    return PerRun<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::Refresh() {
    const auto isActive = [this] { return object_->IsActive() && !retiring_; };
    if (isActive() && !awake_) {
        awake_ = true;
        Guarded(this, [this] { OnWake(); });
    }
    if (!isActive()) StopAllRoutines();

    // Worked out after OnWake, which may itself have disabled the component or deactivated its
    // object.
    const bool live = enabled_ && isActive();
    if (live == live_) return;
    // Stored before the callback, so that a Refresh from within it does not repeat it.
    live_ = live;
    if (live) World::Current().Enlist(*this);
    Guarded(this, [&] { live ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(awake_, false)) Guarded(this, [this] { OnDestroy(); });
}

}  // namespace host
