#pragma once

#include "menus/slot_list_element.h"

namespace PW {

/// Lists the player profiles, and switches to the one that is clicked.
class MenuProfilesList : public SlotListElement {
public:
    static void Describe(host::Type<MenuProfilesList>& type);

    MenuProfilesList() { slotSize = {20, 5}; }

    int maxSlots = 5;
    bool showActive = true;
    bool autoHandle = true;    ///< Off, a click only runs the list.
    bool fixedOption = false;  ///< One slot, for the profile `optionToShow`.
    int optionToShow = 0;
    std::shared_ptr<ActionListAsset> actionListOnClick;
    int parameterID = -1;  ///< The list's integer parameter that gets the slot's identifier.

    int GetMaxOffset() const;
    void RunActionList(int slot) const;

    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() override { return fixedOption ? 0 : NumListed(); }
    void Shift(PW_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(PW_ShiftInventory shiftType) const override;
    void RecalculateSize(MenuSource source) override;

private:
    void AutoSize() override;
    int NumListed() const;

    int numListed_ = 0;
};

}  // namespace PW
