/*
 * Looks up the sound on its own object at wake and plays clips through it, so a missing sound or
 * clip leaves a request without effect.
 */
#include "puzzles/common/audio_panel.h"

#include "speech_sound/sound.h"

namespace Puzzle_Games {

void AudioPanel::Describe(host::Type<AudioPanel>& type) {
    type.About("The base of each puzzle's sound panel: the puzzle's clips, each played once on the Sound beside it.");
}

void AudioPanel::OnWake() { SoundComponent = GetComponent<PW::Sound>(); }

void AudioPanel::PlayOnce(const std::shared_ptr<host::AudioClip>& clip) const {
    if (SoundComponent && clip) SoundComponent->Play(clip, false, 0);
}

}  // namespace Puzzle_Games
