/*
 * Runs one timed input challenge at a time. A start method hands the common settings to Setup,
 * then adds those of its own kind, and UpdateQTE polls the input on each call until the challenge
 * is won, lost or out of time. Both outcomes go through Finish, which closes the event and tells
 * the listeners. Starting a new challenge overwrites the state of one still running, without an
 * end event for it.
 */
#include "interaction/player_qte.h"

#include <algorithm>
#include <cmath>

#include "core/event_manager.h"
#include "core/hub.h"
#include "core/pw_game.h"
#include "host/animation/animator.h"
#include "host/objects/time.h"
#include "interaction/player_input.h"

namespace PW {

namespace {

// Stored as the input name to mark a touch event. IsTap compares against it, and the update
// methods then count fingers instead of asking for a button.
constexpr std::string_view tapName = "TOUCHSCREENTAP";
/// A squared stick magnitude.
constexpr float rotationThreshold = 0.2f;
/// Of a turn: how far a rotation may go back from its furthest point.
constexpr float rotationSlack = 0.15f;

/// An empty name means a tap on a touch screen, and nothing elsewhere.
std::string TapOrName(std::string name) {
    // Without touch input the name stays empty, and Setup then refuses to start the event.
    if (name.empty() && Hub::IsTouchInput()) return std::string(tapName);
    return name;
}

}  // namespace

void PlayerQTE::Describe(host::Type<PlayerQTE>& type) {
    type.About("Runs quick-time events: an input to give before the time runs out.");
    type.Operation("SkipQTE", &PlayerQTE::SkipQTE);
}

bool PlayerQTE::StartSinglePressQTE(std::string name, float duration, host::Animator* display, bool failOnWrongKey) {
    return Setup(QTEType::SingleKeypress, TapOrName(std::move(name)), duration, display, failOnWrongKey);
}

bool PlayerQTE::StartSingleAxisQTE(std::string name, float duration, float threshold, host::Animator* display,
                                   bool failOnWrongKey) {
    return Setup(QTEType::SingleAxis, std::move(name), duration, display, failOnWrongKey, threshold);
}

bool PlayerQTE::StartHoldKeyQTE(std::string name, float duration, float holdTime, host::Animator* display,
                                bool failOnWrongKey) {
    // Setup comes first because a refusal leaves the previous event's state untouched.
    if (!Setup(QTEType::HoldKey, TapOrName(std::move(name)), duration, display, failOnWrongKey)) return false;
    holdDuration = std::min(holdTime, duration);
    return true;
}

bool PlayerQTE::StartButtonMashQTE(std::string name, float duration, int presses, bool coolsDown, float coolDownTime,
                                   host::Animator* display, bool failOnWrongKey) {
    if (!Setup(QTEType::ButtonMash, TapOrName(std::move(name)), duration, display, failOnWrongKey)) return false;
    targetPresses = presses;
    doCooldown = coolsDown;
    cooldownTime = coolDownTime;
    // Lets the very first press count, even if the last event ended with its button down.
    canMash = true;
    return true;
}

bool PlayerQTE::StartThumbstickRotationQTE(std::string horizontalName, std::string verticalName, float duration,
                                           float rotations, bool clockwise, host::Animator* display,
                                           bool wrongDirectionFails) {
    // Zero turns are refused because GetProgress divides by the target.
    if (rotations <= 0 || verticalName.empty()) return false;
    if (!Setup(QTEType::ThumbstickRotation, std::move(horizontalName), duration, display, wrongDirectionFails,
               rotationThreshold))
        return false;
    verticalInputName = std::move(verticalName);
    rotationIsClockwise = clockwise;
    // The sign carries the direction: two turns clockwise are stored as 2, two counterclockwise as
    // -2.
    targetRotations = clockwise ? rotations : -rotations;
    currentRotations = 0;
    maxRotation = 0;
    lastFrameRotationInput = host::Vec2(0);
    return true;
}

bool PlayerQTE::Setup(QTEType type, std::string name, float duration, host::Animator* display, bool failOnWrongKey,
                      float threshold) {
    // Written as a negation so that a NaN duration is refused too, along with zero and negative
    // ones.
    if (!(duration > 0) || name.empty()) return false;
    qteState = QTEState::None;
    qteType = type;
    progress = 0;
    inputName = std::move(name);
    animator = display;
    wrongKeyFails = failOnWrongKey;
    numPresses = 0;
    lastPressTime = 0;
    startTime = host::Time::Now();
    endTime = startTime + duration;
    axisThreshold = threshold;
    EventManager::Call_OnQTEBegin(qteType, inputName, duration);
    return true;
}

// Marks the event as won without going through Finish, so neither the Win animation nor the end
// event is triggered.
void PlayerQTE::SkipQTE() {
    endTime = 0;
    qteState = QTEState::Win;
}

void PlayerQTE::UpdateQTE(bool isPauseKeyHeld) {
    isPauseKeyHeld_ = isPauseKeyHeld;
    const std::int64_t frame = host::Time::FrameCount();
    // A gap in the frame numbers means that updates were paused: 100 followed by 101 is normal,
    // 100 followed by 105 is a return. This is tracked before the active check, so it also holds
    // between events.
    const bool isBackFromPause = std::exchange(lastUpdateFrame, frame) != frame - 1;
    const int fingers = Hub::Input().InputTouchCount();
    // A finger that went down while the game was paused, on a pause menu's button say, was not meant for this.
    if (fingers == 0) {
        // The mark goes only when all fingers are up. Lifting one of two is not enough.
        fingersFromPause = false;
    } else if (isBackFromPause) {
        fingersFromPause = true;
    }
    if (!QTEIsActive()) return;
    // The time limit is tested first, so a correct input that arrives too late still loses.
    if (host::Time::Now() > endTime) return Lose();
    switch (qteType) {
        case QTEType::SingleKeypress: return UpdateSinglePress();
        case QTEType::HoldKey: return UpdateHold();
        case QTEType::ButtonMash: return UpdateMash();
        case QTEType::SingleAxis: return UpdateSingleAxis();
        case QTEType::ThumbstickRotation: return UpdateRotation();
    }
}

bool PlayerQTE::IsTap() const { return inputName == tapName; }

bool PlayerQTE::IsWrongKeyHeld() const {
    if (!wrongKeyFails || !Hub::Input().InputAnyKey()) return false;
    // The player who pauses, or leaves the pause by its key, has not answered the event.
    return !isPauseKeyHeld_;
}

int PlayerQTE::TouchCount() const { return fingersFromPause ? 0 : Hub::Input().InputTouchCount(); }

void PlayerQTE::UpdateSinglePress() {
    const auto& input = Hub::Input();
    if (IsTap()) {
        if (TouchCount() > 0) Win();
        return;
    }
    // The right input is tested before the wrong ones, since it would itself count as some key
    // being held.
    if (input.InputGetButtonDown(inputName)) return Win();
    // A click is not a wrong key.
    if (IsWrongKeyHeld() && input.GetMouseState() == MouseState::Normal) Lose();
}

void PlayerQTE::UpdateHold() {
    const auto& input = Hub::Input();
    const bool held = IsTap() ? TouchCount() > 0 : input.InputGetButton(inputName);
    if (held) {
        // lastPressTime holds the start of the hold, and 0 means not held. With a holdDuration of
        // 2 and a start at 10.0, the first update after 12.0 wins.
        if (lastPressTime <= 0) {
            lastPressTime = host::Time::Now();
        } else if (host::Time::Now() > lastPressTime + holdDuration) {
            return Win();
        }
    } else if (!IsTap() && IsWrongKeyHeld()) {
        return Lose();
    } else {
        // Letting go discards the time held so far, so the next press starts from nothing.
        lastPressTime = 0;
    }
    if (animator) animator->SetBool("Held", lastPressTime > 0);
}

void PlayerQTE::UpdateMash() {
    const auto& input = Hub::Input();
    // On a touch screen a mash needs two fingers down at once, as a single finger does not count.
    const bool pressed = IsTap() ? TouchCount() > 1 : input.InputGetButtonDown(inputName);
    if (pressed) {
        // One press counts once however long it lasts. An update without a press has to come
        // before the next one.
        if (canMash) {
            ++numPresses;
            lastPressTime = host::Time::Now();
            if (animator) animator->Play("Hit", -1, 0.f);
            canMash = false;
        }
    } else {
        canMash = true;
        // With a cooldownTime of 0.5 and the last press at 10.0, an update at 10.6 takes one press
        // away and restarts the clock from there. The count never drops below 0.
        if (doCooldown && lastPressTime > 0 && host::Time::Now() > lastPressTime + cooldownTime) {
            numPresses = std::max(numPresses - 1, 0);
            lastPressTime = host::Time::Now();
        }
    }
    // Keeping the right button down between presses is not a mistake, so it is excluded here.
    if (!IsTap() && !pressed && IsWrongKeyHeld() && !input.InputGetButton(inputName)) return Lose();
    if (numPresses >= targetPresses) Win();
}

void PlayerQTE::UpdateSingleAxis() {
    const float value = Hub::Input().InputGetAxis(inputName);
    const float t = axisThreshold;
    // The sign of the threshold picks the direction. With 0.5, a value of 0.6 wins and -0.6 is the
    // wrong way; with -0.5 it is the reverse.
    if ((t > 0 && value > t) || (t < 0 && value < t)) return Win();
    const bool wrongWay = (t > 0 && value < -t) || (t < 0 && value > -t);
    if (wrongKeyFails && wrongWay) Lose();
}

void PlayerQTE::UpdateRotation() {
    const auto& input = Hub::Input();
    const host::Vec2 stick(input.InputGetAxis(inputName), input.InputGetAxis(verticalInputName));
    // Both sides are squared, so a threshold of 0.2 asks for a tilt of about 0.45. A stick below
    // it loses its turns so far.
    if (glm::dot(stick, stick) <= axisThreshold) {
        currentRotations = 0;
        lastFrameRotationInput = host::Vec2(0);
        return;
    }
    // The first update with the stick pushed out has no earlier direction to compare with, so it
    // only stores one.
    if (glm::dot(lastFrameRotationInput, lastFrameRotationInput) >= 1e-10f) {
        float angle = std::fmod(PWGame::SignedAngle(stick, lastFrameRotationInput), 360.f);
        // Takes the shorter way round, so crossing the seam is a small step: 350 degrees becomes
        // -10.
        if (angle > 180) angle -= 360;
        if (angle < -180) angle += 360;
        currentRotations += angle / 360;
        if (rotationIsClockwise) {
            maxRotation = std::max(maxRotation, currentRotations);
            if (currentRotations > targetRotations) return Win();
            // After reaching 0.6 of a turn, falling back to 0.44 exceeds the slack of 0.15 and
            // loses, while 0.5 is still allowed.
            if (wrongKeyFails && maxRotation - currentRotations > rotationSlack) return Lose();
        } else {
            // Counterclockwise turns count downwards, so the furthest point is the minimum and the
            // comparisons below are mirrored.
            maxRotation = std::min(maxRotation, currentRotations);
            if (currentRotations < targetRotations) return Win();
            if (wrongKeyFails && maxRotation - currentRotations < -rotationSlack) return Lose();
        }
    }
    lastFrameRotationInput = stick;
}

void PlayerQTE::Win() {
    if (animator) animator->Play("Win");
    Finish(true);
}

void PlayerQTE::Lose() {
    if (animator) animator->Play("Lose");
    Finish(false);
}

void PlayerQTE::Finish(bool won) {
    endTime = 0;
    qteState = won ? QTEState::Win : QTEState::Lose;
    // Raised last, so a listener that starts another event does not have its new state overwritten
    // here.
    EventManager::Call_OnQTEEnd(qteType, won);
}

float PlayerQTE::GetRemainingTimeFactor() const {
    const float now = host::Time::Now();
    if (!QTEIsActive() || now <= startTime) return 1;
    if (now >= endTime) return 0;
    // An event from 10 to 14 has 0.75 left at 11.
    return 1 - (now - startTime) / (endTime - startTime);
}

float PlayerQTE::GetProgress() const {
    // The outcome decides first, because Finish leaves the counters as they were at the end.
    if (qteState == QTEState::Win) return 1;
    if (qteState == QTEState::Lose) return 0;
    if (!QTEIsActive()) return progress;
    switch (qteType) {
        case QTEType::HoldKey:
            // A hold time of zero or less would make the division below meaningless, so it counts
            // as complete as soon as the input is held.
            if (lastPressTime <= 0 || holdDuration <= 0) return lastPressTime > 0 ? 1.f : 0.f;
            return (host::Time::Now() - lastPressTime) / holdDuration;
        case QTEType::ButtonMash:
            return targetPresses > 0 ? static_cast<float>(numPresses) / static_cast<float>(targetPresses) : 1.f;
        // Counterclockwise both values are negative, so -0.5 of -2 still gives 0.25. Turning the
        // wrong way is clamped to 0.
        case QTEType::ThumbstickRotation: return std::clamp(currentRotations / targetRotations, 0.f, 1.f);
        default: return progress;
    }
}

}  // namespace PW
