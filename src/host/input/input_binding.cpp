#include "host/input/input_binding.h"

#include "host/input/input.h"
#include "host/objects/time.h"
#include "host/render/camera.h"
#include "host/render/screen.h"

namespace host {
namespace {

bool IsMovement(const std::vector<Control>& controls) {
    return !controls.empty() && controls.front() >= Control::MouseX;
}

/// The diagonal of what the game shows: the main camera's part of the screen, which leaves out bars.
float ShownDiagonal() {
    const Ref<Camera> camera = Camera::Main();
    return glm::length(camera ? camera->PixelRect().Size() : Screen::Size());
}

float SumOf(const std::vector<Control>& controls, bool perSecond) {
    float sum = 0;
    for (const Control control : controls) sum += Input::Value(control);
    // Two keys for one direction are no stronger than one; the pointer's movement has no limit.
    if (!IsMovement(controls)) return Clamp(sum, -1.f, 1.f);
    if (!perSecond) return sum;
    // A stick drives a pointer across a screen of any size at the pace of the size of what it shows.
    const float seconds = Time::UnscaledDelta();
    const float diagonal = ShownDiagonal();
    return seconds > 0 && diagonal > 0 ? sum / seconds / diagonal : 0;
}

bool AnyControl(const InputBinding& binding, bool (*test)(Control)) {
    return std::ranges::any_of(binding.positive, test) || std::ranges::any_of(binding.negative, test);
}

}  // namespace

void InputBinding::Describe(Type<InputBinding>& type) {
    type.Field("name", &InputBinding::name)
        .Field("positive", &InputBinding::positive)
        .Field("negative", &InputBinding::negative)
        .Field("scale", &InputBinding::scale)
        .Field("smoothing", &InputBinding::smoothing)
        .Field("perSecond", &InputBinding::perSecond);
    type.About("A named button or axis: its positive controls less its negative ones.");
    type.About("name", "what the game reads it by, such as \"InteractionA\"; shared names take the furthest from 0")
        .About("positive", "the controls that push it towards 1")
        .About("negative", "the controls that push it towards -1")
        .About("scale", "what its value is multiplied by")
        .About("smoothing", "units a second at which its smoothed value follows buttons; 0 for at once")
        .About("perSecond", "pointer movement reads as a rate, in shown-screen diagonals a second, as a stick does");
}

float InputBinding::Value() const { return (SumOf(positive, perSecond) - SumOf(negative, perSecond)) * scale; }

bool InputBinding::IsHeld() const { return AnyControl(*this, Input::IsHeld); }

bool InputBinding::WasPressed() const { return AnyControl(*this, Input::WasPressed); }

bool InputBinding::WasReleased() const { return AnyControl(*this, Input::WasReleased); }

}  // namespace host
