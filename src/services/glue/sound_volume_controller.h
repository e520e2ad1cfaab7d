#pragma once

#include <vector>

#include "host/physics2d/body2d.h"

namespace host {
class VideoPlayer;
}
namespace PW {
class Sound;
}

/// Fades the sound on its object (or a parent) by the player's distance from `Center`, while the
/// player's collider is in this object's trigger: full at no distance, silent from `bound` on.
class SoundVolumeController : public host::Component, public host::TriggerListener2D {
public:
    static void Describe(host::Type<SoundVolumeController>& type);

    float bound = 5;  ///< Units at which the sound falls silent.
    host::Ref<host::Collider2D> Center;
    float volume = 0;  ///< The last volume set, 0 to 1.

    /// Every controller of the run.
    static std::vector<host::Ref<SoundVolumeController>>& sceneSoundVolumeControllers();
    /// While locked, the player's movements leave every controller's sound as it is.
    static void Lock();
    static void Realese();
    static bool IsLocked();

    /// A relative volume that the sound has already is left alone.
    void SetRelativeVolume(float newVolume);
    /// Gives every controller the options' sound-effects volume.
    static void SetRelativeVolume();

    void OnTriggerStay2D(host::Collider2D& other) override;
    void OnTriggerExit2D(host::Collider2D& other) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    host::Ref<PW::Sound> _audio;
};

/// Plays the video on its object at the louder of the music and sound-effects volumes.
class VideoVolumeCotroller : public host::Component {
public:
    static void Describe(host::Type<VideoVolumeCotroller>& type);

    host::Ref<host::VideoPlayer> videoPlayer;

    void SetUpVideoVolume();

protected:
    void OnStart() override;
};
