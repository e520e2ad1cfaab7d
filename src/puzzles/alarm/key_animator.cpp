/*
 * Keeps the key's picture in step with the hands. The InitializeClock message, sent at each set-up
 * of the clock, loads the stored frame, and each RotateKey message moves on by one. Both go
 * through ShowFrame, which sets the index, the sprite and the stored value together so that they
 * agree.
 */
#include "puzzles/alarm/key_animator.h"

#include "host/objects/fields.h"
#include "host/render/texture.h"
#include "host/ui/graphic.h"
#include "puzzles/alarm/alarm_event_constants.h"
#include "puzzles/alarm/key_position_repository.h"
#include "puzzles/common/event_bus.h"

namespace Puzzle_Games::Alarm::Scripts {

using Assets::Scripts::Events::EventBus;

void KeyAnimator::Describe(host::Type<KeyAnimator>& type) {
    type.About("Turns the alarm clock's key a frame for each step of the hands.");
    PW_FIELDS(type, _keyFrames, _keyRepository, _keyImage);
    type.About("_keyFrames", "the pictures of the key's turn, one a step, going round again after the last")
        .About("_keyRepository", "keeps the frame shown in a global integer")
        .About("_keyImage", "the image that shows the frames; none takes the one on the same object");
}

void KeyAnimator::OnEnable() {
    EventBus::StartListening(AlarmEventConstants::InitializeClock, this, &KeyAnimator::InitializeClock);
    EventBus::StartListening(AlarmEventConstants::RotateKey, this, &KeyAnimator::RotateKey);
}

void KeyAnimator::OnDisable() {
    EventBus::StopListening(AlarmEventConstants::InitializeClock, this, &KeyAnimator::InitializeClock);
    EventBus::StopListening(AlarmEventConstants::RotateKey, this, &KeyAnimator::RotateKey);
}

void KeyAnimator::InitializeClock() {
    if (!_keyImage) _keyImage = GetComponent<host::ui::Image>();
    // Without a repository the key goes back to its first frame at each set-up.
    ShowFrame(_keyRepository ? _keyRepository->GetKeyPosition() : 0);
}

// The index may run one past the end here; ShowFrame brings it back.
void KeyAnimator::RotateKey() { ShowFrame(_currentKeyFrameIndex + 1); }

// With 8 frames, 7 plus one gives 8 and becomes 0. A stored frame out of range, or an empty list,
// also ends at 0, and that 0 is written back to the repository.
void KeyAnimator::ShowFrame(int frame) {
    // The key's turn wraps round to the first frame.
    if (frame < 0 || frame >= static_cast<int>(_keyFrames.size())) frame = 0;
    _currentKeyFrameIndex = frame;
    if (_keyImage && !_keyFrames.empty()) _keyImage->sprite = _keyFrames[static_cast<std::size_t>(frame)];
    if (_keyRepository) _keyRepository->SetKeyPosition(frame);
}

}  // namespace Puzzle_Games::Alarm::Scripts
