/*
 * Decides from the speed of the bodies when the rolling and cart loops sound, and plays the win
 * clip on request. WoodBallsSoundController hands over the balls and starts or silences both
 * loops. Bus events set ShouldCheckSoundState in each loop, and PollSoundState then turns the
 * current speed into Play or Stop. Both loops share one speed limit.
 */
#include "puzzles/wood_balls/wood_balls_sound_controller.h"

#include <algorithm>
#include <cmath>

#include "host/objects/type.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/wood_balls/event_constants.h"
#include "speech_sound/sound.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

using Assets::Scripts::Events::EventBus;

namespace {

constexpr float movingSpeed = 0.05f;

// Tests each axis by itself and ignores its sign: (-0.06, 0) moves, while (0.04, 0.04) counts as
// still although its length is about 0.057. A speed of exactly 0.05 is still too.
bool IsMoving(const host::Body2D& body) {
    const host::Vec2 velocity = body.Velocity();
    return std::abs(velocity.x) > movingSpeed || std::abs(velocity.y) > movingSpeed;
}

}  // namespace

void BallsSoundController::Describe(host::Type<BallsSoundController>& type) {
    type.About("The rolling of the Wood Balls while any of them moves.");
    type.Base<SingleSoundControllerBase>().Field("_balls", &BallsSoundController::_balls);
    type.About("_balls", "the balls' bodies, which the controller sets; it plays while any of them moves");
}

void BallsSoundController::OnEnable() {
    SingleSoundControllerBase::OnEnable();
    EventBus::StartListening(EventConstants::WoodBallsUpdateSoundEvent, this, &BallsSoundController::OnUpdateSound);
}

void BallsSoundController::OnDisable() {
    EventBus::StopListening(EventConstants::WoodBallsUpdateSoundEvent, this, &BallsSoundController::OnUpdateSound);
}

void BallsSoundController::PollSoundState() {
    // An empty list or one with only empty references gives false and so stops the sound. One
    // moving ball is enough, however many there are.
    const bool moving = std::ranges::any_of(_balls, [](const auto& ball) { return ball && IsMoving(*ball); });
    if (moving) {
        Play();
    } else {
        Stop();
    }
}

void CartSoundController::Describe(host::Type<CartSoundController>& type) {
    type.About("The rumble of the Wood Balls cart while it moves.");
    type.Base<SingleSoundControllerBase>().Field("_cartRigidbody2D", &CartSoundController::_cartRigidbody2D);
    type.About("_cartRigidbody2D", "the cart's body, or none to take it from the cart's first drag");
}

void CartSoundController::OnEnable() {
    SingleSoundControllerBase::OnEnable();
    // This event carries an object, the cart's body, so it goes through the Object variants;
    // OnDisable must use the matching one.
    EventBus::StartListeningObject(EventConstants::CartDragDataEvent, this, &CartSoundController::OnCartDragData);
}

void CartSoundController::OnDisable() {
    EventBus::StopListeningObject(EventConstants::CartDragDataEvent, this, &CartSoundController::OnCartDragData);
}

void CartSoundController::OnCartDragData(const host::AnyRef& body) {
    // A body set beforehand or taken from an earlier drag is kept; only an empty reference is
    // filled.
    if (!_cartRigidbody2D) _cartRigidbody2D = body.As<host::Body2D>();
    // Nothing in this class sets the flag back to false, so a resting cart falls silent through
    // the speed test in PollSoundState.
    ShouldCheckSoundState = true;
}

void CartSoundController::PollSoundState() {
    // Until a body is known this takes the Stop branch.
    if (_cartRigidbody2D && IsMoving(*_cartRigidbody2D)) {
        Play();
    } else {
        Stop();
    }
}

void WoodBallsSoundController::Describe(host::Type<WoodBallsSoundController>& type) {
    type.About("The sounds of Wood Balls: the win, and the loops of the balls and the cart.");
    type.Field("_winClip", &WoodBallsSoundController::_winClip)
        .Field("_ballsSoundController", &WoodBallsSoundController::_ballsSoundController)
        .Field("_cartSoundController", &WoodBallsSoundController::_cartSoundController)
        .Field("_soundComponent", &WoodBallsSoundController::_soundComponent)
        .Operation("PlayWinSound", &WoodBallsSoundController::PlayWinSound)
        .Operation("Disable", &WoodBallsSoundController::Disable);
    type.About("_winClip", "played when the puzzle is won")
        .About("_ballsSoundController", "the loop of the rolling balls")
        .About("_cartSoundController", "the loop of the moving cart")
        .About("_soundComponent", "the Sound that plays the win; none takes the one on the same object");
}

void WoodBallsSoundController::OnEnable() {
    if (!_soundComponent) _soundComponent = GetComponent<PW::Sound>();
}

// Copies the list, so a later change to the controller's balls arrives only with another call.
void WoodBallsSoundController::Initialize(const std::vector<host::Ref<host::Body2D>>& balls) {
    if (_ballsSoundController) {
        // Set before the loop's Initialize, so that it has the current balls from its start.
        _ballsSoundController->_balls = balls;
        _ballsSoundController->Initialize();
    }
    if (_cartSoundController) _cartSoundController->Initialize();
}

// Leaves _soundComponent alone, so a win sound that is playing is not stopped from here.
void WoodBallsSoundController::Disable() {
    if (_ballsSoundController) _ballsSoundController->Disable();
    if (_cartSoundController) _cartSoundController->Disable();
}

void WoodBallsSoundController::PlayWinSound() {
    // Stays silent unless both the component and the clip are there.
    if (_soundComponent && _winClip) _soundComponent->Play(_winClip, false, 0);
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
