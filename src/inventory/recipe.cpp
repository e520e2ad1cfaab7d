#include "inventory/recipe.h"

#include <fmt/format.h>

#include "actionlists/action_list_asset.h"
#include "core/identifiers.h"
#include "inventory/inv_collection.h"

namespace PW {

void Ingredient::Describe(host::Type<Ingredient>& type) {
    PW_FIELDS(type, itemID, amount, slotNumber).Shorthand("itemID");
}

std::shared_ptr<InvItem> Ingredient::GetInvItem() const { return InvItem::Find(itemID); }

int Ingredient::Amount() const {
    const auto item = GetInvItem();
    return item && item->canCarryMultiple ? amount : 1;
}

void Recipe::Describe(host::Type<Recipe>& type) {
    PW_FIELDS(type, label, id, ingredients, resultID, useSpecificSlots, onCreateRecipe, invActionList,
              actionListOnCreate);
}

Recipe::Recipe(const std::vector<int>& usedIDs) : id(SmallestUnusedID(usedIDs)) {
    label = fmt::format("Recipe {}", id + 1);
}

bool Recipe::RequiresItem(const InvItem* item) const {
    return item && std::ranges::count(ingredients, item->id, &Ingredient::itemID) > 0;
}

bool Recipe::HasInvalidItems(const InvCollection& collection) const {
    return ingredients.empty() ||
           !std::ranges::all_of(collection.InvItems(), [&](const auto& item) { return RequiresItem(item.get()); });
}

const Ingredient* Recipe::GetIngredientForIndex(int index) const {
    const auto found = std::ranges::find(ingredients, index, &Ingredient::CraftingIndex);
    return found == ingredients.end() ? nullptr : &*found;
}

bool Recipe::CanBeCrafted(const InvCollection& collection) const {
    if (HasInvalidItems(collection)) return false;
    if (useSpecificSlots) return SlotsMatch(collection);
    return std::ranges::all_of(ingredients, [&](const Ingredient& ingredient) {
        return collection.GetCount(ingredient.itemID) >= ingredient.Amount();
    });
}

bool Recipe::SlotsMatch(const InvCollection& collection) const {
    const int lastSlot = static_cast<int>(collection.InvInstances().size()) - 1;
    const int lastWanted = std::ranges::max(ingredients, {}, &Ingredient::slotNumber).CraftingIndex();
    if (lastSlot < 0 || lastWanted > lastSlot) return false;
    for (int index = 0; index <= lastSlot; ++index) {
        const auto instance = collection.GetInstanceAtIndex(index);
        const auto* ingredient = GetIngredientForIndex(index);
        if (!instance && !ingredient) continue;
        if (!instance || !ingredient) return false;
        if (instance->ItemID() != ingredient->itemID || instance->Count() < ingredient->Amount()) return false;
    }
    return true;
}

}  // namespace PW
