/*
 * Decides whether the contents of the crafting area make a given recipe. CanBeCrafted first
 * rejects recipes without ingredients and areas holding a foreign item, then either compares
 * totals for each ingredient or, with specific slots, goes through the area slot by slot in
 * SlotsMatch. Nothing here changes the collection; using up ingredients is left to the caller.
 */
#include "inventory/recipe.h"

#include <fmt/format.h>

#include "actionlists/action_list_asset.h"
#include "core/identifiers.h"
#include "inventory/inv_collection.h"

namespace PW {

void Ingredient::Describe(host::Type<Ingredient>& type) {
    PW_FIELDS(type, itemID, amount, slotNumber).Shorthand("itemID");
    type.About("One item that a recipe needs in the crafting area, with how many and, if it matters, where.")
        .About("itemID", "the item needed, by its id in the inventory manager")
        .About("amount", "the units needed; 1 for an item that does not carry several")
        .About("slotNumber", "the crafting slot that it must be in, counted from 1, with useSpecificSlots");
}

std::shared_ptr<InvItem> Ingredient::GetInvItem() const { return InvItem::Find(itemID); }

int Ingredient::Amount() const {
    const auto item = GetInvItem();
    // An amount left over in the data is ignored for an item that cannot stack or is not found: a
    // stored 5 then counts as 1.
    return item && item->canCarryMultiple ? amount : 1;
}

void Recipe::Describe(host::Type<Recipe>& type) {
    PW_FIELDS(type, label, id, ingredients, resultID, useSpecificSlots, onCreateRecipe, invActionList,
              actionListOnCreate);
    type.About("A way to make an item from others placed in the crafting area.")
        .About("label", "its name in the inventory manager")
        .About("id", "its id, unique among the recipes")
        .About("ingredients", "the items needed; any other item in the crafting area spoils it")
        .About("resultID", "the item made, by its id in the inventory manager")
        .About("useSpecificSlots", "each ingredient must be in its own slotNumber, and the other slots empty")
        .About("onCreateRecipe", "on taking the result it goes to the inventory, and is selected or invActionList runs")
        .About("invActionList", "the list run when the result is taken, with RunActionList")
        .About("actionListOnCreate", "the list run when the result appears in the crafting output");
}

Recipe::Recipe(const std::vector<int>& usedIDs) : id(SmallestUnusedID(usedIDs)) {
    // Ids start from 0 but the label counts from 1, so id 0 is named "Recipe 1".
    label = fmt::format("Recipe {}", id + 1);
}

bool Recipe::RequiresItem(const InvItem* item) const {
    return item && std::ranges::count(ingredients, item->id, &Ingredient::itemID) > 0;
}

bool Recipe::HasInvalidItems(const InvCollection& collection) const {
    // A recipe without ingredients counts as invalid, as otherwise the later all_of would hold for
    // it and it would match at once.
    return ingredients.empty() ||
           !std::ranges::all_of(collection.InvItems(), [&](const auto& item) { return RequiresItem(item.get()); });
}

const Ingredient* Recipe::GetIngredientForIndex(int index) const {
    // The index counts from 0 and slotNumber from 1, so index 2 finds the ingredient with
    // slotNumber 3. The pointer refers into ingredients and is valid until that vector changes.
    const auto found = std::ranges::find(ingredients, index, &Ingredient::CraftingIndex);
    return found == ingredients.end() ? nullptr : &*found;
}

bool Recipe::CanBeCrafted(const InvCollection& collection) const {
    if (HasInvalidItems(collection)) return false;
    if (useSpecificSlots) return SlotsMatch(collection);
    return std::ranges::all_of(ingredients, [&](const Ingredient& ingredient) {
        // More units than needed are accepted: a recipe for 2 matches when 3 are there.
        return collection.GetCount(ingredient.itemID) >= ingredient.Amount();
    });
}

bool Recipe::SlotsMatch(const InvCollection& collection) const {
    const int lastSlot = static_cast<int>(collection.InvInstances().size()) - 1;
    // Taking the maximum needs at least one ingredient, which CanBeCrafted ensures by calling
    // HasInvalidItems first. A highest slotNumber of 4 means index 3, so an area with 3 slots
    // fails below.
    const int lastWanted = std::ranges::max(ingredients, {}, &Ingredient::slotNumber).CraftingIndex();
    if (lastSlot < 0 || lastWanted > lastSlot) return false;
    for (int index = 0; index <= lastSlot; ++index) {
        const auto instance = collection.GetInstanceAtIndex(index);
        const auto* ingredient = GetIngredientForIndex(index);
        // A slot must be empty in both the area and the recipe, or filled in both. One filled only
        // on one side fails the match, so an extra stack of a needed item spoils it too.
        if (!instance && !ingredient) continue;
        if (!instance || !ingredient) return false;
        if (instance->ItemID() != ingredient->itemID || instance->Count() < ingredient->Amount()) return false;
    }
    return true;
}

}  // namespace PW
