#pragma once

#include <string>

#include "host/objects/world.h"

namespace host::ui {

/// The device's on-screen keyboard. A platform that has one sets `isAvailable`, shows it while
/// `isOpen`, and keeps `text` up to date; without one, typing arrives as key presses.
struct ScreenKeyboard {
    static ScreenKeyboard& Get() { return PerRun<ScreenKeyboard>(); }

    void Open(std::string initialText, bool numbersOnly, int limit) {
        *this = {isAvailable, isAvailable, numbersOnly, limit, std::move(initialText)};
    }
    void Close() { isOpen = false; }

    bool isAvailable = false;
    bool isOpen = false;
    bool isNumeric = false;
    int characterLimit = 0;  ///< 0 for none.
    std::string text;
};

}  // namespace host::ui
