#pragma once

#include <vector>

#include "host/math/curve.h"
#include "host/objects/bindings.h"
#include "host/objects/object.h"
#include "interaction/interaction_types.h"

namespace host {
class Material;
}

namespace PW {

/// Brightens an object's materials while its hotspot is selected, or in a flash or a pulse.
class Highlight : public host::Component {
public:
    static void Describe(host::Type<Highlight>& type);

    bool highlightWhenSelected = true;
    bool brightenMaterials = true;
    bool affectChildren = true;
    float fadeTime = 0.3f;                                         ///< Seconds.
    float flashHoldTime = 0;                                       ///< Seconds at the top of a flash.
    host::Curve highlightCurve = host::Curve::Linear(0, 1, 1, 2);  ///< Brightness over a fade-in; 1 is unchanged.
    bool callEvents = false;
    host::Bindings onHighlightOn;
    host::Bindings onHighlightOff;

    void HighlightOn();
    void HighlightOff();
    void HighlightOnInstant();
    void HighlightOffInstant();
    void Flash();
    void Pulse();
    void CancelFlash();

    float GetHighlightAlpha() const { return highlight - 1; }
    /// From 0 at the start of the curve to 1 at its end.
    float GetHighlightIntensity() const;
    float GetFlashAlpha(float alpha) const;
    float GetFlashTime() const { return fadeTime * 2 + flashHoldTime; }
    float GetFadeTime() const { return fadeTime; }
    float MinHighlight() const;
    /// `value` is the glow at rest, above the unchanged brightness.
    void SetMinHighlight(float value);

    void _Update();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    struct OriginalColor {
        host::Ref<host::Material> material;
        host::Color color;
    };

    void Begin(HighlightState state, int newDirection, float timer = 0);
    /// Advances the timer, and gives how much of the fade is done.
    float AdvanceFade();
    void Turn(int newDirection);
    void Rise();
    void Fall();
    void SetHighlight(float value);

    float highlight = 1;
    int direction = 1;  ///< 1 rising, 0 holding, -1 falling.
    float currentTimer = 0;
    HighlightState highlightState = HighlightState::None;
    std::vector<OriginalColor> originalColors;
};

}  // namespace PW
