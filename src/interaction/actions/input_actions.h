#pragma once

#include <memory>
#include <string>

#include "actionlists/action.h"
#include "interaction/interaction_types.h"
#include "interaction/player_qte.h"

namespace PW {

class Menu;

/// Runs a quick-time event, and goes on by its first output when it is won and its second when it is lost.
class ActionQTE : public ActionCheck {
public:
    ActionQTE();
    static void Describe(host::Type<ActionQTE>& type);

    QTEType qteType = QTEType::SingleKeypress;
    std::string menuName;  ///< A menu to show while it runs; optional.
    int menuNameParameterID = -1;
    bool animateUI = false;  ///< Hands the animator of the menu's canvas to the event.
    bool wrongKeyFails = false;
    float axisThreshold = 0.2f;
    std::string inputName;  ///< On a touch screen, empty means a tap.
    int inputNameParameterID = -1;
    float duration = 3;  ///< Seconds.
    int durationParameterID = -1;
    float holdDuration = 1;  ///< Seconds.
    float cooldownTime = 0.5f;
    int targetPresses = 5;
    int targetPressesParameterID = -1;
    bool doCooldown = false;
    std::string verticalInputName;
    bool rotationIsClockwise = true;
    float targetRotations = 1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;
    bool CheckCondition() override { return won; }

private:
    bool StartQTE(PlayerQTE& qte, host::Animator* animator) const;
    void TurnMenuOff() const;

    std::string runtimeMenuName;
    std::string runtimeInputName;
    float runtimeDuration = 0;
    int runtimeTargetPresses = 0;
    bool won = false;
};

enum class InputCheckType { Button, Axis, SingleTapOrClick, DoubleTapOrClick };

class ActionInputCheck : public ActionCheck {
public:
    ActionInputCheck();
    static void Describe(host::Type<ActionInputCheck>& type);
    static std::shared_ptr<ActionInputCheck> CreateNew(InputCheckType checkType, std::string inputName = {});

    std::string inputName;
    int parameterID = -1;
    InputCheckType checkType = InputCheckType::Button;
    IntCondition axisCondition = IntCondition::EqualTo;
    float axisValue = 0;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    /// The input is read as it stands, without the wait.
    void Skip() override { isRunning = false; }
    bool CheckCondition() override;

private:
    std::string runtimeInputName;
};

class ActionInputActive : public Action {
public:
    ActionInputActive();
    static void Describe(host::Type<ActionInputActive>& type);
    static std::shared_ptr<ActionInputActive> CreateNew(int activeInputID, ChangeType changeType);

    int activeInputID = 0;
    bool newState = true;

    float Run() override;
};

}  // namespace PW
