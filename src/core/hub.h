#pragma once

#include <string>

#include "core/cursor_manager.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"

/// Short names for the services that exist whenever the frame loop runs. Code that may run without
/// them, as when a scene is being torn down, asks `KickStarter` and tests the answer.
namespace PW::Hub {

inline SettingsManager& Settings() { return *KickStarter::settingsManager(); }
inline CursorManager& Cursors() { return *KickStarter::cursorManager(); }
inline StateHandler& State() { return *KickStarter::stateHandler(); }
inline PlayerInput& Input() { return *KickStarter::playerInput(); }
inline PlayerInteraction& Interactions() { return *KickStarter::playerInteraction(); }
inline PlayerCursor& Cursor() { return *KickStarter::playerCursor(); }
inline RuntimeInventory& Inventory() { return *KickStarter::runtimeInventory(); }
inline PlayerMenus& Menus() { return *KickStarter::playerMenus(); }

inline bool IsTouchInput() { return Settings().inputMethod == InputMethod::TouchScreen; }

/// Enrols a scene object with the state handler, if there is one yet.
template <class T>
void Register(T* member) {
    if (const auto handler = KickStarter::stateHandler()) handler->Register(member);
}

template <class T>
void Unregister(T* member) {
    if (const auto handler = KickStarter::stateHandler()) handler->Unregister(member);
}

}  // namespace PW::Hub
