/*
 * Turns the ball list of a side panel's ViewModel into a count for each colour. OnStart hooks
 * Recount to the ViewModel, which then calls it at every arrival and departure. Others read the
 * result through Counts or PanelData.
 */
#include "puzzles/wood_balls/collectible_panel_controller.h"

#include "host/objects/object.h"
#include "host/objects/type.h"
#include "host/text/log.h"
#include "puzzles/wood_balls/ball.h"

namespace Puzzle_Games::Wood_Balls::Scripts::CollectiblePanel {

void Controller::Describe(host::Type<Controller>& type) {
    type.About("Counts the balls of each colour in one side panel of Wood Balls.");
    type.Field("_panelType", &Controller::_panelType).Operation("Recount", &Controller::Recount);
    type.About("_panelType", "which side the panel is on; the win checker goes by the order of its panels instead");
}

void Controller::OnStart() {
    // The order must follow the numbers of BallType, Red 0 and White 1, because Recount uses the
    // colour as an index and Counts reads the slots by position.
    _figureInfoList = {FigureInfo{BallType::Red, 0}, FigureInfo{BallType::White, 0}};
    _panelUpdateEventData = {_panelType, _figureInfoList};
    _viewModel = GetComponent<ViewModel>();
    if (!_viewModel) {
        host::Log::Warning("A side panel needs a ViewModel on its object.", this);
        return;
    }
    _viewModel->Initialize([this] { Recount(); });
}

void Controller::Recount() {
    // Counting starts from zero each time, so a repeated call cannot add up.
    for (FigureInfo& info : _figureInfoList) info.Count = 0;
    if (!_viewModel) return;
    for (const auto& object : _viewModel->BallObjects) {
        if (!object) continue;
        if (const auto ball = object->GetComponent<Ball>()) ++_figureInfoList[static_cast<int>(ball->Type)].Count;
    }
    // PanelData returns this copy, not the list, so it has to be refreshed after the counting.
    _panelUpdateEventData = {_panelType, _figureInfoList};
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts::CollectiblePanel
