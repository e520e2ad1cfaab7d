/*
 * Shows a picture or a film by handing textures to the shared BackgroundImageUI. Turning on puts
 * the still picture up first, then starts a routine that prepares the film and swaps its texture
 * in once it plays. Turning off clears whichever of the two was showing and stops that routine.
 * OnWake has to run before a film can play, since it sets the video player that the other methods
 * test for. Shaking runs in a routine of its own.
 */
#include "cameras/background_image.h"

#include "cameras/background_camera.h"
#include "cameras/background_image_ui.h"
#include "cameras/shake.h"
#include "core/pw_debug.h"
#include "core/registration.h"
#include "core/settings_manager.h"
#include "host/math/random.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/video/video_player.h"

namespace PW {

void BackgroundImage::Describe(host::Type<BackgroundImage>& type) {
    type.About("The picture or film behind a GameCamera25D.");
    PW_FIELDS(type, backgroundImageSource, backgroundTexture, backgroundVideo)
        .Operation("TurnOn", &BackgroundImage::TurnOn)
        .Operation("TurnOff", &BackgroundImage::TurnOff)
        .Operation("SetImage", &BackgroundImage::SetImage)
        .Operation("CancelVideoPlayback", &BackgroundImage::CancelVideoPlayback);
    type.About("backgroundImageSource", "whether it shows backgroundTexture or plays backgroundVideo")
        .About("backgroundTexture", "the picture it shows, and with VideoClip the one shown when no film plays")
        .About("backgroundVideo", "the film it plays with VideoClip, through a VideoPlayer on its object");
}

void BackgroundImage::OnWake() {
    if (backgroundImageSource != BackgroundImageSource::VideoClip) return;
    videoPlayer = GetComponent<host::VideoPlayer>();
    if (!videoPlayer) {
        videoPlayer = GetObject().AddComponent<host::VideoPlayer>();
        // A player added here loops, while one already on the object keeps its own looping
        // setting.
        videoPlayer->isLooping = true;
    }
    // PlayVideo starts the film itself once it is prepared, and the frames go to a texture because
    // the canvas, not the player, puts them on screen.
    videoPlayer->playOnWake = false;
    videoPlayer->renderMode = host::VideoRenderMode::TextureOnly;
    videoPlayer->clip = backgroundVideo;
}

void BackgroundImage::OnEnable() { RegisterWithStateHandler(this); }
void BackgroundImage::OnStart() { RegisterWithStateHandler(this); }
void BackgroundImage::OnDisable() { UnregisterFromStateHandler(this); }

void BackgroundImage::SetImage(std::shared_ptr<host::Texture> texture) {
    SetBackgroundTexture(std::move(texture));
    BackgroundImageUI::Instance()->SetTexture(backgroundTexture);
}

void BackgroundImage::TurnOn() {
    GetObject().SetLayer(BackgroundCamera::BackgroundLayer(this));
    if (const auto backgroundCamera = BackgroundCamera::Instance(); backgroundCamera && backgroundCamera->Camera()) {
        // The canvas is placed at a distance of 0.015, so a far plane at 0.02 still takes it in.
        backgroundCamera->Camera()->farClipPlane = 0.02f;
    } else {
        PWDebug::LogWarning("Cannot find BackgroundCamera", this);
    }
    // The still picture fills the time that the film needs to prepare.
    BackgroundImageUI::Instance()->SetTexture(backgroundTexture);
    if (!videoPlayer) return;

    if (const auto stateHandler = KickStarter::stateHandler()) {
        // This must come before the new routine starts: the list may hold this image too, and
        // cancelling afterwards would stop the routine just started.
        for (BackgroundImage* image : stateHandler->BackgroundImages()) image->CancelVideoPlayback();
    }
    videoRoutine_ = StartRoutine(PlayVideo());
}

void BackgroundImage::TurnOff() {
    if (const auto settings = KickStarter::settingsManager()) {
        GetObject().SetLayer(host::Layers::Find(settings->deactivatedLayer));
    }
    // The film's texture has to be read before CancelVideoPlayback stops the player, since
    // IsPlaying decides which texture is taken to be on screen.
    const auto shown = videoPlayer && videoPlayer->IsPlaying() ? videoPlayer->GetTexture() : backgroundTexture;
    // A null texture would clear any picture, even one put up by another image, so it is not
    // passed on.
    if (shown) BackgroundImageUI::Instance()->ClearTexture(shown);
    CancelVideoPlayback();
}

host::Routine BackgroundImage::PlayVideo() {
    co_await host::EndOfFrame();
    // The player is tested again after each wait, as it may be destroyed while the routine is
    // suspended.
    if (videoPlayer) videoPlayer->Prepare();
    while (videoPlayer && !videoPlayer->IsPrepared() && !videoPlayer->HasFailed()) co_await host::EndOfFrame();
    if (!videoPlayer || videoPlayer->HasFailed()) co_return;
    videoPlayer->Play();
    // The still picture stays up for one more frame after Play, and only then does the film's
    // texture replace it.
    co_await host::EndOfFrame();
    if (videoPlayer) BackgroundImageUI::Instance()->SetTexture(videoPlayer->GetTexture());
}

void BackgroundImage::CancelVideoPlayback() {
    if (videoPlayer) videoPlayer->Stop();
    // A routine still waiting for the film to prepare would otherwise go on to call Play after
    // this stop.
    videoRoutine_.Stop();
}

void BackgroundImage::Shake(float intensity, float duration, const host::Curve* curve) {
    // Two shakes at once would both move the image, so a new one replaces the old.
    shakeRoutine_.Stop();
    // The curve goes in by value because the routine outlives this call, and the caller's curve
    // might not.
    shakeRoutine_ = StartRoutine(UpdateShake(intensity, duration, curve ? *curve : host::Curve()));
}

host::Routine BackgroundImage::UpdateShake(float startShakeIntensity, float shakeDuration, host::Curve shakeCurve) {
    const float startTime = host::Time::Now();
    for (float shakeIntensity = startShakeIntensity; shakeIntensity > 0;) {
        // The strength is random, up to a fifth of the current intensity: an intensity of 5 gives
        // 0 to 1.
        BackgroundImageUI::Instance()->SetShakeIntensity(host::Random::Range(0.f, shakeIntensity) * 0.2f);
        shakeIntensity = ShakeIntensityNow(startShakeIntensity, startTime, shakeDuration, shakeCurve);
        co_await host::NextFrame();
    }
    // Zero puts the image back at its normal size and position; a starting intensity of 0 or less
    // comes straight here.
    BackgroundImageUI::Instance()->SetShakeIntensity(0);
}

}  // namespace PW
