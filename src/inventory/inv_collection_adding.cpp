/*
 * Brings units into a collection, either wherever they fit or at a chosen slot. Both ways ask
 * CanAccept, note the source collection, move the units into a new instance or an existing stack,
 * and then clean both collections. Events are raised while the lists are still changing, so
 * objects are held alive, and positions are read beforehand or looked up again afterwards. The
 * bulk operations repeat the single ones and tell what was placed from the drop in the count.
 */
#include "core/event_manager.h"
#include "core/hub.h"
#include "inventory/container.h"
#include "inventory/inv_collection.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"

namespace PW {

namespace {

bool CanTopUp(const InvInstance& stack, const InvInstance& instance) {
    return &stack != &instance && stack.ItemID() == instance.ItemID() && stack.Capacity() > 0;
}

// Gives nullptr_t so that the result fits both a returned pointer and the holder of a Placed. An
// invalid instance is refused without an event.
std::nullptr_t Refuse(InvInstance* instance) {
    if (InvInstance::IsValid(instance)) EventManager::Call_OnUseContainerFail(instance->GetSourceContainer(), instance);
    return nullptr;
}

}  // namespace

// Counts stacks, not slots, so a gap is free room: with a limit of 4, the list A, gap, B, C is not
// full.
bool InvCollection::IsFull() const { return maxSlots > 0 && GetCount(false) >= maxSlots; }

int InvCollection::FirstGap(int from) const {
    for (int i = from; i < Size(); ++i) {
        if (!InvInstance::IsValid(invInstances[i])) return i;
    }
    return -1;
}

// SwapIn also asks this of the source collection, for the stack that would go back there.
bool InvCollection::Admits(const InvInstance& instance) const {
    const auto& item = instance.GetInvItem();
    if (!item->canCarryMultiple && Contains(item->id)) return false;
    if (ItemBlockedByCategory(item.get())) return false;
    const auto container = IsPlayerInventory() ? instance.GetSourceContainer() : nullptr;
    return !container || Hub::Inventory().CanTransferContainerItemsToInventory(container, &instance);
}

bool InvCollection::CanAccept(const InvInstance* instance, int slot, OccupiedSlotBehaviour behaviour) const {
    if (!InvInstance::IsValid(instance)) return false;
    // This has to come before Admits, which would refuse a singly carried item because of its own
    // presence here.
    if (Contains(instance)) return true;
    if (!Admits(*instance)) return false;
    if (slot >= 0 && slot < Size()) {
        const auto stack = GetInstanceAtIndex(slot);
        // Even a full collection takes units that need no new slot. With 6 of 10 in the stack, 4
        // units pass here but 5 do not; those need a free slot or a behaviour that replaces the
        // stack.
        if (!stack || (CanTopUp(*stack, *instance) && stack->Capacity() >= instance->TransferCount())) return true;
    }
    return !IsFull() || behaviour == OccupiedSlotBehaviour::SwapItems || behaviour == OccupiedSlotBehaviour::Overwrite;
}

std::shared_ptr<InvInstance> InvCollection::Add(InvInstance* instance) {
    if (!CanAccept(instance)) return Refuse(instance);
    // Listeners to the events below may drop the last other reference to either object.
    const auto held = Hold(), heldInstance = instance->Hold();
    // GetSource searches for the collection that lists the instance, so it is asked before the
    // units move and the instance can be cleaned away.
    const auto source = instance->GetSource();

    Placed placed;
    for (int i = 0; i < Size() && !placed.holder; ++i) {
        const auto stack = GetInstanceAtIndex(i);
        if (!stack) {
            placed = Fill(i, *instance);
        } else if (CanTopUp(*stack, *instance)) {
            placed = TopUp(stack, *instance);
        }
    }
    if (!placed.holder) return AddToEnd(instance);

    EventManager::Call_OnChangeInventory(this, placed.holder.get(), InventoryEventType::Add, placed.toppedUp);
    // A listener may have used up the placed units already. What is left in the instance then goes
    // in through Insert, which does its own cleaning and announcing.
    if (!InvInstance::IsValid(placed.holder) && InvInstance::IsValid(instance)) return AddToEnd(instance);
    if (source) source->Clean();
    CleanAndRefresh();
    return placed.holder;
}

// One Add fills at most one stack, so the drop in the count tells how many units went. With a
// limit of 10 and room for another stack, adding 7 units beside a stack of 8 takes two rounds: 2
// top it up, then 5 start a new one. A round that moves nothing ends the loop, which would
// otherwise not finish.
int InvCollection::AddUnits(InvInstance* instance, int amount) {
    const auto held = instance ? instance->Hold() : nullptr;
    int placed = 0;
    while (placed < amount && InvInstance::IsValid(instance)) {
        const int before = instance->Count();
        instance->SetTransferCount(amount - placed);
        Add(instance);
        instance->SetTransferCount(0);
        if (instance->Count() >= before) break;
        placed += before - instance->Count();
    }
    return placed;
}

int InvCollection::AddNewUnits(int itemID, int amount) {
    const auto item = InvItem::Find(itemID);
    if (!item) return 0;
    if (!item->canCarryMultiple) amount = 1;
    int placed = 0;
    while (placed < amount) {
        const auto stack = std::make_shared<InvInstance>(item.get(), amount - placed);
        placed += AddUnits(stack.get(), stack->Count());
        if (stack->Count() > 0) break;
    }
    return placed;
}

std::shared_ptr<InvInstance> InvCollection::Insert(InvInstance* instance, int index, OccupiedSlotBehaviour behaviour) {
    if (!InvInstance::IsValid(instance)) return nullptr;
    const auto held = Hold();
    auto incoming = host::Share(instance);
    // GetSource searches the player's, the crafting and the containers' collections; the first
    // test covers a move within a collection that is none of these.
    const auto source = Contains(instance) ? host::Share(this) : instance->GetSource();
    const auto displaced = GetInstanceAtIndex(index);

    // The player cannot take back a second of something that is carried singly.
    if (behaviour == OccupiedSlotBehaviour::SwapItems && displaced && !displaced->GetInvItem()->canCarryMultiple &&
        source && source->IsPlayerInventory() && source->Contains(displaced->ItemID())) {
        // As a swap this would be refused in SwapIn, because the player's side does not admit the
        // displaced item; as a shift the new units can still get in.
        behaviour = OccupiedSlotBehaviour::ShiftItems;
    }
    if (!CanAccept(instance, index, behaviour)) return Refuse(instance);

    if (const int own = IndexOf(instance); own >= 0) {
        // Without a chosen slot, a stack moves only to a gap before it: in A, gap, B, a
        // reorderable collection moves B to index 1 and leaves A.
        const bool hasNoGapBefore = FirstGap() < 0 || FirstGap() > own;
        const bool staysPut = index < 0 ? hasNoGapBefore : index == own || (maxSlots > 0 && index >= maxSlots);
        if (staysPut || !CanReorder()) return incoming;
        behaviour = OccupiedSlotBehaviour::SwapItems;
    }

    const Placed placed = Place(*instance, index, behaviour, source.get());
    if (!placed.holder) return nullptr;
    if (source) source->Clean();
    CleanAndRefresh();
    // Unlike Add, this announces after the cleaning, so listeners find both lists tidy.
    EventManager::Call_OnChangeInventory(this, placed.holder.get(), InventoryEventType::Add, placed.toppedUp);
    return placed.holder;
}

InvCollection::Placed InvCollection::Place(InvInstance& instance, int index, OccupiedSlotBehaviour behaviour,
                                           InvCollection* source) {
    if (index < 0) index = FirstGap() >= 0 ? FirstGap() : Size();
    if (index >= Size()) return Append(instance, index);

    const auto stack = GetInstanceAtIndex(index);
    if (!stack) return Fill(index, instance);
    // Topping up comes before the behaviour is looked at, so even Overwrite joins units of the
    // same item when the stack has room.
    if (CanTopUp(*stack, instance)) return TopUp(stack, instance);
    switch (behaviour) {
        case OccupiedSlotBehaviour::ShiftItems: return ShiftIn(instance, index);
        case OccupiedSlotBehaviour::SwapItems: return SwapIn(instance, index, source);
        case OccupiedSlotBehaviour::Overwrite: stack->Clear(); return Fill(index, instance);
        case OccupiedSlotBehaviour::FailTransfer: break;
    }
    return {Refuse(&instance)};
}

InvCollection::Placed InvCollection::Append(InvInstance& instance, int index) {
    if (IsFull()) return {};
    const bool isPastLimit = maxSlots > 0 && index >= maxSlots;
    if (isPastLimit && FirstGap() >= 0) return Fill(FirstGap(), instance);
    return Fill(CanReorder() && !isPastLimit ? index : Size(), instance);
}

// With a limit of 4, putting X at index 0 of A, B, gap, C removes the gap and gives X, A, B, C. If
// the only gap lies before the index, X fills it and nothing shifts.
InvCollection::Placed InvCollection::ShiftIn(InvInstance& instance, int index) {
    // At the limit, the stacks move along only as far as the next gap.
    if (maxSlots > 0 && Size() >= maxSlots) {
        const int gap = FirstGap(index);
        if (gap < 0) return FirstGap() < 0 ? Placed{Refuse(&instance)} : Fill(FirstGap(), instance);
        invInstances.erase(invInstances.begin() + gap);
    }
    invInstances.insert(invInstances.begin() + index, nullptr);
    return Fill(index, instance);
}

InvCollection::Placed InvCollection::SwapIn(InvInstance& instance, int index, InvCollection* source) {
    const auto displaced = invInstances[index];
    const bool hasWayBack = source && (source == this || source->Admits(*displaced));
    if (instance.IsPartialTransform() || !hasWayBack) return {Refuse(&instance)};

    // The old index and the selection are read before CreateTransferInstance, whose Remove event
    // lets listeners change both.
    const int oldIndex = source->IndexOf(&instance);
    const bool wasSelected = Hub::Inventory().SelectedInstance().get() == &instance;
    auto moved = instance.CreateTransferInstance();
    if (const int now = IndexOf(displaced.get()); now >= 0) {
        // The moved instance goes in first, since Put may insert a slot, which in a swap within
        // one collection could shift this index.
        invInstances[now] = moved;
        source->Put(oldIndex, displaced);
    } else {
        Put(index, moved);
    }
    if (wasSelected) displaced->Select();
    return {std::move(moved)};
}

InvCollection::Placed InvCollection::Fill(int index, InvInstance& instance) {
    auto moved = instance.CreateTransferInstance();
    Put(index, moved);
    return {std::move(moved)};
}

// The index must not be negative but may lie past the end, and the slots between become gaps: with
// 2 slots, index 4 makes 5.
void InvCollection::Put(int index, std::shared_ptr<InvInstance> instance) {
    if (index >= Size()) invInstances.resize(index + 1);
    // A listener that heard the units leave may have closed the gap meanwhile.
    if (InvInstance::IsValid(invInstances[index])) invInstances.insert(invInstances.begin() + index, nullptr);
    invInstances[index] = std::move(instance);
}

InvCollection::Placed InvCollection::TopUp(const std::shared_ptr<InvInstance>& stack, InvInstance& instance) {
    const int units = std::min(stack->Capacity(), instance.TransferCount());
    // The stack gains the units before the other loses them, so listeners to the Remove event do
    // not find them missing from both.
    stack->SetCount(stack->Count() + units);
    instance.Clear(units);
    return {stack, units};
}

void InvCollection::Transfer(int itemID, InvCollection& from) { Transfer(itemID, from, from.GetCount(itemID)); }

void InvCollection::Transfer(int itemID, InvCollection& from, int amount) {
    for (const auto& instance : from.GetAllInstances(itemID)) amount -= AddUnits(instance.get(), amount);
    // A container that is switched off is not found as the source, and so is not tidied on the way.
    from.Clean();
}

void InvCollection::TransferAll(InvCollection& from) {
    // Walks a copy, because AddUnits can clean the source while the loop runs.
    for (const auto& instance : Slots(from.invInstances)) {
        if (instance) AddUnits(instance.get(), instance->Count());
    }
    from.Clean();
}

}  // namespace PW
