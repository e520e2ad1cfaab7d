#pragma once

#include <string>

#include "host/timeline/timeline.h"

namespace host {
class Texture;
}

namespace PW {

/// A stretch of a timeline that is seen through one game camera.
class MainCameraShot : public host::TimelineClip {
public:
    static void Describe(host::Type<MainCameraShot>& type);

    std::string gameCamera;  ///< The name of one of the director's references.
    float shakeIntensity = 0;

    std::unique_ptr<host::ClipBehaviour> CreateBehaviour(host::Director& director,
                                                         const host::TimelineTrack& track) override;
};

/// Takes the main camera over, blending where its shots overlap.
class MainCameraTrack : public host::TimelineTrack {
public:
    static void Describe(host::Type<MainCameraTrack>& type);

    bool callCustomEvents = false;        ///< Each change of shot raises `OnSwitchCamera`.
    bool setsCameraAfterRunning = false;  ///< A shot's camera is attached too, so the view stays afterwards.

    std::unique_ptr<host::TrackMixer> CreateMixer(host::Director& director) override;
};

/// A picture that covers the screen as far as the clip's weight says.
class CameraFadeShot : public host::TimelineClip {
public:
    static void Describe(host::Type<CameraFadeShot>& type);

    std::shared_ptr<host::Texture> overlayTexture;
};

class CameraFadeTrack : public host::TimelineTrack {
public:
    static void Describe(host::Type<CameraFadeTrack>& type);
    std::unique_ptr<host::TrackMixer> CreateMixer(host::Director& director) override;
};

}  // namespace PW
