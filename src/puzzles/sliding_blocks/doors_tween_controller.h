#pragma once

#include <functional>
#include <memory>

#include "host/objects/object.h"

namespace host {
class AudioClip;
}
namespace PW {
class Sound;
}

namespace Puzzle_Games::SlidingBlocks::Scripts {

class StageAnimationSettings;

/// The two doors that close over the frame between stages, sliding along their local x.
class DoorsTweenController : public host::Component {
public:
    static void Describe(host::Type<DoorsTweenController>& type);

    static constexpr float MinPositionDiff = 0.1f;

    std::shared_ptr<StageAnimationSettings> _animationSettings;
    host::Ref<host::Object> _leftDoor;
    host::Ref<host::Object> _rightDoor;
    host::Ref<PW::Sound> _soundComponent;
    std::shared_ptr<host::AudioClip> _doorsMove;

    /// Closed, at once.
    void SetInitialState();
    host::Routine Open();
    /// Calls `completion`, if any, once closed. The guard that skips doors already closed compares the
    /// left door with the right's place, so it never matches and the doors always move; the fade-out
    /// that follows a hide depends on that.
    host::Routine Close(std::function<void()> completion);

private:
    void PlayDoorClip() const;
    /// Only with animation settings.
    void MoveDoors(float distance) const;
};

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
