#pragma once

#include <vector>

#include "host/render/renderer.h"
#include "menus/fade_type.h"

namespace PW {

/// Fades its object's sprite, and optionally those of its children, in or out.
class SpriteFader : public host::Component {
public:
    static void Describe(host::Type<SpriteFader>& type);

    bool affectChildren = false;

    // The fade under way, or the last one.
    bool isFading = false;
    float fadeStartTime = 0;  ///< When a fade over the whole range would have begun.
    float fadeTime = 0;       ///< Seconds for the whole range.
    FadeType fadeType = FadeType::fadeIn;

    /// From `startAlpha`; when that is negative, from the present alpha, or for a hidden sprite from the far end.
    void Fade(FadeType type, float seconds, float startAlpha = -1);
    /// Jumps to the fade's last value.
    void EndFade();
    void SetAlpha(float alpha);
    /// Of its own sprite; without one, of the first that it affects.
    float GetAlpha() const;
    void SetEnabledState(bool value);

protected:
    void OnWake() override { CacheSprites(); }

private:
    void CacheSprites() const;
    /// Its own first.
    const std::vector<host::Ref<host::SpriteRenderer>>& Sprites() const;
    host::Routine DoFade();

    mutable std::vector<host::Ref<host::SpriteRenderer>> sprites_;
    host::RoutineHandle fade_;
};

}  // namespace PW
