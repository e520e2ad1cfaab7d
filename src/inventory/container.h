#pragma once

#include <memory>
#include <vector>

#include "host/objects/object.h"
#include "inventory/inv_collection.h"

namespace PW {

/// What a container starts with in one slot.
struct ContainerItem {
    static void Describe(host::Type<ContainerItem>& type);

    ContainerItem() = default;
    ContainerItem(int itemID, int units, const std::vector<int>& usedIDs);

    int linkedID = -1;  ///< The item; -1 leaves a gap.
    int count = 1;
    int id = 0;

    int ItemID() const { return linkedID; }
    std::shared_ptr<InvItem> GetInvItem() const { return InvItem::Find(linkedID); }
};

/// A chest, a shelf or anything else in a scene that keeps items.
class Container : public host::Component {
public:
    static void Describe(host::Type<Container>& type);

    std::vector<ContainerItem> items;
    bool limitToCategory = false;
    std::vector<int> categoryIDs;
    int maxSlots = 0;  ///< 0 for no limit.
    bool swapIfFull = false;

    /// The live contents; never null.
    const std::shared_ptr<InvCollection>& GetInvCollection() const;
    /// Replaces the contents, as when they are restored; the container's limits go on applying.
    void SetInvCollection(std::shared_ptr<InvCollection> collection);

    /// Opens it.
    void Interact();
    void Add(int itemID, int amount = 1);
    void Add(InvInstance* instance);
    std::shared_ptr<InvInstance> InsertAt(InvInstance* instance, int index, int amountOverride = 0);
    void Remove(int itemID, int amount);
    void Remove(int itemID);
    void Remove(InvInstance* instance);
    void RemoveAll();

    int GetCount(int itemID) const;
    int Count() const;
    int FilledSlots() const;
    bool IsFull() const { return maxSlots > 0 && FilledSlots() >= maxSlots; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// Built on first use, so that a container that has never been active can be filled and asked too.
    mutable std::shared_ptr<InvCollection> invCollection;
};

}  // namespace PW
