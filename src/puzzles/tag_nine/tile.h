#pragma once

#include "puzzles/common/drag_drop_object.h"

namespace Puzzle_Games::Tag_Nine::Scripts {

/// A numbered tile. `_numberValue` is its number; 0 or less counts as no tile. It shows
/// `_originalSprite`, or `_goalSprite` once it is part of the solution.
class Tile : public DraggableObject {
public:
    static void Describe(host::Type<Tile>& type);

    Tile();

    void Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                    bool shouldUseDebug) override;
    /// Back to where it woke, and into its holder again.
    void Reset() override;
    /// While input is allowed.
    bool IsMovable() const override;
    bool HasIndex(int cellIndex) const override { return cellIndex == _cellIndex; }
    void NotifyObjectSet() override { StandardNotifyObjectSet(); }
    void SetInteractable(bool interactable) override { SetBlocksRaycasts(interactable); }
    /// Shows the picture.
    void UpdatePresentation() override;

    void BeginDragLogic() override { StandardBeginDrag(); }
    void OnEndDrag(const host::ui::PointerEventData& event) override;

    int GetNumberValue() const { return _numberValue; }
    void SetSprite(bool goal) const;
};

}  // namespace Puzzle_Games::Tag_Nine::Scripts
