/*
 * Reports the screen's size in pixels, and gives the whole screen as the safe area when there are
 * no settings or they do not rely on the device's.
 */
#include "core/pw_screen.h"

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/render/screen.h"

namespace PW {

int PWScreen::width() { return host::Screen::Width(); }

int PWScreen::height() { return host::Screen::Height(); }

host::Rect PWScreen::safeArea() {
    const auto settings = KickStarter::settingsManager();
    return settings && settings->relyOnSafeArea ? host::Screen::SafeArea()
                                                : host::Rect::FromMinMax({0, 0}, host::Screen::Size());
}

}  // namespace PW
