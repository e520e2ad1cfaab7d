#pragma once

#include <array>

#include "puzzles/wood_balls/ball_rules.h"
#include "puzzles/wood_balls/collectible_panel_base.h"

namespace Puzzle_Games::Wood_Balls::Scripts::CollectiblePanel {

struct FigureInfo {
    BallType Type = BallType::Red;
    int Count = 0;
};

/// A panel's counts with the side they belong to.
struct PanelUpdateEventData {
    PanelType Panel = PanelType::Left;
    std::array<FigureInfo, 2> FigureInfoList{};
};

/// Counts the balls of each colour in one side panel.
class Controller : public host::Component {
public:
    static void Describe(host::Type<Controller>& type);

    PanelType _panelType = PanelType::Left;

    /// Red first, then white.
    const PanelUpdateEventData& PanelData() const { return _panelUpdateEventData; }
    BallCounts Counts() const { return {_figureInfoList[0].Count, _figureInfoList[1].Count}; }
    void Recount();

protected:
    void OnStart() override;

private:
    host::Ref<ViewModel> _viewModel;
    std::array<FigureInfo, 2> _figureInfoList{FigureInfo{BallType::Red, 0}, FigureInfo{BallType::White, 0}};
    PanelUpdateEventData _panelUpdateEventData;
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts::CollectiblePanel
