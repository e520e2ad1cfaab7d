/*
 * Registers the dot as a described type based on BaseHolder, with no fields of its own.
 */
#include "puzzles/wheels/dot_holder.h"

#include "host/objects/type.h"

namespace Puzzle_Games::Wheels_Puzzle::Scripts {

void DotHolder::Describe(host::Type<DotHolder>& type) {
    type.About("A dot of the Wheels field, on which a wheel can sit.");
    type.Base<BaseHolder>();
}

}  // namespace Puzzle_Games::Wheels_Puzzle::Scripts
