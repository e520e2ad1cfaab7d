/*
 * Walks current depth-first through a circuit, noting the holders it reaches and whether it
 * crosses a wire of an end terminal. `Visit` picks the terminals of one holder and `Follow` takes
 * the wires of one terminal; they call each other and share one trace.
 */
#include "puzzles/electric_box/circuit.h"

#include <fmt/format.h>

#include <algorithm>

#include "host/objects/enums.h"
#include "host/text/log.h"

namespace Puzzle_Games::Electric_Box::Scripts {

namespace {

class Tracer {
public:
    explicit Tracer(const Circuit& circuit) : circuit_(circuit) {}

    CircuitTrace Run(int start) {
        host::Log::Info("Starting traverse");
        // A start out of range, as with an empty circuit, gives an empty trace that does not reach
        // an end.
        if (!IsHolder(start)) return trace_;
        trace_.reached.push_back(start);
        host::Log::Info("Adding start node: " + circuit_.holders[start].name);
        Visit(start, FuseConnectionSide::Top);
        return trace_;
    }

private:
    bool IsHolder(int index) const { return index >= 0 && index < static_cast<int>(circuit_.holders.size()); }

    void Visit(int index, FuseConnectionSide entry) {
        const Circuit::Holder& holder = circuit_.holders[index];
        const auto& entered = holder.terminals[static_cast<int>(entry)];
        host::Log::Info(fmt::format("TraverseNode with currentNode: {0}, connector: {1}, fuseConnectionSide: {2}",
                                    holder.name, entered ? host::EnumName(entered->type) : "None",
                                    host::EnumName(entry)));
        // The terminal of entry is followed even without a fuse, so an empty holder still passes
        // current on to whatever is wired to that same terminal.
        if (entered) Follow(*entered);
        if (!holder.hasFuse) return;
        host::Log::Info("TraverseNode: " + holder.name + " has Object!");
        const auto& other = holder.terminals[entry == FuseConnectionSide::Top ? 1 : 0];
        if (other) Follow(*other);
    }

    void Follow(const Circuit::Terminal& terminal) {
        host::Log::Info("Traverse connections");
        for (const Circuit::Wire& wire : terminal.wires) {
            // A wire that leads nowhere carries nothing, not even to an end.
            if (!IsHolder(wire.holder)) continue;
            const std::string& name = circuit_.holders[wire.holder].name;
            host::Log::Info("Traverse connections, get node: " + name);
            // Tested before the check for reached holders, so a wire from an end terminal back to
            // a holder already passed still closes the circuit. The holder behind that wire is not
            // added to the trace.
            if (terminal.type == FuseHolderType::End) {
                host::Log::Info("Has traversed path");
                trace_.reachesEnd = true;
                return;
            }
            if (std::ranges::find(trace_.reached, wire.holder) != trace_.reached.end()) continue;
            host::Log::Info("Traverse connections, node haven't registered: " + name + ", registering node.");
            // Listed before the visit, so that loops end: with wires 0 to 1 and 1 to 0, holder 0
            // is found in the list and skipped.
            trace_.reached.push_back(wire.holder);
            Visit(wire.holder, wire.side);
        }
    }

    const Circuit& circuit_;
    CircuitTrace trace_;
};

}  // namespace

CircuitTrace TraceCircuit(const Circuit& circuit, int start) { return Tracer(circuit).Run(start); }

}  // namespace Puzzle_Games::Electric_Box::Scripts
