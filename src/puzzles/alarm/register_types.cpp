/*
 * Adds the alarm puzzle's six types to the host's registry, each under a full dotted name.
 */
#include "puzzles/alarm/register_types.h"

#include "host/objects/type.h"
#include "puzzles/alarm/alarm_audio_panel.h"
#include "puzzles/alarm/alarm_clock.h"
#include "puzzles/alarm/arrow_rotation.h"
#include "puzzles/alarm/key.h"
#include "puzzles/alarm/key_animator.h"
#include "puzzles/alarm/key_position_repository.h"

namespace Puzzle_Games::Alarm::Scripts {

void RegisterAlarmTypes(host::TypeRegistry& types) {
    // The names are plain strings, not derived from the C++ classes, so renaming or moving a class
    // leaves them as they are.
    types.Add<AlarmClock>("Puzzle_Games.Alarm.Scripts.AlarmClock");
    types.Add<ArrowRotation>("Puzzle_Games.Alarm.Scripts.ArrowRotation");
    types.Add<Key>("Puzzle_Games.Alarm.Scripts.Key");
    types.Add<KeyAnimator>("Puzzle_Games.Alarm.Scripts.KeyAnimator");
    types.Add<KeyPositionRepository>("Puzzle_Games.Alarm.Scripts.KeyPositionRepository");
    types.Add<AlarmAudioPanel>("Puzzle_Games.Alarm.Scripts.AlarmAudioPanel");
}

}  // namespace Puzzle_Games::Alarm::Scripts
