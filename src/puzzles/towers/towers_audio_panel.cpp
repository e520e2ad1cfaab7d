/*
 * Describes the Towers sound panel to the type system, adding three clips and the operations that
 * play them to what AudioPanel provides.
 */
#include "puzzles/towers/towers_audio_panel.h"

#include "host/audio/audio_clip.h"

namespace Puzzle_Games::Towers::Scripts {

void TowersAudioPanel::Describe(host::Type<TowersAudioPanel>& type) {
    type.About("The sounds of the Towers puzzle.");
    type.Base<AudioPanel>()
        .Field("_pickClip", &TowersAudioPanel::_pickClip)
        .Field("_putClip", &TowersAudioPanel::_putClip)
        .Field("_solvedClip", &TowersAudioPanel::_solvedClip)
        .Operation("PlayPickSound", &TowersAudioPanel::PlayPickSound)
        .Operation("PlayPutSound", &TowersAudioPanel::PlayPutSound)
        .Operation("PlaySolvedSound", &TowersAudioPanel::PlaySolvedSound);
    // These texts are tied to their fields by name, so a renamed field needs its string changed
    // here and above.
    type.About("_pickClip", "played when the player or the computer takes a ring")
        .About("_putClip", "played when a ring is put on a tower")
        .About("_solvedClip", "played when the player wins");
}

}  // namespace Puzzle_Games::Towers::Scripts
