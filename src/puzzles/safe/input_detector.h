#pragma once

#include <vector>

#include "host/ui/pointer_events.h"

namespace host {
class Camera;
class CircleShape2D;
}  // namespace host

namespace Puzzle_Games::Safe::Scripts {

/// Sits on the safe's centre and tells which ring a tap fell on, by its distance from the centre.
/// A tap locks further taps for `_restrictInputDelayTime`.
class InputDetector : public host::Component, public host::ui::PointerDownHandler, public host::ui::PointerUpHandler {
public:
    static void Describe(host::Type<InputDetector>& type);

    /// One per ring, in ring order, outermost first: the last whose radius covers a tap takes it.
    std::vector<host::Ref<host::CircleShape2D>> _circleList;
    float _restrictInputDelayTime = 0.5f;  ///< Seconds.

    void OnPointerDown(const host::ui::PointerEventData& event) override;
    void OnPointerUp(const host::ui::PointerEventData& event) override;

    void Reset();
    void ResetWaitTimer();

protected:
    void OnStart() override;

private:
    void OnFrame() override;

    host::Vec3 _cachedPosition{0};
    host::Ref<host::Camera> _mainCamera;
    float _waitTime = 0;
    bool _isInputAllowed = true;
    bool _isPointerDown = false;
};

}  // namespace Puzzle_Games::Safe::Scripts
