/*
 * Reads a set of controls as one value or direction, and raises an event when that reading changes
 * to something other than zero. Enable hooks Poll to the input's after-update event and Disable
 * unhooks it, so both the event and the readings depend on enabled_.
 */
#include "host/input/input_action.h"

#include "host/input/input.h"
#include "host/register_types.h"

namespace host {

void InputAction::Describe(Type<InputAction>& type) {
    type.Field("controls", &InputAction::controls)
        .Field("x", &InputAction::x)
        .Field("y", &InputAction::y)
        .Shorthand("controls");
    type.About("A button, axis or direction that a component is given, with its own controls.");
    type.About("controls", "for a button or axis: the controls of which the one pushed furthest gives its value")
        .About("x", "for a direction: what gives its across part")
        .About("y", "for a direction: what gives its up part");
}

void InputAction::Enable() {
    if (!std::exchange(enabled_, true)) Input::AfterUpdate().Subscribe(this, &InputAction::Poll);
}

void InputAction::Disable() {
    if (std::exchange(enabled_, false)) Input::AfterUpdate().Unsubscribe(this, &InputAction::Poll);
}

float InputAction::Value() const {
    if (!enabled_ || controls.empty()) return 0;
    // Compares by size but returns the signed reading: of 0.5 and -0.8 it gives -0.8.
    return Input::Value(
        std::ranges::max(controls, {}, [](Control control) { return std::abs(Input::Value(control)); }));
}

Vec2 InputAction::Direction() const { return enabled_ ? Vec2(x.Value(), y.Value()) : Vec2(0); }

void InputAction::Poll() {
    const Vec3 now(Direction(), Value());
    // The exchange stores a return to zero too, so pressing the same control again raises the
    // event again.
    if (std::exchange(last_, now) != now && now != Vec3(0)) performed.Raise();
}

void RegisterInputTypes(TypeRegistry& types) { types.Add<InputAction>("InputAction"); }

}  // namespace host
