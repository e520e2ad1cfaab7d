#pragma once

#include "host/objects/object.h"
#include "host/ui/pointer_events.h"
#include "puzzles/towers/towers_board.h"

namespace Puzzle_Games::Towers::Scripts {

class FigureSprites;
class TowerView;

/// One tower as a drop target: the human's ring lands here, and the computer's by its index.
class TowerController : public host::Component, public host::ui::DropHandler {
public:
    static void Describe(host::Type<TowerController>& type);

    /// At the first set-up.
    void Initialize(TowerModel& towerModel, int towerIndex, FigureSprites* figureSprites);

    /// The human's ring, while it is the human's turn and a ring is being dragged from the stash.
    void OnDrop(const host::ui::PointerEventData& event) override;
    void OnAIPlacedRingAtTowerIndex(int towerIndex, int spriteIndex, RingType ringType);
    /// Shows and places the ring, and ends the turn.
    void PlaceRing(RingType ringType, int spriteIndex, PlayerType playerType);
    void Reset();

    bool IsFull() const { return !_towerModel || _towerModel->IsFull(); }
    int TowerIndex() const { return _towerIndex; }

protected:
    void OnEnable() override;

private:
    host::Ref<TowerView> _towerView;
    TowerModel* _towerModel = nullptr;
    int _towerIndex = 0;
    host::Ref<FigureSprites> _figureSprites;
};

}  // namespace Puzzle_Games::Towers::Scripts
