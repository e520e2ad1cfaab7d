/*
 * Holds the alarm clock's three clips and plays each through the inherited PlayOnce; the clock
 * asks for the click and solved sounds, the key for the placing sound.
 */
#pragma once

#include <memory>

#include "puzzles/common/audio_panel.h"

namespace Puzzle_Games::Alarm::Scripts {

class AlarmAudioPanel : public AudioPanel {
public:
    static void Describe(host::Type<AlarmAudioPanel>& type);

    std::shared_ptr<host::AudioClip> _clickClip;
    std::shared_ptr<host::AudioClip> _keyPlaceClip;
    std::shared_ptr<host::AudioClip> _solvedClip;

    void PlayClickSound() const { PlayOnce(_clickClip); }
    void PlayKeyPlaceSound() const { PlayOnce(_keyPlaceClip); }
    void PlaySolvedSound() const { PlayOnce(_solvedClip); }
};

}  // namespace Puzzle_Games::Alarm::Scripts
