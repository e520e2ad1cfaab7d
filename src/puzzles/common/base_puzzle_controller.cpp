/*
 * Runs the common life of a puzzle. A show subscribes the controller to control-scheme and
 * game-state events and then sets the puzzle up; a hide drops one subscription of each and then
 * disables the puzzle. A pause is passed on as a control-scheme change, so a subclass needs only
 * one place to cancel a gesture. The input and won flags are shared by all controllers, while the
 * win itself goes out through a named global variable.
 */
#include "puzzles/common/base_puzzle_controller.h"

#include <fmt/format.h>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "core/event_manager.h"
#include "host/objects/world.h"
#include "host/text/log.h"
#include "host/ui/event_system.h"
#include "interaction/input_system_integration.h"

namespace Puzzle_Games {
namespace {

// Reached only through static methods, so a value set by one puzzle is what the next one finds.
// Neither a show nor a hide in this class puts it back.
struct Shared {
    bool isInputAllowed = true;
    bool isPuzzleWon = false;
};

}  // namespace

void BasePuzzleController::Describe(host::Type<BasePuzzleController>& type) {
    type.About("What every puzzle's controller has: the global Boolean that its win sets.");
    type.Field("waitUntilFinishInterval", &BasePuzzleController::waitUntilFinishInterval)
        .Field("useDebugStart", &BasePuzzleController::useDebugStart)
        .Field("PuzzleWonVariableName", &BasePuzzleController::PuzzleWonVariableName)
        .Operation("SetUpPuzzle", &BasePuzzleController::SetUpPuzzle)
        .Operation("PlaceObject", &BasePuzzleController::PlaceObject)
        .Operation("OnPuzzleShow", &BasePuzzleController::OnPuzzleShow)
        .Operation("OnPuzzleHide", &BasePuzzleController::OnPuzzleHide)
        .Operation("SetPuzzleWon", &BasePuzzleController::SetPuzzleWon)
        .Operation("OnPuzzleWon", &BasePuzzleController::OnPuzzleWon)
        .Operation("OnControlSchemeChanged", &BasePuzzleController::OnControlSchemeChanged)
        .Operation("DisablePuzzle", &BasePuzzleController::DisablePuzzle);
    type.About("PuzzleWonVariableName", "the label of the global Boolean that a win sets to true")
        .About("waitUntilFinishInterval", "seconds between the solution and the win, where the game waits")
        .About("useDebugStart", "sets the puzzle up as soon as it starts, for a scene that is only the puzzle");
}

bool BasePuzzleController::IsInputAllowed() { return host::PerRun<Shared>().isInputAllowed; }
void BasePuzzleController::SetIsInputAllowed(bool allowed) { host::PerRun<Shared>().isInputAllowed = allowed; }
bool BasePuzzleController::IsPuzzleWon() { return host::PerRun<Shared>().isPuzzleWon; }
void BasePuzzleController::SetIsPuzzleWon(bool won) { host::PerRun<Shared>().isPuzzleWon = won; }

void BasePuzzleController::OnPuzzleShow() {
    // Not guarded against a second show: each show follows the input once more, as hides undo one each.
    InputSystemIntegration::OnControlSchemeChanged().Subscribe(this, &BasePuzzleController::OnControlSchemeChanged);
    PW::EventManager::OnEnterGameState().Subscribe(this, &BasePuzzleController::OnEnterGameState);
    WarnIfNoEventSystem();
    // Comes after the subscriptions, so an event raised during the set-up already reaches this
    // controller.
    SetUpPuzzle();
}

void BasePuzzleController::OnPuzzleHide() {
    InputSystemIntegration::OnControlSchemeChanged().Unsubscribe(this, &BasePuzzleController::OnControlSchemeChanged);
    PW::EventManager::OnEnterGameState().Unsubscribe(this, &BasePuzzleController::OnEnterGameState);
    DisablePuzzle();
}

void BasePuzzleController::OnEnterGameState(PW::GameState gameState) {
    // A pause menu opens over the puzzle: what the finger lets go of there is not a move.
    if (gameState == PW::GameState::Paused) OnControlSchemeChanged();
}

void BasePuzzleController::SetPuzzleWon() {
    // An empty label, or one with no variable behind it, changes nothing and gives no message
    // here, so a win without effect is best traced from this label.
    if (PuzzleWonVariableName.empty()) return;
    if (const auto variable = PW::GlobalVariables::GetVariable(PuzzleWonVariableName)) variable->SetBooleanValue(true);
}

void BasePuzzleController::OnStart() {
    // The debug start goes straight to the set-up and makes no subscriptions, so pauses and
    // control-scheme changes reach the puzzle only once it is also shown.
    if (!useDebugStart) return;
    WarnIfNoEventSystem();
    SetUpPuzzle();
}

void BasePuzzleController::WarnIfNoEventSystem() {
    // The flag goes up only when the warning is given: later shows keep testing until the event
    // system is found missing once, and then this controller stays quiet.
    if (warnedOfNoEventSystem_ || host::ui::EventSystem::Current()) return;
    warnedOfNoEventSystem_ = true;
    host::Log::Warning(
        fmt::format("The puzzle {} can receive no taps or drags: the game has no event system. Give the menu "
                    "manager (managers/menu.json) an \"eventSystem\" template holding a \"ui.EventSystem\" and "
                    "an \"OptionalMouseInputModule\".",
                    GetObject().Name()),
        this);
}

void BasePuzzleController::OnDestroy() {
    // Shows and hides need not balance: two shows and one hide leave a subscription behind, which
    // would call a destroyed controller. Hence all of them go, not just one.
    InputSystemIntegration::OnControlSchemeChanged().UnsubscribeAll(this);
    PW::EventManager::OnEnterGameState().UnsubscribeAll(this);
}

}  // namespace Puzzle_Games
