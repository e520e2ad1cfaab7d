/*
 * Describes the locker's two clips to the host, along with the two play methods as named
 * operations.
 */
#include "puzzles/code_locker/code_locker_audio_panel.h"

#include "host/audio/audio_clip.h"
#include "host/objects/fields.h"

namespace Puzzle_Games::Code_Locker::Scripts {

void CodeLockerAudioPanel::Describe(host::Type<CodeLockerAudioPanel>& type) {
    type.About("The sounds of the Code Locker puzzle.");
    // The operation names are strings of their own, so renaming a method does not change them.
    PW_FIELDS(type.Base<AudioPanel>(), _rotateReelClip, _openPuzzleClip)
        .Operation("PlayRotateSound", &CodeLockerAudioPanel::PlayRotateSound)
        .Operation("PlayOpenSound", &CodeLockerAudioPanel::PlayOpenSound);
    type.About("_rotateReelClip", "played as a reel turns on to its next number")
        .About("_openPuzzleClip", "played when the code is right and the locker opens");
}

}  // namespace Puzzle_Games::Code_Locker::Scripts
