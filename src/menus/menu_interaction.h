/*
 * Declares a slot list with two modes, chosen by `fixedIcon`: one set icon, or a scrolling page of
 * icons that suit the menu's target. In both modes a slot is first turned into an icon ID, and its
 * label, picture and click action follow from that ID.
 */
#pragma once

#include "menus/slot_list_element.h"

namespace PW {

class Button;
class CursorIcon;
class InvInstance;

enum class PW_DisplayType { IconOnly = 0, TextOnly = 1, IconAndText = 2 };

/// Shows one interaction icon, or those that fit the target of an interaction menu.
class MenuInteraction : public SlotListElement {
public:
    static void Describe(host::Type<MenuInteraction>& type);

    MenuInteraction() { slotSize = {5, 5}; }

    bool fixedIcon = true;
    // The default equals the value that GetIconIDAtSlot gives for a slot past the list.
    int iconID = -1;
    // Read through PageSize(), which raises zero and negative values to 1.
    int maxSlots = 5;
    PW_DisplayType displayType = PW_DisplayType::IconOnly;
    bool overrideTexture = false;  ///< Draws `activeTexture` while its icon is the cursor, in place of the icon.
    std::shared_ptr<host::Texture> activeTexture;
    UIPointerState uiPointerState = UIPointerState::PointerClick;
    UISelectableHideStyle uiSelectableHideStyle = UISelectableHideStyle::DisableObject;

    // As current as the last PreDisplay, which works out the flag.
    bool IsDefaultIcon() const { return fixedIcon && isDefaultIcon; }
    /// -1 past the list.
    int GetIconIDAtSlot(int slot) const;
    std::shared_ptr<CursorIcon> GetIconAtSlot(int slot) const;

    // These concern only an element with a fixed icon.
    void MatchInteractions(InvInstance& instance);
    void MatchInteractions(const std::vector<std::shared_ptr<Button>>& buttons);
    void MatchUseInteraction(const Button& button);
    void MatchInteraction(int matchedIconID);

    void OnMenuTurnOn(Menu& menu) override;
    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    bool ReferencesObjectOrID(const host::Object* object, int id) const override;
    // A count of 0 sends each slot to the hiding branch, unless ShowSlots returns early because
    // the element is disabled.
    void HideAllUISlots() override { ShowSlots(0); }
    void SetUIInteractableState(bool state) override;
    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int language) const override;
    std::string GetHotspotLabelOverride(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    // A fixed icon has nothing to scroll through, hence 0.
    int MaxSlotsForOffset() override { return fixedIcon ? 0 : static_cast<int>(iconIDs.size()); }
    void Shift(PW_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(PW_ShiftInventory shiftType) const override;
    void RecalculateSize(MenuSource source) override;

private:
    void AutoSize() override;
    SlotLink GetSlotLink() const override;
    std::vector<int> ListIcons() const;
    bool IsDefaultForTarget() const;
    static bool IsCycledTo(int icon);
    int PageSize() const { return std::max(maxSlots, 1); }
    void ShowSlots(int count);

    // Refilled by RecalculateSize when the icon is not fixed; between two calls it may lag behind
    // the target.
    std::vector<int> iconIDs;
    bool isDefaultIcon = false;
    // Kept so that ShowSlots does not undo SetUIInteractableState(false).
    bool disabledUI = false;
};

}  // namespace PW
