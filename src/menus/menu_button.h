/*
 * Declares a labelled button whose single click type selects which of its other fields matter. The
 * authored fields are public, while the private ones hold what is found or changed at run time:
 * the linked widget, the shift target, the flash and the effectiveness flag. The last of these
 * feeds IsVisible, so hiding a useless shift button never overwrites the authored isVisible.
 */
#pragma once

#include "host/ui/selectable.h"
#include "menus/labelled_element.h"

namespace PW {

// A scoped enum declared without its values is still a complete type, so simulateInput can be held
// by value below.
enum class SimulateInputType;

enum class PW_ButtonClickType {
    TurnOffMenu = 0,
    Crossfade = 1,
    OffsetElementSlot = 2,
    RunActionList = 3,
    CustomScript = 4,
    OffsetJournal = 5,
    SimulateInput = 6,
};

/// A labelled button with one of the built-in effects.
class MenuButton : public LabelledElement {
public:
    static void Describe(host::Type<MenuButton>& type);

    MenuButton() : LabelledElement("Button") {}

    std::string hotspotLabel;  ///< Shown as the hotspot label while the pointer is over the button.
    int hotspotLabelID = -1;
    // With this default and no actionList, a click runs nothing.
    PW_ButtonClickType buttonClickType = PW_ButtonClickType::RunActionList;
    bool doFade = false;
    std::string switchMenuTitle;
    std::string inventoryBoxTitle;  ///< The element to shift, or the journal to turn.
    PW_ShiftInventory shiftInventory = PW_ShiftInventory::ShiftPrevious;
    int shiftAmount = 1;
    bool loopJournal = false;
    // Has no effect without a shift target, nor on a journal button with loopJournal set.
    bool onlyShowWhenEffective = false;
    std::shared_ptr<ActionListAsset> actionList;
    int parameterID = -1;
    int parameterValue = 0;
    std::string inputAxis;
    SimulateInputType simulateInput{};
    float simulateValue = 0;
    std::shared_ptr<host::Texture> clickTexture;
    bool allowContinuousClick = false;
    UIPointerState uiPointerState = UIPointerState::PointerClick;

    void ShowClick();
    // True when called just before display, where a change must also lay the menu out again.
    void SetEffectiveVisibility(bool fromPreDisplay);
    std::string GetHotspotLabel(int language) const;

    void Initialise(Menu& menu) override;
    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    bool ProcessContinuousClick(Menu& menu, MouseState mouseState) override;
    bool IsVisible() const override { return isVisible && shiftButtonIsEffective; }
    std::string GetHotspotLabelOverride(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    void RecalculateSize(MenuSource source) override;
    /// 0 is the label, and 1 the hotspot label.
    std::string GetTranslatableString(int index) const override { return index == 1 ? hotspotLabel : label; }
    // Any index other than 1 gives the label's line, matching GetTranslatableString.
    int GetTranslationID(int index) const override { return index == 1 ? hotspotLabelID : lineID; }

private:
    void Act(Menu& menu, int slot);
    void Crossfade() const;
    void ShiftElement(Menu& menu) const;
    void RunList() const;
    void TurnJournal(Menu& menu) const;

    host::Ref<host::ui::Button> uiButton;
    // Set by Initialise; null unless the button shifts an element or journal and the name was
    // found.
    host::Ref<MenuElement> elementToShift;
    // Strength of the click flash, from 1 at the click down to 0, when nothing is drawn.
    float clickAlpha = 0;
    bool shiftButtonIsEffective = true;
};

}  // namespace PW
