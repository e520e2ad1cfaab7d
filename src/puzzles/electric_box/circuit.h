#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Puzzle_Games::Electric_Box::Scripts {

/// A holder's two terminals, by their index in `FuseHolder::fuseConnectors`.
enum class FuseConnectionSide { Top = 0, Bottom = 1 };
enum class FuseHolderType { Start = 0, Transit = 1, End = 2 };

/// The wiring of the box as the current sees it, without the scene: holders by index.
struct Circuit {
    struct Wire {
        int holder = -1;  ///< Where the wire leads; -1 when it leads nowhere.
        FuseConnectionSide side = FuseConnectionSide::Top;
    };
    struct Terminal {
        FuseHolderType type = FuseHolderType::Transit;
        std::vector<Wire> wires;
    };
    struct Holder {
        std::string name;
        bool hasFuse = false;
        /// Top and bottom; either may be missing from the content.
        std::array<std::optional<Terminal>, 2> terminals;
    };

    std::vector<Holder> holders;
};

struct CircuitTrace {
    bool reachesEnd = false;
    std::vector<int> reached;  ///< Holders in the order the current reached them, the start first.
};

/// Sends current in at the top of `start`. A holder passes it on along the wires of the terminal
/// where it came in, and, only while it holds a fuse, along those of its other terminal. Current
/// arrives when it is sent along a wire of an end terminal. Each holder is entered once, so the
/// order of the wires decides which side of a holder counts.
CircuitTrace TraceCircuit(const Circuit& circuit, int start);

}  // namespace Puzzle_Games::Electric_Box::Scripts
