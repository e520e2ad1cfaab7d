/*
 * Builds a collection's slot list, saves and loads it, takes units out and answers questions about
 * it. Deletions first lower the counts, which leaves emptied stacks in their slots, and a closing
 * Clean then turns these into gaps or removes them. Lookups by item, label, category or index skip
 * emptied stacks, so they can run between those two steps. Lists of matches hold shared pointers
 * gathered at that moment, which lets a caller change the collection while it walks them. Code
 * that lowers counts directly has to end with Clean or CleanAndRefresh.
 */
#include "inventory/inv_collection.h"

#include "core/hub.h"
#include "core/identifiers.h"
#include "core/inventory_manager.h"
#include "host/text/strings.h"
#include "inventory/container.h"
#include "inventory/inv_var.h"
#include "inventory/recipe.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"

namespace PW {

namespace {

// Needs valid instances, as it reads each one's item; the callers get theirs from Where, which
// drops the rest. Stackable stacks of 5 and 3 plus one singly carried item give 9 with the flag
// and 3 without.
int Tally(const InvCollection::Slots& instances, bool countUnits) {
    double total = 0;
    for (const auto& instance : instances) {
        total += countUnits && instance->GetInvItem()->canCarryMultiple ? instance->Count() : 1;
    }
    return host::ToInt(total);
}

template <class Test>
host::Ref<Container> FindContainer(Test test) {
    const auto handler = KickStarter::stateHandler();
    if (!handler) return nullptr;
    for (Container* container : handler->Containers()) {
        if (test(*container->GetInvCollection())) return container;
    }
    return nullptr;
}

}  // namespace

// A collection that is still being built is nobody's yet, so the constructors announce nothing.

InvCollection::InvCollection(const std::vector<std::shared_ptr<InvItem>>& items) {
    for (const auto& item : items) {
        if (item) AppendStacks(*item, item->count);
    }
}

// Each instance is checked against the copies already taken in, so of two instances of a singly
// carried item only the first gets a place.
InvCollection::InvCollection(const Slots& instances) {
    for (const auto& instance : instances) {
        if (CanAccept(instance.get())) invInstances.push_back(std::make_shared<InvInstance>(*instance));
    }
}

InvCollection::InvCollection(const Container& container) {
    // The limits come first because AppendStacks asks CanAccept, which reads them for each entry.
    TakeLimitsFrom(container);
    for (const ContainerItem& entry : container.items) {
        if (const auto item = entry.GetInvItem()) {
            AppendStacks(*item, entry.count);
        } else if (entry.linkedID < 0 && CanReorder()) {
            invInstances.emplace_back();
        }
    }
    Clean();
}

// Relies on the InvInstance constructor to cap each stack at the item's limit: 25 units with a
// limit of 10 become stacks of 10, 10 and 5. A singly carried item gets one stack of 1 whatever
// the units say. With 0 units of a stackable item the new stack is invalid, so CanAccept refuses
// it and nothing is added.
void InvCollection::AppendStacks(InvItem& item, int units) {
    do {
        auto stack = std::make_shared<InvInstance>(&item, units);
        if (!CanAccept(stack.get())) return;
        units -= stack->Count();
        invInstances.push_back(std::move(stack));
    } while (item.canCarryMultiple && units > 0);
}

void InvCollection::TakeLimitsFrom(const Container& container) {
    maxSlots = container.maxSlots;
    // An empty list means no limit, so a container whose flag is off passes that on instead of its
    // own IDs.
    limitToCategoryIDs = container.limitToCategory ? container.categoryIDs : std::vector<int>();
}

std::shared_ptr<InvCollection> InvCollection::LoadData(std::string_view text) {
    Slots instances;
    for (const auto& record : host::Split(text, '|')) {
        auto fields = host::Split(record, ':');
        // Short records are padded with empty fields, for which the InvInstance constructor keeps
        // the item's defaults.
        fields.resize(5);
        const auto itemID = host::ParseInt(fields[0]);
        if (!itemID || *itemID < 0) continue;
        const int count = host::ParseInt(fields[1]).value_or(0);
        instances.push_back(std::make_shared<InvInstance>(*itemID, count, fields[2], fields[3], fields[4]));
    }
    return std::make_shared<InvCollection>(instances);
}

std::string InvCollection::GetSaveData() const {
    std::string text;
    for (const auto& instance : invInstances) text += InvInstance::GetSaveData(instance.get());
    if (!text.empty()) text.pop_back();
    return text;
}

// The crafting collection keeps its gaps even when the setting is off; recipes with specific slots
// find their ingredients by index, which closing a gap would shift.
bool InvCollection::CanReorder() const {
    const auto settings = KickStarter::settingsManager();
    const auto inventory = KickStarter::runtimeInventory();
    return (settings && settings->canReorderItems) || (inventory && inventory->CraftingInvCollection().get() == this);
}

bool InvCollection::ItemBlockedByCategory(const InvItem* item) const {
    return item && !limitToCategoryIDs.empty() && std::ranges::count(limitToCategoryIDs, item->binID) == 0;
}

bool InvCollection::IsPlayerInventory() const {
    const auto inventory = KickStarter::runtimeInventory();
    return inventory && inventory->PlayerInvCollection().get() == this;
}

host::Ref<Container> InvCollection::GetSourceContainer() const {
    return FindContainer([&](const InvCollection& contents) { return &contents == this; });
}

host::Ref<Container> InvCollection::GetSourceContainer(const InvInstance* instance) {
    return FindContainer([&](const InvCollection& contents) { return contents.Contains(instance); });
}

void InvCollection::Delete(InvInstance* instance) {
    if (instance) Delete(instance, instance->Count());
}

void InvCollection::Delete(InvInstance* instance, int amount) {
    // An instance from another collection is left alone, because the clean-up below would not
    // reach the slot it sits in.
    if (!Contains(instance) || amount <= 0) return;
    instance->Clear(amount);
    CleanAndRefresh();
}

// Takes from the stacks in slot order: to delete 6 units from stacks of 5 and 3, the first loses 5
// and the second 1. A singly carried item loses one instance, whatever the amount. If there are
// fewer units than asked for, all of them go.
void InvCollection::Delete(int itemID, int amount) {
    const auto item = InvItem::Find(itemID);
    if (!item || amount <= 0) return;
    for (const auto& instance : GetAllInstances(itemID)) {
        const int taken = item->canCarryMultiple ? std::min(amount, instance->Count()) : instance->Count();
        instance->Clear(taken);
        amount -= taken;
        if (amount <= 0 || !item->canCarryMultiple) break;
    }
    CleanAndRefresh();
}

void InvCollection::DeleteAtIndex(int index, int amount) { Delete(GetInstanceAtIndex(index).get(), amount); }

void InvCollection::DeleteAllOfType(int itemID) { DeleteEach(GetAllInstances(itemID)); }

// Works on a copy of the list, because clearing a stack raises a Remove event whose listeners
// could change the original during the loop.
void InvCollection::DeleteAll() { DeleteEach(Slots(invInstances)); }

void InvCollection::DeleteAllInCategory(int categoryID) { DeleteEach(GetInstancesInCategory(categoryID)); }

void InvCollection::DeleteEach(const Slots& instances) {
    for (const auto& instance : instances) {
        if (instance) instance->Clear();
    }
    CleanAndRefresh();
}

void InvCollection::DeleteRecipeIngredients(const Recipe& recipe) {
    for (const Ingredient& ingredient : recipe.ingredients) {
        if (!recipe.useSpecificSlots) {
            Delete(ingredient.itemID, ingredient.Amount());
        } else if (const auto instance = GetInstanceAtIndex(ingredient.CraftingIndex())) {
            // Positions must hold until the last ingredient is taken, so an emptied stack stays in
            // its slot here and Clean waits until after the loop. SetCount stops at 0 if the stack
            // is short.
            instance->SetCount(instance->Count() - ingredient.Amount());
        }
    }
    CleanAndRefresh();
}

// Emptied stacks become gaps before the end is trimmed, so that one in last place goes too. From
// A, an emptied stack, B and a gap, a collection that can reorder keeps A, gap, B; another keeps
// A, B.
void InvCollection::Clean() {
    if (maxSlots > 0 && Size() > maxSlots) invInstances.resize(maxSlots);
    for (auto& instance : invInstances) {
        if (!InvInstance::IsValid(instance)) instance = nullptr;
    }
    while (!invInstances.empty() && !invInstances.back()) invInstances.pop_back();
    if (!CanReorder()) std::erase(invInstances, nullptr);
}

void InvCollection::CleanAndRefresh() {
    Clean();
    PlayerMenus::ResetInventoryBoxes();
}

// The validity check comes first, which is what allows the tests to read the item without a null
// check of their own.
InvCollection::Slots InvCollection::Where(const std::function<bool(const InvInstance&)>& test) const {
    Slots found;
    for (const auto& instance : invInstances) {
        if (InvInstance::IsValid(instance) && test(*instance)) found.push_back(instance);
    }
    return found;
}

std::vector<std::shared_ptr<InvItem>> InvCollection::InvItems() const {
    std::vector<std::shared_ptr<InvItem>> items;
    for (const auto& instance : invInstances) {
        if (InvInstance::IsValid(instance)) items.push_back(instance->GetInvItem());
    }
    return items;
}

int InvCollection::IndexOf(const InvInstance* instance) const { return IndexOfRecord(invInstances, instance); }

std::shared_ptr<InvInstance> InvCollection::GetInstanceAtIndex(int index) const {
    // Null stands for an index out of range, a gap and an emptied stack alike, so callers need one
    // check.
    return index >= 0 && index < Size() && InvInstance::IsValid(invInstances[index]) ? invInstances[index] : nullptr;
}

std::shared_ptr<InvInstance> InvCollection::GetFirstInstance(int itemID) const {
    const auto found = std::ranges::find_if(invInstances, [&](const auto& instance) {
        return InvInstance::IsValid(instance) && instance->ItemID() == itemID;
    });
    return found == invInstances.end() ? nullptr : *found;
}

std::shared_ptr<InvInstance> InvCollection::GetFirstInstance(std::string_view label) const {
    const auto all = GetAllInstances(label);
    return all.empty() ? nullptr : all.front();
}

InvCollection::Slots InvCollection::GetAllInstances(int itemID) const {
    return Where([&](const InvInstance& instance) { return instance.ItemID() == itemID; });
}

InvCollection::Slots InvCollection::GetAllInstances(std::string_view label) const {
    return Where([&](const InvInstance& instance) { return instance.GetInvItem()->label == label; });
}

InvCollection::Slots InvCollection::GetInstancesInCategory(int categoryID) const {
    return Where([&](const InvInstance& instance) { return instance.GetInvItem()->binID == categoryID; });
}

int InvCollection::GetCount(int itemID, bool includeMultipleInSameSlot) const {
    return Tally(GetAllInstances(itemID), includeMultipleInSameSlot);
}

int InvCollection::GetCount(bool includeMultipleInSameSlot) const {
    return Tally(Where([](const InvInstance&) { return true; }), includeMultipleInSameSlot);
}

int InvCollection::GetCountInCategory(int categoryID, bool includeMultipleInSameSlot) const {
    return Tally(GetInstancesInCategory(categoryID), includeMultipleInSameSlot);
}

// The caller sets id and type on the total first, as they decide which properties are merged. A
// property with the same ID but another type is passed over. A stack is merged once, whatever its
// count.
void InvCollection::MergeProperties(InvVar& total) const {
    for (const auto& instance : invInstances) {
        const auto property = InvInstance::IsValid(instance) ? instance->GetProperty(total.id) : nullptr;
        if (property && property->type == total.type) total.TransferValues(*property);
    }
}

InvVar InvCollection::TotalOf(int propertyID, VariableType type) const {
    InvVar total;
    total.id = propertyID;
    total.type = type;
    MergeProperties(total);
    return total;
}

int InvCollection::GetTotalIntProperty(int propertyID) const { return TotalOf(propertyID, VariableType::Integer).val; }

float InvCollection::GetTotalFloatProperty(int propertyID) const {
    return TotalOf(propertyID, VariableType::Float).floatVal;
}

std::shared_ptr<InvVar> InvCollection::GetPropertyTotals(int propertyID) const {
    const auto manager = KickStarter::inventoryManager();
    const auto definition = manager ? manager->GetProperty(propertyID) : nullptr;
    if (!definition) return nullptr;
    // Copied so that the manager's definition keeps its values. They are zeroed in the copy, or
    // they would enter the total as if one more stack had them.
    auto total = std::make_shared<InvVar>(*definition);
    total->val = 0;
    total->floatVal = 0;
    total->vector3Val = {0, 0, 0};
    MergeProperties(*total);
    return total;
}

}  // namespace PW
