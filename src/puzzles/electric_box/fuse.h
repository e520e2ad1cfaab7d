#pragma once

#include "puzzles/common/drag_drop_object.h"

namespace Puzzle_Games::Electric_Box::Scripts {

/// A fuse that the player moves between holders; a holder passes current through only with one in it.
class Fuse : public DraggableObject {
public:
    static void Describe(host::Type<Fuse>& type);

    Fuse();

    void Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                    bool shouldUseDebug) override;
    void Reset() override;
    bool IsMovable() const override;
    bool HasIndex(int cellIndex) const override { return cellIndex == _cellIndex; }
    void NotifyObjectSet() override { StandardNotifyObjectSet(); }
    void SetInteractable(bool interactable) override { SetBlocksRaycasts(interactable); }
    void UpdatePresentation() override;

    void BeginDragLogic() override { StandardBeginDrag(); }
    void OnEndDrag(const host::ui::PointerEventData& event) override;
};

}  // namespace Puzzle_Games::Electric_Box::Scripts
