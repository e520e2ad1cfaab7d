/*
 * Three list actions for player input: one runs a timed quick-time event, one tests a button,
 * axis, tap or click, and one switches an active input on or off. In the first two, AssignValues
 * resolves the settings that a parameter can replace into runtime copies, Run works across calls
 * by way of isRunning, and CheckCondition gives the result. The event itself lives in the shared
 * PlayerQTE, which the first call of Run starts and later calls poll. The third action does its
 * work in a single call.
 */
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
    type.About("qteType", "press once, hold, mash, push an axis past axisThreshold, or turn a stick round")
        .About("menuName", "a menu shown while the event runs, by title; empty for none")
        .About("menuNameParameterID", "the list's parameter that sets menuName instead, or -1")
        .About("animateUI",
               "the animator on that menu's canvas shows the event: Hit, Win and Lose, and the Boolean Held")
        .About("wrongKeyFails", "another key, or the wrong way of the axis or stick, loses the event")
        .About("axisThreshold", "with SingleAxis, the value to pass: above it if positive, below it if negative")
        .About("inputName",
               "the button or axis, by input name; the horizontal one for a stick; empty on touch is a tap")
        .About("inputNameParameterID", "the list's parameter that sets inputName instead, or -1")
        .About("duration", "seconds that the player has; 0 or less ends the action at once, as lost")
        .About("durationParameterID", "the list's parameter that sets duration instead, or -1")
        .About("holdDuration", "with HoldKey, seconds that the button must be held, at most duration")
        .About("cooldownTime", "with doCooldown, seconds without a press after which one counted press is lost")
        .About("targetPresses", "with ButtonMash, the presses that win; a tap mashes with two fingers")
        .About("targetPressesParameterID", "the list's parameter that sets targetPresses instead, or -1")
        .About("doCooldown", "with ButtonMash, counted presses wear off while the player does not press")
        .About("verticalInputName", "with ThumbstickRotation, the stick's vertical axis, by input name")
        .About("rotationIsClockwise", "with ThumbstickRotation, the stick must turn clockwise, else the other way")
        .About("targetRotations", "with ThumbstickRotation, the full turns that win");
}

// Run, StartQTE and TurnMenuOff read these copies and not the authored fields, so this has to come
// before them. Until it does, runtimeDuration is 0, which Run treats as a lost event. Settings
// without a parameter, such as holdDuration and verticalInputName, are read straight from their
// fields.
void ActionQTE::AssignValues(const ActionParameters* parameters) {
    runtimeMenuName = AssignString(parameters, menuNameParameterID, menuName);
    runtimeInputName = AssignString(parameters, inputNameParameterID, inputName);
    runtimeDuration = AssignFloat(parameters, durationParameterID, duration);
    runtimeTargetPresses = AssignInteger(parameters, targetPressesParameterID, targetPresses);
}

// The first call, with isRunning false, starts the event; calls with isRunning true poll it until
// it is decided. Every path that finishes turns the menu off first.
float ActionQTE::Run() {
    const auto qte = KickStarter::playerQTE();
    if (isRunning) {
        // State None on an active event is the one undecided case. If the event has stopped, has a
        // result, or its PlayerQTE is gone, the action ends here, and only the state Win counts as
        // won.
        if (qte && qte->QTEIsActive() && qte->GetState() == QTEState::None) return Wait();
        won = qte && qte->GetState() == QTEState::Win;
        TurnMenuOff();
        return Finish();
    }
    // Clears the result of an earlier run, so that the early exits below leave the event lost.
    won = false;
    // An event that cannot begin is lost at once, rather than waited for.
    const bool tapsInstead = runtimeInputName.empty() && Hub::IsTouchInput() && qteType != QTEType::SingleAxis;
    // An empty input name gets through only on touch input, and not for SingleAxis, which has to
    // compare an axis value with a threshold.
    if (!qte || (runtimeInputName.empty() && !tapsInstead) || runtimeDuration <= 0) {
        TurnMenuOff();
        return Finish();
    }
    // The menu comes before the event because the animator handed to StartQTE is looked up on the
    // menu's canvas. A name that finds no menu does not stop the event; it runs without one.
    std::shared_ptr<Menu> menu = runtimeMenuName.empty() ? nullptr : PlayerMenus::GetMenuWithName(runtimeMenuName);
    if (menu) menu->TurnOn(true);
    host::Ref<host::Animator> animator;
    // The animator stays null unless animateUI is set and the menu has a runtime canvas, and the
    // event is then started with a null animator.
    if (animateUI && menu && menu->RuntimeCanvas()) animator = menu->RuntimeCanvas()->GetComponent<host::Animator>();
    // The menu may already be showing when the start is refused, so it is turned off again; won is
    // still false, so this counts as a loss.
    if (!StartQTE(*qte, animator.Get())) {
        TurnMenuOff();
        return Finish();
    }
    return Wait();
}

// Picks the start call of PlayerQTE that fits qteType and passes back its answer, whether the
// event began. A value outside the enum matches no case and gives false, which Run takes as a
// loss.
bool ActionQTE::StartQTE(PlayerQTE& qte, host::Animator* animator) const {
    switch (qteType) {
        case QTEType::SingleKeypress:
            return qte.StartSinglePressQTE(runtimeInputName, runtimeDuration, animator, wrongKeyFails);
        case QTEType::SingleAxis:
            return qte.StartSingleAxisQTE(runtimeInputName, runtimeDuration, axisThreshold, animator, wrongKeyFails);
        case QTEType::HoldKey:
            // The time limit goes before the hold time. Both are floats, so the compiler would not
            // notice a swap. With the defaults, the player has 3 seconds in which to hold the
            // button for 1.
            return qte.StartHoldKeyQTE(runtimeInputName, runtimeDuration, holdDuration, animator, wrongKeyFails);
        case QTEType::ButtonMash:
            return qte.StartButtonMashQTE(runtimeInputName, runtimeDuration, runtimeTargetPresses, doCooldown,
                                          cooldownTime, animator, wrongKeyFails);
        case QTEType::ThumbstickRotation:
            // The horizontal axis goes first and the vertical second; only the horizontal name can
            // come from a parameter.
            return qte.StartThumbstickRotationQTE(runtimeInputName, verticalInputName, runtimeDuration, targetRotations,
                                                  rotationIsClockwise, animator, wrongKeyFails);
    }
    return false;
}

// Finds the menu by name again, as no pointer to it is kept between calls of Run. It does nothing
// for an empty or unknown name, so Run can also call it on paths where no menu was turned on.
void ActionQTE::TurnMenuOff() const {
    if (runtimeMenuName.empty()) return;
    if (const auto menu = PlayerMenus::GetMenuWithName(runtimeMenuName)) menu->TurnOff(true);
}

// Skipping counts as winning, whatever state the event was in. Clearing isRunning makes the next
// Run start a new event instead of polling this one.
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
    type.About("inputName", "the button or axis, by input name; empty is false for Button and Axis")
        .About("parameterID", "the list's parameter that sets inputName instead, or -1")
        .About("checkType",
               "Button: it is held; Axis: its value meets axisCondition; the others: a tap or click just now")
        .About("axisCondition", "with Axis, how the value compares with axisValue")
        .About("axisValue", "with Axis, the value it is compared with");
}

// Sets the authored name only. AssignValues must still copy it to runtimeInputName before
// CheckCondition can test a button or axis; the tap and click checks never read the name.
std::shared_ptr<ActionInputCheck> ActionInputCheck::CreateNew(InputCheckType checkType, std::string inputName) {
    const auto action = Action::CreateNew<ActionInputCheck>();
    action->checkType = checkType;
    action->inputName = std::move(inputName);
    return action;
}

void ActionInputCheck::AssignValues(const ActionParameters* parameters) {
    runtimeInputName = AssignString(parameters, parameterID, inputName);
}

// Waits once, for a sixth of defaultPauseTime, and then finishes without reading any input. The
// reading is left to CheckCondition, so the result is that of the moment it is called, not of the
// moment the action began.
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
    // Only Axis gets this far, as the other check types have returned.
    if (runtimeInputName.empty()) return false;
    const float value = input->InputGetAxis(runtimeInputName);
    switch (axisCondition) {
        // Equality allows for float rounding, while LessThan and MoreThan are strict. With
        // axisValue 0.5, a reading of exactly 0.5 meets EqualTo and neither of the strict ones.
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
    type.About("activeInputID", "the active input, by its ID in the settings' activeInputs")
        .About("newState", "on enables it, off disables it");
}

std::shared_ptr<ActionInputActive> ActionInputActive::CreateNew(int activeInputID, ChangeType changeType) {
    const auto action = Action::CreateNew<ActionInputActive>();
    action->activeInputID = activeInputID;
    // Any change type other than Enable turns the input off.
    action->newState = changeType == ChangeType::Enable;
    return action;
}

// A missing settings manager, an empty list or an unknown ID is logged, and the action still
// finishes.
float ActionInputActive::Run() {
    const auto settings = KickStarter::settingsManager();
    if (!settings || settings->activeInputs.empty()) {
        LogWarning("No Active Inputs found! Is the Settings Manager assigned properly?");
        return Finish();
    }
    for (const auto& input : settings->activeInputs) {
        // Entries can be null. The search ends at the first match, so a later entry with the same
        // ID is left alone.
        if (input && input->ID == activeInputID) {
            // SetIsEnabled may refuse: an input without a name stays as it was, and the action
            // finishes all the same.
            input->SetIsEnabled(newState);
            return Finish();
        }
    }
    LogWarning("Couldn't find the Active Input with ID=" + host::ToText(activeInputID));
    return Finish();
}

}  // namespace PW
