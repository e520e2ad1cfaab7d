/*
 * Drives two sounds: the inherited one scrapes while a block moves, and a second one plays the
 * target's slide and the win clip. Initialize hands over the blocks, whose velocities
 * PollSoundState reads. PlayMovingBlock clears the polling flag and switches to the slide on the
 * second sound.
 */
#include "puzzles/sliding_blocks/sliding_blocks_sound_controller.h"

#include <algorithm>
#include <cmath>

#include "host/audio/audio_clip.h"
#include "host/physics2d/body2d.h"
#include "speech_sound/sound.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

void SlidingBlocksSoundController::Describe(host::Type<SlidingBlocksSoundController>& type) {
    type.About("The scraping of the sliding blocks, and the sounds of the target's slide and the win.");
    type.Base<SingleSoundControllerBase>()
        .Field("_winClip", &SlidingBlocksSoundController::_winClip)
        .Field("_additionalSoundComponent", &SlidingBlocksSoundController::_additionalSoundComponent)
        .Operation("PlayMovingBlock", &SlidingBlocksSoundController::PlayMovingBlock)
        .Operation("StopMovingBlock", &SlidingBlocksSoundController::StopMovingBlock)
        .Operation("PlayWin", &SlidingBlocksSoundController::PlayWin);
    type.About("_winClip", "played on the second Sound when each stage is completed")
        .About("_additionalSoundComponent", "the second Sound, for the target block's slide out and _winClip");
}

void SlidingBlocksSoundController::Initialize(std::vector<host::Ref<host::Body2D>> blocks) {
    // Stored before the base starts polling, so that the first poll already has the blocks.
    _blocks = std::move(blocks);
    SingleSoundControllerBase::Initialize();
}

void SlidingBlocksSoundController::PollSoundState() {
    // Each axis is tested by itself and the limit is exclusive: (-0.06, 0) counts as moving,
    // (0.04, 0.04) does not, though its length is about 0.057. An empty list gives false and so
    // Stop.
    const bool moving = std::ranges::any_of(_blocks, [](const host::Ref<host::Body2D>& block) {
        if (!block) return false;
        const host::Vec2 velocity = block->Velocity();
        return std::abs(velocity.x) > MovingSpeed || std::abs(velocity.y) > MovingSpeed;
    });
    if (moving) {
        Play();
    } else {
        Stop();
    }
}

void SlidingBlocksSoundController::PlayMovingBlock() {
    if (_additionalSoundComponent && _moveClip) _additionalSoundComponent->Play(_moveClip, true, 0);
    // These two lines stand outside the condition above, so the scraping stops even when the
    // second sound or the move clip is missing.
    ShouldCheckSoundState = false;
    Stop();
}

void SlidingBlocksSoundController::StopMovingBlock() const {
    // Stops whatever the second sound plays, so a call after PlayWin would cut the win clip short.
    if (_additionalSoundComponent && _additionalSoundComponent->IsPlaying()) _additionalSoundComponent->Stop();
}

void SlidingBlocksSoundController::PlayWin() const {
    if (_additionalSoundComponent && _winClip) _additionalSoundComponent->Play(_winClip, false, 0);
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
