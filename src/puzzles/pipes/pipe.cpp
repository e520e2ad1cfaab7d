/*
 * Keeps a pipe piece's picture and its list of openings in step while it is dragged, turned and
 * reset. OnWake records the starting rotation, colour and openings, and Reset puts them back. Two
 * flags steer the rest: _figureState changes as the piece moves between stash and field, while
 * _isFixed is taken from the starting state, so a piece dropped on the field can still be turned
 * or moved. Turning, resetting and ending a drag all depend on IsMovable, which is false while the
 * controller disallows input.
 */
#include "puzzles/pipes/pipe.h"

#include <algorithm>

#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/pipes/event_constants.h"
#include "puzzles/pipes/pipes_audio_panel.h"
#include "puzzles/pipes/stash_holder.h"

namespace Puzzle_Games::Pipes::Scripts {

using Assets::Scripts::Events::EventBus;

namespace {

float ColorDistanceSquared(host::Color a, host::Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void Pipe::Describe(host::Type<Pipe>& type) {
    type.About("A pipe piece, dragged from the stash onto the field and turned by a tap.");
    type.Base<DraggableObject>()
        .Field("_figureState", &Pipe::_figureState)
        .Field("_anchors", &Pipe::_anchors)
        .Field("rotationAmount", &Pipe::rotationAmount);
    type.About("_figureState", "where it starts: in the stash, or on the field, where it is fixed")
        .About("_anchors", "the openings of the piece as drawn, before any turn")
        .About("rotationAmount",
               "degrees that each tap adds to the image's turn; the openings turn a quarter clockwise");
}

// The reset name is the same constant that PuzzleController and TestGameplay hand to their own
// bases, so changing it here alone would part the classes.
Pipe::Pipe()
    : DraggableObject({EventConstants::OnDragStartedEvent, EventConstants::OnDragEndedEvent,
                       EventConstants::OnFigureResetEvent, EventConstants::OnFigurePlacedEvent}) {}

void Pipe::OnWake() {
    DraggableObject::OnWake();
    _cellIndex = EmptyIndex;
    _tx = GetComponentInChildren<host::ui::Text>(true);
    // Read before NotifyObjectSet can change _figureState; later, a piece that came from the stash
    // would count as fixed too.
    _isFixed = _figureState == FigureState::GameField;
    SetBlocksRaycasts(_figureState == FigureState::Stash);
    // Turns work on this copy, so _anchors keeps the unturned openings for Reset.
    _modifiedAnchors = _anchors;
    _image =
        _imageRectTransform ? _imageRectTransform->GetComponent<host::ui::Image>() : GetComponent<host::ui::Image>();
    if (_image) _cachedImageColor = _image->color;
    if (_imageRectTransform) _cachedRotation = _imageRectTransform->GetObject().LocalRotation();
}

void Pipe::Initialize(host::ui::Canvas* canvas, int cellIndex, host::ui::RectTransform* puzzleRectTransform,
                      bool shouldUseDebug) {
    if (_tx) {
        _tx->text = std::to_string(cellIndex);
        _tx->SetEnabled(shouldUseDebug);
    }
    DraggableObject::Initialize(canvas, cellIndex, puzzleRectTransform, false);
    if (canvas) _audioPanel = canvas->GetComponent<PipesAudioPanel>();
}

bool Pipe::IsMovable() const { return !_isFixed && BasePuzzleController::IsInputAllowed(); }

void Pipe::SetInteractable(bool interactable) { SetBlocksRaycasts(interactable && !_isFixed); }

void Pipe::BeginDragLogic() {
    DraggableObject::BeginDragLogic();
    SetAlpha(TransparentImageAmount);
    EventBus::TriggerEventObject(Events().dragStarted, host::AnyRef(this));
}

void Pipe::OnEndDrag(const host::ui::PointerEventData& event) {
    if (!IsMovable() || !IsDragged()) return;
    SetAlpha(1);
    // The argument is true when the pointer was released outside the puzzle's bounds.
    StandardEndDrag(!IsInsidePuzzleBounds(event.position));
}

void Pipe::NotifyObjectSet() {
    _figureState = FigureState::GameField;
    StandardNotifyObjectSet();
}

void Pipe::Reset() {
    // A fixed piece keeps its place, and a movable one is left alone too while input is
    // disallowed.
    if (!IsMovable()) return;
    if (_imageRectTransform) _imageRectTransform->GetObject().SetLocalRotation(_cachedRotation);
    _figureState = FigureState::Stash;
    _modifiedAnchors = _anchors;
    // The limit applies to a squared distance, so 1e-10 means a difference of 0.00001 in one
    // channel; a closer colour is not written again.
    if (_image && ColorDistanceSquared(_image->color, _cachedImageColor) >= 1e-10f) _image->color = _cachedImageColor;
    SetAlpha(1);
    StandardReset(ParentHolder<StashHolder>());
}

void Pipe::OnPointerClick(const host::ui::PointerEventData& /*event*/) {
    if (!CanRotate()) return;
    if (_audioPanel) _audioPanel->PlayRotateSound();
    if (_imageRectTransform) {
        host::Object& image = _imageRectTransform->GetObject();
        // The picture turns by rotationAmount but the openings turn a quarter whatever its value,
        // so the two agree only while it amounts to a clockwise quarter turn.
        image.SetLocalEulerAngles(image.LocalEulerAngles() + rotationAmount);
    }
    Rotate();
    // Announced last, so that whoever reacts reads the openings as already turned.
    NotifyObjectSet();
}

void Pipe::Rotate() {
    // Input is still disallowed on return: until other code allows it again, IsMovable is false
    // and further taps do nothing.
    BasePuzzleController::SetIsInputAllowed(false);
    SetInteractable(false);
    // Openings {Top, Right} become {Right, Down}; four taps bring back the first list.
    std::ranges::transform(_modifiedAnchors, _modifiedAnchors.begin(), TurnedClockwise);
    SetInteractable(true);
}

bool Pipe::HasInput() const {
    return std::ranges::find(_modifiedAnchors, FigureAnchor::Down) != _modifiedAnchors.end();
}

// For a neighbour's Top opening this looks for Down here, since two openings meet only when they
// face each other.
bool Pipe::IsAnchorConnected(FigureAnchor anchor) const {
    return std::ranges::find(_modifiedAnchors, Opposite(anchor)) != _modifiedAnchors.end();
}

bool Pipe::CanRotate() const { return _figureState == FigureState::GameField && IsMovable(); }

void Pipe::SetPathStatus(bool hasPath) const {
    if (_image) _image->color = hasPath ? host::Color{0, 1, 0, 1} : host::Color{1, 0, 0, 1};
}

}  // namespace Puzzle_Games::Pipes::Scripts
