/*
 * Runs a small state machine that fades a brightness factor and multiplies material colours by it.
 * The public methods pick a state and a direction: 1 rises, -1 falls and 0 holds. _Update then
 * advances the timer and hands the curve's value to SetHighlight. A normal fade ends in On or
 * None, a flash holds and then falls, and a pulse repeats until another call changes its state.
 */
#include "interaction/highlight.h"

#include "core/hub.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/render/renderer.h"

namespace PW {

void Highlight::Describe(host::Type<Highlight>& type) {
    type.About("Brightens an object while its hotspot is selected, or in a flash or a pulse.");
    PW_FIELDS(type, highlightWhenSelected, brightenMaterials, affectChildren, fadeTime, flashHoldTime, highlightCurve,
              callEvents, onHighlightOn, onHighlightOff)
        .Operation("HighlightOn", &Highlight::HighlightOn)
        .Operation("HighlightOff", &Highlight::HighlightOff)
        .Operation("HighlightOnInstant", &Highlight::HighlightOnInstant)
        .Operation("HighlightOffInstant", &Highlight::HighlightOffInstant)
        .Operation("Flash", &Highlight::Flash)
        .Operation("Pulse", &Highlight::Pulse)
        .Operation("CancelFlash", &Highlight::CancelFlash)
        .Operation("SetMinHighlight", &Highlight::SetMinHighlight);
    type.About("highlightWhenSelected", "it lights up while its hotspot is selected")
        .About("brightenMaterials", "it brightens its object's materials")
        .About("affectChildren", "its children's materials brighten too")
        .About("fadeTime", "seconds to light up or fade")
        .About("flashHoldTime", "seconds that a flash stays at its brightest")
        .About("highlightCurve", "how bright it is over a flash")
        .About("callEvents", "it calls onHighlightOn and onHighlightOff")
        .About("onHighlightOn", "calls made when it lights up")
        .About("onHighlightOff", "calls made when it fades");
}

void Highlight::OnWake() {
    // Colours are collected only here, so turning brightenMaterials on after waking changes
    // nothing on screen.
    if (!brightenMaterials) return;
    const auto renderers =
        affectChildren ? GetComponentsInChildren<host::Renderer>(true) : GetComponents<host::Renderer>();
    for (const auto& renderer : renderers) {
        for (const auto& material : renderer->OwnMaterials()) originalColors.push_back({material, material->color});
    }
}

void Highlight::OnEnable() { Hub::Register(this); }
void Highlight::OnStart() { Hub::Register(this); }
void Highlight::OnDisable() { Hub::Unregister(this); }

void Highlight::Begin(HighlightState state, int newDirection, float timer) {
    highlightState = state;
    direction = newDirection;
    currentTimer = timer;
}

void Highlight::Turn(int newDirection) {
    // A fade that is under way turns round where it is.
    const bool isFading = highlightState != HighlightState::None && highlightState != HighlightState::On;
    // With a fadeTime of 0.5, turning off 0.1 into the rise starts the fall at 0.4. Fall reads the
    // curve at 1 - 0.4 / 0.5 = 0.2, the point that the rise had reached, so the brightness does
    // not jump.
    const bool turnsRound = isFading && direction == -newDirection;
    Begin(HighlightState::Normal, newDirection, turnsRound ? std::max(fadeTime - currentTimer, 0.f) : 0);
}

void Highlight::HighlightOn() {
    // When it is lit or already rising, the fade is not restarted and the event is not called
    // again.
    if (highlightState == HighlightState::On || (highlightState == HighlightState::Normal && direction == 1)) return;
    Turn(1);
    if (callEvents) onHighlightOn.Invoke();
}

void Highlight::HighlightOff() {
    // A factor of exactly 1 leaves the materials' colours unchanged, so there is nothing to fade.
    if (highlight == 1 || highlightState == HighlightState::None) {
        Begin(HighlightState::None, -1, fadeTime);
    } else if (highlightState != HighlightState::Normal || direction != -1) {
        Turn(-1);
    }
    if (callEvents) onHighlightOff.Invoke();
}

void Highlight::HighlightOnInstant() {
    Begin(HighlightState::On, 1, fadeTime);
    SetHighlight(highlightCurve.Evaluate(1));
    if (callEvents) onHighlightOn.Invoke();
}

void Highlight::HighlightOffInstant() {
    Begin(HighlightState::None, -1, fadeTime);
    SetHighlight(MinHighlight());
    if (callEvents) onHighlightOff.Invoke();
}

void Highlight::Flash() {
    if (highlightState == HighlightState::Flash) return;
    // A highlight that is lit or rising is left as it is; one that is fading gives way to the
    // flash.
    if (highlightState == HighlightState::None || direction == -1) Begin(HighlightState::Flash, 1);
}

void Highlight::Pulse() { Begin(HighlightState::Pulse, 1); }

void Highlight::CancelFlash() {
    if (highlightState == HighlightState::Flash && direction >= 0) {
        // A rising flash turns round at its present brightness, as in Turn. One that is holding is
        // at its peak, so its fall starts from zero time.
        Begin(HighlightState::Flash, -1, direction == 1 ? std::max(fadeTime - currentTimer, 0.f) : 0);
    }
}

float Highlight::GetHighlightIntensity() const {
    return host::InverseLerp(MinHighlight(), highlightCurve.Evaluate(1), highlight);
}

float Highlight::GetFlashAlpha(float alpha) const {
    if (highlightState == HighlightState::Flash) return GetHighlightAlpha();
    // Takes away a share of what is left: at 0.02 seconds a frame the share is 0.1, so 1 becomes
    // 0.9, then 0.81 if the caller passes the result back in.
    return host::Lerp(alpha, 0, host::Time::Delta() * 5);
}

float Highlight::MinHighlight() const { return highlightCurve.keys.empty() ? 1 : highlightCurve.keys.front().value; }

void Highlight::SetMinHighlight(float value) {
    // The curve holds factors, hence the added 1: a value of 0.2 is stored as 1.2, and zero or
    // less as 1, the plain colour.
    if (!highlightCurve.keys.empty()) highlightCurve.keys.front().value = std::max(value, 0.f) + 1;
}

void Highlight::_Update() {
    if (highlightState == HighlightState::On) return;
    if (highlightState == HighlightState::None) {
        // Also applies a minimum that was changed while the highlight was at rest.
        if (!host::Approximately(highlight, MinHighlight())) SetHighlight(MinHighlight());
    } else if (direction == 1) {
        Rise();
    } else if (direction == -1) {
        Fall();
    } else {
        // At direction 0 the same timer counts the hold instead of a fade.
        currentTimer += host::Time::Delta();
        if (currentTimer >= flashHoldTime) Begin(highlightState, -1);
    }
}

float Highlight::AdvanceFade() {
    // The cap keeps progress from passing 1, and a fadeTime of zero finishes in one step without a
    // division.
    currentTimer = std::min(currentTimer + host::Time::Delta(), fadeTime);
    return fadeTime > 0 ? currentTimer / fadeTime : 1;
}

void Highlight::Rise() {
    const float progress = AdvanceFade();
    SetHighlight(highlightCurve.Evaluate(progress));
    if (progress < 1) return;
    switch (highlightState) {
        case HighlightState::Pulse: Begin(highlightState, -1); break;
        case HighlightState::Flash: Begin(highlightState, 0); break;
        default: highlightState = HighlightState::On;
    }
}

void Highlight::Fall() {
    const float progress = AdvanceFade();
    // Reads the curve backwards, so the fall retraces the rise.
    SetHighlight(highlightCurve.Evaluate(1 - progress));
    if (progress < 1) return;
    if (highlightState == HighlightState::Pulse) {
        Pulse();
    } else {
        highlightState = HighlightState::None;
    }
}

void Highlight::SetHighlight(float value) {
    highlight = value;
    if (!brightenMaterials) return;
    for (const auto& [material, color] : originalColors) {
        // Scales the recorded colour and not the current one, so frames do not compound: a channel
        // of 0.4 at a factor of 1.5 is 0.6 however often this runs. The alpha is the material's
        // present one, which preserves changes made to it elsewhere.
        if (material) material->color = (color * highlight).WithAlpha(material->color.a);
    }
}

}  // namespace PW
