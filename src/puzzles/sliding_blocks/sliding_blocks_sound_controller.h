#pragma once

#include <memory>
#include <vector>

#include "puzzles/common/single_sound_controller_base.h"

namespace host {
class Body2D;
}

namespace Puzzle_Games::SlidingBlocks::Scripts {

/// The blocks' scraping while any of them moves, and on a second sound the target's slide and the win.
class SlidingBlocksSoundController : public SingleSoundControllerBase {
public:
    static void Describe(host::Type<SlidingBlocksSoundController>& type);

    static constexpr float MovingSpeed = 0.05f;  ///< On either axis.

    std::shared_ptr<host::AudioClip> _winClip;
    host::Ref<PW::Sound> _additionalSoundComponent;

    /// Takes the blocks and starts polling.
    void Initialize(std::vector<host::Ref<host::Body2D>> blocks);
    /// The target's slide: loops the move clip on the second sound, in place of the blocks' loop.
    void PlayMovingBlock();
    void StopMovingBlock() const;
    void PlayWin() const;

protected:
    void PollSoundState() override;

private:
    std::vector<host::Ref<host::Body2D>> _blocks;
};

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
