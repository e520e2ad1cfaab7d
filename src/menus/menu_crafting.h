/*
 * Declares a menu element whose slots show either crafting ingredients or the recipe's result, as
 * craftingType says. An output element pairs activeRecipe with the instances it inherits. With
 * autoCreate off, a call to SetOutput is what fills it.
 */
#pragma once

#include "menus/item_slots_element.h"

namespace PW {

class Recipe;

enum class CraftingElementType { Ingredients = 0, Output = 1 };

/// Shows the ingredients in the crafting area, or what they make.
class MenuCrafting : public ItemSlotsElement {
public:
    static void Describe(host::Type<MenuCrafting>& type);

    MenuCrafting() { numSlots = 4; }

    CraftingElementType craftingType = CraftingElementType::Ingredients;
    bool autoCreate = true;  ///< Off, the output stays empty until `SetOutput`.
    std::shared_ptr<ActionListAsset> actionListOnWrongIngredients;
    bool preventDefaultClicks = false;

    // The result refers to the member itself, so copy it before crafting or recalculating, which
    // may reset it.
    const std::shared_ptr<Recipe>& ActiveRecipe() const { return activeRecipe; }
    void PopulateList();
    void SetOutput();
    bool HandleDefaultClick(MouseState mouseState, int slot);
    bool ClickOutput(MouseState mouseState);
    std::shared_ptr<host::Texture> GetTexture(int slot) const;

    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int language) const override;
    std::string GetHotspotLabelOverride(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    void RecalculateSize(MenuSource source) override;

private:
    void AutoSize() override;
    void ShowRecipe(const std::shared_ptr<Recipe>& recipe);
    SlotLink GetSlotLink() const override { return {UIPointerState::PointerClick, false, false, nullptr}; }

    std::shared_ptr<Recipe> activeRecipe;
    // True while SetOutput is showing a recipe, which makes a call from within it return at once.
    bool isSettingOutput_ = false;
};

}  // namespace PW
