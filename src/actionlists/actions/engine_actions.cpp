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

void ActionPause::Describe(host::Type<ActionPause>& type) { PW_FIELDS(type.Base<Action>(), timeToPause, parameterID); }

std::shared_ptr<ActionPause> ActionPause::CreateNew(float seconds) {
    auto action = Action::CreateNew<ActionPause>();
    action->timeToPause = seconds;
    return action;
}

void ActionPause::AssignValues(const ActionParameters* parameters) {
    timeToPause = AssignFloat(parameters, parameterID, timeToPause);
}

float ActionPause::Run() { return isRunning ? Finish() : Wait(timeToPause < 0 ? defaultPauseTime : timeToPause); }

void ActionPlatformCheck::Describe(host::Type<ActionPlatformCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), platformType);
}

void ActionSystemLock::Describe(host::Type<ActionSystemLock>& type) {
    PW_FIELDS(type.Base<Action>(), changeMovementMethod, newMovementMethod, cursorLock, inputLock, interactionLock,
              draggableLock, menuLock, movementLock, cameraLock, triggerLock, playerLock, saveLock,
              keyboardGameplayMenusLock);
}

float ActionSystemLock::Run() {
    const auto settings = KickStarter::settingsManager();
    if (changeMovementMethod) {
        KickStarter::playerInput()->InitialiseCursorLock(newMovementMethod);
        settings->movementMethod = newMovementMethod;
    }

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
        if (lock != LockType::NoChange) std::invoke(setSystem, *KickStarter::stateHandler(), lock == LockType::Enabled);
    }

    if (saveLock != LockType::NoChange) KickStarter::playerMenus()->SetManualSaveLock(saveLock == LockType::Disabled);
    if (keyboardGameplayMenusLock != LockType::NoChange && settings->inputMethod != InputMethod::TouchScreen) {
        KickStarter::playerInput()->SetCanKeyboardControlMenusDuringGameplay(keyboardGameplayMenusLock ==
                                                                             LockType::Enabled);
    }
    return 0;
}

void ActionEndGame::Describe(host::Type<ActionEndGame>& type) {
    PW_FIELDS(type.Base<Action>(), endGameType, chooseSceneBy, sceneNumber, sceneName, resetMenus);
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
}

void ActionTimescale::AssignValues(const ActionParameters* parameters) {
    timeScale = std::max(AssignFloat(parameters, parameterID, timeScale), 0.f);
}

float ActionTimescale::Run() {
    const auto input = KickStarter::playerInput();
    if (isRunning) return input->HasTimeCurve() ? Wait() : Finish();

    if (useTimeCurve && !timeCurve.keys.empty()) {
        input->SetTimeCurve(timeCurve);
        return willWait ? Wait() : Finish();
    }
    if (timeScale > 0) {
        input->SetTimeScale(timeScale);
    } else {
        LogWarning("Cannot set timescale to zero!");
    }
    return Finish();
}

}  // namespace PW
