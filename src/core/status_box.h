#pragma once

namespace PW {

/// The debug window, which the settings' `showActiveActionLists` turns on.
class StatusBox {
public:
    static void DrawDebugWindow();
};

}  // namespace PW
