/*
 * Runs the drag of a ring out of the stash, using a single image that is shown, moved and hidden
 * again. The start of a drag picks the picture and shows it, each move places it by the pointer,
 * and the end returns it to its holder. Start and end are announced on the event bus. The chosen
 * picture index stays in _figureDto, where the tower that receives the drop reads it.
 */
#include "puzzles/towers/stash_controller.h"

#include "host/text/log.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/drag_drop_canvas_utils.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/towers/event_constants.h"
#include "puzzles/towers/figure_sprites.h"
#include "puzzles/towers/towers_puzzle_controller.h"

namespace Puzzle_Games::Towers::Scripts {

using Assets::Scripts::Events::EventBus;

void FigureDto::Describe(host::Type<FigureDto>& type) {
    type.About("The ring that the player drags from the Towers stash.");
    type.Field("SelectedSpriteIndex", &FigureDto::SelectedSpriteIndex).Field("SpriteImage", &FigureDto::SpriteImage);
    type.About("SelectedSpriteIndex", "the picture that the dragged ring shows, from 0; it is set at each drag")
        .About("SpriteImage", "the image that is dragged, hidden while no ring is");
}

void StashController::Describe(host::Type<StashController>& type) {
    type.About("The pile of rings that the player drags from in Towers.");
    type.Field("_figureDto", &StashController::_figureDto)
        .Field("_canvas", &StashController::_canvas)
        .Field("_puzzleRectTransform", &StashController::_puzzleRectTransform)
        .Operation("PutRingBack", &StashController::PutRingBack);
    type.About("_figureDto", "the ring that is dragged")
        .About("_canvas", "the canvas of the puzzle, through which the pointer is followed")
        .About("_puzzleRectTransform", "the rectangle that the dragged ring is kept within");
}

void StashController::Initialize(StashModel& stashModel, FigureSprites* figureSprites) {
    // Keeps only a pointer, so the model must outlive this component.
    _stashModel = &stashModel;
    _figureSprites = figureSprites;
}

void StashController::OnEnable() {
    ShowImage(false);
    // The current player arrives only through this event; until the first one _playerIndex is 0,
    // the human. OnDisable removes the same listener, so a disabled stash no longer follows the
    // turns.
    EventBus::StartListening(EventConstants::PlayerIndexUpdatedEvent, this, &StashController::OnPlayerIndexUpdated);
}

void StashController::OnDisable() {
    EventBus::StopListening(EventConstants::PlayerIndexUpdatedEvent, this, &StashController::OnPlayerIndexUpdated);
}

void StashController::OnStart() {
    if (const auto& image = _figureDto.SpriteImage) {
        _draggableTransform = &image->GetObject();
        // The resting place is the parent's position, read once here. If the parent moves later,
        // rings still return to the old spot; without a parent it stays at the origin.
        if (const auto parent = _draggableTransform->Parent()) _holderPosition = parent->Position();
    }
    _isDragging = false;
}

void StashController::ShowImage(bool shown) const {
    if (_figureDto.SpriteImage) _figureDto.SpriteImage->GetObject().SetActive(shown);
}

void StashController::OnBeginDrag(const host::ui::PointerEventData& /*event*/) {
    // A refused start leaves _isDragging false, which is what makes OnEndDrag ignore the rest of
    // that gesture.
    if (!BasePuzzleController::IsInputAllowed() || TowersPuzzleController::IsDragging()) return;
    host::Log::Info("BeginDrag", this);
    if (_figureSprites) {
        const auto player = static_cast<PlayerType>(_playerIndex);
        // The new pick is stored before it is drawn, so the ring that lands on the tower can show
        // the same picture as the one dragged.
        _figureDto.SelectedSpriteIndex = _figureSprites->GetSelectedSpriteIndex(player, true);
        if (_figureDto.SpriteImage) {
            _figureDto.SpriteImage->sprite =
                _figureSprites->GetSpriteByPlayerIndex(player, _figureDto.SelectedSpriteIndex);
        }
    }
    ShowImage(true);
    _isDragging = true;
    EventBus::TriggerEvent(EventConstants::TowersDragStartedEvent);
}

void StashController::OnDrag(const host::ui::PointerEventData& event) {
    // When input closes in mid-drag the ring stops following the pointer and stays where it is
    // until it is put back.
    if (!BasePuzzleController::IsInputAllowed()) return;
    host::Log::Info("Drag", this);
    if (!_draggableTransform || !_canvas || !_puzzleRectTransform) return;
    const DraggableUIElementDto dto{&event, _puzzleRectTransform.Get(), _canvas.Get(), false};
    _draggableTransform->SetPosition(CanvasUtils::GetDraggedUIElementPosition(dto));
}

void StashController::OnEndDrag(const host::ui::PointerEventData& /*event*/) {
    // Input is not checked here, so a drag that began is cleaned up even if the turn has ended
    // since. If PutRingBack was already called from elsewhere, the flag is false and no end event
    // is sent.
    if (!_isDragging) return;
    host::Log::Info("EndDrag", this);
    PutRingBack();
    EventBus::TriggerEvent(EventConstants::TowersDragEndedEvent);
}

void StashController::PutRingBack() {
    _isDragging = false;
    // The image is moved home before it is hidden, so the next drag starts from the holder and not
    // from the last drop point.
    if (_draggableTransform) _draggableTransform->SetPosition(_holderPosition);
    ShowImage(false);
}

}  // namespace Puzzle_Games::Towers::Scripts
