#pragma once

#include <cstdint>
#include <string>

#include "host/objects/object.h"

namespace host {
class Animator;
}

namespace PW {

enum class QTEState { None, Win, Lose };
enum class QTEType { SingleKeypress, HoldKey, ButtonMash, SingleAxis, ThumbstickRotation };

/// Runs one quick-time event at a time: an input to give before the time runs out.
class PlayerQTE : public host::Component {
public:
    static void Describe(host::Type<PlayerQTE>& type);

    // Each says whether the event began. On a touch screen, an empty button name means a tap.
    bool StartSinglePressQTE(std::string name, float duration, host::Animator* display = nullptr,
                             bool failOnWrongKey = false);
    bool StartSingleAxisQTE(std::string name, float duration, float threshold, host::Animator* display = nullptr,
                            bool failOnWrongKey = false);
    bool StartHoldKeyQTE(std::string name, float duration, float holdTime, host::Animator* display = nullptr,
                         bool failOnWrongKey = false);
    bool StartButtonMashQTE(std::string name, float duration, int presses, bool coolsDown, float coolDownTime,
                            host::Animator* display = nullptr, bool failOnWrongKey = false);
    bool StartThumbstickRotationQTE(std::string horizontalName, std::string verticalName, float duration,
                                    float rotations, bool clockwise, host::Animator* display = nullptr,
                                    bool wrongDirectionFails = false);

    /// `isPauseKeyHeld`: the key that opens or closes a pausing menu is held, which answers no event.
    void UpdateQTE(bool isPauseKeyHeld = false);
    /// Counts as a win.
    void SkipQTE();
    QTEState GetState() const { return qteState; }
    bool QTEIsActive() const { return endTime > 0; }
    float GetRemainingTimeFactor() const;
    float GetProgress() const;

protected:
    virtual void Win();
    virtual void Lose();

private:
    bool Setup(QTEType type, std::string name, float duration, host::Animator* display, bool failOnWrongKey,
               float threshold = 0.2f);
    void Finish(bool won);
    bool IsTap() const;
    /// With wrongKeyFails, a key is held that loses the event.
    bool IsWrongKeyHeld() const;
    /// The fingers down, but none while those of a paused moment are still down.
    int TouchCount() const;
    void UpdateSinglePress();
    void UpdateHold();
    void UpdateMash();
    void UpdateSingleAxis();
    void UpdateRotation();

    QTEState qteState = QTEState::None;
    QTEType qteType = QTEType::SingleKeypress;
    std::string inputName;
    host::Ref<host::Animator> animator;
    bool wrongKeyFails = false;
    float startTime = 0;
    float endTime = 0;  ///< 0 while none is active.
    float lastPressTime = 0;
    float axisThreshold = 0;
    float progress = 0;  ///< Of the kinds that measure none of their own.

    float holdDuration = 0;

    int targetPresses = 0;
    int numPresses = 0;
    bool doCooldown = false;
    float cooldownTime = 0;
    bool canMash = true;

    std::string verticalInputName;
    bool rotationIsClockwise = true;
    float targetRotations = 0;  ///< Negative for anticlockwise.
    float currentRotations = 0;
    float maxRotation = 0;
    host::Vec2 lastFrameRotationInput{0};

    std::int64_t lastUpdateFrame = -1;
    bool fingersFromPause = false;
    bool isPauseKeyHeld_ = false;  ///< In this frame's update.
};

}  // namespace PW
