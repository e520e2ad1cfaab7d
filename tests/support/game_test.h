#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kick_starter.h"
#include "core/references.h"
#include "core/settings_manager.h"
#include "support/world_test.h"

namespace support {

/// A test of the framework. It has the eight managers, which it may change before its first scene
/// loads, and its scenes get an engine object ("GameEngine") and a main camera ("MainCamera").
///
///     Settings().inputMethod = PW::InputMethod::TouchScreen;
///     Configure(*Managers().variablesManager, R"({ "vars": [{ "id": 1, "label": "lit" }] })");
///     StartGame(R"({ "name": "Door", "components": [ ... ] })");
///
/// The settings differ from a new asset's in that the game is 2D, has no movement and no black-out at
/// the start, and has a `saveFileName`. The camera is orthographic, 10 units high, at (0, 0, -10).
class GameTest : public WorldTest {
protected:
    GameTest();

    static PW::References& Managers();
    static PW::SettingsManager& Settings();
    /// Overwrites the fields of a manager, or of anything else described, that a JSON object mentions.
    static void Configure(host::Entity& target, std::string_view json);

    /// Writes a scene of the engine object, the camera and `objects`. `engineComponents` are component
    /// entries that merge into the engine's: `{ "type": "SceneSettings", "cutsceneOnStart": "@Intro" }`.
    void WriteGameScene(std::string_view name, std::string_view objects = {},
                        std::string_view engineComponents = {}) const;
    /// Writes and opens the scene "main". Its objects wake, but have not started.
    void LoadGame(std::string_view objects = {}, std::string_view engineComponents = {});
    /// The same, and runs the frames that it takes the scene to start.
    void StartGame(std::string_view objects = {}, std::string_view engineComponents = {});
    /// Begins another run on the same folders and with new managers, as a new process would.
    void Relaunch();

    /// Starts a background list of these actions (the elements of its array) on an object of its own.
    static host::Ref<host::Object> RunActions(std::string_view actions);
};

}  // namespace support
