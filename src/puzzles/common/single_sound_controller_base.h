#pragma once

#include <memory>

#include "host/objects/object.h"

namespace host {
class AudioClip;
}
namespace PW {
class Sound;
}

namespace Puzzle_Games {

/// The base of a looping movement sound that is polled every frame: each game decides in
/// `PollSoundState` whether its pieces are moving.
class SingleSoundControllerBase : public host::Component {
public:
    static void Describe(host::Type<SingleSoundControllerBase>& type);

    std::shared_ptr<host::AudioClip> _moveClip;
    bool ShouldCheckSoundState = false;   ///< While false, the sound is stopped every frame.
    host::Ref<PW::Sound> SoundComponent;  ///< The one on the same object, unless set.

    const std::shared_ptr<host::AudioClip>& GetAudioClip() const { return _moveClip; }

    /// Starts polling, every frame until `Disable`.
    void Initialize();
    /// Plays the clip looping from its first sample, unless it is playing already.
    void Play();
    void Stop();
    /// Ends the polling and stops the sound.
    void Disable();

protected:
    void OnEnable() override;
    /// Decides whether the sound plays now, calling `Play` or `Stop`.
    virtual void PollSoundState() = 0;

    bool _shouldTurnOff = false;

private:
    host::Routine Poll();
};

}  // namespace Puzzle_Games
