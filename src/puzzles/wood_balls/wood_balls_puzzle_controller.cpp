/*
 * Runs a round of the puzzle, from the staggered release of the balls to storing the winning side.
 * SetUpPuzzle starts a routine that gives the checker its callback, lights the stored side and
 * then sets the balls free, with input locked until the end. Drag events put the balls to sleep
 * and tell the rolling sound whether to listen. When the checker calls back with a side, CheckWin
 * locks input again and Finish plays the sound, waits and stores the result. DisablePuzzle ends
 * the simulation and leaves a delayed Validate to decide whether the layout must be reset.
 */
#include "puzzles/wood_balls/wood_balls_puzzle_controller.h"

#include <fmt/format.h>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/animation/animator.h"
#include "host/objects/enums.h"
#include "host/objects/type.h"
#include "host/objects/world.h"
#include "host/text/log.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wood_balls/event_constants.h"
#include "puzzles/wood_balls/lights_ui_controller.h"
#include "puzzles/wood_balls/win_checker.h"
#include "puzzles/wood_balls/wood_balls_sound_controller.h"
#include "scene_objects/sprite_fader.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

using Assets::Scripts::Events::EventBus;

namespace {

// Kept through host::PerRun and not in a member, so the static IsDragging answers without a
// controller at hand.
struct Shared {
    bool isDragging = false;
};

}  // namespace

void WoodBallsPuzzleController::Describe(host::Type<WoodBallsPuzzleController>& type) {
    type.About("The Wood Balls puzzle: balls and the cart are moved until one side panel holds just the target set.");
    type.Base<BasePuzzleController>()
        .Field("_puzzleAnimator", &WoodBallsPuzzleController::_puzzleAnimator)
        .Field("_winChecker", &WoodBallsPuzzleController::_winChecker)
        .Field("_woodBallsSoundController", &WoodBallsPuzzleController::_woodBallsSoundController)
        .Field("_lightsUIController", &WoodBallsPuzzleController::_lightsUIController)
        .Field("_spriteFader", &WoodBallsPuzzleController::_spriteFader)
        .Field("_balls", &WoodBallsPuzzleController::_balls)
        .Field("_fanDirectionVarId", &WoodBallsPuzzleController::_fanDirectionVarId)
        .Operation("SetFanDirectionVariable", &WoodBallsPuzzleController::SetFanDirectionVariable);
    type.About("_puzzleAnimator",
               "the animator that fades the field in and out; its default pose is the authored layout")
        .About("_winChecker", "decides which side holds the target set")
        .About("_woodBallsSoundController", "the win sound and the loops of balls and cart")
        .About("_lightsUIController", "the lamps that show the winning side")
        .About("_spriteFader", "fades the field in on a show and out on a hide")
        .About("_balls", "the balls, released one after another on a show")
        .About("_fanDirectionVarId",
               "the global pop-up variable that keeps the winning side (None, Left, Right); -1 for none");
}

bool WoodBallsPuzzleController::IsDragging() { return host::PerRun<Shared>().isDragging; }
void WoodBallsPuzzleController::SetIsDragging(bool dragging) { host::PerRun<Shared>().isDragging = dragging; }

// OnDisable names the same event and method pairs, so a listener added here needs its twin there.
void WoodBallsPuzzleController::OnEnable() {
    EventBus::StartListening(EventConstants::BallsDragStartedEvent, this,
                             &WoodBallsPuzzleController::OnBallsDragStarted);
    EventBus::StartListening(EventConstants::BallsDragEndedEvent, this, &WoodBallsPuzzleController::OnBallsDragEnded);
    EventBus::StartListening(EventConstants::DragCartEvent, this, &WoodBallsPuzzleController::OnDragCart);
}

void WoodBallsPuzzleController::OnDisable() {
    EventBus::StopListening(EventConstants::BallsDragStartedEvent, this,
                            &WoodBallsPuzzleController::OnBallsDragStarted);
    EventBus::StopListening(EventConstants::BallsDragEndedEvent, this, &WoodBallsPuzzleController::OnBallsDragEnded);
    EventBus::StopListening(EventConstants::DragCartEvent, this, &WoodBallsPuzzleController::OnDragCart);
}

void WoodBallsPuzzleController::SetUpPuzzle() {
    BasePuzzleController::SetUpPuzzle();
    if (_woodBallsSoundController) _woodBallsSoundController->Initialize(_balls);
    // DisablePuzzle leaves the flag alone, so a drag cut off by a hide would otherwise still count
    // as running in the new show.
    SetIsDragging(false);
    // A quick show after a hide must not have the earlier show's release or the hide's reset run on.
    setUp_.Stop();
    validation_.Stop();
    // Stays true from the first show on, which makes Validate wait for the fade and not just for
    // one frame.
    hasBeenSetUp_ = true;
    setUp_ = StartRoutine(SetUp());
}

// With 10 balls the cart starts after at least 0.25 + 10 * 0.02 = 0.45 seconds, and only then is
// input allowed.
host::Routine WoodBallsPuzzleController::SetUp() {
    SetIsInputAllowed(false);
    // The checker needs its callback and lamps before DetectWinType is called below. The count it
    // gets is the length of the list, empty entries included.
    if (_winChecker) {
        _winChecker->Initialize(
            static_cast<int>(_balls.size()), [this] { CheckWin(); }, _lightsUIController);
    }
    if (_lightsUIController) {
        _lightsUIController->SetUpdateWinTypeAction([this] { SetFanDirectionVariable(); });
        // Only shown: the checker knows no side yet, and writing it would lose the stored one.
        _lightsUIController->ShowWinLights(StoredWinType());
    }
    if (_winChecker) _winChecker->DetectWinType();
    if (_spriteFader) _spriteFader->Fade(PW::FadeType::fadeIn, fadeTime);
    EventBus::TriggerEvent(EventConstants::CartStopSimulation);

    co_await host::Seconds(releaseDelay);
    for (const auto& ball : _balls) {
        // The wait comes before the null check, so an empty entry still takes its 0.02 seconds.
        co_await host::Seconds(releaseInterval);
        if (!ball) continue;
        ball->simulated = true;
        // Released awake, so that the panels' triggers count a ball that already lies in them.
        ball->WakeUp();
    }
    EventBus::TriggerEvent(EventConstants::CartStartSimulation);
    SetIsInputAllowed(true);
}

// Reads the label and not the number, so the pop-up's labels must match the names in WinType:
// "Left" gives WinType::Left. A missing variable or an unknown label counts as None.
WinType WoodBallsPuzzleController::StoredWinType() const {
    if (!PW::GlobalVariables::GetVariable(_fanDirectionVarId)) return WinType::None;
    return host::ParseEnum<WinType>(PW::GlobalVariables::GetPopupValue(_fanDirectionVarId, true, 0))
        .value_or(WinType::None);
}

void WoodBallsPuzzleController::DisablePuzzle() {
    BasePuzzleController::DisablePuzzle();
    // Comes before the loop that ends the simulation; Validate asks for the count only after its
    // wait.
    if (_winChecker) _winChecker->SetActiveBallsCount();
    if (_spriteFader) _spriteFader->Fade(PW::FadeType::fadeOut, fadeTime);
    for (const auto& ball : _balls) {
        if (ball) ball->simulated = false;
    }
    EventBus::TriggerEvent(EventConstants::CartStopSimulation);
    if (_woodBallsSoundController) _woodBallsSoundController->Disable();
    // The handle is kept so that a new show can stop the check before it resets balls that are in
    // play.
    validation_ = StartRoutine(Validate(hasBeenSetUp_));
}

// With 10 balls, a count of 9 leads to the reset and a count of 10 ends the routine. Without a
// checker the count is 0, so a list with any entries is reset.
host::Routine WoodBallsPuzzleController::Validate(bool wasSetUp) {
    if (wasSetUp) {
        // Half a second outlasts the fade of 0.25 seconds, so the balls are put back when the
        // field has faded out.
        co_await host::Seconds(_waitAfterPuzzleDisabled);
    } else {
        co_await host::NextFrame();
    }
    const int activeBalls = _winChecker ? _winChecker->GetActiveBallsCount() : 0;
    host::Log::Info(fmt::format("Active balls count: {0}", activeBalls));
    if (activeBalls >= static_cast<int>(_balls.size()) || !_puzzleAnimator) co_return;
    // The animator's default pose is the authored layout: rebinding puts every ball and the cart back.
    _puzzleAnimator->SetEnabled(true);
    _puzzleAnimator->Rebind();
    co_await host::EndOfFrame();
    _puzzleAnimator->SetEnabled(false);
}

// Puts the bodies to sleep but leaves `simulated` on, which only SetUp would turn on again.
void WoodBallsPuzzleController::FreezeBalls() const {
    for (const auto& ball : _balls) {
        if (ball) ball->Sleep();
    }
}

void WoodBallsPuzzleController::OnBallsDragStarted() {
    SetIsDragging(true);
    FreezeBalls();
    EventBus::TriggerEvent(EventConstants::WoodBallsUpdateSoundEvent, true);
}

void WoodBallsPuzzleController::OnBallsDragEnded() {
    SetIsDragging(false);
    FreezeBalls();
    EventBus::TriggerEvent(EventConstants::WoodBallsUpdateSoundEvent, false);
}

// Treated as the end of a drag even when none is running: the flag is cleared, the balls sleep and
// the sound event goes out with false.
void WoodBallsPuzzleController::OnControlSchemeChanged() { OnBallsDragEnded(); }

void WoodBallsPuzzleController::OnDragCart() {
    FreezeBalls();
    if (_winChecker) _winChecker->DetectWinType();
}

// Without a checker the puzzle is never won, so CheckWin returns early as well.
bool WoodBallsPuzzleController::GetPuzzleStatus() { return _winChecker && _winChecker->GetWinType() != WinType::None; }

void WoodBallsPuzzleController::CheckWin() {
    if (!GetPuzzleStatus()) return;
    EventBus::TriggerEvent(EventConstants::StopCartEvent);
    // Keeps input off while Finish waits, since the side is read from the checker again after that
    // wait.
    SetIsInputAllowed(false);
    StartRoutine(Finish());
}

host::Routine WoodBallsPuzzleController::Finish() {
    FreezeBalls();
    if (_woodBallsSoundController) _woodBallsSoundController->PlayWinSound();
    co_await host::Seconds(waitUntilFinishInterval);
    host::Log::Info(fmt::format("Puzzle Won, win type: {0}",
                                host::EnumName(_winChecker ? _winChecker->GetWinType() : WinType::None)));
    SetPuzzleWon();
}

void WoodBallsPuzzleController::SetPuzzleWon() {
    // Written before the base class handles the win, so the side is already stored when that code
    // runs.
    SetFanDirectionVariable();
    BasePuzzleController::SetPuzzleWon();
}

// Also called by the lamps through the action set in SetUp. The enum's number is the pop-up's
// index, so the order of the labels must follow WinType.
void WoodBallsPuzzleController::SetFanDirectionVariable() {
    if (!_winChecker || !PW::GlobalVariables::GetVariable(_fanDirectionVarId)) return;
    PW::GlobalVariables::SetPopupValue(_fanDirectionVarId, static_cast<int>(_winChecker->GetWinType()), true);
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
