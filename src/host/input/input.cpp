/*
 * Keeps the state of the input devices for one run and brings it up to date once a frame.
 * `Input::Post` only queues events; in the input phase `Devices` clears what lasted one frame,
 * takes events in order until one has to wait, smooths the axes, raises `afterUpdate` and then
 * follows the virtual pointer. Mouse, leading finger and virtual pointer all feed `MouseLeft`, and
 * under touch simulation a press also becomes a touch. The remaining `Input` functions mostly read
 * or set this state.
 */
#include "host/input/input.h"

#include <bitset>
#include <deque>

#include "host/content/game_file.h"
#include "host/objects/time.h"
#include "host/objects/world.h"

namespace host {
namespace {

// Counts on `MouseWheel` being the last control; a later one would fall into slot 0 through
// `IndexOf`.
constexpr std::size_t controlCount = static_cast<std::size_t>(Control::MouseWheel) + 1;
constexpr int simulatedFinger = 0;
// Differs from the mouse's finger, so that both can be down at once.
constexpr int virtualPointerFinger = -1;

// Values out of range, negative ones included, share slot 0, so no index leaves the arrays.
std::size_t IndexOf(Control control) {
    const auto index = static_cast<std::size_t>(control);
    return index < controlCount ? index : 0;
}

// Rests on the order of the enumerators: keys, then mouse buttons from `MouseLeft`, other buttons,
// axes from `PadLeftX`, and motions from `MouseX`.
bool IsButton(Control control) { return control < Control::PadLeftX; }

bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

class Devices : public Service {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        BeginFrame();
        // The first event that is refused stays at the front and holds back all behind it.
        // Skipping over it would let later events overtake it.
        while (!queue.empty() && std::visit([this](const auto& event) { return Take(event); }, queue.front()))
            queue.pop_front();
        SmoothAxes();
        // Raised before the virtual pointer is looked at, so a handler that moves that pointer has
        // its change seen in the same frame.
        afterUpdate.Raise();
        FollowVirtualPointer();
    }

    // A device that its owner has let go counts as not current, even before the next frame clears
    // the flag.
    std::shared_ptr<VirtualPointer> CurrentVirtual() const {
        return isVirtualCurrent_ ? virtualPointer.lock() : nullptr;
    }

    std::deque<DeviceEvent> queue;
    Event<void()> afterUpdate;
    std::array<float, controlCount> values{};
    std::bitset<controlCount> held, pressed, released;
    std::vector<KeyPress> keyPresses;
    std::vector<Touch> touches;
    std::vector<float> smoothed;  ///< By the game file's bindings.
    Vec2 pointer{0};
    std::weak_ptr<VirtualPointer> virtualPointer;
    bool simulatesTouch = false;
    bool hasController = false;

private:
    void BeginFrame() {
        pressed.reset();
        released.reset();
        keyPresses.clear();
        realPointerChanged_ = false;
        // Motions are summed over a frame and start from 0. Other axes and buttons keep their
        // value until an event changes it.
        for (const Control motion : {Control::MouseX, Control::MouseY, Control::MouseWheel})
            values[IndexOf(motion)] = 0;
        // Has to come before the loop, which would turn ended touches into stationary ones that
        // never leave the list.
        std::erase_if(touches, IsOver);
        for (Touch& touch : touches) {
            touch.delta = Vec2(0);
            touch.phase = TouchPhase::Stationary;
        }
    }

    bool HasChanged(Control control) const { return pressed[IndexOf(control)] || released[IndexOf(control)]; }

    void Set(Control control, float value) {
        const std::size_t index = IndexOf(control);
        // Axes count as held beyond half their range, in either direction. Going from 0.3 to 0.7
        // sets `pressed`; going on to -0.8 sets nothing, as the control is still held.
        const bool isDown = std::abs(value) > 0.5f;
        values[index] = value;
        if (isDown != held[index]) (isDown ? pressed : released).set(index);
        held[index] = isDown;
    }

    // The button is released only when none of the three holds it: letting go of the mouse while a
    // finger leads changes nothing. The test is whether there is a leading finger, so one with the
    // id 0 counts.
    void UpdateLeftButton() { Set(Control::MouseLeft, mouseIsDown_ || leadFinger_ || lastVirtual_.leftButton ? 1 : 0); }

    // Each of these says whether the event was taken; one that was not waits for the next frame.

    bool Take(const ControlEvent& event) {
        // Several motions in one frame add up, so they never have to wait.
        if (event.control >= Control::MouseX) {
            values[IndexOf(event.control)] += event.value;
            return true;
        }
        // A button that already went down or up this frame keeps its next event waiting. Axes are
        // not held back and simply take the latest value.
        if (IsButton(event.control) && HasChanged(event.control)) return false;
        if (event.control == Control::MouseLeft) return TakeLeftButton(event.value != 0);
        if (event.control < Control::MouseLeft && event.value != 0) {
            // `held` reflects the events taken so far, so a shift that went down earlier in the
            // queue counts for this key.
            const bool shift = held[IndexOf(Control::LeftShift)] || held[IndexOf(Control::RightShift)];
            keyPresses.push_back({event.control, event.character, shift});
        }
        // A character typed without a key comes with `None` and must not mark a control as held.
        if (event.control != Control::None) Set(event.control, event.value);
        return true;
    }

    bool TakeLeftButton(bool isDown) {
        // The switch decides at the press, and the release follows what the press was. Turning the
        // simulation off in between still ends the finger.
        const bool isFinger = isDown ? simulatesTouch : mouseIsFinger_;
        // Returns before any member changes, so that the waiting event can be taken afresh next
        // frame.
        if (isFinger && !ApplyTouch({simulatedFinger, isDown ? TouchPhase::Began : TouchPhase::Ended, pointer}, true))
            return false;
        mouseIsFinger_ = isDown && isFinger;
        mouseIsDown_ = isDown;
        realPointerChanged_ = true;
        UpdateLeftButton();
        return true;
    }

    bool Take(const PointerMoveEvent& event) {
        // A press or release is seen where it happened.
        if (HasChanged(Control::MouseLeft) || HasChanged(Control::MouseRight)) return false;
        if (mouseIsFinger_) ApplyTouch({simulatedFinger, TouchPhase::Moved, event.position}, true);
        // Must be worked out before `pointer` is overwritten. From (100, 50) to (110, 45) the
        // motion is (10, -5).
        const Vec2 motion = event.motion.value_or(event.position - pointer);
        values[IndexOf(Control::MouseX)] += motion.x;
        values[IndexOf(Control::MouseY)] += motion.y;
        pointer = event.position;
        realPointerChanged_ = true;
        return true;
    }

    bool Take(const TouchEvent& event) {
        // Asked before `ApplyTouch` adds the finger to the list. A finger leads only if no touch
        // is listed when it begins; when the leader lifts, the others do not take over.
        const bool leads = event.phase == TouchPhase::Began ? touches.empty() : leadFinger_ == event.fingerId;
        if (!ApplyTouch(event)) return false;
        if (!leads) return true;
        const bool isLifted = event.phase == TouchPhase::Ended || event.phase == TouchPhase::Canceled;
        leadFinger_ = isLifted ? std::nullopt : std::optional(event.fingerId);
        pointer = event.position;
        realPointerChanged_ = true;
        UpdateLeftButton();
        return true;
    }

    // Returns false if the touch must first be seen as it is for a frame. Events for a finger that
    // is not listed are taken and, unless they begin a touch, dropped.
    bool ApplyTouch(const TouchEvent& event, bool isSimulated = false) {
        const auto touch = std::ranges::find(touches, event.fingerId, &Touch::fingerId);
        if (touch == touches.end()) {
            if (event.phase == TouchPhase::Began)
                touches.push_back({event.fingerId, event.position, Vec2(0), event.phase, isSimulated});
            return true;
        }
        if (touch->phase == TouchPhase::Began || IsOver(*touch)) return false;
        // Moves within a frame add up: from (0, 0) by way of (3, 0) to (3, 4) gives a delta of (3,
        // 4).
        touch->delta += event.position - touch->position;
        touch->position = event.position;
        // A move to the same place leaves a stationary touch stationary.
        if (event.phase != TouchPhase::Moved || touch->delta != Vec2(0)) touch->phase = event.phase;
        return true;
    }

    void SmoothAxes() {
        const auto& bindings = GameFile::Current().input;
        // One slot for each binding, matched by index, so that `Axis` can find the value of a
        // binding by its position.
        smoothed.resize(bindings.size());
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            const InputBinding& binding = bindings[i];
            // The first positive control decides: a binding that starts with a real axis follows
            // it directly.
            const bool isSmoothed =
                binding.smoothing > 0 && !binding.positive.empty() && IsButton(binding.positive.front());
            const float target = binding.Value();
            // A change of direction starts from 0 and not from the old side. At 0.8 with a target
            // of -1, a smoothing of 3 and a frame of 0.02 s, the value becomes 0 and then -0.06.
            if (target * smoothed[i] < 0) smoothed[i] = 0;
            smoothed[i] =
                isSmoothed ? MoveTowards(smoothed[i], target, binding.smoothing * Time::UnscaledDelta()) : target;
        }
    }

    void FollowVirtualPointer() {
        const auto device = virtualPointer.lock();
        const bool changed = device && *device != lastVirtual_;
        // If both pointers change in one frame, the real one wins. Otherwise the virtual one
        // becomes current when it changes and stays so while the real one rests.
        isVirtualCurrent_ = !realPointerChanged_ && (isVirtualCurrent_ || changed);
        if (changed) lastVirtual_ = *device;
        // Without this a device that vanished while pressed would hold `MouseLeft` down. Its last
        // position stays, and the finger ends there.
        if (!device) lastVirtual_.leftButton = false;
        FollowVirtualFinger();
        UpdateLeftButton();
    }

    /// The virtual pointer's left button is a finger as the mouse's is, from a press made while it is current.
    void FollowVirtualFinger() {
        const Vec2 position = lastVirtual_.position;
        if (!virtualIsFinger_) {
            // Needs the moment of the press: a button already down when the pointer becomes
            // current or the simulation is turned on makes no finger.
            const bool isPress = lastVirtual_.leftButton && !virtualWasDown_ && isVirtualCurrent_ && simulatesTouch;
            if (isPress) virtualIsFinger_ = ApplyTouch({virtualPointerFinger, TouchPhase::Began, position}, true);
        } else if (!lastVirtual_.leftButton) {
            // If the end is refused, the flag stays set and the next frame tries again.
            virtualIsFinger_ = !ApplyTouch({virtualPointerFinger, TouchPhase::Ended, position}, true);
        } else {
            ApplyTouch({virtualPointerFinger, TouchPhase::Moved, position}, true);
        }
        virtualWasDown_ = lastVirtual_.leftButton;
    }

    bool mouseIsDown_ = false;
    bool mouseIsFinger_ = false;
    std::optional<int> leadFinger_;
    bool realPointerChanged_ = false;
    bool isVirtualCurrent_ = false;
    VirtualPointer lastVirtual_;
    bool virtualWasDown_ = false;
    bool virtualIsFinger_ = false;
};

Devices& State() { return PerRun<Devices>(); }

// Several bindings may share a name, and one that passes the test is enough.
bool AnyBinding(std::string_view name, bool (InputBinding::*test)() const) {
    return std::ranges::any_of(GameFile::Current().input,
                               [&](const InputBinding& binding) { return binding.name == name && (binding.*test)(); });
}

template <class Read>
float StrongestBinding(std::string_view name, Read read) {
    const auto& bindings = GameFile::Current().input;
    float strongest = 0;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const float value = bindings[i].name == name ? read(i) : 0;
        // Compares sizes but keeps the sign: of 0.5 and -0.8 the result is -0.8. On a tie the
        // earlier binding wins.
        if (std::abs(value) > std::abs(strongest)) strongest = value;
    }
    return strongest;
}

bool AnyButtonOf(const std::bitset<controlCount>& controls) {
    // Shifts the axes and motions out at the top, leaving the buttons. With 10 controls and the
    // first axis at 6, a shift by 4 drops bits 6 to 9 and moves bit 5 to 9.
    return (controls << (controlCount - IndexOf(Control::PadLeftX))).any();
}

}  // namespace

void Input::Post(const DeviceEvent& event) { State().queue.push_back(event); }

Event<void()>& Input::AfterUpdate() { return State().afterUpdate; }

float Input::Value(Control control) { return State().values[IndexOf(control)]; }

bool Input::IsHeld(Control control) { return State().held[IndexOf(control)]; }

bool Input::WasPressed(Control control) { return State().pressed[IndexOf(control)]; }

bool Input::WasReleased(Control control) { return State().released[IndexOf(control)]; }

bool Input::AnyHeld() { return AnyButtonOf(State().held); }

bool Input::AnyPressed() { return AnyButtonOf(State().pressed); }

std::span<const KeyPress> Input::KeyPresses() { return State().keyPresses; }

bool Input::HasBinding(std::string_view name) {
    return std::ranges::count(GameFile::Current().input, name, &InputBinding::name) > 0;
}

bool Input::Button(std::string_view name) { return AnyBinding(name, &InputBinding::IsHeld); }

bool Input::ButtonDown(std::string_view name) { return AnyBinding(name, &InputBinding::WasPressed); }

bool Input::ButtonUp(std::string_view name) { return AnyBinding(name, &InputBinding::WasReleased); }

float Input::Axis(std::string_view name) {
    const auto& smoothed = State().smoothed;
    // Before the first input phase there are no smoothed values, and the axis reads as 0.
    return StrongestBinding(name, [&](std::size_t i) { return i < smoothed.size() ? smoothed[i] : 0; });
}

float Input::AxisRaw(std::string_view name) {
    return StrongestBinding(name, [](std::size_t i) { return GameFile::Current().input[i].Value(); });
}

Vec2 Input::PointerPosition() {
    const auto device = State().CurrentVirtual();
    return device ? device->position : State().pointer;
}

std::string_view Input::PointerName() {
    const auto device = State().CurrentVirtual();
    // The view points into the device's own name, so it lasts only as long as the owner keeps the
    // device and its name unchanged.
    return device ? std::string_view(device->name) : "Mouse";
}

Control Input::PointerButton(int button) {
    constexpr std::array buttons{Control::MouseLeft, Control::MouseRight, Control::MouseMiddle};
    return button >= 0 && button < std::ssize(buttons) ? buttons[button] : Control::None;
}

// There is one place for a virtual pointer, so adding a second replaces the first.
void Input::AddVirtualPointer(const std::shared_ptr<VirtualPointer>& pointer) { State().virtualPointer = pointer; }

void Input::RemoveVirtualPointer(const VirtualPointer* pointer) {
    // Removing a pointer that has since been replaced leaves its successor in place.
    if (State().virtualPointer.lock().get() == pointer) State().virtualPointer.reset();
}

// The span looks into the live list, which the next input phase changes; copy a touch to keep it
// longer.
std::span<const Touch> Input::Touches() { return State().touches; }

int Input::TouchCount() { return static_cast<int>(Touches().size()); }

Touch Input::GetTouch(int index) { return index >= 0 && index < TouchCount() ? Touches()[index] : Touch(); }

void Input::SetTouchSimulation(bool on) { State().simulatesTouch = on; }

bool Input::IsTouchSimulated() { return State().simulatesTouch; }

bool Input::HasController() { return State().hasController; }

void Input::SetHasController(bool connected) { State().hasController = connected; }

Cursor& Cursor::Get() { return PerRun<Cursor>(); }

}  // namespace host
