/*
 * Switches the two side lamps to match a win type. SetWinLights also runs a stored callback, while
 * ShowWinLights changes the lamps alone.
 */
#include "puzzles/wood_balls/lights_ui_controller.h"

#include "host/objects/type.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

void LightsUIController::Describe(host::Type<LightsUIController>& type) {
    type.About("The two lamps that show which side holds the winning set.");
    type.Field("_leftLight", &LightsUIController::_leftLight)
        .Field("_rightLight", &LightsUIController::_rightLight)
        .Operation("SetWinLights", &LightsUIController::SetWinLights);
    type.About("_leftLight", "shown while the left panel holds the winning set")
        .About("_rightLight", "shown while the right panel holds the winning set");
}

void LightsUIController::SetWinLights(WinType winType) {
    ShowWinLights(winType);
    // The lamps are set first, so the callback finds them up to date. It runs even when the side
    // is the same as before.
    if (_updateWinTypeAction) _updateWinTypeAction();
}

void LightsUIController::ShowWinLights(WinType winType) {
    // Each lamp is set on every call, so None turns both off and the two are never lit together by
    // it.
    if (_leftLight) _leftLight->SetActive(winType == WinType::Left);
    if (_rightLight) _rightLight->SetActive(winType == WinType::Right);
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
