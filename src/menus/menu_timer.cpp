/*
 * Shows a conversation's remaining time, a quick-time event or scene loading as a bar.
 * `OnMenuTurnOn` marks the progress as unknown, then each `PreDisplay` fetches or smooths it, and
 * `Display` or the linked canvas slider shows the clamped result. Inversion is applied on showing,
 * so `progress` itself stays as measured.
 */
#include "menus/menu_timer.h"

#include "host/objects/fields.h"
#include "interaction/conversation.h"
#include "interaction/player_qte.h"
#include "menus/menu_support.h"
#include "persistence/scene_changer.h"

namespace PW {
namespace {

// A conversation without a time limit counts as none, both for the progress and for automatic
// visibility.
host::Ref<Conversation> TimedConversation() {
    const auto input = KickStarter::playerInput();
    return input && input->activeConversation && input->activeConversation->isTimed ? input->activeConversation
                                                                                    : nullptr;
}

float LoadingProgress() {
    // Progress is asked for just with asynchronous loading; otherwise a warning is logged and the
    // value stays 0.
    if (KickStarter::settingsManager()->useAsyncLoading) return KickStarter::sceneChanger()->GetLoadingProgress();
    PWDebug::LogWarning(
        "Cannot get the loading progress because asynchronous loading is not enabled in the Settings Manager.");
    return 0;
}

}  // namespace

MenuTimer::MenuTimer() {
    isClickable = false;
    slotSize = {20, 5};
}

void MenuTimer::Describe(host::Type<MenuTimer>& type) {
    type.About("A bar that fills with the time left to choose an option, a quick-time event, or a scene's loading.");
    PW_FIELDS(type.Base<WidgetElement>(), timerType, doInvert, autoSetVisibility, smoothingFactor, timerTexture);
    type.About("timerType",
               "what it shows: a conversation's time, a quick-time event's progress or time, or a scene's loading")
        .About("doInvert", "it empties rather than fills")
        .About("autoSetVisibility", "a conversation's timer shows only for a timed conversation")
        .About("smoothingFactor", "how much its bar is smoothed, 0 for none and 1 for the most")
        .About("timerTexture", "the picture of its bar");
}

float MenuTimer::GetProgress() const {
    if (timerType == PW_TimerType::LoadingProgress) return LoadingProgress();
    if (timerType == PW_TimerType::Conversation) {
        const auto conversation = TimedConversation();
        return conversation ? conversation->GetTimeRemaining() : 0;
    }
    const auto qte = KickStarter::playerQTE();
    // With no event running the progress is 0, which an inverted timer shows as a full bar.
    if (!qte || !qte->QTEIsActive()) return 0;
    return timerType == PW_TimerType::QuickTimeEventProgress ? qte->GetProgress() : qte->GetRemainingTimeFactor();
}

// A progress of 0.3 shows as 0.7 when inverted.
float MenuTimer::ShownValue() const { return host::Clamp01(doInvert ? 1 - progress : progress); }

void MenuTimer::OnMenuTurnOn(Menu& menu) {
    MenuElement::OnMenuTurnOn(menu);
    // A negative value means nothing has been measured yet. It makes the first `PreDisplay` start
    // afresh instead of gliding from where the bar stood when the menu was last open.
    progress = -1;
    progressSmoothing.Reset();
    if (timerType == PW_TimerType::Conversation && autoSetVisibility) SetIsVisible(TimedConversation() != nullptr);
}

void MenuTimer::LoadEngineUI(Menu& /*menu*/, host::ui::Canvas& canvas, bool /*addEventListeners*/) {
    uiSlider = LinkWidget<host::ui::Slider>(canvas);
    if (!uiSlider) return;
    uiSlider->minValue = 0;
    uiSlider->maxValue = 1;
    uiSlider->wholeNumbers = false;
    uiSlider->SetValueWithoutNotify(1);
    // The widget only displays, so the player must not be able to drag it.
    SetUIInteractableState(false);
}

void MenuTimer::PreDisplay(int /*slot*/, int /*language*/, bool /*isActive*/) {
    // Loading begins from an empty bar, even if some progress has been made by the first frame;
    // later frames catch up.
    if (progress < 0 && timerType == PW_TimerType::LoadingProgress) {
        progress = 0;
    } else if (progress < 0 || smoothingFactor <= 0) {
        progress = GetProgress();
    } else {
        // For factors up to 1, the last argument falls from nearly 10 to 0.5: a factor of 0.5
        // gives 5.25. It stays above zero even at the strongest smoothing.
        progress = progressSmoothing.Update(progress, GetProgress(), 10 - 9.5f * smoothingFactor);
    }
    if (uiSlider) uiSlider->SetValueWithoutNotify(ShownValue());
    UpdateUISelectable();
}

void MenuTimer::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    MenuElement::Display(style, slot, zoom, isActive);
    host::Rect timerRect = relativeRect;
    // Only the width changes, so the left edge stays put, inverted or not.
    timerRect.width *= ShownValue();
    DrawTexture(timerRect, timerTexture, zoom);
}

}  // namespace PW
