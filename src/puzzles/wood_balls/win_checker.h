#pragma once

#include <functional>
#include <vector>

#include "puzzles/wood_balls/ball_rules.h"
#include "puzzles/wood_balls/collectible_panel_base.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

namespace CollectiblePanel {
class Controller;
}
class LightsUIController;

/// Decides which side, if any, holds the whole target set, and keeps count of the balls in play.
class WinChecker : public host::Component {
public:
    static void Describe(host::Type<WinChecker>& type);

    BallType _targetBallType = BallType::Red;
    int _targetWinBallCount = 18;
    /// The left panel, then the right.
    std::vector<host::Ref<CollectiblePanel::Controller>> _panelControllers;
    host::Ref<CartColliderPanel> _cartColliderPanel;

    /// Starts afresh for a show: not checking, nothing counted.
    void Initialize(int totalBallsCount, std::function<void()> checkWinAction, host::Ref<LightsUIController> lights);
    /// Once the panels have been mixed, sets the side and calls the win check when there is one.
    void DetectWinType();
    void SetWinType();
    WinType GetWinType() const { return _winType; }

    void SetActiveBallsCount();
    /// The balls still on the field, after `SetActiveBallsCount`.
    int GetActiveBallsCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBallOffField() { _isFigureOffField = true; }
    BallCounts PanelCounts(int panel) const;

    WinType _winType = WinType::None;
    std::function<void()> _checkWinAction;
    host::Ref<LightsUIController> _lightsUIController;
    bool _shouldStartWinCheck = false;
    int _activeBallsCount = 0;
    bool _isFigureOffField = false;
    int _ballsInCart = 0;
    int _totalBallsCount = 0;
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts
