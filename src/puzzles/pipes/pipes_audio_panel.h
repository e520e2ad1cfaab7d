/*
 * Pairs each Pipes sound with a method that passes its clip to the base's PlayOnce, so callers
 * name the occasion and not the clip.
 */
#pragma once

#include "puzzles/common/audio_panel.h"

namespace Puzzle_Games::Pipes::Scripts {

/// The sounds of Pipes, each played once.
class PipesAudioPanel : public AudioPanel {
public:
    static void Describe(host::Type<PipesAudioPanel>& type);

    // All four clips are null until something assigns them.
    std::shared_ptr<host::AudioClip> _pickClip;
    std::shared_ptr<host::AudioClip> _putClip;
    std::shared_ptr<host::AudioClip> _rotateClip;
    std::shared_ptr<host::AudioClip> _solvedClip;

    void PlayPickSound() const { PlayOnce(_pickClip); }
    void PlayPutSound() const { PlayOnce(_putClip); }
    void PlayRotateSound() const { PlayOnce(_rotateClip); }
    void PlaySolvedSound() const { PlayOnce(_solvedClip); }
};

}  // namespace Puzzle_Games::Pipes::Scripts
