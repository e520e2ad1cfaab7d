#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "inventory/inv_instance.h"

namespace PW {

class Recipe;
enum class VariableType;

/// What an insertion does at a slot that is taken.
enum class OccupiedSlotBehaviour { ShiftItems, SwapItems, FailTransfer, Overwrite };

/// An ordered list of slots, each with a stack or null. Make it with `std::make_shared`.
///
/// An instance that enters gives up its `TransferCount` units, which become a new instance here or top
/// up a stack; the operations that add give the instance that now holds them, or null for a refusal.
class InvCollection : public host::Record {
public:
    using Slots = std::vector<std::shared_ptr<InvInstance>>;

    static std::shared_ptr<InvCollection> LoadData(std::string_view text);

    InvCollection() = default;
    /// With each item's start count.
    explicit InvCollection(const std::vector<std::shared_ptr<InvItem>>& items);
    /// With copies of the valid instances.
    explicit InvCollection(const Slots& instances);
    /// With the container's limits and authored entries.
    explicit InvCollection(const Container& container);

    const Slots& InvInstances() const { return invInstances; }
    std::vector<std::shared_ptr<InvItem>> InvItems() const;
    /// 0 or less for no limit.
    int MaxSlots() const { return maxSlots; }
    void SetMaxSlots(int slots) { maxSlots = slots; }
    void TakeLimitsFrom(const Container& container);
    /// Whether it keeps gaps between its stacks.
    bool CanReorder() const;
    bool ItemBlockedByCategory(const InvItem* item) const;
    bool IsPlayerInventory() const;
    host::Ref<Container> GetSourceContainer() const;
    static host::Ref<Container> GetSourceContainer(const InvInstance* instance);

    // Adding

    bool CanAccept(const InvInstance* instance, int slot = -1,
                   OccupiedSlotBehaviour behaviour = OccupiedSlotBehaviour::ShiftItems) const;
    /// Fills the first gap or tops up the first stack with room; what does not fit there stays in `instance`.
    std::shared_ptr<InvInstance> Add(InvInstance* instance);
    /// Repeats `Add` until `amount` units are placed or the rest is refused. Gives how many were placed.
    int AddUnits(InvInstance* instance, int amount);
    /// The same for new units of an item, in as many stacks as they need.
    int AddNewUnits(int itemID, int amount);
    std::shared_ptr<InvInstance> AddToEnd(InvInstance* instance) { return Insert(instance, -1); }
    std::shared_ptr<InvInstance> Insert(InvInstance* instance, int index,
                                        OccupiedSlotBehaviour behaviour = OccupiedSlotBehaviour::ShiftItems);
    void Transfer(int itemID, InvCollection& from);
    void Transfer(int itemID, InvCollection& from, int amount);
    void TransferAll(InvCollection& from);

    // Removing

    void Delete(InvInstance* instance);
    void Delete(InvInstance* instance, int amount);
    void Delete(int itemID, int amount);
    void DeleteAtIndex(int index, int amount);
    void DeleteAllOfType(int itemID);
    void DeleteAll();
    void DeleteAllInCategory(int categoryID);
    void DeleteRecipeIngredients(const Recipe& recipe);
    void Clean();

    // Looking up

    bool Contains(int itemID) const { return GetFirstInstance(itemID) != nullptr; }
    bool Contains(const InvInstance* instance) const { return IndexOf(instance) >= 0; }
    /// -1 when it is not here.
    int IndexOf(const InvInstance* instance) const;
    std::shared_ptr<InvInstance> GetInstanceAtIndex(int index) const;
    std::shared_ptr<InvInstance> GetFirstInstance(int itemID) const;
    std::shared_ptr<InvInstance> GetFirstInstance(std::string_view label) const;
    Slots GetAllInstances(int itemID) const;
    Slots GetAllInstances(std::string_view label) const;
    Slots GetInstancesInCategory(int categoryID) const;
    /// Units with the flag, stacks without.
    int GetCount(int itemID, bool includeMultipleInSameSlot = true) const;
    int GetCount(bool includeMultipleInSameSlot) const;
    int GetCountInCategory(int categoryID, bool includeMultipleInSameSlot = true) const;
    int GetTotalIntProperty(int propertyID) const;
    float GetTotalFloatProperty(int propertyID) const;
    std::shared_ptr<InvVar> GetPropertyTotals(int propertyID) const;

    std::string GetSaveData() const;

private:
    /// Where an insertion put the units.
    struct Placed {
        std::shared_ptr<InvInstance> holder;
        int toppedUp = -1;  ///< The units that joined a stack; -1 for a new one.
    };

    int Size() const { return static_cast<int>(invInstances.size()); }
    Slots Where(const std::function<bool(const InvInstance&)>& test) const;
    bool IsFull() const;
    /// The rules that hold whatever the slot.
    bool Admits(const InvInstance& instance) const;
    int FirstGap(int from = 0) const;
    void AppendStacks(InvItem& item, int units);
    void Put(int index, std::shared_ptr<InvInstance> instance);
    Placed Fill(int index, InvInstance& instance);
    Placed Append(InvInstance& instance, int index);
    Placed Place(InvInstance& instance, int index, OccupiedSlotBehaviour behaviour, InvCollection* source);
    Placed ShiftIn(InvInstance& instance, int index);
    Placed SwapIn(InvInstance& instance, int index, InvCollection* source);
    static Placed TopUp(const std::shared_ptr<InvInstance>& stack, InvInstance& instance);
    void DeleteEach(const Slots& instances);
    void CleanAndRefresh();
    void MergeProperties(InvVar& total) const;
    InvVar TotalOf(int propertyID, VariableType type) const;

    int maxSlots = 0;
    Slots invInstances;
    std::vector<int> limitToCategoryIDs;  ///< Empty for no limit.
};

}  // namespace PW
