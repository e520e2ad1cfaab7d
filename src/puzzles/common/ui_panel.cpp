/*
 * Backs the two buttons of a puzzle scene: one reloads the scene that is active, the other asks
 * the world to quit.
 */
#include "puzzles/common/ui_panel.h"

#include <string>

#include "host/objects/scene.h"
#include "host/objects/world.h"

namespace Puzzle_Games {

void UIPanel::Describe(host::Type<UIPanel>& type) {
    type.About("The exit and restart buttons of a puzzle scene of its own.");
    type.Operation("Restart", &UIPanel::Restart).Operation("Exit", &UIPanel::Exit);
}

void UIPanel::Restart() {
    if (const auto active = host::Scenes::Active()) {
        // A copy of the name, because Single mode replaces the open scenes, this one included.
        const std::string name = active->Name();
        host::Scenes::Load(name, host::LoadSceneMode::Single);
    }
}

void UIPanel::Exit() { host::World::Current().RequestQuit(); }

}  // namespace Puzzle_Games
