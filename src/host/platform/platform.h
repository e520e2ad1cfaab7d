#pragma once

#include <functional>
#include <string>

namespace host {

/// The machine outside the game.
struct Platform {
    static constexpr int neverSleep = -1;
    static constexpr int systemSleep = -2;

    static Platform& Get();

    /// Opens a web or mail address in the user's program for it, without a shell. False, with a
    /// warning, for any other kind of address or when there is no such program.
    bool OpenLink(const std::string& address) const;

    int sleepTimeout = systemSleep;  ///< The window keeps the screen awake under `neverSleep`.
    /// Set by the window; without one, links go nowhere.
    std::function<bool(const std::string& address)> linkOpener;
};

}  // namespace host
