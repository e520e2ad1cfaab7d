/*
 * Holds the safe's two sounds and plays each once on request through AudioPanel; SafeController
 * calls it on turns and on the solution.
 */
#pragma once

#include <memory>

#include "puzzles/common/audio_panel.h"

namespace Puzzle_Games::Safe::Scripts {

class SafeAudioPanel : public AudioPanel {
public:
    static void Describe(host::Type<SafeAudioPanel>& type);

    std::shared_ptr<host::AudioClip> _rotateClip;
    std::shared_ptr<host::AudioClip> _solvedClip;

    void PlayRotateSound() const { PlayOnce(_rotateClip); }
    void PlaySolvedSound() const { PlayOnce(_solvedClip); }
};

}  // namespace Puzzle_Games::Safe::Scripts
