/*
 * Lets an object in a scene hold items, by passing nearly every operation on to an InvCollection.
 * The items field only describes the starting contents; the collection is built from the container
 * on first use, and from then on it is what changes. Calls therefore go through GetInvCollection
 * rather than the member, which may still be null.
 */
#include "inventory/container.h"

#include <fmt/format.h>

#include "core/hub.h"
#include "core/identifiers.h"
#include "core/pw_debug.h"
#include "host/objects/fields.h"
#include "interaction/player_input.h"

namespace PW {

void ContainerItem::Describe(host::Type<ContainerItem>& type) {
    type.About("What a container starts with in one slot.");
    PW_FIELDS(type, linkedID, count, id).Shorthand("linkedID");
    type.About("linkedID", "the item, by identifier; -1 leaves a gap")
        .About("count", "how many of it")
        .About("id", "its identifier in the container");
}

// The list of used ids is only read, so the caller has to add the new id to it before making
// another item.
ContainerItem::ContainerItem(int itemID, int units, const std::vector<int>& usedIDs)
    : linkedID(itemID), count(units), id(SmallestUnusedID(usedIDs)) {}

void Container::Describe(host::Type<Container>& type) {
    type.About("A chest, a shelf or anything else in a scene that keeps items.");
    // Add and Remove are overloaded, so lambdas choose the version: Add gives one unit, by the
    // default amount, and Remove takes all units of the item.
    PW_FIELDS(type, items, limitToCategory, categoryIDs, maxSlots, swapIfFull)
        .Operation("Interact", &Container::Interact)
        .Operation("Add", [](Container& self, int itemID) { self.Add(itemID); })
        .Operation("Remove", [](Container& self, int itemID) { self.Remove(itemID); })
        .Operation("RemoveAll", &Container::RemoveAll);
    type.About("items", "the items it holds at the start, each with a count")
        .About("limitToCategory", "it takes only the items of categoryIDs")
        .About("categoryIDs", "the categories that it takes, by identifier")
        .About("maxSlots", "how many slots it has; 0 for no limit")
        .About("swapIfFull",
               "an item put into a full slot swaps with the one there, rather than pushing the rest along");
}

void Container::OnEnable() { Hub::Register(this); }
void Container::OnStart() { Hub::Register(this); }
void Container::OnDisable() { Hub::Unregister(this); }

const std::shared_ptr<InvCollection>& Container::GetInvCollection() const {
    // The member is mutable so that const queries such as GetCount can build it too.
    if (!invCollection) invCollection = std::make_shared<InvCollection>(*this);
    return invCollection;
}

void Container::SetInvCollection(std::shared_ptr<InvCollection> collection) {
    // Null leaves the container empty; it does not bring back the starting items.
    invCollection = collection ? std::move(collection) : std::make_shared<InvCollection>();
    // The limits are taken anew because the collection handed in was not built from this
    // container.
    invCollection->TakeLimitsFrom(*this);
}

void Container::Interact() {
    if (!GetObject().IsActive()) {
        PWDebug::LogWarning(fmt::format("Cannot open the Container {} because its GameObject is disabled", Name()),
                            this);
        return;
    }
    // Opening only records this container as the input's active one; a disabled object leaves the
    // previous one in place.
    Hub::Input().activeContainer = this;
}

void Container::Add(int itemID, int amount) { GetInvCollection()->AddNewUnits(itemID, amount); }

void Container::Add(InvInstance* instance) {
    if (instance) GetInvCollection()->AddUnits(instance, instance->TransferCount());
}

std::shared_ptr<InvInstance> Container::InsertAt(InvInstance* instance, int index, int amountOverride) {
    if (!InvInstance::IsValid(instance)) return nullptr;
    // Has to be set before Insert, which is given no amount of its own. A negative override counts
    // as 0.
    instance->SetTransferCount(std::max(amountOverride, 0));
    return GetInvCollection()->Insert(instance, index);
}

void Container::Remove(int itemID, int amount) { GetInvCollection()->Delete(itemID, amount); }

void Container::Remove(int itemID) { GetInvCollection()->DeleteAllOfType(itemID); }

void Container::Remove(InvInstance* instance) { GetInvCollection()->Delete(instance); }

void Container::RemoveAll() { GetInvCollection()->DeleteAll(); }

int Container::GetCount(int itemID) const { return GetInvCollection()->GetCount(itemID); }

int Container::Count() const { return GetInvCollection()->GetCount(true); }

// IsFull compares this with maxSlots, so it has to count slots, where Count adds up units: slots
// of five and one make 2 here and 6 there.
int Container::FilledSlots() const { return GetInvCollection()->GetCount(false); }

}  // namespace PW
