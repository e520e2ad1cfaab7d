/*
 * Fits the shared draggable object to the Electric Box: it supplies the box's event names, shows
 * the image on set-up, and ties dragging to the puzzle's input state.
 */
#include "puzzles/electric_box/fuse.h"

#include "host/objects/type.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/electric_box/event_constants.h"
#include "puzzles/electric_box/fuse_holder.h"

namespace Puzzle_Games::Electric_Box::Scripts {

void Fuse::Describe(host::Type<Fuse>& type) {
    type.About("A fuse that the player moves between the Electric Box's holders.");
    type.Base<DraggableObject>();
}

Fuse::Fuse()
    : DraggableObject({EventConstants::OnDragStartedEvent, EventConstants::OnDragEndedEvent,
                       EventConstants::OnFigureResetEvent, EventConstants::OnFigurePlacedEvent}) {}

void Fuse::Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                      bool /*shouldUseDebug*/) {
    // The base gets false whatever the caller passes, so the controller's `useDebugTrace` does not
    // reach it.
    DraggableObject::Initialize(canvas, cellIndex, puzzleRectTransform, false);
    UpdatePresentation();
}

void Fuse::UpdatePresentation() {
    if (_originalImage) _originalImage->SetEnabled(true);
}

bool Fuse::IsMovable() const { return BasePuzzleController::IsInputAllowed(); }

void Fuse::OnEndDrag(const host::ui::PointerEventData& event) { StandardEndDrag(IsOutsidePuzzleRect(event.position)); }

// The home holder is looked up through the scene parent, so a fuse must be a child of its holder
// to return there; without a parent the base gets null.
void Fuse::Reset() {
    const auto parent = GetObject().Parent();
    StandardReset(parent ? parent->GetComponent<FuseHolder>().Get() : nullptr);
}

}  // namespace Puzzle_Games::Electric_Box::Scripts
