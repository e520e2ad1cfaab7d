#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/type.h"

namespace PW {

class ActionListAsset;
class InvCollection;
class InvItem;

enum class OnCreateRecipe { JustMoveToInventory, SelectItem, RunActionList };

/// Some units of an item that a recipe uses up.
struct Ingredient {
    static void Describe(host::Type<Ingredient>& type);

    int itemID = 0;
    int amount = 1;
    int slotNumber = 1;  ///< From 1; for a recipe with specific slots.

    int CraftingIndex() const { return slotNumber - 1; }
    /// 1 for an item that does not stack.
    int Amount() const;
    std::shared_ptr<InvItem> GetInvItem() const;
};

/// The items that make another when they lie in the crafting area.
class Recipe : public host::Record {
public:
    static void Describe(host::Type<Recipe>& type);

    Recipe() = default;
    explicit Recipe(const std::vector<int>& usedIDs);

    std::string label;
    int id = 0;
    std::vector<Ingredient> ingredients;
    int resultID = 0;
    bool useSpecificSlots = false;
    OnCreateRecipe onCreateRecipe = OnCreateRecipe::JustMoveToInventory;
    std::shared_ptr<ActionListAsset> invActionList;       ///< Runs when the result is taken.
    std::shared_ptr<ActionListAsset> actionListOnCreate;  ///< Runs when the result appears.

    bool RequiresItem(const InvItem* item) const;
    bool HasInvalidItems(const InvCollection& collection) const;
    const Ingredient* GetIngredientForIndex(int index) const;
    bool CanBeCrafted(const InvCollection& collection) const;

private:
    bool SlotsMatch(const InvCollection& collection) const;
};

}  // namespace PW
