/*
 * Describes the sockets with their terminals and wires, and takes in the fuses dropped or placed
 * there. A holder owns its terminals and each terminal its wires, while a wire only refers to
 * another holder. The win handler reads this data to build the circuit.
 */
#include "puzzles/electric_box/fuse_holder.h"

#include "host/objects/type.h"
#include "puzzles/electric_box/fuse.h"

namespace Puzzle_Games::Electric_Box::Scripts {

// A wire carries current one way, from the terminal that lists it. A link that works in both
// directions needs a connection on each of its two ends.
void FuseConnection::Describe(host::Type<FuseConnection>& type) {
    type.About("One wire from a terminal of an Electric Box socket to a terminal of another.");
    type.Field("fuseHolder", &FuseConnection::fuseHolder)
        .Field("fuseConnectionSide", &FuseConnection::fuseConnectionSide);
    type.About("fuseHolder", "the socket that the wire leads to")
        .About("fuseConnectionSide", "the terminal of that socket where the wire arrives");
}

void FuseConnector::Describe(host::Type<FuseConnector>& type) {
    type.About("One terminal of an Electric Box socket, with the wires that leave it.");
    type.Field("groupId", &FuseConnector::groupId)
        .Field("fuseHolderType", &FuseConnector::fuseHolderType)
        .Field("fuseConnectionSide", &FuseConnector::fuseConnectionSide)
        .Field("connections", &FuseConnector::connections);
    type.About("groupId", "a group number kept with the terminal; the circuit does not read it")
        .About("fuseHolderType",
               "only End counts: current that reaches this terminal closes the circuit, if it has a wire")
        .About("fuseConnectionSide", "which terminal this is; its place in fuseConnectors decides that instead")
        .About("connections", "the wires along which current goes on from this terminal");
}

void FuseHolder::Describe(host::Type<FuseHolder>& type) {
    type.About("A socket of the Electric Box; a fuse dropped on it swaps with the one there.");
    // The order in the list is what counts: the first entry is the top and the second the bottom.
    // The win handler ignores further entries, and with just one entry a fuse has no other
    // terminal to pass current to.
    type.Base<BaseHolder>().Field("fuseConnectors", &FuseHolder::fuseConnectors);
    type.About("fuseConnectors",
               "its two terminals, Top then Bottom; a fuse in it carries current from one to the other");
}

// A drop that yields no `Fuse` is ignored, and the holder stays as it was.
void FuseHolder::OnDrop(const host::ui::PointerEventData& event) {
    if (const auto fuse = DroppedFigure<Fuse>(event)) SwapIn(*fuse);
}

// Takes any `DropObject` without checking that it is a fuse; the type is tested only in `OnDrop`.
// The controller seats the extra fuse through this call, without a swap.
void FuseHolder::SetHoldObject(DropObject& figure) { Seat(figure, host::Vec3(0)); }

}  // namespace Puzzle_Games::Electric_Box::Scripts
