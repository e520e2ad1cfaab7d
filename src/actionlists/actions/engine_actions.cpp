/*
 * Holds actions that act on the game as a whole: waiting, locking systems, ending or restarting
 * the game, and changing the speed of time. The lock and end-game actions do their work in one
 * call and return 0. The pause and time scale actions can be run more than once: a first call may
 * return Wait, and a later one, recognised by isRunning, decides whether to finish. Settings that
 * a parameter can replace are overwritten in AssignValues, which therefore comes before Run.
 */
#include "actionlists/actions/engine_actions.h"

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/world.h"
#include "interaction/player_input.h"
#include "menus/player_menus.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"

namespace PW {

void ActionPause::Describe(host::Type<ActionPause>& type) {
    PW_FIELDS(type.Base<Action>(), timeToPause, parameterID);
    type.About("timeToPause", "seconds of game time to wait; a negative time waits one frame")
        .About("parameterID", "the Float parameter that sets timeToPause instead, or -1");
}

std::shared_ptr<ActionPause> ActionPause::CreateNew(float seconds) {
    auto action = Action::CreateNew<ActionPause>();
    action->timeToPause = seconds;
    return action;
}

void ActionPause::AssignValues(const ActionParameters* parameters) {
    timeToPause = AssignFloat(parameters, parameterID, timeToPause);
}

// The first call starts the wait and the next one ends it. A negative time, such as -1, is swapped
// for defaultPauseTime, while 0 is not negative and is passed on as it is.
float ActionPause::Run() { return isRunning ? Finish() : Wait(timeToPause < 0 ? defaultPauseTime : timeToPause); }

void ActionPlatformCheck::Describe(host::Type<ActionPlatformCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), platformType);
    type.About("platformType", "the platform to test for; only TouchScreen and Android hold, as on a phone");
}

void ActionSystemLock::Describe(host::Type<ActionSystemLock>& type) {
    PW_FIELDS(type.Base<Action>(), changeMovementMethod, newMovementMethod, cursorLock, inputLock, interactionLock,
              draggableLock, menuLock, movementLock, cameraLock, triggerLock, playerLock, saveLock,
              keyboardGameplayMenusLock);
    type.About("changeMovementMethod", "the settings' movementMethod becomes newMovementMethod, which saved games keep")
        .About("newMovementMethod", "with changeMovementMethod: how the player now moves")
        .About("cursorLock", "turns the cursor on or off, or leaves it")
        .About("inputLock", "turns the player's input on or off, or leaves it")
        .About("interactionLock", "turns interaction with hotspots on or off, or leaves it")
        .About("draggableLock", "turns the dragging of draggable objects on or off, or leaves it")
        .About("menuLock", "turns menus on or off, or leaves them")
        .About("movementLock", "turns the player's movement on or off, or leaves it")
        .About("cameraLock", "turns the game cameras on or off, or leaves them")
        .About("triggerLock", "turns triggers on or off, or leaves them")
        .About("playerLock", "turns the player character on or off, or leaves it")
        .About("saveLock", "Disabled keeps the player from saving, Enabled lets them save again")
        .About("keyboardGameplayMenusLock",
               "unless played by touch: whether keys or a controller can work menus during gameplay");
}

float ActionSystemLock::Run() {
    const auto settings = KickStarter::settingsManager();
    if (changeMovementMethod) {
        // The new method is passed in while the settings still hold the former one, and is stored
        // only afterwards. In the other order, this call would no longer find the former method in
        // the settings.
        KickStarter::playerInput()->InitialiseCursorLock(newMovementMethod);
        settings->movementMethod = newMovementMethod;
    }

    // Pairs each lock with the StateHandler method that applies it, so the loop below treats them
    // all alike. A further on-off system needs just one more row, provided its setter takes a bool
    // that means enabled.
    const std::pair<LockType, void (StateHandler::*)(bool)> systems[] = {
        {cursorLock, &StateHandler::SetCursorSystem},
        {inputLock, &StateHandler::SetInputSystem},
        {interactionLock, &StateHandler::SetInteractionSystem},
        {draggableLock, &StateHandler::SetDraggableSystem},
        {menuLock, &StateHandler::SetMenuSystem},
        {movementLock, &StateHandler::SetMovementSystem},
        {cameraLock, &StateHandler::SetCameraSystem},
        {triggerLock, &StateHandler::SetTriggerSystem},
        {playerLock, &StateHandler::SetPlayerSystem},
    };
    for (const auto& [lock, setSystem] : systems) {
        // NoChange makes no call at all, which leaves the system in whatever state it was.
        // Otherwise Enabled passes true and Disabled passes false.
        if (lock != LockType::NoChange) std::invoke(setSystem, *KickStarter::stateHandler(), lock == LockType::Enabled);
    }

    // Kept out of the table because its sense is reversed: this setter takes true to lock saving,
    // so Disabled is what passes true.
    if (saveLock != LockType::NoChange) KickStarter::playerMenus()->SetManualSaveLock(saveLock == LockType::Disabled);
    // With touch input the setting is passed over, whatever the lock says.
    if (keyboardGameplayMenusLock != LockType::NoChange && settings->inputMethod != InputMethod::TouchScreen) {
        KickStarter::playerInput()->SetCanKeyboardControlMenusDuringGameplay(keyboardGameplayMenusLock ==
                                                                             LockType::Enabled);
    }
    return 0;
}

void ActionEndGame::Describe(host::Type<ActionEndGame>& type) {
    PW_FIELDS(type.Base<Action>(), endGameType, chooseSceneBy, sceneNumber, sceneName, resetMenus);
    type.About("endGameType", "quit, load the autosave, start the scene again, or restart the game at a scene")
        .About("chooseSceneBy", "with RestartGame: whether the scene is named by sceneNumber or sceneName")
        .About("sceneNumber", "with RestartGame: the scene to start in, by its place in game.json's scenes")
        .About("sceneName", "with RestartGame: the scene to start in, by its name")
        .About("resetMenus", "with RestartGame: the menus are built afresh");
}

float ActionEndGame::Run() {
    switch (endGameType) {
        case PW_EndGameType::QuitGame: host::World::Current().RequestQuit(); break;
        case PW_EndGameType::LoadAutosave: SaveSystem::LoadAutoSave(); break;
        case PW_EndGameType::ResetScene: KickStarter::sceneChanger()->ResetCurrentScene(); break;
        case PW_EndGameType::RestartGame: RestartGame(); break;
    }
    return 0;
}

// Restarts by scene name or by scene number, whichever the project uses to refer to scenes, and
// converts when the action was set up the other way. For example, a scene chosen by name in a
// project that uses numbers goes through NameToIndex first. The argument's type selects the form
// of KickStarter::RestartGame, so the two branches can't be merged into one call.
void ActionEndGame::RestartGame() const {
    const auto scenes = KickStarter::sceneChanger();
    const bool isNamed = chooseSceneBy == ChooseSceneBy::Name;
    if (SceneChanger::ReferencesScenesByName()) {
        KickStarter::RestartGame(resetMenus, isNamed ? sceneName : scenes->IndexToName(sceneNumber));
    } else {
        KickStarter::RestartGame(resetMenus, isNamed ? scenes->NameToIndex(sceneName) : sceneNumber);
    }
}

void ActionTimescale::Describe(host::Type<ActionTimescale>& type) {
    PW_FIELDS(type.Base<Action>(), timeScale, parameterID, useTimeCurve, timeCurve);
    type.About("timeScale", "how fast game time runs, 1 as normal; 0 and below are refused with a warning")
        .About("parameterID", "the Float parameter that sets timeScale instead, or -1")
        .About("useTimeCurve", "the time scale follows timeCurve, not timeScale; willWait waits for its end")
        .About("timeCurve", "with useTimeCurve: the time scale over seconds of game time from its start");
}

void ActionTimescale::AssignValues(const ActionParameters* parameters) {
    // A negative value, from the field or from a parameter, becomes 0. Run then needs to refuse
    // only that one case.
    timeScale = std::max(AssignFloat(parameters, parameterID, timeScale), 0.f);
}

// Either hands a curve to the player input, which then drives the time scale, or sets a fixed
// scale once and finishes.
float ActionTimescale::Run() {
    const auto input = KickStarter::playerInput();
    // Reached again only after waiting for a curve, so it goes on waiting until the player input
    // no longer has one.
    if (isRunning) return input->HasTimeCurve() ? Wait() : Finish();

    // A curve without keys has no values to follow, so the action falls back on the fixed
    // timeScale.
    if (useTimeCurve && !timeCurve.keys.empty()) {
        input->SetTimeCurve(timeCurve);
        // Without willWait the action finishes at once, and the curve is left with the player
        // input.
        return willWait ? Wait() : Finish();
    }
    // A scale of 0 is not applied: the time scale stays as it was, a warning is logged and the
    // action still finishes, so the list isn't held up.
    if (timeScale > 0) {
        input->SetTimeScale(timeScale);
    } else {
        LogWarning("Cannot set timescale to zero!");
    }
    return Finish();
}

}  // namespace PW
