/*
 * Lists the player profiles in slots and switches to the one that is tapped. RecalculateSize
 * counts the profiles and caches their labels, and drawing reads that cache. A slot stands for
 * list position offset + slot, except with fixedOption, where the single slot stands for the
 * profile ID optionToShow.
 */
#include "menus/menu_profiles_list.h"

#include "actionlists/action_list_asset.h"
#include "host/objects/fields.h"
#include "menus/menu_support.h"
#include "persistence/options.h"

namespace PW {

void MenuProfilesList::Describe(host::Type<MenuProfilesList>& type) {
    type.About("The player profiles, one to a slot: a tap switches to one.");
    PW_FIELDS(type.Base<SlotListElement>(), maxSlots, showActive, autoHandle, fixedOption, optionToShow,
              actionListOnClick, parameterID);
    type.About("maxSlots", "how many slots it shows")
        .About("showActive", "the active profile is listed too")
        .About("autoHandle", "a tap switches to the profile by itself; off, it only runs the list")
        .About("fixedOption", "it has one slot, for the profile optionToShow")
        .About("optionToShow", "the profile of that one slot")
        .About("actionListOnClick", "the list file run when a slot is tapped")
        .About("parameterID", "the list's integer parameter that gets the slot's identifier; -1 for none");
}

// Leaving out the active profile makes the list one shorter, but never less than zero.
int MenuProfilesList::NumListed() const { return std::max(Options::GetNumProfiles() - (showActive ? 0 : 1), 0); }

// Uses the cached count, so it is valid only after RecalculateSize. With 7 profiles and 5 slots,
// the offset goes up to 2.
int MenuProfilesList::GetMaxOffset() const { return fixedOption ? 0 : std::max(numListed_ - maxSlots, 0); }

void MenuProfilesList::RecalculateSize(MenuSource source) {
    // Counting and naming profiles reads the preference store, so it is done here rather than in every frame.
    numListed_ = NumListed();
    numSlots = fixedOption ? 1 : host::Clamp(maxSlots, 0, numListed_);
    // Profiles may have gone since the last count, so the offset is pulled back before the labels
    // are read through it.
    offset = std::min(offset, GetMaxOffset());
    labels.clear();
    for (int slot = 0; slot < numSlots; ++slot) labels.push_back(GetLabel(slot, 0));
    SlotListElement::RecalculateSize(source);
}

void MenuProfilesList::AutoSize() { AutoSizeToLabels(); }

// A list with fewer slots in use than maxSlots already shows everything, so there is nothing to
// scroll.
void MenuProfilesList::Shift(PW_ShiftInventory shiftType, int amount) {
    if (!fixedOption && IsVisible() && numSlots >= maxSlots) ShiftOffset(shiftType, maxSlots, NumListed(), amount);
}

bool MenuProfilesList::CanBeShifted(PW_ShiftInventory shiftType) const {
    if (fixedOption || numSlots == 0) return false;
    return shiftType == PW_ShiftInventory::ShiftNext ? offset < GetMaxOffset() : offset != 0;
}

// With profiles turned off, the name comes from the current options data, or is empty if there is
// none.
std::string MenuProfilesList::GetLabel(int slot, int /*language*/) const {
    if (fixedOption) return Options::GetProfileIDName(optionToShow);
    if (KickStarter::settingsManager()->useProfiles) {
        return Options::GetProfileIDName(Options::ProfileIndexToID(offset + slot, showActive));
    }
    const auto options = Options::optionsData();
    return options ? options->label : std::string();
}

// Taps are ignored during cutscenes. With autoHandle the list runs only if the switch succeeds;
// without it no switch is tried and the list simply runs.
bool MenuProfilesList::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (menu_support::CurrentGameState() == GameState::Cutscene) return false;
    const auto switchProfile = [&] {
        return fixedOption ? Options::SwitchProfileID(optionToShow) : Options::SwitchProfile(offset + slot, showActive);
    };
    if (!autoHandle || switchProfile()) RunActionList(slot);
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

// Outside fixedOption the parameter receives the position in the list: offset 2 and slot 1 give 3.
void MenuProfilesList::RunActionList(int slot) const {
    PWGame::RunActionListAsset(actionListOnClick, parameterID, fixedOption ? optionToShow : offset + slot);
}

void MenuProfilesList::PreDisplay(int slot, int /*language*/, bool /*isActive*/) {
    if (const UISlot* uiSlot = PrepareUISlot(slot, numSlots)) uiSlot->SetText(LabelAt(slot));
}

// Draws the cached label, so a changed name shows only after the next RecalculateSize.
void MenuProfilesList::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    MenuElement::Display(style, slot, zoom, isActive);
    DrawText(style, GetSlotRectRelative(slot), LabelAt(slot), zoom);
}

}  // namespace PW
