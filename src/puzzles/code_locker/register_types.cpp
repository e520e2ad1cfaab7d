/*
 * Enters the code lock's three component types in the registry it is handed, each under its full
 * dotted name, and keeps no state, so a new component type needs its own line here.
 */
#include "puzzles/code_locker/register_types.h"

#include "host/objects/type.h"
#include "puzzles/code_locker/code_locker.h"
#include "puzzles/code_locker/code_locker_audio_panel.h"
#include "puzzles/code_locker/reel.h"

namespace Puzzle_Games::Code_Locker::Scripts {

void RegisterCodeLockerTypes(host::TypeRegistry& types) {
    types.Add<CodeLocker>("Puzzle_Games.Code_Locker.Scripts.CodeLocker");
    types.Add<Reel>("Puzzle_Games.Code_Locker.Scripts.Reel");
    types.Add<CodeLockerAudioPanel>("Puzzle_Games.Code_Locker.Scripts.CodeLockerAudioPanel");
}

}  // namespace Puzzle_Games::Code_Locker::Scripts
