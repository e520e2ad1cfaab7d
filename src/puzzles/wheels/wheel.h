#pragma once

#include "puzzles/common/drag_drop_object.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

class WheelRotator;

/// A toothed wheel that the player drops on a dot. The controller, not the wheel, decides where a
/// dropped wheel goes.
class Wheel : public DraggableObject {
public:
    static void Describe(host::Type<Wheel>& type);

    Wheel();

    host::Ref<host::ui::Image> _shadowImage;

    void Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                    bool shouldUseDebug) override;
    void Reset() override;
    bool IsMovable() const override;
    bool HasIndex(int cellIndex) const override { return cellIndex == _cellIndex; }
    void NotifyObjectSet() override { StandardNotifyObjectSet(); }
    void SetInteractable(bool interactable) override { SetBlocksRaycasts(interactable); }
    void UpdatePresentation() override;

    void BeginDragLogic() override;
    void OnEndDrag(const host::ui::PointerEventData& event) override;

    /// The one on the same object.
    host::Ref<WheelRotator> Rotator() const;

private:
    void Settle();
    void ShowShadow(bool shown) const;

    mutable host::Ref<WheelRotator> _wheelRotator;
};

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
