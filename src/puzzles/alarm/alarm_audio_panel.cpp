/*
 * Describes the puzzle's audio panel to the host's type system: its three clips, and the three
 * operations that play them.
 */
#include "puzzles/alarm/alarm_audio_panel.h"

#include "host/audio/audio_clip.h"
#include "host/objects/fields.h"

namespace Puzzle_Games::Alarm::Scripts {

void AlarmAudioPanel::Describe(host::Type<AlarmAudioPanel>& type) {
    type.About("The sounds of the Alarm clock puzzle.");
    // Operations are registered under text names, which do not follow when a method is renamed.
    PW_FIELDS(type.Base<AudioPanel>(), _clickClip, _keyPlaceClip, _solvedClip)
        .Operation("PlayClickSound", &AlarmAudioPanel::PlayClickSound)
        .Operation("PlayKeyPlaceSound", &AlarmAudioPanel::PlayKeyPlaceSound)
        .Operation("PlaySolvedSound", &AlarmAudioPanel::PlaySolvedSound);
    // These texts are keyed by field name, so they must match the fields listed above.
    type.About("_clickClip", "played at each step of the hands")
        .About("_keyPlaceClip", "played when the key is put in the clock")
        .About("_solvedClip", "played when every hand stands at its target angle");
}

}  // namespace Puzzle_Games::Alarm::Scripts
