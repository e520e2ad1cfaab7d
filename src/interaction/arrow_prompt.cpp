/*
 * Fades up to four arrows in on the screen and runs the list of the one that is chosen. TurnOn
 * makes the prompt the player input's activeArrows and starts FadeIn; choices count once that has
 * finished. Choose then starts FadeOut, which enlarges the chosen arrow as it disappears. Both
 * fades work on alpha through the one handle fade_, so a running fade is stopped before the next
 * begins. DrawArrows stores the rectangles that ClickAt tests.
 */
#include "interaction/arrow_prompt.h"

#include <algorithm>

#include "actionlists/action_list_asset.h"
#include "cameras/main_camera.h"
#include "core/hub.h"
#include "core/pw_game.h"
#include "host/objects/fields.h"
#include "host/render/gui.h"
#include "interaction/player_input.h"

namespace PW {

namespace {

constexpr float fadeStep = 0.05f;
constexpr float growStep = 0.005f;
/// Float steps of 0.05 land a hair below 0.95 on the nineteenth.
constexpr float fadedIn = 0.95f - 1e-4f;

// None is left out. The order also settles which arrow ClickAt takes where two overlap: the
// earlier one.
constexpr PW_Direction directions[] = {PW_Direction::Up, PW_Direction::Down, PW_Direction::Left, PW_Direction::Right};

}  // namespace

void Arrow::Describe(host::Type<Arrow>& type) {
    type.About("One arrow of an arrow prompt, and the list that choosing it runs.");
    PW_FIELDS(type, isPresent, linkedCutscene, linkedActionList, texture);
    type.About("isPresent", "the arrow is part of the prompt and can be chosen")
        .About("linkedCutscene", "the list in the scene that it runs, with the prompt's source InScene")
        .About("linkedActionList", "the list file that it runs, with the prompt's source AssetFile")
        .About("texture", "its picture; without one, it is not drawn");
}

// Only the link that fits the source is looked at. If it is empty nothing runs, even when the
// other one is set.
void Arrow::Run(ActionListSource source) const {
    if (source == ActionListSource::InScene) {
        if (linkedCutscene) linkedCutscene->Interact();
    } else if (linkedActionList) {
        PWGame::RunActionListAsset(linkedActionList);
    }
}

void ArrowPrompt::Describe(host::Type<ArrowPrompt>& type) {
    type.About("Up to four arrows on the screen, each of which runs a list when it is chosen.");
    PW_FIELDS(type, source, arrowPromptType, upArrow, downArrow, leftArrow, rightArrow, disableHotspots, positionFactor,
              scaleFactor)
        .Operation("TurnOn", &ArrowPrompt::TurnOn)
        .Operation("TurnOff", &ArrowPrompt::TurnOff)
        .Operation("DoUp", &ArrowPrompt::DoUp)
        .Operation("DoDown", &ArrowPrompt::DoDown)
        .Operation("DoLeft", &ArrowPrompt::DoLeft)
        .Operation("DoRight", &ArrowPrompt::DoRight);
    type.About("source", "whether the arrows run scene lists or list files")
        .About("arrowPromptType", "whether the arrows are chosen by keys, by taps, or by both")
        .About("upArrow", "the up arrow: its picture and its list")
        .About("downArrow", "the down arrow")
        .About("leftArrow", "the left arrow")
        .About("rightArrow", "the right arrow")
        .About("disableHotspots", "hotspots take no taps while the arrows show")
        .About("positionFactor", "scales the arrows' distance from the edges of the screen")
        .About("scaleFactor", "scales the arrows' size");
}

void ArrowPrompt::OnEnable() { Hub::Register(this); }
void ArrowPrompt::OnStart() { Hub::Register(this); }
void ArrowPrompt::OnDisable() { Hub::Unregister(this); }

// With no arrow present it returns before touching activeArrows, so a prompt already there keeps
// its place.
void ArrowPrompt::TurnOn() {
    const bool hasArrow = std::ranges::any_of(directions, [this](PW_Direction d) { return ArrowFor(d).isPresent; });
    if (!hasArrow) return;
    if (const auto input = KickStarter::playerInput()) input->activeArrows = this;
    // A FadeOut from an earlier choice may still be running and would pull alpha down against the
    // new FadeIn. The direction is reset as well, because Choose refuses every arrow while one is
    // set.
    fade_.Stop();
    directionToAnimate = PW_Direction::None;
    arrowSize = restingSize;
    fade_ = StartRoutine(FadeIn());
}

// Hides the arrows at once. Clearing alpha alone would not do, as a running FadeIn would raise it
// again and at its end set isOn.
void ArrowPrompt::TurnOff() {
    Disable();
    fade_.Stop();
    alpha = 0;
}

void ArrowPrompt::Disable() {
    // Another prompt may have been turned on since, and its place in activeArrows must not be
    // cleared.
    if (const auto input = KickStarter::playerInput(); input && input->activeArrows.Get() == this) {
        input->activeArrows = nullptr;
    }
    isOn = false;
}

// A showing takes one choice at most: isOn is false until FadeIn ends, and directionToAnimate
// stays set until the next TurnOn.
void ArrowPrompt::Choose(PW_Direction direction) {
    const Arrow& arrow = ArrowFor(direction);
    if (!arrow.isPresent || !isOn || directionToAnimate != PW_Direction::None) return;
    fade_.Stop();
    alpha = 1;
    arrowSize = restingSize;
    directionToAnimate = direction;
    fade_ = StartRoutine(FadeOut());
    // The prompt is shut down before the list runs. If the list turns this prompt on again,
    // nothing here undoes that afterwards.
    Disable();
    arrow.Run(source);
}

void ArrowPrompt::ClickAt(host::Vec2 point) {
    for (PW_Direction direction : directions) {
        const Arrow& arrow = ArrowFor(direction);
        // The rectangle is the one from the last DrawArrows, so the point is tested against the
        // arrow where it was last drawn.
        if (arrow.isPresent && arrow.rect.Contains(point)) return Choose(direction);
    }
}

// The nineteenth step brings alpha to about 0.95, which passes fadedIn, and alpha is then set to
// exactly 1. Only now does isOn let a choice through.
host::Routine ArrowPrompt::FadeIn() {
    alpha = 0;
    while (true) {
        co_await host::PhysicsStep();
        alpha = std::clamp(alpha + fadeStep, 0.f, 1.f);
        if (alpha >= fadedIn) break;
    }
    alpha = 1;
    isOn = true;
}

// Counts on Choose having set alpha to 1 and arrowSize to its resting size. It stops once alpha is
// down to one step, and clears the remainder.
host::Routine ArrowPrompt::FadeOut() {
    while (alpha > fadeStep) {
        co_await host::PhysicsStep();
        alpha = std::clamp(alpha - fadeStep, 0.f, 1.f);
        arrowSize += growStep;
    }
    alpha = 0;
}

void ArrowPrompt::DrawArrows() {
    if (alpha <= 0) return;
    // The tint is shared by all GUI drawing, so it is kept and put back; otherwise whatever is
    // drawn next would be faded too.
    const host::Color tint = host::Gui::Tint();
    host::Gui::SetTint(tint.WithAlpha(alpha));
    for (PW_Direction direction : directions) {
        Arrow& arrow = ArrowFor(direction);
        const bool animating = directionToAnimate != PW_Direction::None;
        // Once an arrow is chosen, the others vanish at once and only the chosen one fades.
        if (!arrow.isPresent || (animating && direction != directionToAnimate)) continue;
        // The rectangle is set even without a texture, so an arrow that is not drawn can still be
        // clicked.
        arrow.rect = RectFor(direction, animating ? arrowSize : restingSize);
        if (arrow.texture) host::Gui::DrawTexture(arrow.rect, arrow.texture);
    }
    host::Gui::SetTint(tint);
}

Arrow& ArrowPrompt::ArrowFor(PW_Direction direction) {
    switch (direction) {
        case PW_Direction::Down: return downArrow;
        case PW_Direction::Left: return leftArrow;
        case PW_Direction::Right: return rightArrow;
        default: return upArrow;
    }
}

// Up and down arrows are twice as wide as high, the others the reverse. With both factors at 1 and
// the resting size, the down arrow is placed at 0.5, 0.9 with sizes 0.1 and 0.05. A positionFactor
// of 2 makes that 0.5, 0.8, nearer the middle.
host::Rect ArrowPrompt::RectFor(PW_Direction direction, float size) const {
    const float across = 2 * size * scaleFactor, along = size * scaleFactor;
    const float inset = 0.1f * positionFactor;
    host::Rect rect;
    switch (direction) {
        case PW_Direction::Down: rect = PWGame::GUIRect(0.5f, 1 - inset, across, along); break;
        case PW_Direction::Left: rect = PWGame::GUIRect(inset, 0.5f, along, across); break;
        case PW_Direction::Right: rect = PWGame::GUIRect(1 - inset, 0.5f, along, across); break;
        default: rect = PWGame::GUIRect(0.5f, inset, across, along); break;
    }
    const auto camera = KickStarter::mainCamera();
    return camera ? camera->LimitMenuToAspect(rect) : rect;
}

}  // namespace PW
