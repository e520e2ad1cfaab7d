#pragma once

#include <vector>

#include "host/input/input_binding.h"
#include "host/objects/event.h"

namespace host {

/// A button, axis or direction that a component is given in content, with its own controls.
/// Hold it by `std::shared_ptr`. Its values read as zero while it is disabled.
class InputAction : public Record {
public:
    static void Describe(Type<InputAction>& type);

    std::vector<Control> controls;  ///< For a button or an axis.
    InputBinding x;                 ///< For a direction.
    InputBinding y;

    /// Raised, while enabled, when the value changes to something other than zero.
    Event<void()> performed;

    void Enable();
    void Disable();
    bool IsEnabled() const { return enabled_; }

    float Value() const;
    Vec2 Direction() const;

private:
    void Poll();

    bool enabled_ = false;
    Vec3 last_{0};
};

}  // namespace host
