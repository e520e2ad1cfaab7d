/*
 * Holds the locker's two clips and plays each through the inherited PlayOnce: Reel asks for the
 * turning sound in mid-spin, CodeLocker for the opening sound on a win.
 */
#pragma once

#include <memory>

#include "puzzles/common/audio_panel.h"

namespace Puzzle_Games::Code_Locker::Scripts {

class CodeLockerAudioPanel : public AudioPanel {
public:
    static void Describe(host::Type<CodeLockerAudioPanel>& type);

    std::shared_ptr<host::AudioClip> _rotateReelClip;
    std::shared_ptr<host::AudioClip> _openPuzzleClip;

    void PlayRotateSound() const { PlayOnce(_rotateReelClip); }
    void PlayOpenSound() const { PlayOnce(_openPuzzleClip); }
};

}  // namespace Puzzle_Games::Code_Locker::Scripts
