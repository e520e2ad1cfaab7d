/*
 * Decides from the counts of the two side panels which side has won, and works out how many balls
 * are in play. Initialize resets the checks and counts for a show, after which DetectWinType waits
 * for a mixed layout before it sets the side, updates the lamps and calls the win action. The
 * count of balls is separate: SetActiveBallsCount takes a snapshot that GetActiveBallsCount then
 * reads.
 */
#include "puzzles/wood_balls/win_checker.h"

#include "host/objects/type.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wood_balls/collectible_panel_controller.h"
#include "puzzles/wood_balls/event_constants.h"
#include "puzzles/wood_balls/lights_ui_controller.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

using Assets::Scripts::Events::EventBus;

void WinChecker::Describe(host::Type<WinChecker>& type) {
    type.About(
        "Decides which side panel of Wood Balls, if any, holds the whole target set, and counts the balls in play.");
    type.Field("_targetBallType", &WinChecker::_targetBallType)
        .Field("_targetWinBallCount", &WinChecker::_targetWinBallCount)
        .Field("_panelControllers", &WinChecker::_panelControllers)
        .Field("_cartColliderPanel", &WinChecker::_cartColliderPanel)
        .Operation("DetectWinType", &WinChecker::DetectWinType);
    type.About("_targetBallType", "the colour of the winning set")
        .About("_targetWinBallCount", "how many balls of that colour make the winning set")
        .About("_panelControllers", "the two side panels, left then right")
        .About("_cartColliderPanel", "the cart's area");
}

void WinChecker::OnEnable() {
    // The flag that a ball has left the field is only raised while this component is enabled, and
    // it stays up until the next Initialize.
    EventBus::StartListening(EventConstants::BallOffFieldEvent, this, &WinChecker::OnBallOffField);
}

void WinChecker::OnDisable() {
    EventBus::StopListening(EventConstants::BallOffFieldEvent, this, &WinChecker::OnBallOffField);
}

void WinChecker::Initialize(int totalBallsCount, std::function<void()> checkWinAction,
                            host::Ref<LightsUIController> lights) {
    _shouldStartWinCheck = false;
    _isFigureOffField = false;
    _activeBallsCount = 0;
    _ballsInCart = 0;
    _totalBallsCount = totalBallsCount;
    _checkWinAction = std::move(checkWinAction);
    _lightsUIController = std::move(lights);
}

BallCounts WinChecker::PanelCounts(int panel) const {
    // A missing panel counts as empty, so a half-filled list of panels gives zeros instead of an
    // access past its end.
    if (panel >= static_cast<int>(_panelControllers.size()) || !_panelControllers[panel]) return {};
    return _panelControllers[panel]->Counts();
}

void WinChecker::DetectWinType() {
    if (!_shouldStartWinCheck) {
        // Once true, this stays true until Initialize. If a show opens with 18 of 18 in the left
        // panel, nothing happens; taking one out leaves 17, which is mixed and starts the
        // checking, and putting it back then wins on the left.
        _shouldStartWinCheck = IsMixed(PanelCounts(0), PanelCounts(1), _targetBallType, _targetWinBallCount);
        if (!_shouldStartWinCheck) return;
    }
    SetWinType();
    // The action runs at every call that finds a winning side, not just at the first.
    if (_winType != WinType::None && _checkWinAction) _checkWinAction();
}

void WinChecker::SetWinType() {
    // Called directly, this skips the wait for a mixed layout, and it sets the lamps without
    // calling the win action.
    _winType = DecideWinType(PanelCounts(0), PanelCounts(1), _targetBallType, _targetWinBallCount);
    if (_lightsUIController) _lightsUIController->SetWinLights(_winType);
}

void WinChecker::SetActiveBallsCount() {
    const BallCounts left = PanelCounts(0);
    const BallCounts right = PanelCounts(1);
    // Both colours count here, unlike in the win test, which looks for the target set.
    _activeBallsCount = left.Total() + right.Total();
    _ballsInCart = 0;
    if (!_cartColliderPanel) return;
    _ballsInCart = _cartColliderPanel->_figureObjectsCount;
    // A ball on the cart that also lies in a side panel is counted there already.
    for (const auto hash : _cartColliderPanel->BallHashes) {
        for (int panel = 0; panel < static_cast<int>(_panelControllers.size()); ++panel) {
            const auto& controller = _panelControllers[panel];
            if (!controller) continue;
            const auto viewModel = controller->GetComponent<ViewModel>();
            // With 5 balls in the cart's area, 2 of them also in the left panel, 3 are left to add
            // to the panel totals.
            if (viewModel && viewModel->Holds(hash)) --_ballsInCart;
        }
    }
}

int WinChecker::GetActiveBallsCount() const {
    // With 20 balls in all, 15 in the panels and 3 more on the cart, the result is 18. Once a ball
    // has left the field, or the panels alone reach the total, the cart's balls are left out, so
    // the same layout gives 15 after a loss.
    if (_isFigureOffField || _activeBallsCount >= _totalBallsCount) return _activeBallsCount;
    return _activeBallsCount + _ballsInCart;
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
