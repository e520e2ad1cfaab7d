/*
 * Turns menus on and off and carries them through their transitions. TurnOn leads to Open and
 * TurnOff to a fade-out or to Close, while HandleTransition advances a running fade and settles it
 * when its time is over. They share transitionProgress, where 0 is fully hidden and 1 fully shown;
 * UpdateTransition turns it into alpha, pan or zoom. ForceOff closes a menu without a fade.
 */
#include "host/objects/time.h"
#include "host/ui/canvas.h"
#include "interaction/hotspot.h"
#include "inventory/runtime_documents.h"
#include "menus/menu_support.h"
#include "menus/menu_system.h"
#include "persistence/scene_changer.h"

namespace PW {
namespace {

host::Vec2 StepOf(PanDirection direction) {
    switch (direction) {
        case PanDirection::Up: return {0, -1};
        case PanDirection::Down: return {0, 1};
        case PanDirection::Left: return {-1, 0};
        case PanDirection::Right: return {1, 0};
    }
    return {};
}

bool IsLoadingScene() {
    const auto sceneChanger = KickStarter::sceneChanger();
    return sceneChanger && sceneChanger->IsLoading();
}

void UpdatePauseRecord() {
    if (const auto menus = KickStarter::playerMenus()) menus->UpdatePauseMenusRecord();
}

}  // namespace

bool Menu::TurnOn(bool doFade) {
    if (IsOn()) return false;
    const auto held = Hold();  // Its list, or a listener, may rebuild the menus.

    if (!runtimeCanvas) LoadEngineUI(true);
    gameStateWhenTurnedOn = menu_support::CurrentGameState();
    KickStarter::playerMenus()->UpdateMenuPosition(*this, menu_support::InvertedPointer(), true);

    // A menu that is still fading out can be opened again, and Open picks up from its current
    // transitionProgress. A locked menu skips this step, yet the call returns true.
    if (!isLocked && (!isEnabled || IsFadingOut())) Open(doFade && HasTransition());
    UpdatePauseRecord();
    return true;
}

void Menu::Open(bool useFade) {
    selected_element = nullptr;
    selected_slot = 0;
    MenuSystem::OnMenuEnable(*this);
    for (const auto& element : elements) element->OnMenuTurnOn(*this);
    ChangeGameState();
    Recalculate();
    InitUIElements();
    FreezeAtCursor();

    isEnabled = true;
    isFading = useFade;
    fadeType = FadeType::fadeIn;
    // The start is set back so that the fade resumes where the menu stands. At progress 0.4 with a
    // fadeSpeed of 2 it lies 0.8 s in the past, and HandleTransition computes 0.8 / 2 = 0.4.
    fadeStartTime = host::Time::UnscaledNow() - transitionProgress * fadeSpeed;
    dragOffset = {};
    if (actionListOnTurnOn) PWGame::RunActionListAsset(actionListOnTurnOn, -1, 0);
    // The action list may already have turned the menu off, and going on would enable its canvas
    // again. The same test follows the turn-on event, whose listeners can do likewise.
    if (!isEnabled) return;

    const auto menus = KickStarter::playerMenus();
    EnableUI();
    menus->UpdatePauseMenusRecord();
    menus->UpdateMenuPosition(*this, menu_support::InvertedPointer(), true);
    EventManager::Call_OnMenuTurnOn(this, !useFade);
    if (!isEnabled) return;

    // selected_element was cleared at the start of Open, so one found here was chosen since then
    // and is kept.
    if (CanCurrentlyKeyboardControl(menu_support::CurrentGameState()) && IsClickable() && !selected_element) {
        menus->FindFirstSelectedElement();
    }
    if (!isFading) transitionProgress = 1;
    UpdateTransition();
    SetAnimState();
}

void Menu::FreezeAtCursor() {
    if (!KickStarter::playerInput()) return;
    const host::Vec2 pointer = menu_support::InvertedPointer();
    if (!IsEngineUI() && positionType == PW_PositionType::AppearAtCursorAndFreeze) {
        // manualPosition counts in percent with 50 as the middle, so 60 on an axis shifts the
        // centre by 0.1 from the pointer.
        SetCentre(menu_support::ToMenuSpace(pointer) + (manualPosition - 50.f) / 100.f);
    } else if (IsEngineUI() && uiPositionType == UIPositionType::AppearAtCursorAndFreeze) {
        const host::Vec2 centre = menu_support::FlipY(pointer) + host::Vec2(0, 1);
        EnableUI();
        SetCentre(centre);
        if (HasTransition()) KickStarter::playerMenus()->RequestRepositionUpdate(*this, centre);
    }
}

void Menu::ChangeGameState() const {
    if (!IsBlocking() || appearType == AppearType::OnInteraction) return;
    if (const auto hotspot = menu_support::ActiveHotspot()) hotspot->DeselectInstant();
}

bool Menu::TurnOff(bool doFade) {
    if (IsOff()) return false;
    const auto held = Hold();

    // Taken before this call starts a fade-out of its own. The test near the end can then run the
    // turn-off list for the first call and skip it for a repeat during the fade.
    const bool wasFadingOut = IsFadingOut();
    const bool useFade = doFade && HasTransition() && !IsLoadingScene();
    if (!wasFadingOut || !useFade) EventManager::Call_OnMenuTurnOff(this, !useFade);

    const auto documents = KickStarter::runtimeDocuments();
    const auto input = KickStarter::playerInput();
    if (appearType == AppearType::OnViewDocument && documents) documents->CloseDocument();
    if (appearType == AppearType::OnContainer && input) input->activeContainer = nullptr;

    if (isEnabled && !IsFadingOut() && useFade) {
        isFading = true;
        fadeType = FadeType::fadeOut;
        // The mirror of the sum in Open. At progress 0.75 with a fadeSpeed of 2 the start lies 0.5
        // s back, so elapsed is 0.25 and the progress comes out as 0.75 again, without a jump.
        fadeStartTime = host::Time::UnscaledNow() - (1 - transitionProgress) * fadeSpeed;
        SetAnimState();
    } else if (isEnabled && !IsFadingOut()) {
        Close();
    }

    if (!wasFadingOut) {
        if (actionListOnTurnOff) PWGame::RunActionListAsset(actionListOnTurnOff, -1, 0);
        KickStarter::playerMenus()->OnTurnOffMenu(*this);
    }
    UpdatePauseRecord();
    return true;
}

void Menu::ForceOff(bool ignoreActionList) {
    // The list runs while the menu is still on, and may well force it off again.
    if ((!isEnabled && !isFading) || std::exchange(isForcingOff_, true)) return;
    const auto held = Hold();
    host::Guarded(this, [&] {
        if (!ignoreActionList && !IsFadingOut() && actionListOnTurnOff) {
            PWGame::RunActionListAsset(actionListOnTurnOff, -1, 0);
        }
        EventManager::Call_OnMenuTurnOff(this, true);
    });
    isForcingOff_ = false;

    Close();
    if (const auto menus = KickStarter::playerMenus()) menus->OnTurnOffMenu(*this);
    UpdatePauseRecord();
}

void Menu::Close() {
    // Progress goes back to 0 and is applied before the canvas is disabled, so the next Open
    // starts from the hidden state.
    transitionProgress = 0;
    UpdateTransition();
    isFading = false;
    isEnabled = false;
    DisableUI();
    ClearSpeechText();
}

void Menu::EnableOnStart() {
    if (appearType == AppearType::Manual && enabledOnStart && !isLocked) TurnOn(false);
}

void Menu::HandleTransition() {
    if (!isFading || !isEnabled) return;
    // A fadeSpeed of zero or less gives 2, which is past the end, so the transition finishes at
    // once and nothing is divided by zero.
    const float elapsed = fadeSpeed > 0 ? (host::Time::UnscaledNow() - fadeStartTime) / fadeSpeed : 2;
    if (elapsed <= 1) {
        transitionProgress = fadeType == FadeType::fadeIn ? elapsed : 1 - elapsed;
        UpdateTransition();
    } else if (fadeType == FadeType::fadeIn) {
        EndTransitionOn();
    } else {
        EndTransitionOff();
    }
}

void Menu::EndTransitionOn() {
    transitionProgress = 1;
    UpdateTransition();
    isFading = false;
}

void Menu::EndTransitionOff() {
    Close();
    KickStarter::playerMenus()->CheckCrossfade(*this);
    UpdatePauseRecord();
}

void Menu::UpdateTransition() {
    const float hidden = GetFadeProgress();
    if (IsEngineUI()) {
        if (uiTransitionType == UITransition::CanvasGroupFade && canvasGroup && fadeSpeed > 0) {
            canvasGroup->alpha = 1 - hidden;
        }
    } else if (transitionType == MenuTransition::Pan || transitionType == MenuTransition::FadeAndPan) {
        // The offset shrinks to nothing as the menu appears: with hidden at 0.25, a quarter of the
        // full pan distance is left.
        panOffset = StepOf(panDirection) * hidden * panDistance * menu_support::PlayableSize();
    } else if (transitionType == MenuTransition::Zoom) {
        zoomAmount = 1 - hidden;
        panOffset = menu_support::FractionsOf(zoomAnchor) * hidden * rect.Size();
    }
}

bool Menu::HasTransition() const {
    if (fadeSpeed <= 0) return false;
    return IsEngineUI() ? uiTransitionType != UITransition::None : transitionType != MenuTransition::None;
}

float Menu::GetFadeProgress() const {
    const float remaining = 1 - transitionProgress;
    // Halfway through, Linear leaves 0.5 hidden and Smooth 0.25, so a smooth menu covers most of
    // its way early and slows as it arrives.
    if (panMovement == PanMovement::Smooth) return remaining * remaining;
    // A curve without keys counts as linear, which also keeps front() and back() below from being
    // called on an empty list.
    if (panMovement == PanMovement::Linear || timeCurve.keys.empty()) return remaining;
    return 1 - timeCurve.Evaluate((timeCurve.keys.back().time - timeCurve.keys.front().time) * transitionProgress);
}

float Menu::GetZoom() const {
    return !IsEngineUI() && transitionType == MenuTransition::Zoom && zoomElements ? zoomAmount : 1;
}

}  // namespace PW
