#pragma once

#include <memory>

#include "puzzles/common/audio_panel.h"

namespace Puzzle_Games::Electric_Box::Scripts {

/// The box's sounds, and the hum of the circuit, which loops on a sound of its own.
class ElectricBoxAudioPanel : public AudioPanel {
public:
    static void Describe(host::Type<ElectricBoxAudioPanel>& type);

    std::shared_ptr<host::AudioClip> _pickClip;
    std::shared_ptr<host::AudioClip> _putClip;
    std::shared_ptr<host::AudioClip> _solvedClip;
    std::shared_ptr<host::AudioClip> _electricCircuitClip;
    host::Ref<PW::Sound> _circuitSoundComponent;

    void PlayPickSound() const { PlayOnce(_pickClip); }
    void PlayPutSound() const { PlayOnce(_putClip); }
    void PlaySolvedSound() const { PlayOnce(_solvedClip); }
    void PlayElectricCircuitSound() const;
    void StopElectricCircuitSound() const;
};

}  // namespace Puzzle_Games::Electric_Box::Scripts
