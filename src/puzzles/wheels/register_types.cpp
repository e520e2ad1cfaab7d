/*
 * Adds the eight component classes of the Wheels puzzle to a type registry, each under a full
 * dotted name.
 */
#include "puzzles/wheels/register_types.h"

#include "host/objects/type.h"
#include "puzzles/wheels/dot_holder.h"
#include "puzzles/wheels/game_field_generator.h"
#include "puzzles/wheels/wheel.h"
#include "puzzles/wheels/wheel_rotator.h"
#include "puzzles/wheels/wheels_puzzle_controller.h"
#include "puzzles/wheels/wheels_sounds.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

void RegisterWheelsTypes(host::TypeRegistry& types) {
    // Each string is the C++ namespace with dots for colons, then the class name. The compiler
    // does not tie the two together, so a renamed class keeps its old string until that is changed
    // as well.
    types.Add<WheelsPuzzleController>("Puzzle_Games.Wheels_Puzzle.Scripts.WheelsPuzzleController")
        .Add<WheelsTestGameplay>("Puzzle_Games.Wheels_Puzzle.Scripts.WheelsTestGameplay")
        .Add<WheelsAudioPanel>("Puzzle_Games.Wheels_Puzzle.Scripts.WheelsAudioPanel")
        .Add<WheelSoundController>("Puzzle_Games.Wheels_Puzzle.Scripts.WheelSoundController")
        .Add<Wheel>("Puzzle_Games.Wheels_Puzzle.Scripts.Wheel")
        .Add<WheelRotator>("Puzzle_Games.Wheels_Puzzle.Scripts.WheelRotator")
        .Add<DotHolder>("Puzzle_Games.Wheels_Puzzle.Scripts.DotHolder")
        .Add<GameFieldGenerator>("Puzzle_Games.Wheels_Puzzle.Scripts.GameFieldGenerator");
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
