/*
 * Runs the puzzle by joining the shared drag-and-drop flow to the gear test, the placement search
 * and the sounds. OnPostStart builds the traverser and the placement helper, and until then the
 * status is false and extra wheels are refused. A finished drag looks for a dot and falls back to
 * the one the wheel came from. The figure list, the holder list and the rotator list are shared
 * with the helpers, so a wheel added here is visible to them at once.
 */
#include "puzzles/wheels/wheels_puzzle_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/objects/type.h"
#include "host/text/log.h"
#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wheels/event_constants.h"
#include "puzzles/wheels/wheel.h"
#include "puzzles/wheels/wheel_rotator.h"
#include "puzzles/wheels/wheels_sounds.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

using Assets::Scripts::Events::EventBus;

void WheelsPuzzleController::Describe(host::Type<WheelsPuzzleController>& type) {
    type.About("The Wheels puzzle: wheels are set on dots until the start wheel turns the target without a jam.");
    type.Base<DragAndDropPuzzleController>()
        .Field("_wheelSoundController", &WheelsPuzzleController::_wheelSoundController)
        .Field("_audioPanel", &WheelsPuzzleController::_audioPanel)
        .Field("_additionalObjects", &WheelsPuzzleController::_additionalObjects)
        .Field("_startNode", &WheelsPuzzleController::_startNode);
    type.About("_wheelSoundController", "the loop of turning wheels")
        .About("_audioPanel", "the sounds of picking up and putting down")
        .About("_additionalObjects", "wheels that the story adds by index, as when the player brings one")
        .About("_startNode", "the wheel that turns by itself and drives the rest");
}

WheelsPuzzleController::WheelsPuzzleController()
    : DragAndDropPuzzleController({EventConstants::WheelsDragStartedEvent, EventConstants::WheelsDragEndedEvent,
                                   EventConstants::WheelsFigureResetEvent, EventConstants::WheelsTestStartedEvent,
                                   EventConstants::WheelsTestFinishedEvent}) {}

void WheelsPuzzleController::SetUpPuzzle() {
    DragAndDropPuzzleController::SetUpPuzzle();
    // The sound controller is given the list itself, so rotators added later count without another
    // call.
    if (_wheelSoundController) _wheelSoundController->SetWheelRotators(_wheelRotators);
    UpdateSoundOncePerRotator();
}

// Sends one event for each entry, empty entries included, and none for an empty list. Repeats do
// no harm, since each makes the sound controller look at the same flags again.
void WheelsPuzzleController::UpdateSoundOncePerRotator() const {
    for (std::size_t i = 0; i < _wheelRotators->size(); ++i)
        EventBus::TriggerEvent(EventConstants::WheelsUpdateSoundEvent);
}

void WheelsPuzzleController::OnPostStart() {
    // Emptied in place, not replaced, because the sound controller may already hold this same
    // list.
    _wheelRotators->clear();
    for (const auto& figure : figureObjects) {
        const auto wheel = figure.As<Wheel>();
        // A figure without a rotator leaves an empty entry, so the list stays in figure order.
        _wheelRotators->push_back(wheel ? wheel->Rotator() : nullptr);
    }
    // Both helpers keep references to this controller's lists. They stay valid because the helpers
    // are members too, and growth of the lists does not disturb them.
    _pathTraverser.emplace(_startNode, figureObjects);
    _placementHelper.emplace(_holders, figureObjects, puzzleRectTransform);
    // For its effect alone: the wheels already in mesh start turning, and a solved answer reports nothing.
    static_cast<void>(GetPuzzleStatus());
}

// Dots are tried in list order, so the wheel goes to the first that is free and fits, not to the
// nearest. A bad index, an empty slot, a puzzle not yet started or a wheel already on the field
// ends the call with nothing changed.
void WheelsPuzzleController::PlaceObject(int index) {
    if (index < 0 || index >= static_cast<int>(_additionalObjects.size())) {
        host::Log::Error(fmt::format("Error placing additional object in index: {0}, index out of bounds!", index),
                         this);
        return;
    }
    const auto wheel = _additionalObjects[index];
    if (!wheel) return;
    if (!_placementHelper || !_pathTraverser) {
        host::Log::Warning("An extra wheel can only be placed once the puzzle has been shown.", this);
        return;
    }
    if (std::ranges::find(figureObjects, wheel.As<DropObject>()) != figureObjects.end()) {
        host::Log::Warning(fmt::format("Extra wheel {0} is already on the field.", index), this);
        return;
    }
    // The extra wheel may wait hidden until the player brings it; it measures itself once it is awake.
    const bool wasShown = wheel->GetObject().IsActiveSelf();
    wheel->GetObject().SetActive(true);
    int holder = 0;
    const int holderCount = static_cast<int>(_holders.size());
    // The fit test runs before the wheel is initialized, so it relies on the contact radius set in
    // the wheel's fields, not on a measured size.
    while (holder < holderCount && (!_holders[holder] || _holders[holder]->HasObject() ||
                                    !_placementHelper->CanPlaceWheelAtIndex(*wheel, holder))) {
        ++holder;
    }
    if (holder == holderCount) {
        // With no dot to take it, the wheel goes back to being shown or hidden as before.
        wheel->GetObject().SetActive(wasShown);
        return;
    }

    _pathTraverser->AddRotatingFlag();
    // The cell index is one more than the holder's index: a wheel put on holder 4 gets cell index
    // 5.
    wheel->Initialize(canvas.Get(), holder + 1, puzzleRectTransform.Get(), useDebugTrace);
    // The gear test and the overlap test both walk this list, so a wheel missing from it would
    // neither turn nor block a dot.
    figureObjects.push_back(wheel.As<DropObject>());
    _holders[holder]->SetHoldObject(*wheel);
    if (_audioPanel) _audioPanel->PlayPutSound();
    _wheelRotators->push_back(wheel->Rotator());
}

void WheelsPuzzleController::OnDragStarted(const host::AnyRef& figure) {
    DragAndDropPuzzleController::OnDragStarted(figure);
    if (_audioPanel) _audioPanel->PlayPickSound();
}

void WheelsPuzzleController::OnDragEnded(int cellIndex) {
    // Taken before the base handler runs, so nothing that handler does to the dragged figure can
    // change which wheel is placed.
    const auto dragged = draggedFigureObject.As<Wheel>();
    DragAndDropPuzzleController::OnDragEnded(cellIndex);
    if (_audioPanel) _audioPanel->PlayPutSound();
    // Only the wheel that was being dragged is placed.
    if (dragged) PlaceWheel(*dragged);
}

void WheelsPuzzleController::PlaceWheel(Wheel& wheel) {
    host::Object& object = wheel.GetObject();
    const auto parent = object.Parent();
    // The old dot is found while its object is still known as the wheel's parent; it is the
    // fallback if no dot is in reach.
    const auto origin = std::ranges::find_if(
        _holders, [&](const auto& holder) { return holder && &holder->GetObject() == parent.Get(); });
    // Moved up beside the dots, with its place on screen kept, so that its position and theirs are
    // in the same space for the distance search.
    if (parent && parent->Parent()) object.SetParent(parent->Parent().Get(), true);

    const auto rotator = wheel.Rotator();
    const int found = _placementHelper
                          ? _placementHelper->FindWheelHolderIndex(wheel, rotator ? rotator->_initialRadius : 0)
                          : WheelPlacementHelper::InvalidHolderIndex;
    if (found != WheelPlacementHelper::InvalidHolderIndex) {
        _holders[found]->SetHoldObject(wheel);
    } else if (origin != _holders.end()) {
        (*origin)->SetHoldObject(wheel);
    }
}

// Not a plain query: each call runs the gear test, which starts and stops wheels. It is false
// until OnPostStart has built the traverser.
bool WheelsPuzzleController::GetPuzzleStatus() { return _pathTraverser && _pathTraverser->IsPathCompleted(); }

void WheelsPuzzleController::OnPuzzleWon() { StartRoutine(WinSequence()); }

// The win is recorded only after the wait, so the wheels can be seen turning first.
host::Routine WheelsPuzzleController::WinSequence() {
    co_await host::Seconds(waitUntilFinishInterval);
    host::Log::Info("Puzzle solved!");
    SetPuzzleWon();
}

void WheelsPuzzleController::DisablePuzzle() {
    DragAndDropPuzzleController::DisablePuzzle();
    UpdateSoundOncePerRotator();
    // Comes last, because the update events just sent would start the loop again if a wheel were
    // still turning.
    if (_wheelSoundController) _wheelSoundController->StopSound();
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
