/*
 * Describes items, their categories and their interactions to the host's type system, brings
 * loaded data into its present form, and answers questions about an item's definition. Describe
 * registers Upgrade to run after loading; it moves the values of older fields into the current
 * ones and then numbers the interactions. The acting methods hold no rules of their own: they wrap
 * the item in a temporary one-unit InvInstance and call the method there, so a change to how items
 * behave belongs in that class.
 */
#include "inventory/inv_item.h"

#include <limits>

#include "actionlists/action_list_asset.h"
#include "core/hub.h"
#include "core/identifiers.h"
#include "core/inventory_manager.h"
#include "inventory/inv_instance.h"
#include "inventory/inv_var.h"
#include "menus/player_menus.h"
#include "speech_sound/translate.h"

namespace PW {

namespace {

// Gives an id to each interaction that has none and leaves set ones alone, since actions refer to
// them. Null entries go first because both loops read through the pointers.
template <class Interactions>
void NumberInteractions(Interactions& interactions) {
    std::erase(interactions, nullptr);
    for (const auto& interaction : interactions) {
        if (interaction->idPlusOne != 0) continue;
        // Collected again for each unnumbered entry, so that numbers given earlier in this loop
        // count as taken. With idPlusOne values 0, 1, 0 the first becomes 2 and the last 3; the
        // zeros lie below the starting number and block nothing.
        std::vector<int> used;
        for (const auto& other : interactions) used.push_back(other->idPlusOne);
        interaction->idPlusOne = SmallestUnusedID(used, 1);
    }
}

// The caller's expression owns the instance, which lasts until the call made on it returns, unless
// something else takes hold of it.
std::shared_ptr<InvInstance> OneOf(InvItem* item) { return std::make_shared<InvInstance>(item); }

}  // namespace

void InvBin::Describe(host::Type<InvBin>& type) {
    type.About("A category of items and documents.");
    PW_FIELDS(type, label, id);
    type.About("label", "its name").About("id", "its identifier, by which items and boxes name it");
}

void InvInteractionBase::Describe(host::Type<InvInteractionBase>& type) {
    PW_FIELDS(type, actionList, idPlusOne, disabledOnStart);
    type.About("A list that an item runs when it is used or combined.")
        .About("actionList", "the list that runs")
        .About("idPlusOne", "its id plus one, by which actions turn it on and off; 0 takes the first free one")
        .About("disabledOnStart", "it is off until an action turns it on; with Multiple inventory interactions only");
}

void InvInteraction::Describe(host::Type<InvInteraction>& type) {
    type.About("What an item does for one cursor icon.");
    // The base type is named here, so the shared fields are described once, in InvInteractionBase.
    PW_FIELDS(type.Base<InvInteractionBase>(), icon);
    type.About("icon", "the cursor icon of the interaction; only its id matters");
}

void InvCombineInteraction::Describe(host::Type<InvCombineInteraction>& type) {
    type.About("What an item does when it is used on another item.");
    PW_FIELDS(type.Base<InvInteractionBase>(), combineID);
    type.About("combineID", "the item that it combines with, by identifier");
}

void InvItem::Describe(host::Type<InvItem>& type) {
    type.About("One kind of item: its identifier, label, picture and interactions.");
    // The older fields at the end of the list must stay, because Upgrade can only move values that
    // loading has filled in. The two RunUseInteraction operations share a name and differ by
    // argument; the one without passes on the default icon of -1.
    PW_FIELDS(type, label, id, altLabel, carryOnStart, carryOnStartNotDefault, carryOnStartIDs, vars, canCarryMultiple,
              count, canBeLowerCase, maxCount, itemStackingMode, tex, activeTex, selectedTex, linkedPrefab, cursorIcon,
              lineID, useIconID, binID, overrideUseSyntax, hotspotPrefix1, hotspotPrefix2, useActionList,
              lookActionList, interactions, combineInteractions, combineActionList, combineID, unhandledActionList,
              unhandledCombineActionList, carryOnStartID, useSeparateSlots, selectSingle)
        .Operation("RunUseInteraction", [](InvItem& self) { self.RunUseInteraction(); })
        .Operation("RunUseInteraction", [](InvItem& self, int iconID) { self.RunUseInteraction(iconID); })
        .Operation("RunExamineInteraction", &InvItem::RunExamineInteraction)
        .Operation("CombineWithSelf", &InvItem::CombineWithSelf)
        .Operation("CombineWithItem", [](InvItem& self, int otherItemID) { self.CombineWithItem(otherItemID); })
        .Operation("Select", &InvItem::Select)
        .Operation("ShowInteractionMenus", &InvItem::ShowInteractionMenus)
        .AfterLoad(&InvItem::Upgrade);
    type.About("id", "the number by which lists and buttons refer to it")
        .About("label", "its name")
        .About("tex", "its picture in an inventory box")
        .About("carryOnStart", "the player carries it from the start");
    type.About("altLabel", "a name shown in place of label")
        .About("carryOnStartNotDefault", "only the players of carryOnStartIDs start with it, not the default player")
        .About("carryOnStartIDs", "the players that start with it, by identifier")
        .About("vars", "its values of the inventory manager's properties")
        .About("canCarryMultiple", "the player may carry more than one")
        .About("count", "how many the player starts with")
        .About("canBeLowerCase", "its name is written in lower case after a prefix, as in Use key on door")
        .About("maxCount", "the most that one slot holds; below 1 for no limit")
        .About("itemStackingMode", "how much of a stack a tap selects: all of it, one, or a stack at a time")
        .About("activeTex", "its picture while active, as under the pointer")
        .About("selectedTex", "its picture while selected")
        .About("linkedPrefab", "a scene object template that object actions can make from it")
        .About("cursorIcon", "its cursor while selected")
        .About("lineID", "the line of its name among the speech manager's lines, for translation; -1 for none")
        .About("useIconID", "the cursor icon shown for using it")
        .About("binID", "its category, by identifier; -1 for none")
        .About("overrideUseSyntax", "its own hotspotPrefix1 and hotspotPrefix2 in place of the cursor manager's")
        .About("hotspotPrefix1", "the words before its name in a use label, with overrideUseSyntax")
        .About("hotspotPrefix2", "the words between its name and the hotspot's, with overrideUseSyntax")
        .About("useActionList", "the list file run when it is used")
        .About("lookActionList", "the list file run when it is examined")
        .About("interactions", "its interactions, each with a cursor icon and a list")
        .About("combineInteractions", "its combinations with other items, each with a list")
        .About("combineActionList", "the lists of older files, one for each of combineID")
        .About("combineID", "the items of older files that combine with it, one for each of combineActionList")
        .About("unhandledActionList", "the list file run when it is used on a hotspot that has no use for it")
        .About("unhandledCombineActionList",
               "the list file run when it is combined with an item that has no combination")
        .About("carryOnStartID", "the one starting player of older files; carryOnStartIDs takes it")
        .About("useSeparateSlots", "from older files: on means a maxCount of 1")
        .About("selectSingle", "from older files: on means the stacking mode Single");
}

// Gives null when there is no inventory manager as well as when it finds no such item.
std::shared_ptr<InvItem> InvItem::Find(int itemID) {
    const auto manager = KickStarter::inventoryManager();
    return manager ? manager->GetItem(itemID) : nullptr;
}

std::shared_ptr<InvItem> InvItem::Find(std::string_view itemLabel) {
    const auto manager = KickStarter::inventoryManager();
    return manager ? manager->GetItem(itemLabel) : nullptr;
}

// Each older field is emptied or reset once it has been moved, so a second run adds nothing twice.
void InvItem::Upgrade() {
    // The two older lists are paired by position, and the shorter one sets the number of pairs.
    // With combineID 4, 9 and a single list, one combination is made, for item 4, and the 9 is
    // dropped by the clearing below.
    for (std::size_t i = 0; i < std::min(combineID.size(), combineActionList.size()); ++i) {
        const auto& combination = combineInteractions.emplace_back(std::make_shared<InvCombineInteraction>());
        combination->combineID = combineID[i];
        combination->actionList = combineActionList[i];
    }
    combineID.clear();
    combineActionList.clear();

    // The exchange reads the old value and resets it in one step: a carryOnStartID of 2 adds
    // player 2 to the list and leaves -1, which means none.
    if (carryOnStartID >= 0) carryOnStartIDs.push_back(std::exchange(carryOnStartID, -1));
    // The older switches win over what was loaded into the newer fields, so a maxCount of 999
    // becomes 1 when useSeparateSlots was on.
    if (std::exchange(useSeparateSlots, false)) maxCount = 1;
    if (std::exchange(selectSingle, false)) itemStackingMode = ItemStackingMode::Single;

    std::erase(vars, nullptr);
    // Must follow the move of the older combinations, which arrive without an id and are numbered
    // here with the rest.
    NumberInteractions(interactions);
    NumberInteractions(combineInteractions);
}

// The text to translate is altLabel when that is set, so the label shown can differ from the one
// by which the item is found.
std::string InvItem::GetLabel(int language) const {
    return Translate(GetTranslatableString(0), lineID, language, PW_TextType::InventoryItem);
}

// Searches the values in the item's definition; a stack has its own, which
// InvInstance::GetProperty gives.
std::shared_ptr<InvVar> InvItem::GetProperty(int propertyID) const { return FindRecord(vars, &InvVar::id, propertyID); }

int InvItem::StackLimit() const {
    // This comes before maxCount, so an item that cannot be carried in numbers gives 1 even at a
    // maxCount of 999. A maxCount of 0 means no limit and gives the largest int, to which nothing
    // can be added without overflow.
    if (!canCarryMultiple) return 1;
    return maxCount >= 1 ? maxCount : std::numeric_limits<int>::max();
}

// Looks one way only: whether this item names the other, not the reverse. It reads the definition,
// so an entry that is disabled or has no list still counts.
bool InvItem::DoesHaveInventoryInteraction(const InvItem* other) const {
    return other && FindRecord(combineInteractions, &InvCombineInteraction::combineID, other->id);
}

void InvItem::RunUseInteraction(int iconID) {
    // A negative icon, which is also the default, asks for the single use interaction, and the
    // item may be selected if it has none.
    if (iconID < 0) {
        OneOf(this)->Use(true);
    } else {
        OneOf(this)->Use(iconID);
    }
}

void InvItem::RunExamineInteraction() { OneOf(this)->Examine(); }

// The same item stands on both sides, but as two separate instances.
void InvItem::CombineWithSelf() { CombineWithItem(this); }

void InvItem::CombineWithItem(int otherItemID) { CombineWithItem(Find(otherItemID).get()); }

// Both temporaries live until Combine returns. Passing true makes equal items look for a
// combination; without it they would be treated as a stack clicked on itself.
void InvItem::CombineWithItem(InvItem* other) { OneOf(this)->Combine(OneOf(other).get(), true); }

void InvItem::Select() { OneOf(this)->Select(); }

// Passes the item itself to the menus; no instance is made here.
void InvItem::ShowInteractionMenus() { Hub::Menus().EnableInteractionMenus(this); }

}  // namespace PW
