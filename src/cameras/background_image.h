/*
 * Holds what one background shows, together with the handles of the two routines that change it
 * over time. One routine waits for a film and the other shakes the picture, so stopping either
 * leaves the other running.
 */
#pragma once

#include <memory>

#include "host/math/curve.h"
#include "host/objects/object.h"

namespace host {
class Texture;
class VideoClip;
class VideoPlayer;
}  // namespace host

namespace PW {

enum class BackgroundImageSource { Texture, VideoClip };

/// The picture or film behind a `GameCamera25D`.
class BackgroundImage : public host::Component {
public:
    static void Describe(host::Type<BackgroundImage>& type);

    // Read at waking to decide whether a video player is set up.
    BackgroundImageSource backgroundImageSource = BackgroundImageSource::Texture;
    std::shared_ptr<host::Texture> backgroundTexture;  ///< With a film, shown until that has started.
    std::shared_ptr<host::VideoClip> backgroundVideo;

    /// Replaces the picture, and shows it.
    void SetImage(std::shared_ptr<host::Texture> texture);
    // Stores the picture without putting it on screen.
    void SetBackgroundTexture(std::shared_ptr<host::Texture> texture) { backgroundTexture = std::move(texture); }
    void TurnOn();
    void TurnOff();
    // A null curve is replaced by a default-constructed one.
    void Shake(float intensity, float duration, const host::Curve* curve = nullptr);
    void CancelVideoPlayback();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    host::Routine PlayVideo();
    host::Routine UpdateShake(float startShakeIntensity, float shakeDuration, host::Curve shakeCurve);

    // Empty unless the source was VideoClip at waking, and TurnOn then stops at the still picture.
    host::Ref<host::VideoPlayer> videoPlayer;
    host::RoutineHandle videoRoutine_;
    host::RoutineHandle shakeRoutine_;
};

}  // namespace PW
