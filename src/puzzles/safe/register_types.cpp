/*
 * Enters the Safe puzzle's controller, input detector and audio panel in the host's type registry,
 * each under its namespace and class name joined by dots.
 */
#include "puzzles/safe/register_types.h"

#include "host/objects/type.h"
#include "puzzles/safe/input_detector.h"
#include "puzzles/safe/safe_audio_panel.h"
#include "puzzles/safe/safe_controller.h"

namespace Puzzle_Games::Safe::Scripts {

void RegisterSafeTypes(host::TypeRegistry& types) {
    types.Add<SafeController>("Puzzle_Games.Safe.Scripts.SafeController");
    types.Add<InputDetector>("Puzzle_Games.Safe.Scripts.InputDetector");
    types.Add<SafeAudioPanel>("Puzzle_Games.Safe.Scripts.SafeAudioPanel");
}

}  // namespace Puzzle_Games::Safe::Scripts
