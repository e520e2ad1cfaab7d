// The main camera's fades, crossfade and shake.

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "cameras/shake.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_screen.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/math/random.h"
#include "host/objects/time.h"
#include "host/render/gui.h"
#include "host/render/screen.h"
#include "menus/fade_type.h"
#include "persistence/scene_changer.h"

namespace PW {
namespace {

/// Where a fade out begins, so that its first frame already counts as covered.
constexpr float faintest = 0.01f;

// Draws with whatever tint and depth the GUI has at the moment.
void DrawOverScreen(const std::shared_ptr<host::Texture>& texture) {
    host::Gui::DrawTexture({0, 0, static_cast<float>(PWScreen::width()), static_cast<float>(PWScreen::height())},
                           texture);
}

// The tint is put back, because later drawing shares it. The depth stays as set here.
void DrawOverScreen(const std::shared_ptr<host::Texture>& texture, float opacity, int depth) {
    const host::Color tint = host::Gui::Tint();
    host::Gui::SetTint(tint.WithAlpha(opacity));
    host::Gui::SetDepth(depth);
    DrawOverScreen(texture);
    host::Gui::SetTint(tint);
}

// Converts through a table of the 256 possible levels, so the gamma formula runs 256 times however
// large the picture is. The bytes are taken four to a pixel, with alpha last.
void ConvertToLinear(host::Bitmap& pixels) {
    std::array<std::uint8_t, 256> linear{};
    for (std::size_t level = 0; level < linear.size(); ++level) {
        linear[level] = host::RoundToInt(host::GammaToLinear(static_cast<float>(level) / 255) * 255);
    }
    for (std::size_t index = 0; index < pixels.bytes.size(); ++index) {
        // Alpha is a share of coverage and not a colour, so it has no gamma to undo.
        const bool isAlpha = index % 4 == 3;
        if (!isAlpha) pixels.bytes[index] = linear[pixels.bytes[index]];
    }
}

std::shared_ptr<host::Texture> CaptureScreen() {
    host::Bitmap pixels = host::Screen::Capture();
    const auto settings = KickStarter::settingsManager();
    if (settings && settings->linearColorTextures) ConvertToLinear(pixels);
    return std::make_shared<host::Texture>(std::move(pixels));
}

host::Vec3 RandomInCube(float extent) {
    return {host::Random::Range(-extent, extent), host::Random::Range(-extent, extent),
            host::Random::Range(-extent, extent)};
}

// Draws points from the cube around the sphere until one lies inside, which keeps them evenly
// spread. The sphere fills about 52% of the cube, so two tries are enough on average.
host::Vec3 RandomInUnitSphere() {
    while (true) {
        if (const host::Vec3 point = RandomInCube(1); host::SqrLength(point) <= 1) return point;
    }
}

}  // namespace

std::shared_ptr<host::Texture> MainCamera::GetFadeTexture() {
    AssignFadeTexture();
    return actualFadeTexture;
}

void MainCamera::SetFadeTexture(std::shared_ptr<host::Texture> texture) {
    tempFadeTexture = std::move(texture);
    AssignFadeTexture();
}

// A null is ignored, so the default can be replaced but not taken away. The picture in use follows
// at the next AssignFadeTexture, for instance when a fade starts.
void MainCamera::SetDefaultFadeTexture(std::shared_ptr<host::Texture> texture) {
    if (texture) fadeTexture = std::move(texture);
}

// An unforced fade starts from the present opacity and takes a matching part of the time: from
// alpha 0.25 with a duration of 2 seconds, it lasts 0.5. Without a duration, or with the screen
// already clear, it ends at once.
void MainCamera::FadeIn(float duration, bool forceCompleteTransition, CameraFadePauseBehaviour pauseBehaviour,
                        const host::Curve* curve) {
    AssignFadeTexture();
    if (forceCompleteTransition) alpha = 1;
    if (duration > 0 && alpha > 0)
        return StartFade(FadeType::fadeIn, duration, alpha * duration, pauseBehaviour, curve);
    FinishFade(0);
    ReleaseFadeTexture();
}

void MainCamera::FadeOut(float duration, bool forceCompleteTransition, CameraFadePauseBehaviour pauseBehaviour,
                         const host::Curve* curve) {
    // The picture of a crossfade is not what the screen is to be covered with.
    if (isCrossfading) FinishFade(0);
    AssignFadeTexture();
    if (forceCompleteTransition || alpha <= 0) alpha = faintest;
    // An unforced fade out can find the screen covered already, and then has nothing left to do.
    if (duration <= 0 || alpha >= 1) return FinishFade(1);
    // The time left matches the opacity still missing: unforced from alpha 0.75 with a duration of
    // 2 seconds, the fade lasts 0.5.
    StartFade(FadeType::fadeOut, duration, forceCompleteTransition ? duration : (1 - alpha) * duration, pauseBehaviour,
              curve);
}

void MainCamera::FadeOut(float duration, const std::shared_ptr<host::Texture>& tempTex, bool forceCompleteTransition,
                         CameraFadePauseBehaviour pauseBehaviour, const host::Curve* curve) {
    // Set before the fade starts, as the overload called next settles which picture is used.
    if (tempTex) SetFadeTexture(tempTex);
    FadeOut(duration, forceCompleteTransition, pauseBehaviour, curve);
}

// The time left is separate from the duration so that a fade can begin part way. With 0.5 of 2
// seconds left, UpdateCameraFade starts from a progress of 0.75.
void MainCamera::StartFade(FadeType type, float duration, float timeLeft, CameraFadePauseBehaviour pauseBehaviour,
                           const host::Curve* curve) {
    fadeType = type;
    fadeDuration = duration;
    fadeTimer = timeLeft;
    cameraFadePauseBehaviour = pauseBehaviour;
    fadeCurve = curve ? *curve : host::Curve::Linear(0, 0, 1, 1);
}

// Ends a crossfade as well as a plain fade, and lets go of the captured screen. Code that sets up
// a crossfade must therefore do so after its last call that can lead here.
void MainCamera::FinishFade(float finalAlpha) {
    alpha = finalAlpha;
    fadeDuration = fadeTimer = 0;
    isCrossfading = false;
    crossfadeTexture = nullptr;
}

bool MainCamera::isFading() const { return fadeTimer > 0 && (fadeType == FadeType::fadeOut ? alpha < 1 : alpha > 0); }

void MainCamera::UpdateCameraFade() {
    if (fadeTimer <= 0 || overlayFrames > 0) return;
    const bool ignoresPause = cameraFadePauseBehaviour == CameraFadePauseBehaviour::Continue;
    fadeTimer -= ignoresPause ? host::Time::UnscaledDelta() : host::Time::Delta();
    // Lands on exactly 0 or 1, whatever value the curve ends with.
    if (fadeTimer <= 0) return FinishFade(fadeType == FadeType::fadeOut ? 1 : 0);

    float progress = 1 - fadeTimer / fadeDuration;
    // The curve is read over its own length: at half way, one whose last key is at 3 is evaluated
    // at 1.5. One without keys leaves the progress linear, as for a crossfade that was given no
    // curve.
    if (!fadeCurve.keys.empty()) progress = fadeCurve.Evaluate(progress * fadeCurve.keys.back().time);
    // A curve may overshoot, but an opacity must stay between 0 and 1.
    alpha = host::Clamp01(fadeType == FadeType::fadeOut ? progress : 1 - progress);
}

// One source is drawn at a time, and the order of the tests is their priority: a timeline, then a
// forced overlay, then the fade itself.
void MainCamera::DrawCameraFade() {
    if (timelineFadeOverride) {
        DrawOverScreen(timelineFadeTexture, timelineFadeWeight, drawDepth);
    } else if (overlayFrames > 0 && renderFading && actualFadeTexture) {
        DrawOverScreen(actualFadeTexture);
    } else if (alpha > 0) {
        DrawRunningFade();
    } else if (actualFadeTexture != fadeTexture && !isFading()) {
        // The screen is clear and no fade runs, so a temporary picture can give way to the default
        // without being seen.
        ReleaseFadeTexture();
    }
}

void MainCamera::DrawRunningFade() {
    const auto stateHandler = KickStarter::stateHandler();
    const bool isPaused = stateHandler && stateHandler->IsPaused();
    if (isPaused && cameraFadePauseBehaviour == CameraFadePauseBehaviour::Hide) return;

    if (isCrossfading && crossfadeTexture) {
        DrawOverScreen(crossfadeTexture, alpha, drawDepth);
    } else if (isCrossfading) {
        PWDebug::LogWarning("Cannot crossfade as the crossfade texture was not succesfully generated.", this);
    } else if (renderFading && actualFadeTexture) {
        DrawOverScreen(actualFadeTexture, alpha, drawDepth);
    } else if (renderFading) {
        PWDebug::LogWarning("Cannot fade camera as no fade texture has been assigned.", this);
    }
    // Comes after the drawing, and also drops a temporary picture.
    if (isPaused && cameraFadePauseBehaviour == CameraFadePauseBehaviour::Cancel) FadeIn(0);
}

// A null texture ends the override, whatever the weight.
void MainCamera::SetTimelineFadeOverride(std::shared_ptr<host::Texture> texture, float weight) {
    timelineFadeOverride = texture != nullptr;
    timelineFadeTexture = std::move(texture);
    timelineFadeWeight = weight;
}

void MainCamera::TakeOverlayScreenshot() {
    const auto screenshot = CaptureScreen();
    screenshot->name = "OverlayTexture";
    if (const auto sceneChanger = KickStarter::sceneChanger()) sceneChanger->SetTransitionTexture(screenshot);
    // Without a duration this covers the screen at once, and it stays covered until a fade in.
    FadeOut(0, screenshot);
}

void MainCamera::Crossfade(float duration, _Camera* linkedCamera, const host::Curve* curve) {
    crossfadeRoutine_.Stop();
    crossfadeRoutine_ = StartRoutine(StartCrossfade(duration, linkedCamera, curve ? *curve : host::Curve()));
}

// The camera and the curve are taken by value, because the routine goes on after its caller has
// returned.
host::Routine MainCamera::StartCrossfade(float duration, host::Ref<_Camera> linkedCamera, host::Curve curve) {
    // The old view is complete only at the end of the frame, and it has to be captured before the
    // camera changes.
    co_await host::EndOfFrame();
    auto oldView = CaptureScreen();
    ResetMoving();
    SetGameCamera(linkedCamera, 0, MoveMethod::Linear, nullptr, false, true);
    // Has to come before the two assignments below, because it ends in FinishFade, which resets
    // both.
    FadeOut(0);
    isCrossfading = true;
    // An empty capture is dropped, and DrawRunningFade then logs a warning where it would have
    // drawn.
    crossfadeTexture = oldView->Width() > 0 ? std::move(oldView) : nullptr;
    // The old view starts opaque and thins out over what the new camera shows.
    FadeIn(duration, true, CameraFadePauseBehaviour::Cancel, &curve);
}

// Covers both stages: a routine that still waits is stopped before it changes the camera, and a
// picture already fading is removed at once.
void MainCamera::StopCrossfade() {
    crossfadeRoutine_.Stop();
    if (isCrossfading) FinishFade(0);
}

void MainCamera::Shake(float intensity, float duration, CameraShakeEffect effect, const host::Curve* curve) {
    shakeCurve = curve ? *curve : host::Curve();
    shakeEffect = effect;
    shakeDuration = duration;
    shakeIntensity = shakeStartIntensity = intensity;
    shakeStartTime = host::Time::Now();
    EventManager::Call_OnShakeCamera(intensity, duration);
}

// Listeners are told with zeros, even if no shake was running.
void MainCamera::StopShaking() {
    shakeIntensity = 0;
    EventManager::Call_OnShakeCamera(0, 0);
}

void MainCamera::UpdateShake() {
    if (shakeIntensity < 0) return StopShaking();
    host::Object& view = GetObject();
    if (shakeEffect != CameraShakeEffect::Rotate) {
        // The offset is at most half the intensity long, so 0.4 moves the view by up to 0.2. It is
        // added to the present position, so offsets add up unless the view is placed anew between
        // calls.
        const host::Vec3 shakePosition = RandomInUnitSphere() * shakeIntensity * 0.5f;
        view.SetPosition(view.Position() + shakePosition);
    }
    if (shakeEffect != CameraShakeEffect::Translate) {
        // Up to a fifth of the intensity on each axis, so 5 turns the view by up to 1 either way.
        const host::Vec3 shakeRotation = RandomInCube(shakeIntensity) * 0.2f;
        view.SetLocalEulerAngles(view.LocalEulerAngles() + shakeRotation);
    }
    shakeIntensity = ShakeIntensityNow(shakeStartIntensity, shakeStartTime, shakeDuration, shakeCurve);
}

}  // namespace PW
