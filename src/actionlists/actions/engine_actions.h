/*
 * Defines actions that steer the game as a whole: its pace, its framework systems, its platform
 * test and its end. Settings sit in public fields with defaults, so an action made in code need
 * set only what differs. An action whose setting can come from a list parameter overrides
 * AssignValues as well as Run, while the platform check has no Run of its own and answers through
 * CheckCondition. Ending the game is the one action here that gives its list no way on.
 */
#pragma once

#include "actionlists/action.h"
#include "host/math/curve.h"

namespace PW {

enum class PW_EndGameType { QuitGame, LoadAutosave, ResetScene, RestartGame };
enum class PlatformType { Desktop, TouchScreen, WebGL, Windows, Mac, Linux, iOS, Android };

class ActionPause : public Action {
public:
    ActionPause() : Action(ActionCategory::Engine, "Wait", "Waits for a time before going on.") {}
    static void Describe(host::Type<ActionPause>& type);
    static std::shared_ptr<ActionPause> CreateNew(float seconds);

    float timeToPause = 0;  ///< Seconds; a negative time is one frame.
    // With -1, no parameter of the list stands in for timeToPause.
    int parameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
};

/// The game is made for phones, and answers as one on every machine.
class ActionPlatformCheck : public ActionCheck {
public:
    ActionPlatformCheck()
        : ActionCheck(ActionCategory::Engine, "Check platform", "Queries the platform that the game runs on.") {}
    static void Describe(host::Type<ActionPlatformCheck>& type);

    PlatformType platformType = PlatformType::Desktop;

    // The real machine is not asked, so the answer depends on platformType alone. TouchScreen and
    // Android give true; Desktop, the default, gives false.
    bool CheckCondition() override {
        return platformType == PlatformType::TouchScreen || platformType == PlatformType::Android;
    }
};

class ActionSystemLock : public Action {
public:
    ActionSystemLock() : Action(ActionCategory::Engine, "Manage systems", "Turns the framework's systems on or off.") {}
    static void Describe(host::Type<ActionSystemLock>& type);

    bool changeMovementMethod = false;
    MovementMethod newMovementMethod = MovementMethod::PointAndClick;
    // `Enabled` turns the system on.
    LockType cursorLock = LockType::NoChange;
    LockType inputLock = LockType::NoChange;
    LockType interactionLock = LockType::NoChange;
    LockType draggableLock = LockType::NoChange;
    LockType menuLock = LockType::NoChange;
    LockType movementLock = LockType::NoChange;
    LockType cameraLock = LockType::NoChange;
    LockType triggerLock = LockType::NoChange;
    LockType playerLock = LockType::NoChange;
    LockType saveLock = LockType::NoChange;
    LockType keyboardGameplayMenusLock = LockType::NoChange;

    float Run() override;
};

class ActionEndGame : public Action {
public:
    ActionEndGame()
        : Action(ActionCategory::Engine, "End game",
                 "Quits, loads the autosave, resets the scene or restarts the game.") {}
    static void Describe(host::Type<ActionEndGame>& type);

    PW_EndGameType endGameType = PW_EndGameType::QuitGame;
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    int sceneNumber = 0;
    std::string sceneName;
    bool resetMenus = false;

    // No sockets and a next output of -1 belong together: the list has nothing to follow after
    // this action, whichever endGameType is chosen.
    int NumSockets() const override { return 0; }
    int GetNextOutputIndex() override { return -1; }
    float Run() override;

private:
    void RestartGame() const;
};

class ActionTimescale : public Action {
public:
    ActionTimescale()
        : Action(ActionCategory::Engine, "Change timescale", "Changes the speed at which the game runs.") {}
    static void Describe(host::Type<ActionTimescale>& type);

    // A factor on the flow of time: 1 is normal speed and 0.5 is half speed.
    float timeScale = 1;
    int parameterID = -1;
    bool useTimeCurve = false;
    host::Curve timeCurve;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
};

}  // namespace PW
