/*
 * Represents one stack: an item, a count, and the stack's own copies of the item's properties and
 * disabled interactions. Units leave a stack when transferCount marks them and
 * CreateTransferInstance carries them into a new instance, which serves moving and deleting alike.
 * The enabled interactions are derived from the item and the disabled IDs, and are rebuilt when
 * those change. Saving and loading are paired methods, whose separators must match each other and
 * those that the collection splits on.
 */
#include "inventory/inv_instance.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/event_manager.h"
#include "core/hub.h"
#include "core/identifiers.h"
#include "core/inventory_manager.h"
#include "core/pw_game.h"
#include "host/text/strings.h"
#include "inventory/container.h"
#include "inventory/inv_var.h"
#include "inventory/runtime_inventory.h"

namespace PW {

namespace {

// Written for an empty list, so that loading can tell it from a missing field: this mark clears
// the disabled IDs, while an empty field keeps the item's defaults.
constexpr std::string_view emptyField = "_";
// Stands in for a hash inside a property value, which loading would otherwise take for the
// separator between entries.
constexpr std::string_view escapedHash = "*HASH*";

std::string JoinIDs(const std::vector<int>& ids) {
    return ids.empty() ? std::string(emptyField) : fmt::format("{}", fmt::join(ids, "#"));
}

void SetMembership(std::vector<int>& ids, int id, bool isMember) {
    if (!isMember) {
        std::erase(ids, id);
    } else if (std::ranges::count(ids, id) == 0) {
        ids.push_back(id);
    }
}

// Pieces that are not numbers, such as the mark for an empty list, are dropped, and a repeated ID
// is kept once.
std::vector<int> SplitIDs(std::string_view text) {
    std::vector<int> ids;
    for (const auto& piece : host::Split(text, '#')) {
        if (const auto id = host::ParseInt(piece)) SetMembership(ids, *id, true);
    }
    return ids;
}

template <class Interactions>
std::vector<int> DisabledOnStart(const Interactions& interactions) {
    std::vector<int> ids;
    for (const auto& interaction : interactions) {
        if (interaction->disabledOnStart) ids.push_back(interaction->ID());
    }
    return ids;
}

// Takes the list by value, so erasing from it leaves the item's own list whole.
template <class Interactions>
Interactions Without(Interactions interactions, const std::vector<int>& ids) {
    std::erase_if(interactions, [&](const auto& entry) { return std::ranges::count(ids, entry->ID()) > 0; });
    return interactions;
}

}  // namespace

// Takes a pointer so that gaps can be tested as well. An emptied stack fails too, which is why
// collections treat both as free slots.
bool InvInstance::IsValid(const InvInstance* instance) {
    return instance && instance->count >= 1 && instance->itemID >= 0 && instance->invItem;
}

InvInstance::InvInstance(InvItem* item, int units) : invItem(host::Share(item)) {
    if (!invItem) return;
    invItem->Upgrade();
    itemID = invItem->id;
    // Has to follow the assignment of invItem, as SetCount reads the stack limit from it. A singly
    // carried item gets 1 whatever the units say.
    SetCount(invItem->canCarryMultiple ? units : 1);
    cursorIcon.Copy(invItem->cursorIcon);
    CopyDefaultProperties();
    DisableDefaultInteractions();
}

InvInstance::InvInstance(int id, int units) : InvInstance(InvItem::Find(id).get(), units) {}

InvInstance::InvInstance(std::string_view label, int units) : InvInstance(InvItem::Find(label).get(), units) {}

InvInstance::InvInstance(const ContainerItem& entry) : InvInstance(entry.linkedID, entry.count) {}

InvInstance::InvInstance(int id, int units, std::string_view propertyData, std::string_view disabledInteractionData,
                         std::string_view disabledCombineData)
    : InvInstance(id, units) {
    // The default properties must exist by now, since loading changes values only in properties
    // that the instance already has.
    LoadPropertyData(propertyData);
    LoadDisabledInteractionData(disabledInteractionData);
    LoadDisabledCombineData(disabledCombineData);
}

InvInstance::InvInstance(const InvInstance& other)
    : host::Record(other),
      itemID(other.itemID),
      count(other.count),
      transferCount(other.transferCount),
      invItem(other.invItem),
      cursorIcon(other.cursorIcon),
      disabledInteractionIDs(other.disabledInteractionIDs),
      disabledCombineIDs(other.disabledCombineIDs) {
    // Each property is copied, not shared, so that after a split a change in one stack does not
    // show in the other.
    for (const auto& property : other.invVars) invVars.push_back(std::make_shared<InvVar>(*property));
    RebuildInteractions();
}

void InvInstance::CopyDefaultProperties() {
    const auto manager = KickStarter::inventoryManager();
    for (const auto& property : invItem->vars) {
        const auto definition = manager ? manager->GetProperty(property->id) : nullptr;
        // Both the item's property and the manager's definition can rule out the category; without
        // a definition the item's property decides alone.
        if (!property->AppliesToCategory(invItem->binID)) continue;
        if (definition && !definition->AppliesToCategory(invItem->binID)) continue;
        invVars.push_back(std::make_shared<InvVar>(*property));
    }
}

void InvInstance::DisableDefaultInteractions() {
    const auto settings = KickStarter::settingsManager();
    if (settings && settings->GetInventoryInteractions() == InventoryInteractions::Multiple) {
        disabledInteractionIDs = DisabledOnStart(invItem->interactions);
        disabledCombineIDs = DisabledOnStart(invItem->combineInteractions);
    }
    RebuildInteractions();
}

// Has to run after each change to the disabled IDs, or the enabled lists and the stored matching
// data would no longer fit them.
void InvInstance::RebuildInteractions() {
    if (!invItem) return;
    enabledInteractions = Without(invItem->interactions, disabledInteractionIDs);
    enabledCombineInteractions = Without(invItem->combineInteractions, disabledCombineIDs);
    matchingInvInteractionData.reset();
}

void InvInstance::SetInteractionState(int id, bool state, bool useCursorID) {
    if (!IsValid(this)) return;
    const auto key = [&](const InvInteraction& entry) { return useCursorID ? entry.icon.id : entry.ID(); };
    // The given ID may be an icon's, but the list stores the interaction's own ID, which is what
    // Without compares.
    if (const auto found = FindRecord(invItem->interactions, key, id)) {
        SetMembership(disabledInteractionIDs, found->ID(), !state);
    }
    RebuildInteractions();
}

void InvInstance::SetCombineInteractionState(int id, bool state, bool useItemID) {
    if (!IsValid(this)) return;
    const auto key = [&](const InvCombineInteraction& entry) { return useItemID ? entry.combineID : entry.ID(); };
    if (const auto found = FindRecord(invItem->combineInteractions, key, id)) {
        SetMembership(disabledCombineIDs, found->ID(), !state);
    }
    RebuildInteractions();
}

std::shared_ptr<InvVar> InvInstance::GetProperty(int id) const { return FindRecord(invVars, &InvVar::id, id); }

std::shared_ptr<InvVar> InvInstance::GetProperty(std::string_view label) const {
    return FindRecord(invVars, &InvVar::label, label);
}

// For a stackable item with a limit of 10, 14 becomes 10 and -3 becomes 0. A count of 0 makes the
// stack invalid but does not take it out of its slot.
void InvInstance::SetCount(int units) {
    count = std::max(units, 0);
    if (invItem && invItem->canCarryMultiple) count = std::min(count, invItem->StackLimit());
}

int InvInstance::Capacity() const { return invItem ? std::max(invItem->StackLimit() - count, 0) : 0; }

ItemStackingMode InvInstance::GetItemStackingMode() const {
    // A stack with fewer than two units cannot be split, so the item's own mode does not matter
    // then.
    return count < 2 || !invItem || invItem->StackLimit() < 2 ? ItemStackingMode::All : invItem->itemStackingMode;
}

// Marked units are shown as already gone: 5 units with 2 marked display 3. The clamp keeps the
// result between 0 and the count.
int InvInstance::GetInventoryDisplayCount() const { return count - host::Clamp(transferCount, 0, count); }

bool InvInstance::CanStack() const { return GetItemStackingMode() == ItemStackingMode::Stack && transferCount < count; }

void InvInstance::AddStack() {
    if (!IsValid(this) || transferCount >= count) return;
    transferCount = std::max(transferCount + 1, 0);
    EventManager::Call_OnChangeInventory(nullptr, this, InventoryEventType::Select);
}

void InvInstance::RemoveStack() {
    if (!IsValid(this)) return;
    transferCount = std::max(transferCount - 1, 0);
    // Unmarking the last unit of the selected stack ends the selection, so Deselect takes the
    // place of the Select event.
    if (transferCount == 0 && IsSelected()) {
        Deselect();
    } else {
        EventManager::Call_OnChangeInventory(nullptr, this, InventoryEventType::Select);
    }
}

// The removed units come back as a new instance, so a caller that ignores the result deletes them.
// An earlier mark in transferCount is overwritten.
std::shared_ptr<InvInstance> InvInstance::Clear(int amount) {
    if (amount <= 0) return nullptr;
    transferCount = amount;
    return CreateTransferInstance();
}

// With a count of 5 and 2 units marked, the new instance gets 2 and this one keeps 3. A stack that
// gives up everything stays in its slot with a count of 0 until its collection is cleaned.
std::shared_ptr<InvInstance> InvInstance::CreateTransferInstance() {
    if (!IsValid(this)) return nullptr;
    const auto held = Hold();
    const auto source = GetSource();
    auto moved = std::make_shared<InvInstance>(*this);
    // TransferCount has to be read before the next line resets the mark.
    moved->count = TransferCount();
    moved->transferCount = transferCount = 0;
    count -= moved->count;
    EventManager::Call_OnChangeInventory(source.get(), this, InventoryEventType::Remove, moved->count);
    return moved;
}

// Gives null for an instance that none of these collections lists, such as one just made.
std::shared_ptr<InvCollection> InvInstance::GetSource() const {
    if (const auto inventory = KickStarter::runtimeInventory()) {
        if (inventory->PlayerInvCollection()->Contains(this)) return inventory->PlayerInvCollection();
        if (inventory->CraftingInvCollection()->Contains(this)) return inventory->CraftingInvCollection();
    }
    const auto container = GetSourceContainer();
    return container ? container->GetInvCollection() : nullptr;
}

host::Ref<Container> InvInstance::GetSourceContainer() const { return InvCollection::GetSourceContainer(this); }

std::string InvInstance::GetSaveData(const InvInstance* instance) {
    if (!IsValid(instance)) return Hub::Settings().canReorderItems ? "-1:0:_:_:_|" : "";
    // Item 4 with 3 units, no properties and interactions 1 and 6 disabled gives 4:3:_:1#6:_ and a
    // closing bar.
    return fmt::format("{}:{}:{}:{}:{}|", instance->itemID, instance->count, instance->GetPropertySaveData(),
                       instance->GetDisabledInteractionData(), instance->GetDisabledCombineData());
}

std::string InvInstance::GetPropertySaveData() const {
    std::vector<std::string> entries;
    for (const auto& property : invVars) {
        // The hash is replaced after the preparation, and loading undoes the two steps in reverse
        // order.
        const auto value = host::Replace(PWGame::PrepareStringForSaving(property->GetSaveData()), "#", escapedHash);
        entries.push_back(fmt::format("{}_{}", property->id, value));
    }
    return entries.empty() ? std::string(emptyField) : host::Join(entries, "#");
}

std::string InvInstance::GetDisabledInteractionData() const { return JoinIDs(disabledInteractionIDs); }

std::string InvInstance::GetDisabledCombineData() const { return JoinIDs(disabledCombineIDs); }

// Splits each entry at its first underscore, so a value may contain more of them. Entries without
// an ID, or for a property the instance lacks, are skipped, and properties the text does not name
// keep their defaults.
void InvInstance::LoadPropertyData(std::string_view text) {
    for (const auto& entry : host::Split(text, '#')) {
        const auto separator = entry.find('_');
        const auto id = separator == std::string::npos ? std::nullopt : host::ParseInt(entry.substr(0, separator));
        const auto property = id ? GetProperty(*id) : nullptr;
        if (!property) continue;
        property->LoadData(
            PWGame::PrepareStringForLoading(host::Replace(entry.substr(separator + 1), escapedHash, "#")));
    }
}

// A save from before these fields existed has none, which leaves the item's defaults.
void InvInstance::LoadDisabledInteractionData(std::string_view text) {
    if (!text.empty()) disabledInteractionIDs = SplitIDs(text);
    RebuildInteractions();
}

void InvInstance::LoadDisabledCombineData(std::string_view text) {
    if (!text.empty()) disabledCombineIDs = SplitIDs(text);
    RebuildInteractions();
}

}  // namespace PW
