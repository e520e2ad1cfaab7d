#pragma once

#include <memory>
#include <vector>

#include "host/objects/object.h"

namespace host {
class AudioClip;
class AudioSource;
}  // namespace host

namespace PW {

class Char;
class Sound;

/// Plays a character's footsteps, on a timer or when its animation calls `PlayFootstep`.
class FootstepSounds : public host::Component {
public:
    enum class FootstepPlayMethod { Automatically, ViaAnimationEvents };
    using Clips = std::vector<std::shared_ptr<host::AudioClip>>;

    static void Describe(host::Type<FootstepSounds>& type);

    Clips footstepSounds;
    Clips runSounds;  ///< Empty for the same as walking.
    host::Ref<Sound> soundToPlayFrom;
    FootstepPlayMethod footstepPlayMethod = FootstepPlayMethod::ViaAnimationEvents;
    host::Ref<Char> character;  ///< By default the one on its object.
    bool doGroundedCheck = false;
    bool doMovementCheck = true;
    float pitchVariance = 0;
    float volumeVariance = 0;
    float walkSeparationTime = 0.5f;  ///< Seconds between steps.
    float runSeparationTime = 0.25f;

    void PlayFootstep();
    void PlaySound(const Clips& clips, bool isRunSound);
    void PlaySound(const std::shared_ptr<host::AudioClip>& clip, bool isRunSound);

protected:
    void OnWake() override;

private:
    void OnFrame() override;

    host::Ref<host::AudioSource> audioSource;
    float originalRelativeSound = 1;
    int lastIndex = 0;
    float delayTime = 0;
};

}  // namespace PW
