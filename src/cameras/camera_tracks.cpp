/*
 * Lets a timeline take over the main camera's view and its fade. A camera shot turns its stored
 * reference name into a behaviour that holds the actual camera, and each track makes a mixer. On
 * every frame the mixer picks at most two clips and passes them to the main camera as an override,
 * which stays until it is released. Stopping releases it, so the main camera must still exist at
 * that point for the release to happen.
 */
#include "cameras/camera_tracks.h"

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "core/enums.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/timeline_inputs.h"
#include "host/objects/fields.h"
#include "host/render/texture.h"
#include "host/timeline/director.h"

namespace PW {
namespace {

// What a shot looks like once its camera has been resolved, ready for the mixer to read on each
// frame.
struct MainCameraPlayableBehaviour : host::ClipBehaviour {
    host::Ref<_Camera> gameCamera;
    float shakeIntensity = 0;
};

// No clip, a clip with another behaviour and a shot with no camera all come back as null, so
// callers need one test.
_Camera* CameraOf(const host::ClipInput* input) {
    const auto* shot = input ? input->Behaviour<MainCameraPlayableBehaviour>() : nullptr;
    return shot ? shot->gameCamera.Get() : nullptr;
}

// A clip given here must carry a MainCameraPlayableBehaviour, since the result is used without a
// test; null counts as no shake. An intensity of 4 at weight 0.25 gives 1.
float ShakeOf(const host::ClipInput* input) {
    return input ? input->Behaviour<MainCameraPlayableBehaviour>()->shakeIntensity * input->weight : 0;
}

/// Whether the blend is taken as leading into `later` rather than out of it.
bool IsIncoming(const host::ClipInput* earlier, const host::ClipInput* later) {
    if (!later) return false;
    // A lone shot counts as incoming at full weight or in its first half. At weight 0.5, a shot of
    // 10 seconds is incoming at second 3 and outgoing at second 8.
    if (!earlier) return later->weight >= 1 || later->time < later->duration / 2;
    return later->time > earlier->time || (later->time == earlier->time && later->duration >= earlier->duration);
}

// Takes its two switches from the track when it is made, so a later change to the track does not
// reach a mixer already in use.
class MainCameraMixer : public host::TrackMixer {
public:
    explicit MainCameraMixer(const MainCameraTrack& track)
        : callCustomEvents(track.callCustomEvents), setsCameraAfterRunning(track.setsCameraAfterRunning) {}

    void ProcessFrame(std::span<const host::ClipInput> inputs, host::Object* /*binding*/) override {
        const auto mainCamera = KickStarter::mainCamera();
        if (!mainCamera) return;
        const auto [earlier, later] = ActiveClipPair(inputs, [](const auto& input) { return CameraOf(&input); });
        const float weight = later ? later->weight : 0;
        // The shakes of both shots are added by weight: intensities of 2 and 4 at weights 0.3 and
        // 0.7 give 0.6 + 2.8 = 3.4.
        mainCamera->SetTimelineOverride(CameraOf(earlier), CameraOf(later), weight, ShakeOf(earlier) + ShakeOf(later));

        // A lone shot that is easing out hands the view back to the attached camera.
        const bool isIncoming = IsIncoming(earlier, later);
        AnnounceSwitch(earlier || isIncoming ? CameraOf(later) : mainCamera->attachedCamera().Get());
        // Waits for full weight so that the attached camera does not change in the middle of a
        // blend. The last test stops the call from being repeated once the shot's camera is
        // attached.
        if (setsCameraAfterRunning && isIncoming && weight >= 1 && mainCamera->attachedCamera() != CameraOf(later)) {
            mainCamera->SetGameCamera(CameraOf(later), 0, MoveMethod::Linear, nullptr, false, true);
        }
    }

    void OnStop() override {
        const auto mainCamera = KickStarter::mainCamera();
        if (!mainCamera) return;
        mainCamera->ReleaseTimelineOverride();
        // With the override gone the view belongs to the attached camera, so this is announced as
        // a switch unless it was the last one announced.
        AnnounceSwitch(mainCamera->attachedCamera());
        // The next run then starts with no previous camera.
        lastFrameCamera = nullptr;
    }

private:
    void AnnounceSwitch(_Camera* camera) {
        // This is called on every frame, so an unchanged camera has to be filtered out here.
        if (!callCustomEvents || camera == lastFrameCamera) return;
        // The exchange stores the new camera and passes on the old one, which is empty for the
        // first announcement.
        EventManager::Call_OnSwitchCamera(std::exchange(lastFrameCamera, camera), camera, 0);
    }

    bool callCustomEvents;
    bool setsCameraAfterRunning;
    host::Ref<_Camera> lastFrameCamera;
};

class CameraFadeMixer : public host::TrackMixer {
public:
    void ProcessFrame(std::span<const host::ClipInput> inputs, host::Object* /*binding*/) override {
        const auto mainCamera = KickStarter::mainCamera();
        if (!mainCamera) return;
        // Two overlapping pictures are not blended; the second of the pair is the one drawn, at
        // its own weight.
        const host::ClipInput* shown = ActiveClipPair(inputs, TextureOf).second;
        // Between shots the override is released rather than left holding the last picture.
        if (!shown) return mainCamera->ReleaseTimelineFadeOverride();
        mainCamera->SetTimelineFadeOverride(TextureOf(*shown), shown->weight);
    }

    void OnStop() override {
        if (const auto mainCamera = KickStarter::mainCamera()) mainCamera->ReleaseTimelineFadeOverride();
    }

private:
    static std::shared_ptr<host::Texture> TextureOf(const host::ClipInput& input) {
        // The texture is read straight from the clip, so fade shots need no behaviour of their
        // own. Another type of clip gives null, as does a shot with no texture.
        const auto* shot = dynamic_cast<const CameraFadeShot*>(input.clip);
        return shot ? shot->overlayTexture : nullptr;
    }
};

}  // namespace

void MainCameraShot::Describe(host::Type<MainCameraShot>& type) {
    PW_FIELDS(type.Base<host::TimelineClip>(), gameCamera, shakeIntensity);
    type.About("A shot of a camera track: the game camera that the view takes while it plays.")
        .About("gameCamera", "the game camera whose view it shows")
        .About("shakeIntensity", "how hard the view shakes during the shot; 0 for not at all");
}

std::unique_ptr<host::ClipBehaviour> MainCameraShot::CreateBehaviour(host::Director& director,
                                                                     const host::TimelineTrack& /*track*/) {
    auto behaviour = std::make_unique<MainCameraPlayableBehaviour>();
    // The field is only a name, which the director has to resolve. If it cannot, or the object has
    // no game camera, the behaviour's camera stays empty and CameraOf returns null.
    if (const auto object = director.Resolve(gameCamera)) behaviour->gameCamera = object->GetComponent<_Camera>();
    behaviour->shakeIntensity = shakeIntensity;
    return behaviour;
}

void MainCameraTrack::Describe(host::Type<MainCameraTrack>& type) {
    PW_FIELDS(type.Base<host::TimelineTrack>(), callCustomEvents, setsCameraAfterRunning);
    type.About("A timeline track that takes the main camera over with its shots, blending where they overlap.")
        .About("callCustomEvents", "each change of shot is announced as a camera switch")
        .About("setsCameraAfterRunning", "a shot at full weight also becomes the camera, so its view stays after");
}

std::unique_ptr<host::TrackMixer> MainCameraTrack::CreateMixer(host::Director& /*director*/) {
    return std::make_unique<MainCameraMixer>(*this);
}

void CameraFadeShot::Describe(host::Type<CameraFadeShot>& type) {
    PW_FIELDS(type.Base<host::TimelineClip>(), overlayTexture);
    type.About("A shot of a fade track: a picture drawn over the screen, as opaque as the shot's weight.")
        .About("overlayTexture", "the picture drawn over the screen");
}

std::unique_ptr<host::TrackMixer> CameraFadeTrack::CreateMixer(host::Director& /*director*/) {
    return std::make_unique<CameraFadeMixer>();
}

void CameraFadeTrack::Describe(host::Type<CameraFadeTrack>& type) {
    type.Base<host::TimelineTrack>().About(
        "A timeline track that fades the main camera to its shots' overlay textures.");
}

}  // namespace PW
