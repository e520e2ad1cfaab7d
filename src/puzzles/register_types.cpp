#include "puzzles/register_types.h"

#include "host/objects/type.h"
#include "host/pending.h"

namespace Puzzle_Games {

void RegisterTypes(host::TypeRegistry& /*types*/) { PW_PENDING; }

}  // namespace Puzzle_Games
