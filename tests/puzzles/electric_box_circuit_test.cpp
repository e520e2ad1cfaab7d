/*
 * Checks TraceCircuit on circuits built in memory, with no scene or input. Chain makes a line of
 * holders that lights up when its fuses are in, and most tests change one terminal of it and trace
 * again from holder 0. The result tells whether the end was reached and lists the holders in the
 * order the current came to them.
 */
#include <gtest/gtest.h>

#include "puzzles/electric_box/circuit.h"

namespace Puzzle_Games::Electric_Box::Scripts {
namespace {

using Side = FuseConnectionSide;
using Kind = FuseHolderType;

Circuit::Terminal Wires(Kind kind, std::vector<Circuit::Wire> wires) { return {kind, std::move(wires)}; }

/// start -> a -> b -> end, each wire from a bottom terminal to the next holder's top, plus a decoy
/// holder wired in parallel to a's top that leads to a dead end.
Circuit Chain(bool startFuse, bool aFuse, bool bFuse, bool decoyFuse) {
    Circuit circuit;
    // Wires name holders by their place in this list: 0 Start, 1 A, 2 B, 3 End, 4 Decoy. In each
    // holder the first terminal is the top and the second the bottom. End's top has a wire to
    // itself, because an end terminal without one does not count.
    circuit.holders = {
        {"Start", startFuse, {Wires(Kind::Start, {}), Wires(Kind::Transit, {{1, Side::Top}})}},
        {"A", aFuse, {Wires(Kind::Transit, {{4, Side::Top}}), Wires(Kind::Transit, {{2, Side::Top}})}},
        {"B", bFuse, {Wires(Kind::Transit, {}), Wires(Kind::Transit, {{3, Side::Top}})}},
        {"End", false, {Wires(Kind::End, {{3, Side::Top}}), Wires(Kind::Transit, {})}},
        {"Decoy", decoyFuse, {Wires(Kind::Transit, {}), Wires(Kind::Transit, {})}},
    };
    return circuit;
}

TEST(ElectricBoxCircuit, CurrentArrivesOnlyThroughAFuseInEveryHolderOfThePath) {
    struct Case {
        bool start, a, b, decoy;
        bool reaches;
    };
    // The middle three cases take one fuse out of the path in turn while the decoy has one, so a
    // fuse off the path cannot make up for the gap.
    for (const Case& c : {Case{true, true, true, false, true}, Case{false, true, true, true, false},
                          Case{true, false, true, true, false}, Case{true, true, false, true, false},
                          Case{true, true, true, true, true}}) {
        const CircuitTrace trace = TraceCircuit(Chain(c.start, c.a, c.b, c.decoy), 0);
        EXPECT_EQ(trace.reachesEnd, c.reaches) << c.start << c.a << c.b << c.decoy;
    }
}

TEST(ElectricBoxCircuit, AnEmptyHolderPassesCurrentOnlyAlongTheSideItEntered) {
    // A has no fuse: current enters at its top and goes on to the decoy, never to B.
    const CircuitTrace trace = TraceCircuit(Chain(true, false, true, true), 0);
    // The start is listed too. B is absent although it has a fuse, since nothing leads to it.
    EXPECT_EQ(trace.reached, (std::vector<int>{0, 1, 4}));
}

TEST(ElectricBoxCircuit, AWireBackToAReachedHolderIsNotFollowedAgain) {
    Circuit circuit = Chain(true, true, true, false);
    // B's fuse joins its top to its bottom, so these wires really are followed. Without the rule
    // the trace would go round 0, 1, 2 for ever.
    circuit.holders[2].terminals[0] = Wires(Kind::Transit, {{0, Side::Bottom}, {1, Side::Top}});
    const CircuitTrace trace = TraceCircuit(circuit, 0);
    EXPECT_TRUE(trace.reachesEnd);
    // Decoy comes before B because A's top wires are taken before its bottom ones.
    EXPECT_EQ(trace.reached, (std::vector<int>{0, 1, 4, 2, 3}));
}

TEST(ElectricBoxCircuit, AnEndTerminalCountsOnlyWithAWireOfItsOwn) {
    Circuit circuit = Chain(true, true, true, false);
    // This is the only difference from a chain that lights up.
    circuit.holders[3].terminals[0] = Wires(Kind::End, {});
    EXPECT_FALSE(TraceCircuit(circuit, 0).reachesEnd);
}

TEST(ElectricBoxCircuit, MissingPiecesAreSkipped) {
    Circuit circuit = Chain(true, true, true, false);
    // An unset terminal must end the path there; the only wire to B went with it.
    circuit.holders[1].terminals[1].reset();
    EXPECT_FALSE(TraceCircuit(circuit, 0).reachesEnd) << "a holder without a bottom terminal";

    circuit = Chain(true, true, true, false);
    // The bad index stands first, so the trace must pass over it and go on to the next wire rather
    // than give up on the terminal.
    circuit.holders[2].terminals[1] = Wires(Kind::Transit, {{-1, Side::Top}, {3, Side::Top}});
    EXPECT_TRUE(TraceCircuit(circuit, 0).reachesEnd) << "a wire to nowhere before a good one";

    EXPECT_FALSE(TraceCircuit(circuit, -1).reachesEnd) << "no start holder";
    EXPECT_TRUE(TraceCircuit(circuit, -1).reached.empty());
}

}  // namespace
}  // namespace Puzzle_Games::Electric_Box::Scripts
