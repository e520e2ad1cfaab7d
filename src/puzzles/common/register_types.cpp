/*
 * Enters the types shared by the puzzles in the host's registry, each under a fixed string name.
 */
#include "puzzles/common/register_types.h"

#include "host/objects/type.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/common/event_bus.h"
#include "puzzles/common/puzzle_message_router.h"
#include "puzzles/common/single_sound_controller_base.h"
#include "puzzles/common/ui_panel.h"

namespace Puzzle_Games {

void RegisterCommonTypes(host::TypeRegistry& types) {
    // This name keeps the bus's own namespace, unlike the rest, and the error logged by
    // EventBus::Instance quotes it; change both together.
    types.Add<Assets::Scripts::Events::EventBus>("Assets.Scripts.Events.EventBus");
    types.Add<BasePuzzleController>("Puzzle_Games.BasePuzzleController");
    types.Add<PuzzleMessageRouter>("Puzzle_Games.PuzzleMessageRouter");
    types.Add<SingleSoundControllerBase>("Puzzle_Games.SingleSoundControllerBase");
    types.Add<UIPanel>("Puzzle_Games.UIPanel");
}

}  // namespace Puzzle_Games
