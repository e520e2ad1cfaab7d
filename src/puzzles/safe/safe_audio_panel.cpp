/*
 * Describes the safe's audio panel to the host: its two clips, on top of what AudioPanel
 * describes, and the two operations that play them.
 */
#include "puzzles/safe/safe_audio_panel.h"

#include "host/audio/audio_clip.h"
#include "host/objects/fields.h"

namespace Puzzle_Games::Safe::Scripts {

void SafeAudioPanel::Describe(host::Type<SafeAudioPanel>& type) {
    type.About("The sounds of the Safe puzzle.");
    PW_FIELDS(type.Base<AudioPanel>(), _rotateClip, _solvedClip)
        .Operation("PlayRotateSound", &SafeAudioPanel::PlayRotateSound)
        .Operation("PlaySolvedSound", &SafeAudioPanel::PlaySolvedSound);
    type.About("_rotateClip", "played for each ring that a tap turns along with the tapped one")
        .About("_solvedClip", "played when every ring shows its target angle");
}

}  // namespace Puzzle_Games::Safe::Scripts
