/*
 * Fades the alpha of a cached list of sprites over time. Fade works out where in the whole range
 * the sprites stand, dates the start time back to match, and starts the DoFade routine, which
 * derives alpha from the clock at each physics step. EndFade stops the routine and jumps to the
 * end value, and it also serves fades that take no time. Only one fade runs at a time, since Fade
 * stops the one before.
 */
#include "scene_objects/sprite_fader.h"
#include "host/objects/fields.h"

#include "host/objects/time.h"

namespace PW {

void SpriteFader::Describe(host::Type<SpriteFader>& type) {
    type.About("Fades its object's sprite, and maybe its children's, in or out.");
    PW_FIELDS(type, affectChildren, isFading, fadeStartTime, fadeTime, fadeType)
        .Operation("EndFade", &SpriteFader::EndFade)
        .Operation("SetAlpha", &SpriteFader::SetAlpha)
        .Operation("SetEnabledState", &SpriteFader::SetEnabledState)
        .Operation("FadeIn", [](SpriteFader& fader, float seconds) { fader.Fade(FadeType::fadeIn, seconds); })
        .Operation("FadeOut", [](SpriteFader& fader, float seconds) { fader.Fade(FadeType::fadeOut, seconds); });
    type.About("affectChildren", "its children's sprites fade too")
        .About("isFading", "a fade is under way, as saves keep it")
        .About("fadeStartTime", "when a fade over the whole range would have begun")
        .About("fadeTime", "seconds for the whole range")
        .About("fadeType", "whether the fade under way is in or out");
}

void SpriteFader::CacheSprites() const {
    sprites_.clear();
    if (const auto own = GetComponent<host::SpriteRenderer>()) sprites_.push_back(own);
    if (!affectChildren) return;
    for (const auto& sprite : GetComponentsInChildren<host::SpriteRenderer>(true)) {
        // The search through the children can return the object's own sprite too, which is already
        // at the front and must not be listed twice.
        if (sprites_.empty() || sprite != sprites_.front()) sprites_.push_back(sprite);
    }
}

const std::vector<host::Ref<host::SpriteRenderer>>& SpriteFader::Sprites() const {
    // An empty cache is searched again at each call, so a sprite added after waking is found as
    // long as there was none before.
    if (sprites_.empty()) CacheSprites();
    return sprites_;
}

void SpriteFader::SetAlpha(float alpha) {
    for (const auto& sprite : Sprites()) {
        if (sprite) sprite->color.a = alpha;
    }
}

float SpriteFader::GetAlpha() const {
    for (const auto& sprite : Sprites()) {
        if (sprite) return sprite->color.a;
    }
    return 0;
}

void SpriteFader::SetEnabledState(bool value) {
    for (const auto& sprite : Sprites()) {
        if (sprite) sprite->SetEnabled(value);
    }
}

void SpriteFader::Fade(FadeType type, float seconds, float startAlpha) {
    fade_.Stop();
    float alpha = GetAlpha();
    if (startAlpha >= 0) {
        SetAlpha(startAlpha);
        alpha = startAlpha;
    } else if (const auto& sprites = Sprites(); !sprites.empty() && sprites.front() && !sprites.front()->IsEnabled()) {
        SetEnabledState(true);
        // A hidden sprite that fades in starts from 0 whatever alpha it was left with, so that it
        // does not pop into view.
        if (type == FadeType::fadeIn) {
            SetAlpha(0);
            alpha = 0;
        }
    }
    // The type and time are stored before the fade begins, because both DoFade and EndFade read
    // them.
    fadeType = type;
    fadeTime = seconds;
    // Dated back to when a fade over the whole range would have begun, so that it carries on from here.
    const float done = type == FadeType::fadeIn ? host::Clamp01(alpha) : 1 - host::Clamp01(alpha);
    // Fading in over 4 seconds from an alpha of 0.25 at time 10 gives a start time of 9. Progress
    // is then 0.25 at once and reaches 1 at time 13.
    fadeStartTime = host::Time::Now() - done * fadeTime;
    // DoFade divides by fadeTime, so a time of 0 must not get there.
    if (fadeTime > 0) {
        fade_ = StartRoutine(DoFade());
    } else {
        EndFade();
    }
}

host::Routine SpriteFader::DoFade() {
    SetEnabledState(true);
    isFading = true;
    const bool in = fadeType == FadeType::fadeIn;
    for (float alpha = GetAlpha(); in ? alpha < 1 : alpha > 0;) {
        const float progress = (host::Time::Now() - fadeStartTime) / fadeTime;
        alpha = in ? progress : 1 - progress;
        SetAlpha(host::Clamp01(alpha));
        co_await host::PhysicsStep();
    }
    // The loop runs until alpha reaches or passes the end, and this line sets the exact end value
    // even if the loop never ran.
    SetAlpha(in ? 1.f : 0.f);
    isFading = false;
}

void SpriteFader::EndFade() {
    fade_.Stop();
    isFading = false;
    SetAlpha(fadeType == FadeType::fadeOut ? 0.f : 1.f);
}

}  // namespace PW
