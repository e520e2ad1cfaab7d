#pragma once

#include <functional>

#include "host/objects/object.h"
#include "puzzles/wood_balls/ball_rules.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

/// The two lamps that show which side holds the winning set.
class LightsUIController : public host::Component {
public:
    static void Describe(host::Type<LightsUIController>& type);

    host::Ref<host::Object> _leftLight;
    host::Ref<host::Object> _rightLight;

    void SetWinLights(WinType winType);
    /// Shows a side without telling anyone, for a side that is already stored.
    void ShowWinLights(WinType winType);
    /// Called after every change of the lamps.
    void SetUpdateWinTypeAction(std::function<void()> action) { _updateWinTypeAction = std::move(action); }

private:
    std::function<void()> _updateWinTypeAction;
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts
