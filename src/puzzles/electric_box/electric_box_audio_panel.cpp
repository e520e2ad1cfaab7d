/*
 * Exposes the box's clips and sound operations to the host, and controls the looping hum. The
 * short sounds go through the base's `PlayOnce`, while the hum has its own Sound component, so it
 * can be started and stopped separately.
 */
#include "puzzles/electric_box/electric_box_audio_panel.h"

#include "host/objects/type.h"
#include "speech_sound/sound.h"

namespace Puzzle_Games::Electric_Box::Scripts {

void ElectricBoxAudioPanel::Describe(host::Type<ElectricBoxAudioPanel>& type) {
    type.About("The sounds of the Electric Box puzzle, and the hum of its circuit.");
    type.Base<AudioPanel>()
        .Field("_pickClip", &ElectricBoxAudioPanel::_pickClip)
        .Field("_putClip", &ElectricBoxAudioPanel::_putClip)
        .Field("_solvedClip", &ElectricBoxAudioPanel::_solvedClip)
        .Field("_electricCircuitClip", &ElectricBoxAudioPanel::_electricCircuitClip)
        .Field("_circuitSoundComponent", &ElectricBoxAudioPanel::_circuitSoundComponent)
        .Operation("PlayPickSound", &ElectricBoxAudioPanel::PlayPickSound)
        .Operation("PlayPutSound", &ElectricBoxAudioPanel::PlayPutSound)
        .Operation("PlaySolvedSound", &ElectricBoxAudioPanel::PlaySolvedSound)
        .Operation("PlayElectricCircuitSound", &ElectricBoxAudioPanel::PlayElectricCircuitSound)
        .Operation("StopElectricCircuitSound", &ElectricBoxAudioPanel::StopElectricCircuitSound);
    type.About("_pickClip", "played when a fuse is picked up")
        .About("_putClip", "played when a fuse is put down")
        .About("_solvedClip", "played when the circuit is closed")
        .About("_electricCircuitClip", "the hum that loops while the puzzle is shown, until it is solved")
        .About("_circuitSoundComponent", "the second Sound, on which that hum loops");
}

// Does nothing unless both the second Sound and the hum's clip are set, so content may leave out
// either.
void ElectricBoxAudioPanel::PlayElectricCircuitSound() const {
    if (_circuitSoundComponent && _electricCircuitClip) _circuitSoundComponent->Play(_electricCircuitClip, true, 0);
}

// Needs no clip and does not ask whether the hum is running. The controller calls it on a win and
// again when the puzzle is disabled, so it can come twice in a row.
void ElectricBoxAudioPanel::StopElectricCircuitSound() const {
    if (_circuitSoundComponent) _circuitSoundComponent->Stop();
}

}  // namespace Puzzle_Games::Electric_Box::Scripts
