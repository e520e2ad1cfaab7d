/*
 * Fits the shared dragging code to Tag Nine's tiles and cells. A drop reaches TileHolder, which
 * swaps the tile in, while the tile's own OnEndDrag closes the drag and tells the base whether the
 * pointer was outside the puzzle. Reset hands the base the tile's holder, and SetSprite switches
 * between the normal and the goal look.
 */
#include "puzzles/tag_nine/tile.h"

#include "host/render/texture.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/tag_nine/event_constants.h"
#include "puzzles/tag_nine/tile_holder.h"

namespace Puzzle_Games::Tag_Nine::Scripts {

void Tile::Describe(host::Type<Tile>& type) {
    type.About("A numbered tile of Tag Nine, dragged between the cells.");
    type.Base<DraggableObject>().Operation("SetSprite", &Tile::SetSprite);
}

Tile::Tile()
    : DraggableObject({std::string(EventConstants::OnDragStartedEvent), std::string(EventConstants::OnDragEndedEvent),
                       std::string(EventConstants::OnFigureResetEvent),
                       std::string(EventConstants::OnFigurePlacedEvent)}) {}

void Tile::Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                      bool shouldUseDebug) {
    DraggableObject::Initialize(canvas, cellIndex, puzzleRectTransform, shouldUseDebug);
    // Comes after the base's set-up, so the image ends up enabled whatever state it was in before.
    UpdatePresentation();
}

void Tile::UpdatePresentation() {
    if (_originalImage) _originalImage->SetEnabled(true);
}

// Asked anew at each call and not stored, so the answer follows the puzzle's input state.
bool Tile::IsMovable() const { return BasePuzzleController::IsInputAllowed(); }

void Tile::Reset() { StandardReset(ParentHolder<TileHolder>()); }

void Tile::OnEndDrag(const host::ui::PointerEventData& event) { StandardEndDrag(IsOutsidePuzzleRect(event.position)); }

void Tile::SetSprite(bool goal) const {
    if (_originalImage) _originalImage->sprite = goal ? _goalSprite : _originalSprite;
}

void TileHolder::Describe(host::Type<TileHolder>& type) {
    type.About("A cell of the Tag Nine field; a tile dropped on a taken cell swaps with the one there.");
    type.Base<BaseHolder>();
}

void TileHolder::OnDrop(const host::ui::PointerEventData& event) {
    // A drop that yields no Tile leaves the cell as it is.
    if (const auto tile = DroppedFigure<Tile>(event)) SwapIn(*tile);
}

void TileHolder::SetHoldObject(DropObject& figure) { Seat(figure, host::Vec3(0)); }

}  // namespace Puzzle_Games::Tag_Nine::Scripts
