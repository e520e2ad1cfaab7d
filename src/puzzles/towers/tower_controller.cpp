/*
 * Puts rings on one tower, for both sides. A human ring comes in through OnDrop and a computer
 * ring through OnAIPlacedRingAtTowerIndex; each has its own checks, and both end in PlaceRing.
 * That draws the ring in the view, records it in the model and announces the end of the turn.
 * Initialize must come first, since a tower without a model counts as full and refuses rings.
 */
#include "puzzles/towers/tower_controller.h"

#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/towers/event_constants.h"
#include "puzzles/towers/figure_sprites.h"
#include "puzzles/towers/stash_controller.h"
#include "puzzles/towers/tower_view.h"
#include "puzzles/towers/towers_puzzle_controller.h"

namespace Puzzle_Games::Towers::Scripts {

using Assets::Scripts::Events::EventBus;

void TowerController::Describe(host::Type<TowerController>& type) {
    type.About("One tower of Towers, on which rings are dropped.");
    type.Operation("Reset", &TowerController::Reset);
}

void TowerController::OnEnable() { _towerView = GetComponent<TowerView>(); }

void TowerController::Initialize(TowerModel& towerModel, int towerIndex, FigureSprites* figureSprites) {
    _towerModel = &towerModel;
    _towerIndex = towerIndex;
    _figureSprites = figureSprites;
}

void TowerController::OnDrop(const host::ui::PointerEventData& event) {
    if (!event.pointerDrag || IsFull() || !BasePuzzleController::IsInputAllowed() ||
        !TowersPuzzleController::IsDragging()) {
        return;
    }
    const auto stash = event.pointerDrag->GetComponent<StashController>();
    // Anything dragged from an object without a StashController is ignored.
    if (!stash) return;
    PlaceRing(RingType::White, stash->SelectedSpriteIndex(), PlayerType::Human);
}

void TowerController::OnAIPlacedRingAtTowerIndex(int towerIndex, int spriteIndex, RingType ringType) {
    // The index picks out the addressed tower, so the same call can be made on several towers and
    // only the matching one acts.
    if (towerIndex == _towerIndex && !IsFull()) PlaceRing(ringType, spriteIndex, PlayerType::AI);
}

void TowerController::PlaceRing(RingType ringType, int spriteIndex, PlayerType playerType) {
    if (!_towerModel) return;
    if (_towerView && _figureSprites) {
        // The view must be updated first: LastPlacedPosition is the slot the next ring will take,
        // and placing the ring moves it up by one. The first ring is thus drawn in slot 5, after
        // which the position is 4.
        _towerView->ShowRing(_towerModel->LastPlacedPosition(),
                             _figureSprites->GetSpriteByPlayerIndex(playerType, spriteIndex));
    }
    _towerModel->PlaceRing(ringType);
    EventBus::TriggerEvent(EventConstants::EndTurnEvent);
}

void TowerController::Reset() {
    if (_towerModel) _towerModel->Reset();
    if (_towerView) _towerView->Reset();
}

}  // namespace Puzzle_Games::Towers::Scripts
