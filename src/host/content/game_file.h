#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/input/input_binding.h"
#include "host/objects/type.h"

namespace host {

/// What a game's "game.json" holds.
struct GameFile {
    static void Describe(Type<GameFile>& type);
    /// Needs no world. Throws `ContentError`.
    static GameFile Read(const std::filesystem::path& gameFolder);
    /// The current run's.
    static const GameFile& Current();
    /// Throws `ContentError`, placed in game.json, when the scene of that build index names no file
    /// of the game's.
    void CheckScene(std::size_t buildIndex) const;
    /// The same for each of `scenes`, for the start: a scene is read only when the game goes there,
    /// and a mistake would otherwise show late.
    void CheckScenes() const;

    std::string name = "Plotwright";  ///< The window's title, and the name of the user's data folder.
    std::vector<std::string> scenes;  ///< Paths in build order. A scene's name is its file's.
    /// By number, 32 at most.
    std::vector<std::string> layers = {"Default",       "UI", "Ignore Raycast", "NavMesh", "BackgroundImage",
                                       "DistantHotspot"};
    std::vector<std::string> sortingLayers = {"Default"};  ///< From the back to the front.
    std::vector<InputBinding> input;
    bool runsInBackground = true;  ///< Whether frames go on while the window lacks the focus.
};

}  // namespace host
