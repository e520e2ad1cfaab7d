/*
 * Carries a wheel through a drag: it is lifted, faded and stopped, then settled and reported by
 * event. The shared base does the general dragging, while this code adds the shadow, the rotator
 * and the sound updates. Choosing a dot is left to whoever hears the drag-ended event.
 */
#include "puzzles/wheels/wheel.h"

#include "host/objects/type.h"
#include "host/ui/canvas.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wheels/event_constants.h"
#include "puzzles/wheels/wheel_rotator.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

using Assets::Scripts::Events::EventBus;

void Wheel::Describe(host::Type<Wheel>& type) {
    type.About("A toothed wheel that the player drops on a dot of the Wheels field.");
    type.Base<DraggableObject>().Field("_shadowImage", &Wheel::_shadowImage);
    type.About("_shadowImage", "the wheel's shadow, hidden while it is dragged");
}

Wheel::Wheel()
    : DraggableObject({EventConstants::WheelsDragStartedEvent, EventConstants::WheelsDragEndedEvent,
                       EventConstants::WheelsFigureResetEvent, EventConstants::WheelsFigurePlacedEvent}) {}

// Looked up on first use and then kept. A failed lookup is not remembered, so a rotator added
// later is still found.
host::Ref<WheelRotator> Wheel::Rotator() const {
    if (!_wheelRotator) _wheelRotator = GetComponent<WheelRotator>();
    return _wheelRotator;
}

void Wheel::Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                       bool shouldUseDebug) {
    DraggableObject::Initialize(canvas, cellIndex, puzzleRectTransform, shouldUseDebug);
    // This is where the rotator measures the image. Until then its size is 0, and a driven wheel
    // of size 0 gets speed 0.
    if (const auto rotator = Rotator()) rotator->Initialize(_imageRectTransform.Get());
    UseObjectSizeBounds = true;
    UpdatePresentation();
}

void Wheel::UpdatePresentation() {
    if (_originalImage) _originalImage->SetEnabled(true);
    for (const auto& child : GetObject().Children()) {
        if (const auto image = child->GetComponent<host::ui::Image>()) image->SetEnabled(true);
    }
}

bool Wheel::IsMovable() const { return !_isFixed && BasePuzzleController::IsInputAllowed(); }

// The dragged flag takes the wheel out of the gear train, and stopping the rotator stills its
// picture. The drag-started event goes last, so its listeners find a wheel that is already stopped
// and marked as dragged.
void Wheel::BeginDragLogic() {
    DraggableObject::BeginDragLogic();
    SetAlpha(TransparentImageAmount);
    SetIsDragged(true);
    EventBus::TriggerEvent(EventConstants::WheelsUpdateSoundEvent);
    if (const auto rotator = Rotator()) rotator->StopRotation();
    ShowShadow(false);
    EventBus::TriggerEventObject(Events().dragStarted, host::AnyRef(this));
}

void Wheel::OnEndDrag(const host::ui::PointerEventData& /*event*/) {
    // Only the wheel that is being dragged ends a drag: one whose drag was refused or cancelled stays put.
    if (!IsMovable() || !IsDragged()) return;
    // Settling comes before the event, because a wheel still marked as dragged would be left out
    // of any gear test that the listeners run.
    Settle();
    EventBus::TriggerEvent(Events().dragEnded, _cellIndex);
}

// Does nothing for a fixed wheel or while input is not allowed. A wheel whose parent is not a
// holder passes null to the shared reset.
void Wheel::Reset() {
    if (!IsMovable()) return;
    const auto parent = GetObject().Parent();
    StandardReset(parent ? parent->GetComponent<BaseHolder>().Get() : nullptr);
    Settle();
}

void Wheel::Settle() {
    RemoveInnerCanvas();
    SetAlpha(1);
    SetIsDragged(false);
    ShowShadow(true);
}

void Wheel::ShowShadow(bool shown) const {
    if (_shadowImage) _shadowImage->SetEnabled(shown);
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
