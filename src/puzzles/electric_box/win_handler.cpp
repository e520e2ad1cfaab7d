/*
 * Decides whether the box is solved by copying the scene's holders into a plain `Circuit` and
 * tracing current through it. `CircuitBuilder` numbers the holders as it finds them, and the same
 * numbers turn the trace back into holders afterwards.
 */
#include "puzzles/electric_box/win_handler.h"

#include <algorithm>

#include "puzzles/electric_box/circuit.h"
#include "puzzles/electric_box/fuse_holder.h"

namespace Puzzle_Games::Electric_Box::Scripts {

namespace {

/// The holders that wires can reach from the start, the start first, as a circuit of indexes.
class CircuitBuilder {
public:
    Circuit Build(FuseHolder& start) {
        // The start is entered first and so gets index 0, the index from which `IsPuzzleSolved`
        // traces.
        IndexOf(&start);
        // Reading a holder's wires adds the holders that they lead to.
        for (std::size_t next = 0; next < holders_.size(); ++next) {
            // Kept in a local until it is complete, because `Describe` can append to
            // `circuit_.holders` and move its elements; a reference to the entry taken earlier
            // could dangle.
            Circuit::Holder described = Describe(*holders_[next]);
            circuit_.holders[next] = std::move(described);
        }
        return circuit_;
    }

    const std::vector<host::Ref<FuseHolder>>& Holders() const { return holders_; }

private:
    // Both lists grow together, so one index fits both. If A is the start and is wired to B, and B
    // back to A, A is 0, B becomes 1, and B's wire finds 0 again. A wire without a holder gives
    // -1, which the tracer skips.
    int IndexOf(FuseHolder* holder) {
        if (!holder) return -1;
        const auto found = std::ranges::find(holders_, holder, [](const auto& ref) { return ref.Get(); });
        if (found != holders_.end()) return static_cast<int>(found - holders_.begin());
        holders_.emplace_back(holder);
        circuit_.holders.emplace_back();
        return static_cast<int>(holders_.size()) - 1;
    }

    Circuit::Holder Describe(FuseHolder& holder) {
        Circuit::Holder described{holder.GetObject().Name(), holder.HasObject(), {}};
        for (std::size_t side = 0; side < 2 && side < holder.fuseConnectors.size(); ++side) {
            const FuseConnector& connector = holder.fuseConnectors[side];
            Circuit::Terminal terminal{connector.fuseHolderType, {}};
            for (const FuseConnection& connection : connector.connections) {
                terminal.wires.push_back({IndexOf(connection.fuseHolder.Get()), connection.fuseConnectionSide});
            }
            described.terminals[side] = std::move(terminal);
        }
        return described;
    }

    std::vector<host::Ref<FuseHolder>> holders_;
    Circuit circuit_;
};

}  // namespace

bool WinHandler::IsPuzzleSolved() {
    // Cleared before the start is checked, so that an unsolved answer does not keep holders from
    // an earlier trace.
    _hasTraversedPath = false;
    _fuseHolders.clear();
    if (!_startNode) return false;
    CircuitBuilder builder;
    const Circuit circuit = builder.Build(*_startNode);
    const CircuitTrace trace = TraceCircuit(circuit, 0);
    for (const int reached : trace.reached) _fuseHolders.push_back(builder.Holders()[reached]);
    _hasTraversedPath = trace.reachesEnd;
    return _hasTraversedPath;
}

}  // namespace Puzzle_Games::Electric_Box::Scripts
