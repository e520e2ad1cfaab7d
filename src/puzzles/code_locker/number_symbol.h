#pragma once

#include <memory>

#include "host/objects/type.h"

namespace host {
class Sprite;
}

namespace Puzzle_Games::Code_Locker::Scripts {

/// One symbol of a reel. A stored number selects the symbol at position `NumberValue` - 1, so each
/// symbol's `NumberValue` is its 1-based position on the reel.
struct NumberSymbol {
    static void Describe(host::Type<NumberSymbol>& type);

    std::shared_ptr<host::Sprite> BlurredImage;  ///< Shown while the reel spins.
    std::shared_ptr<host::Sprite> StillImage;
    int NumberValue = 0;
};

}  // namespace Puzzle_Games::Code_Locker::Scripts
