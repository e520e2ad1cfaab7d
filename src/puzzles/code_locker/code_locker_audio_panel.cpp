#include "puzzles/code_locker/code_locker_audio_panel.h"

#include "host/audio/audio_clip.h"
#include "host/objects/fields.h"

namespace Puzzle_Games::Code_Locker::Scripts {

void CodeLockerAudioPanel::Describe(host::Type<CodeLockerAudioPanel>& type) {
    type.About("The sounds of the Code Locker puzzle.");
    PW_FIELDS(type.Base<AudioPanel>(), _rotateReelClip, _openPuzzleClip)
        .Operation("PlayRotateSound", &CodeLockerAudioPanel::PlayRotateSound)
        .Operation("PlayOpenSound", &CodeLockerAudioPanel::PlayOpenSound);
}

}  // namespace Puzzle_Games::Code_Locker::Scripts
