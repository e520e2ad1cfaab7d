#pragma once

#include <vector>

#include "puzzles/common/drag_drop_holders.h"
#include "puzzles/electric_box/circuit.h"

namespace Puzzle_Games::Electric_Box::Scripts {

class FuseHolder;

/// A wire to a terminal of another holder.
struct FuseConnection {
    static void Describe(host::Type<FuseConnection>& type);

    host::Ref<FuseHolder> fuseHolder;
    FuseConnectionSide fuseConnectionSide = FuseConnectionSide::Top;  ///< Where the wire arrives.
};

/// One terminal of a holder, with the wires that leave it.
struct FuseConnector {
    static void Describe(host::Type<FuseConnector>& type);

    int groupId = 0;
    FuseHolderType fuseHolderType = FuseHolderType::Transit;  ///< An end terminal is where current must arrive.
    FuseConnectionSide fuseConnectionSide = FuseConnectionSide::Top;
    std::vector<FuseConnection> connections;
};

/// A socket of the box. Dropping a fuse on it swaps with the fuse already there.
class FuseHolder : public BaseHolder {
public:
    static void Describe(host::Type<FuseHolder>& type);

    /// Its top terminal, then its bottom one.
    std::vector<FuseConnector> fuseConnectors;

    void OnDrop(const host::ui::PointerEventData& event) override;
    void SetHoldObject(DropObject& figure) override;
};

}  // namespace Puzzle_Games::Electric_Box::Scripts
