#pragma once

#include <memory>
#include <vector>

#include "puzzles/common/audio_panel.h"
#include "puzzles/common/drag_drop_test_gameplay.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

class WheelRotator;

/// The sounds of picking a wheel up and putting it down.
class WheelsAudioPanel : public AudioPanel {
public:
    static void Describe(host::Type<WheelsAudioPanel>& type);

    std::shared_ptr<host::AudioClip> _pickClip;
    std::shared_ptr<host::AudioClip> _putClip;

    void PlayPickSound() const { PlayOnce(_pickClip); }
    void PlayPutSound() const { PlayOnce(_putClip); }
};

/// Loops the turning sound while any wheel turns.
class WheelSoundController : public host::Component {
public:
    static void Describe(host::Type<WheelSoundController>& type);

    std::shared_ptr<host::AudioClip> _rotationClip;

    /// The controller's list, which grows with extra wheels.
    void SetWheelRotators(std::shared_ptr<const std::vector<host::Ref<WheelRotator>>> rotators) {
        _wheelRotators = std::move(rotators);
    }
    void UpdateSound();
    void StopSound();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const std::vector<host::Ref<WheelRotator>>> _wheelRotators;
    host::Ref<PW::Sound> _soundComponent;
};

/// Wheels' test relay.
class WheelsTestGameplay : public TestGameplayBase {
public:
    static void Describe(host::Type<WheelsTestGameplay>& type);
    WheelsTestGameplay();
};

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
