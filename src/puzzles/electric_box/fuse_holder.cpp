#include "puzzles/electric_box/fuse_holder.h"

#include "host/objects/type.h"
#include "puzzles/electric_box/fuse.h"

namespace Puzzle_Games::Electric_Box::Scripts {

void FuseConnection::Describe(host::Type<FuseConnection>& type) {
    type.Field("fuseHolder", &FuseConnection::fuseHolder)
        .Field("fuseConnectionSide", &FuseConnection::fuseConnectionSide);
}

void FuseConnector::Describe(host::Type<FuseConnector>& type) {
    type.Field("groupId", &FuseConnector::groupId)
        .Field("fuseHolderType", &FuseConnector::fuseHolderType)
        .Field("fuseConnectionSide", &FuseConnector::fuseConnectionSide)
        .Field("connections", &FuseConnector::connections);
}

void FuseHolder::Describe(host::Type<FuseHolder>& type) {
    type.About("A socket of the Electric Box; a fuse dropped on it swaps with the one there.");
    type.Base<BaseHolder>().Field("fuseConnectors", &FuseHolder::fuseConnectors);
}

void FuseHolder::OnDrop(const host::ui::PointerEventData& event) {
    if (const auto fuse = DroppedFigure<Fuse>(event)) SwapIn(*fuse);
}

void FuseHolder::SetHoldObject(DropObject& figure) { Seat(figure, host::Vec3(0)); }

}  // namespace Puzzle_Games::Electric_Box::Scripts
