#include "interaction/actions/input_actions.h"

#include "core/hub.h"
#include "core/pw_debug.h"
#include "host/animation/animator.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "host/ui/canvas.h"
#include "interaction/active_input.h"
#include "interaction/player_input.h"
#include "menus/menu.h"
#include "menus/player_menus.h"

namespace PW {

// ActionQTE

ActionQTE::ActionQTE()
    : ActionCheck(ActionCategory::Input, "QTE",
                  "Initiates a Quick Time Event for a set duration. The QTE type can either be a single key- press, "
                  "holding a button down, or button-mashing. The Input button must be defined in Engine's Input "
                  "Manager.") {}

void ActionQTE::Describe(host::Type<ActionQTE>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), qteType, menuName, menuNameParameterID, animateUI, wrongKeyFails, axisThreshold,
              inputName, inputNameParameterID, duration, durationParameterID, holdDuration, cooldownTime, targetPresses,
              targetPressesParameterID, doCooldown, verticalInputName, rotationIsClockwise, targetRotations);
}

void ActionQTE::AssignValues(const ActionParameters* parameters) {
    runtimeMenuName = AssignString(parameters, menuNameParameterID, menuName);
    runtimeInputName = AssignString(parameters, inputNameParameterID, inputName);
    runtimeDuration = AssignFloat(parameters, durationParameterID, duration);
    runtimeTargetPresses = AssignInteger(parameters, targetPressesParameterID, targetPresses);
}

float ActionQTE::Run() {
    const auto qte = KickStarter::playerQTE();
    if (isRunning) {
        if (qte && qte->QTEIsActive() && qte->GetState() == QTEState::None) return Wait();
        won = qte && qte->GetState() == QTEState::Win;
        TurnMenuOff();
        return Finish();
    }
    won = false;
    // An event that cannot begin is lost at once, rather than waited for.
    const bool tapsInstead = runtimeInputName.empty() && Hub::IsTouchInput() && qteType != QTEType::SingleAxis;
    if (!qte || (runtimeInputName.empty() && !tapsInstead) || runtimeDuration <= 0) {
        TurnMenuOff();
        return Finish();
    }
    std::shared_ptr<Menu> menu = runtimeMenuName.empty() ? nullptr : PlayerMenus::GetMenuWithName(runtimeMenuName);
    if (menu) menu->TurnOn(true);
    host::Ref<host::Animator> animator;
    if (animateUI && menu && menu->RuntimeCanvas()) animator = menu->RuntimeCanvas()->GetComponent<host::Animator>();
    if (!StartQTE(*qte, animator.Get())) {
        TurnMenuOff();
        return Finish();
    }
    return Wait();
}

bool ActionQTE::StartQTE(PlayerQTE& qte, host::Animator* animator) const {
    switch (qteType) {
        case QTEType::SingleKeypress:
            return qte.StartSinglePressQTE(runtimeInputName, runtimeDuration, animator, wrongKeyFails);
        case QTEType::SingleAxis:
            return qte.StartSingleAxisQTE(runtimeInputName, runtimeDuration, axisThreshold, animator, wrongKeyFails);
        case QTEType::HoldKey:
            return qte.StartHoldKeyQTE(runtimeInputName, runtimeDuration, holdDuration, animator, wrongKeyFails);
        case QTEType::ButtonMash:
            return qte.StartButtonMashQTE(runtimeInputName, runtimeDuration, runtimeTargetPresses, doCooldown,
                                          cooldownTime, animator, wrongKeyFails);
        case QTEType::ThumbstickRotation:
            return qte.StartThumbstickRotationQTE(runtimeInputName, verticalInputName, runtimeDuration, targetRotations,
                                                  rotationIsClockwise, animator, wrongKeyFails);
    }
    return false;
}

void ActionQTE::TurnMenuOff() const {
    if (runtimeMenuName.empty()) return;
    if (const auto menu = PlayerMenus::GetMenuWithName(runtimeMenuName)) menu->TurnOff(true);
}

void ActionQTE::Skip() {
    if (const auto qte = KickStarter::playerQTE()) qte->SkipQTE();
    won = true;
    isRunning = false;
    TurnMenuOff();
}

// ActionInputCheck

ActionInputCheck::ActionInputCheck()
    : ActionCheck(ActionCategory::Input, "Check",
                  "Queries whether or not the player is invoking a button or axis declared in Engine's Input "
                  "manager.") {}

void ActionInputCheck::Describe(host::Type<ActionInputCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), inputName, parameterID, checkType, axisCondition, axisValue);
}

std::shared_ptr<ActionInputCheck> ActionInputCheck::CreateNew(InputCheckType checkType, std::string inputName) {
    const auto action = Action::CreateNew<ActionInputCheck>();
    action->checkType = checkType;
    action->inputName = std::move(inputName);
    return action;
}

void ActionInputCheck::AssignValues(const ActionParameters* parameters) {
    runtimeInputName = AssignString(parameters, parameterID, inputName);
}

float ActionInputCheck::Run() {
    if (!isRunning) return Wait(defaultPauseTime / 6);
    return Finish();
}

bool ActionInputCheck::CheckCondition() {
    const auto input = KickStarter::playerInput();
    if (!input) return false;
    switch (checkType) {
        case InputCheckType::SingleTapOrClick: return input->ClickedRecently(false);
        case InputCheckType::DoubleTapOrClick: return input->ClickedRecently(true);
        case InputCheckType::Button: return !runtimeInputName.empty() && input->InputGetButton(runtimeInputName);
        case InputCheckType::Axis: break;
    }
    if (runtimeInputName.empty()) return false;
    const float value = input->InputGetAxis(runtimeInputName);
    switch (axisCondition) {
        case IntCondition::EqualTo: return host::Approximately(value, axisValue);
        case IntCondition::NotEqualTo: return !host::Approximately(value, axisValue);
        case IntCondition::LessThan: return value < axisValue;
        case IntCondition::MoreThan: return value > axisValue;
    }
    return false;
}

// ActionInputActive

ActionInputActive::ActionInputActive()
    : Action(ActionCategory::Input, "Toggle active", "Enables or disables an Active Input") {}

void ActionInputActive::Describe(host::Type<ActionInputActive>& type) {
    PW_FIELDS(type.Base<Action>(), activeInputID, newState);
}

std::shared_ptr<ActionInputActive> ActionInputActive::CreateNew(int activeInputID, ChangeType changeType) {
    const auto action = Action::CreateNew<ActionInputActive>();
    action->activeInputID = activeInputID;
    action->newState = changeType == ChangeType::Enable;
    return action;
}

float ActionInputActive::Run() {
    const auto settings = KickStarter::settingsManager();
    if (!settings || settings->activeInputs.empty()) {
        LogWarning("No Active Inputs found! Is the Settings Manager assigned properly?");
        return Finish();
    }
    for (const auto& input : settings->activeInputs) {
        if (input && input->ID == activeInputID) {
            input->SetIsEnabled(newState);
            return Finish();
        }
    }
    LogWarning("Couldn't find the Active Input with ID=" + host::ToText(activeInputID));
    return Finish();
}

}  // namespace PW
