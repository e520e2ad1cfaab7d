/*
 * On a touch screen, ties the cursor system to the inventory: selecting an item switches it on and
 * deselecting switches it off. The subscriptions last only while the switcher is enabled. Showing
 * waits for the end of the frame, whereas hiding takes effect at once. Both methods check the
 * input method themselves, so callers need not.
 */
#include "interaction/cursor_visible_switcher.h"

#include "core/event_manager.h"
#include "core/hub.h"

void CursorVisibleSwitcher::Describe(host::Type<CursorVisibleSwitcher>& type) {
    type.About("On a touch screen, shows the cursor only while an item is selected.");
    type.Operation("ShowCursor", [](CursorVisibleSwitcher& self) { self.ShowCursor(nullptr); })
        .Operation("HideCursor", [](CursorVisibleSwitcher& self) { self.HideCursor(nullptr); });
}

void CursorVisibleSwitcher::OnEnable() {
    PW::EventManager::OnInventorySelect().Subscribe(this, &CursorVisibleSwitcher::ShowCursor);
    PW::EventManager::OnInventoryDeselect().Subscribe(this, &CursorVisibleSwitcher::HideCursor);
}

void CursorVisibleSwitcher::OnDisable() {
    PW::EventManager::OnInventorySelect().UnsubscribeAll(this);
    PW::EventManager::OnInventoryDeselect().UnsubscribeAll(this);
}

// The item is not used, so the null that an operation or an action passes will do.
void CursorVisibleSwitcher::ShowCursor(PW::InvItem* /*item*/) {
    const auto settings = PW::KickStarter::settingsManager();
    if (settings && settings->inputMethod == PW::InputMethod::TouchScreen) StartRoutine(ShowAtEndOfFrame());
}

host::Routine CursorVisibleSwitcher::ShowAtEndOfFrame() {
    co_await host::EndOfFrame();
    // Looked up after the wait, so that it is the handler in place when the routine resumes that
    // is changed.
    if (const auto stateHandler = PW::KickStarter::stateHandler()) stateHandler->SetCursorSystem(true);
}

void CursorVisibleSwitcher::HideCursor(PW::InvItem* /*item*/) {
    const auto settings = PW::KickStarter::settingsManager();
    const auto stateHandler = PW::KickStarter::stateHandler();
    if (settings && settings->inputMethod == PW::InputMethod::TouchScreen && stateHandler)
        stateHandler->SetCursorSystem(false);
}

void SetMobileCursorVisability::Describe(host::Type<SetMobileCursorVisability>& type) { type.Base<PW::Action>(); }

float SetMobileCursorVisability::Run() {
    const auto settings = PW::KickStarter::settingsManager();
    // Without settings there is no input method to choose by, and the action ends with the cursor
    // as it was.
    if (!settings) return Finish();
    const auto switcher = CursorVisibleSwitcher::Instance();
    settings->inputMethod == PW::InputMethod::TouchScreen ? switcher->HideCursor(nullptr)
                                                          : switcher->ShowCursor(nullptr);
    return Finish();
}
