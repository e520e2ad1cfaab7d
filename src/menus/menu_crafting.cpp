/*
 * Fills the slots of a crafting element from the runtime inventory and turns clicks on them into
 * item moves or a finished craft. RecalculateSize calls PopulateList first: an ingredients element
 * takes the crafting collection's instances, while an output element shows one made from the
 * matching recipe. ProcessClick hands the click to HandleDefaultClick or ClickOutput by
 * craftingType, then recalculates the menu even if the click was not handled. An output element's
 * invInstances and activeRecipe have to agree, because ClickOutput crafts from the recipe and not
 * from the instance.
 */
#include "menus/menu_crafting.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "host/objects/fields.h"
#include "inventory/recipe.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu_support.h"

namespace PW {

void MenuCrafting::Describe(host::Type<MenuCrafting>& type) {
    type.About("The crafting area's slots: the ingredients put in, or what they make.");
    PW_FIELDS(type.Base<ItemSlotsElement>(), craftingType, autoCreate, actionListOnWrongIngredients,
              preventDefaultClicks);
    type.About("craftingType", "whether it holds the ingredients or shows what they make")
        .About("autoCreate", "the output shows as soon as the ingredients match a recipe; off, it waits for an action")
        .About("actionListOnWrongIngredients", "the list file run when the ingredients match no recipe")
        .About("preventDefaultClicks", "taps do not move items in and out by themselves");
}

void MenuCrafting::PopulateList() {
    const auto inventory = KickStarter::runtimeInventory();
    if (craftingType == CraftingElementType::Ingredients) {
        invInstances = inventory->CraftingInvCollection()->InvInstances();
    } else if (autoCreate) {
        SetOutput();
    } else if (activeRecipe && activeRecipe != inventory->CalculateRecipe()) {
        // Without autoCreate the output stands until the ingredients stop matching the recipe it
        // was made for. Both fields are cleared together, so a stale result can't be clicked.
        activeRecipe = nullptr;
        invInstances.clear();
    }
}

// The craftingType test comes first, so an ingredients element leaves the flag alone. A nested
// call finds the flag already true and returns without clearing it; the outer call does that once
// ShowRecipe is done.
void MenuCrafting::SetOutput() {
    // The recipe's list, or a listener, may recalculate the menu.
    if (craftingType != CraftingElementType::Output || std::exchange(isSettingOutput_, true)) return;
    host::Guarded(this, [this] { ShowRecipe(KickStarter::runtimeInventory()->CalculateRecipe()); });
    isSettingOutput_ = false;
}

void MenuCrafting::ShowRecipe(const std::shared_ptr<Recipe>& recipe) {
    invInstances.clear();
    activeRecipe = recipe;
    if (!recipe) {
        // With autoCreate on, PopulateList comes through here at each recalculation, so the
        // wrong-ingredients list is kept for outputs that wait for a call to SetOutput.
        if (!autoCreate && actionListOnWrongIngredients) PWGame::RunActionListAsset(actionListOnWrongIngredients);
        return;
    }
    const auto& list = recipe->actionListOnCreate;
    // Repeated recalculations can bring the same recipe here again; a list still running from last
    // time is not started a second time.
    if (list && !KickStarter::actionListAssetManager()->IsListRunning(list)) PWGame::RunActionListAsset(list);
    invInstances = {std::make_shared<InvInstance>(recipe->resultID)};
    EventManager::Call_OnCraftingSucceed(recipe.get());
}

bool MenuCrafting::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (menu_support::CurrentGameState() == GameState::Cutscene) return false;
    const bool handled =
        craftingType == CraftingElementType::Output ? ClickOutput(mouseState) : HandleDefaultClick(mouseState, slot);
    PlayerMenus::ResetInventoryBoxes();
    menu.Recalculate();
    return handled && MenuElement::ProcessClick(menu, slot, mouseState);
}

bool MenuCrafting::HandleDefaultClick(MouseState mouseState, int slot) {
    const auto inventory = KickStarter::runtimeInventory();
    const auto entry = GetInstance(slot);
    const auto selected = menu_support::SelectedInstance();
    if (mouseState == MouseState::RightClick && selected) {
        ReleaseSelected(entry.get());
        return true;
    }
    // Past this line it is a single click with an entry, a held item or both. The later branches
    // without a held item therefore have an entry to dereference.
    if (mouseState != MouseState::SingleClick || (!entry && !selected)) return false;

    if (selected && entry == selected && selected->CanStack()) {
        selected->AddStack();
    } else if (selected) {
        // Deselected first, while it is still valid: once all of it is in the area, no deselection
        // would be announced, and the menus and hotspots that hide while an item is held would stay so.
        const int chosenUnits = selected->TransferCount();
        inventory->SetNull();
        // The count was read before SetNull and is put back here, so that Insert moves the units
        // the player chose.
        selected->SetTransferCount(chosenUnits);
        inventory->CraftingInvCollection()->Insert(selected.get(), slot, OccupiedSlotBehaviour::FailTransfer);
    } else if (containerSelectMode == ContainerSelectMode::SelectItemOnly) {
        inventory->SelectItem(entry.get());
    } else if (containerSelectMode != ContainerSelectMode::CustomScript) {
        PrepareTransfer(*entry);
        SelectReceiver(inventory->PlayerInvCollection()->Add(entry.get()).get());
    }
    // With CustomScript and nothing held, no branch above moves an item, yet the click counts as
    // handled and goes on to MenuElement::ProcessClick.
    return true;
}

bool MenuCrafting::ClickOutput(MouseState mouseState) {
    const auto recipe = activeRecipe;  // Crafting refreshes the menus, which clears it.
    if (mouseState != MouseState::SingleClick || invInstances.empty() || !recipe) return false;
    if (menu_support::SelectedInstance()) return false;
    if (preventDefaultClicks) return true;

    KickStarter::runtimeInventory()->PerformCrafting(recipe.get(),
                                                     recipe->onCreateRecipe == OnCreateRecipe::SelectItem);
    if (recipe->onCreateRecipe == OnCreateRecipe::RunActionList && recipe->invActionList) {
        PWGame::RunActionListAsset(recipe->invActionList);
    }
    return true;
}

std::shared_ptr<host::Texture> MenuCrafting::GetTexture(int slot) const {
    const auto item = GetItem(slot);
    return item ? item->tex : nullptr;
}

std::string MenuCrafting::GetLabel(int slot, int language) const {
    const auto item = GetItem(slot);
    return item ? item->GetLabel(language) : std::string();
}

std::string MenuCrafting::GetHotspotLabelOverride(int slot, int language) const {
    return SlotCanOverrideLabel(slot) ? menu_support::ReplaceTokens(GetLabel(slot, language), language) : "";
}

void MenuCrafting::PreDisplay(int slot, int language, bool /*isActive*/) {
    const bool isHidden = IsHiddenAsSelected(slot);
    // The label is stored before the early return below because Display reads it back with
    // LabelAt, whether or not there is a UI slot.
    SetLabelAt(slot, isHidden ? std::string() : SlotText(slot, language));

    UISlot* uiSlot = PrepareUISlot(slot, numSlots);
    if (!uiSlot) return;
    uiSlot->SetText(LabelAt(slot));
    if (displayType != ConversationDisplayType::IconAndText) uiSlot->SetImage(isHidden ? nullptr : GetTexture(slot));
}

void MenuCrafting::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    MenuElement::Display(style, slot, zoom, isActive);
    if (IsHiddenAsSelected(slot)) return;
    const host::Rect rect = GetSlotRectRelative(slot);
    DrawTexture(rect, style.background, zoom);
    if (displayType == ConversationDisplayType::IconOnly) DrawTexture(rect, GetTexture(slot), zoom);
    DrawBareText(style, rect, LabelAt(slot), zoom);
}

void MenuCrafting::RecalculateSize(MenuSource source) {
    PopulateList();
    SlotListElement::RecalculateSize(source);
}

void MenuCrafting::AutoSize() {
    // Sizes to the first filled slot: with slots 0 and 1 empty and 2 filled, the loop stops at 2.
    // If none is filled, it stops at the first index that IsInList rejects.
    int first = 0;
    while (IsInList(first) && !EntryAt(first)) ++first;
    AutoSizeTo(first, first);
}

}  // namespace PW
