/*
 * Declares the one call that registers the alarm puzzle's types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Puzzle_Games::Alarm::Scripts {

void RegisterAlarmTypes(host::TypeRegistry& types);

}  // namespace Puzzle_Games::Alarm::Scripts
