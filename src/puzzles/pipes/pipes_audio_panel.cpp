/*
 * Publishes the panel's four clips as fields and its four play methods as operations, under the
 * names they have in the class. The turning sound is requested by Pipe when a tap turns it; the
 * pick, put and solved sounds are requested by PuzzleController as drags start and end and when
 * the puzzle is won.
 */
#include "puzzles/pipes/pipes_audio_panel.h"

#include "host/audio/audio_clip.h"

namespace Puzzle_Games::Pipes::Scripts {

void PipesAudioPanel::Describe(host::Type<PipesAudioPanel>& type) {
    type.About("The sounds of the Pipes puzzle.");
    type.Base<AudioPanel>()
        .Field("_pickClip", &PipesAudioPanel::_pickClip)
        .Field("_putClip", &PipesAudioPanel::_putClip)
        .Field("_rotateClip", &PipesAudioPanel::_rotateClip)
        .Field("_solvedClip", &PipesAudioPanel::_solvedClip)
        .Operation("PlayPickSound", &PipesAudioPanel::PlayPickSound)
        .Operation("PlayPutSound", &PipesAudioPanel::PlayPutSound)
        .Operation("PlayRotateSound", &PipesAudioPanel::PlayRotateSound)
        .Operation("PlaySolvedSound", &PipesAudioPanel::PlaySolvedSound);
    type.About("_pickClip", "played when a pipe is picked up")
        .About("_putClip", "played when a pipe is put down")
        .About("_rotateClip", "played when a tap turns a pipe")
        .About("_solvedClip", "played when the path is complete");
}

}  // namespace Puzzle_Games::Pipes::Scripts
