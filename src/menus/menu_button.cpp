/*
 * Carries out a click on a menu's button and decides whether a shifting button is worth showing. A
 * click enters through ProcessClick, which starts the flash and hands over to Act, and Act picks
 * one helper by buttonClickType; a held button reaches Act through ProcessContinuousClick without
 * a new flash. Initialise must run first for the buttons that shift something, because it finds
 * their target by name. SetEffectiveVisibility then asks that target, before each display and each
 * sizing, whether it can still move.
 */
#include "menus/menu_button.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "host/objects/fields.h"
#include "host/objects/time.h"
#include "host/render/gui.h"
#include "menus/menu_journal.h"
#include "menus/menu_support.h"
#include "menus/menu_system.h"

namespace PW {
namespace {

/// Time stands still in a pause, so the click's flash then fades by frames.
constexpr float pausedFlashStep = 0.02f;

}  // namespace

void MenuButton::Describe(host::Type<MenuButton>& type) {
    type.About("A button of a menu: it runs its list, or turns the menu off, crossfades, and more.");
    // uiButton and elementToShift are left out because LoadEngineUI and Initialise find them
    // again.
    PW_FIELDS(type.Base<LabelledElement>(), hotspotLabel, hotspotLabelID, buttonClickType, doFade, switchMenuTitle,
              inventoryBoxTitle, shiftInventory, shiftAmount, loopJournal, onlyShowWhenEffective, actionList,
              parameterID, parameterValue, inputAxis, simulateInput, simulateValue, clickTexture, allowContinuousClick,
              uiPointerState);
    type.About("hotspotLabel", "the text shown as the hotspot label while the pointer is over it")
        .About("hotspotLabelID", "the line of that text, for translation; -1 for none")
        .About("buttonClickType",
               "what a click does: turn off its menu, crossfade to another, shift an element, run a list, simulate "
               "input, and more")
        .About("doFade", "with TurnOffMenu, the menu goes by its transition rather than at once")
        .About("switchMenuTitle", "the menu to crossfade to")
        .About("inventoryBoxTitle", "the element that it shifts, or the journal that it turns")
        .About("shiftInventory", "which way it shifts")
        .About("shiftAmount", "how many slots it shifts by")
        .About("loopJournal", "turning past a journal's last page goes back to its first")
        .About("onlyShowWhenEffective", "it hides when there is nothing more to shift that way")
        .About("actionList", "the list file that it runs, with RunActionList")
        .About("parameterID", "the list's parameter that it sets first; -1 for none")
        .About("parameterValue", "the value it gives that parameter")
        .About("inputAxis", "the input that it simulates, with SimulateInput")
        .About("simulateInput", "whether it simulates a button or an axis")
        .About("simulateValue", "the axis value it simulates")
        .About("clickTexture", "the picture shown while it is pressed")
        .About("allowContinuousClick", "with CustomScript, holding it clicks it every frame")
        .About("uiPointerState", "on a canvas, whether it acts on a click, a press, or the pointer coming over it");
}

// The target is sought among the elements of this same menu, and stays null for the other click
// types. shiftButtonIsEffective goes back to true here because SetEffectiveVisibility leaves it
// untouched when its rule does not apply, and an old false would keep the button hidden.
void MenuButton::Initialise(Menu& menu) {
    MenuElement::Initialise(menu);
    const bool shifts = buttonClickType == PW_ButtonClickType::OffsetElementSlot ||
                        buttonClickType == PW_ButtonClickType::OffsetJournal;
    elementToShift = shifts ? menu.GetElementWithName(inventoryBoxTitle) : nullptr;
    shiftButtonIsEffective = true;
}

// With addEventListeners false the widget and its text are still linked, but clicks and hover
// sounds are not wired up.
void MenuButton::LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) {
    uiButton = LinkWidget<host::ui::Button>(canvas);
    LinkText(uiButton);
    if (!uiButton || !addEventListeners) return;
    CreateUIEvent(*uiButton, menu, uiPointerState, 0, true);
    CreateHoverSoundHandler(uiButton->GetObject(), menu, 0);
}

// A menu that draws itself reacts to a single click only. On a canvas the mouse state is not
// tested, and the base class is told SingleClick whatever came in. False means that nothing was
// done.
bool MenuButton::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (!menu.IsClickable() || (!menu.IsEngineUI() && mouseState != MouseState::SingleClick)) return false;
    ShowClick();
    Act(menu, slot);
    return MenuElement::ProcessClick(menu, slot, MouseState::SingleClick);
}

// The slot matters to CustomScript alone; the other effects concern the button as a whole.
void MenuButton::Act(Menu& menu, int slot) {
    switch (buttonClickType) {
        case PW_ButtonClickType::TurnOffMenu: menu.TurnOff(doFade); return;
        case PW_ButtonClickType::Crossfade: return Crossfade();
        case PW_ButtonClickType::OffsetElementSlot: return ShiftElement(menu);
        case PW_ButtonClickType::RunActionList: return RunList();
        case PW_ButtonClickType::CustomScript: return MenuSystem::OnElementClick(menu, *this, slot, 1);
        case PW_ButtonClickType::OffsetJournal: return TurnJournal(menu);
        case PW_ButtonClickType::SimulateInput:
            return KickStarter::playerInput()->SimulateInput(simulateInput, inputAxis, simulateValue);
    }
}

// An unknown title only logs a warning, and this menu stays as it was.
void MenuButton::Crossfade() const {
    if (const auto target = PlayerMenus::GetMenuWithName(switchMenuTitle)) {
        KickStarter::playerMenus()->CrossFade(*target);
    } else {
        PWDebug::LogWarning(fmt::format("Cannot find any menu of name '{}'", switchMenuTitle));
    }
}

void MenuButton::ShiftElement(Menu& menu) const {
    if (!elementToShift) return;
    elementToShift->Shift(shiftInventory, shiftAmount);
    // The layout is worked out again because the shift can change what the target shows, and with
    // it the target's size.
    menu.Recalculate();
}

void MenuButton::RunList() const {
    if (!actionList) return;
    // Unless the list may run several times at once, its current run is ended first, so clicking
    // again restarts it instead of adding a second run.
    if (!actionList->canRunMultipleInstances) KickStarter::actionListAssetManager()->EndAssetList(actionList);
    PWGame::RunActionListAsset(actionList, parameterID, parameterValue);
}

void MenuButton::TurnJournal(Menu& menu) const {
    // The name is looked up at each click and must belong to a MenuJournal; an element of another
    // kind ends in the same warning as a missing one.
    const auto journal = std::dynamic_pointer_cast<MenuJournal>(menu.GetElementWithName(inventoryBoxTitle));
    if (!journal) {
        PWDebug::LogWarning(fmt::format("Cannot find '{}' inside '{}'", inventoryBoxTitle, menu.title));
        return;
    }
    journal->Shift(shiftInventory, loopJournal, shiftAmount);
    menu.Recalculate();
}

// The result tells whether holding the button has an effect. A simulated input repeats while held,
// except on a linked canvas button set to PointerClick; a custom script repeats only with
// allowContinuousClick. Act gets slot 0 in both cases.
bool MenuButton::ProcessContinuousClick(Menu& menu, MouseState /*mouseState*/) {
    const bool repeatsInput = buttonClickType == PW_ButtonClickType::SimulateInput &&
                              (!uiButton || uiPointerState != UIPointerState::PointerClick);
    const bool repeatsScript = buttonClickType == PW_ButtonClickType::CustomScript && allowContinuousClick;
    if (repeatsInput || repeatsScript) Act(menu, 0);
    return repeatsInput || repeatsScript;
}

// Display draws the flash and lowers clickAlpha from 1 to 0. In a pause, at 0.02 a draw, that
// takes about 50 draws.
void MenuButton::ShowClick() {
    if (isClickable) clickAlpha = 1;
}

void MenuButton::SetEffectiveVisibility(bool fromPreDisplay) {
    if (!onlyShowWhenEffective || !elementToShift) return;
    // A looping journal has no last page to stop at, so its button is left visible.
    if (buttonClickType == PW_ButtonClickType::OffsetJournal && loopJournal) return;

    const bool wasVisible = IsVisible();
    shiftButtonIsEffective = elementToShift->CanBeShifted(shiftInventory);
    // The comparison uses the whole of IsVisible, so a button already hidden by isVisible causes
    // neither a new layout nor an event when only its effectiveness changes.
    if (wasVisible == IsVisible()) return;
    // A change found just before display comes after the layout was made, so the menu is laid out
    // again. RecalculateSize passes false because sizing is already under way. The new value is
    // stored before this call, so a nested check compares against it.
    if (fromPreDisplay && parentMenu) parentMenu->Recalculate();
    EventManager::Call_OnMenuElementChangeVisibility(this);
}

std::string MenuButton::GetHotspotLabel(int language) const {
    return TranslateLabel(hotspotLabel, hotspotLabelID, language);
}

// A canvas button that is not interactable gives an empty label rather than its hotspot text.
std::string MenuButton::GetHotspotLabelOverride(int /*slot*/, int language) const {
    return uiButton && !uiButton->interactable ? std::string() : GetHotspotLabel(language);
}

void MenuButton::PreDisplay(int slot, int language, bool isActive) {
    // Visibility is settled first, so the base class prepares the label with this frame's answer.
    SetEffectiveVisibility(true);
    LabelledElement::PreDisplay(slot, language, isActive);
}

void MenuButton::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    LabelledElement::Display(style, slot, zoom, isActive);
    if (clickAlpha <= 0) return;

    const host::Color tint = host::Gui::Tint();
    // The flash multiplies the tint in force, so a menu drawn at alpha 0.8 with clickAlpha 0.5
    // gets a flash of 0.4. The old tint is put back below, or whatever is drawn next would be
    // faded too.
    host::Gui::SetTint(tint.WithAlpha(tint.a * clickAlpha));
    DrawTexture(GetSlotRectRelative(slot), clickTexture, zoom);
    host::Gui::SetTint(tint);
    const bool isPaused = menu_support::CurrentGameState() == GameState::Paused;
    // Lowered after drawing, so the first draw after a click has full strength; the clamp at 0
    // lets the early return above skip later draws.
    clickAlpha = std::max(clickAlpha - (isPaused ? pausedFlashStep : host::Time::Delta()), 0.f);
}

void MenuButton::RecalculateSize(MenuSource source) {
    // This must come before the base class measures, so that the size is taken with the right
    // visibility.
    SetEffectiveVisibility(false);
    MenuElement::RecalculateSize(source);
}

}  // namespace PW
