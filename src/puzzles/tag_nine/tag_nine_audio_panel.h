/*
 * Pairs each of three clips with a method that hands it to the base's PlayOnce. The puzzle
 * controller plays pick and put as tiles move, and solved after the wait that follows a win.
 */
#pragma once

#include <memory>

#include "puzzles/common/audio_panel.h"

namespace Puzzle_Games::Tag_Nine::Scripts {

class TagNineAudioPanel : public AudioPanel {
public:
    static void Describe(host::Type<TagNineAudioPanel>& type);

    std::shared_ptr<host::AudioClip> _pickClip;
    std::shared_ptr<host::AudioClip> _putClip;
    std::shared_ptr<host::AudioClip> _solvedClip;

    void PlayPickSound() const { PlayOnce(_pickClip); }
    void PlayPutSound() const { PlayOnce(_putClip); }
    void PlaySolvedSound() const { PlayOnce(_solvedClip); }
};

}  // namespace Puzzle_Games::Tag_Nine::Scripts
