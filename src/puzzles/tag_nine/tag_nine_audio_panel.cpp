/*
 * Lists the three clips as fields and the three play methods as operations, on top of what
 * AudioPanel describes. The playing itself is inline in the header.
 */
#include "puzzles/tag_nine/tag_nine_audio_panel.h"

#include "host/audio/audio_clip.h"
#include "host/objects/fields.h"

namespace Puzzle_Games::Tag_Nine::Scripts {

void TagNineAudioPanel::Describe(host::Type<TagNineAudioPanel>& type) {
    type.About("The sounds of the Tag Nine puzzle.");
    // The operations take no argument, as each method has its own fixed clip.
    PW_FIELDS(type.Base<AudioPanel>(), _pickClip, _putClip, _solvedClip)
        .Operation("PlayPickSound", &TagNineAudioPanel::PlayPickSound)
        .Operation("PlayPutSound", &TagNineAudioPanel::PlayPutSound)
        .Operation("PlaySolvedSound", &TagNineAudioPanel::PlaySolvedSound);
    type.About("_pickClip", "played when a tile is picked up")
        .About("_putClip", "played when a tile is put down or the spare tile is placed")
        .About("_solvedClip", "played when the middle row and the middle column each add up to 9");
}

}  // namespace Puzzle_Games::Tag_Nine::Scripts
