#pragma once

#include "core/kick_starter.h"
#include "core/state_handler.h"

namespace PW {

/// Joins the state handler's registry for `member`'s class. In the first scene the handler may not
/// exist when a component is enabled, so components call this again when they start.
template <class T>
void RegisterWithStateHandler(T* member) {
    if (const auto handler = KickStarter::stateHandler()) handler->Register(member);
}

template <class T>
void UnregisterFromStateHandler(T* member) {
    if (const auto handler = KickStarter::stateHandler()) handler->Unregister(member);
}

}  // namespace PW
