#pragma once

#include <vector>

#include "puzzles/common/drag_drop_object.h"
#include "puzzles/pipes/pipe_paths.h"

namespace host::ui {
class Text;
}

namespace Puzzle_Games::Pipes::Scripts {

class PipesAudioPanel;

/// A pipe piece. It waits in the stash until dragged onto the field, where a tap turns it a quarter
/// turn clockwise. A piece that starts on the field is fixed. Its number, given at set-up, is its identity.
class Pipe : public DraggableObject {
public:
    static void Describe(host::Type<Pipe>& type);

    static constexpr int EmptyIndex = -1;

    Pipe();

    FigureState _figureState = FigureState::Stash;  ///< Where it starts; `GameField` fixes it.
    std::vector<FigureAnchor> _anchors;             ///< The openings of the unturned piece.
    host::Vec3 rotationAmount{0, 0, -90};           ///< The image's turn per tap, in degrees.

    const std::vector<FigureAnchor>& Openings() const { return _modifiedAnchors; }
    FigureState State() const { return _figureState; }

    void Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                    bool shouldUseDebug) override;
    /// Back to the stash, unturned.
    void Reset() override;
    bool IsMovable() const override;
    bool HasIndex(int cellIndex) const override { return cellIndex == _cellIndex; }
    /// On the field now: tells the test relay.
    void NotifyObjectSet() override;
    /// A fixed piece never takes the pointer.
    void SetInteractable(bool interactable) override;

    void BeginDragLogic() override;
    void OnEndDrag(const host::ui::PointerEventData& event) override;
    /// Turns a movable piece on the field.
    void OnPointerClick(const host::ui::PointerEventData& event) override;

    /// Opens downward, so water can enter it from below.
    bool HasInput() const;
    /// Opens back towards a neighbour's `anchor`.
    bool IsAnchorConnected(FigureAnchor anchor) const;
    bool CanRotate() const;
    /// Green or red, for the debug trace.
    void SetPathStatus(bool hasPath) const;

protected:
    void OnWake() override;

private:
    void Rotate();

    std::vector<FigureAnchor> _modifiedAnchors;
    host::Ref<host::ui::Text> _tx;
    host::Quat _cachedRotation;
    host::Ref<host::ui::Image> _image;
    host::Color _cachedImageColor;
    host::Ref<PipesAudioPanel> _audioPanel;
};

}  // namespace Puzzle_Games::Pipes::Scripts
