/*
 * Fills a menu element with interaction icons and passes clicks on them to the player's
 * interaction code. A fixed element stands for `iconID`, and the Match methods set its visibility;
 * otherwise RecalculateSize stores the result of ListIcons in `iconIDs`, and `offset` plus the
 * slot number picks an entry. PreDisplay then stores labels, updates the canvas slots and works
 * out `isDefaultIcon`. Display reads those labels and that flag, so a slot needs its PreDisplay
 * before its Display.
 */
#include "menus/menu_interaction.h"

#include "core/cursor_manager.h"
#include "host/objects/fields.h"
#include "interaction/button.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_interaction.h"
#include "inventory/inv_instance.h"
#include "inventory/inv_item.h"
#include "menus/menu_support.h"

namespace PW {
namespace {

// Keeps the order of the item's interactions, and an icon used by two of them is listed twice.
std::vector<int> IconsOf(const InvInstance& instance) {
    std::vector<int> icons;
    for (const auto& interaction : instance.Interactions()) icons.push_back(interaction->icon.id);
    return icons;
}

// Disabled buttons are left out, so an icon whose buttons are all disabled does not match the
// hotspot.
std::vector<int> IconsOf(const std::vector<std::shared_ptr<Button>>& buttons) {
    std::vector<int> icons;
    for (const auto& button : buttons) {
        if (!button->isDisabled) icons.push_back(button->iconID);
    }
    return icons;
}

}  // namespace

// The descriptions name their fields by string, which the compiler does not check against the
// members; a renamed field needs its string changed here too.
void MenuInteraction::Describe(host::Type<MenuInteraction>& type) {
    type.About("The interaction icons that fit what an interaction menu is open on, or one icon.");
    PW_FIELDS(type.Base<SlotListElement>(), fixedIcon, iconID, maxSlots, displayType, overrideTexture, activeTexture,
              uiPointerState, uiSelectableHideStyle);
    type.About("fixedIcon", "it shows the one icon iconID, rather than those that fit the target")
        .About("iconID", "the cursor icon it shows, with fixedIcon")
        .About("maxSlots", "how many icons it shows")
        .About("displayType", "whether it shows the icons, their names, or both")
        .About("overrideTexture", "while its icon is the cursor, activeTexture is drawn in place of the icon")
        .About("activeTexture", "that picture")
        .About("uiPointerState", "on a canvas, whether it acts on a click, a press, or the pointer coming over it")
        .About("uiSelectableHideStyle",
               "on a canvas, whether an unused slot's object is switched off or only stops taking taps");
}

int MenuInteraction::GetIconIDAtSlot(int slot) const {
    if (fixedIcon) return iconID;
    // With offset 5, slot 2 reads entry 7, which is the last one in a list of eight and gives -1
    // in a list of seven.
    const int index = offset + slot;
    return index >= 0 && index < std::ssize(iconIDs) ? iconIDs[index] : -1;
}

std::shared_ptr<CursorIcon> MenuInteraction::GetIconAtSlot(int slot) const {
    return KickStarter::cursorManager()->GetCursorIconFromID(GetIconIDAtSlot(slot));
}

// Both list versions set the visibility outright, so a fixed icon missing from the list is hidden.
// An element that lists icons is left alone.
void MenuInteraction::MatchInteractions(InvInstance& instance) {
    if (fixedIcon) SetIsVisible(std::ranges::count(IconsOf(instance), iconID) > 0);
}

void MenuInteraction::MatchInteractions(const std::vector<std::shared_ptr<Button>>& buttons) {
    if (fixedIcon) SetIsVisible(std::ranges::count(IconsOf(buttons), iconID) > 0);
}

// A disabled button leaves the visibility unchanged; it does not hide the element.
void MenuInteraction::MatchUseInteraction(const Button& button) {
    if (!button.isDisabled) MatchInteraction(button.iconID);
}

// This can show the element but not hide it, so a match survives later calls with other icons.
// Hiding it before a round of matching is up to the caller.
void MenuInteraction::MatchInteraction(int matchedIconID) {
    if (fixedIcon && matchedIconID == iconID) SetIsVisible(true);
}

// Without autoHideInteractionIcons the target plays no part and the cursor manager's ID array is
// used. With it, a target hotspot comes before a target item, and having neither gives an empty
// list.
std::vector<int> MenuInteraction::ListIcons() const {
    if (!KickStarter::settingsManager()->autoHideInteractionIcons) return KickStarter::cursorManager()->GetIDArray();
    if (parentMenu && parentMenu->TargetHotspot()) return IconsOf(parentMenu->TargetHotspot()->useButtons);
    const auto instance = menu_support::TargetInstanceOf(parentMenu);
    return instance ? IconsOf(*instance) : std::vector<int>();
}

void MenuInteraction::RecalculateSize(MenuSource source) {
    if (fixedIcon) {
        numSlots = 1;
        if (const auto icon = GetIconAtSlot(0)) icon->Reset();
    } else {
        iconIDs = ListIcons();
        // Eight icons with maxSlots 5 give five slots; three icons give three.
        numSlots = std::min(static_cast<int>(iconIDs.size()), PageSize());
        // The list may have shrunk since the last scroll, so the offset is limited after the new
        // list is stored.
        LimitOffset();
    }
    SlotListElement::RecalculateSize(source);
}

// The AutoSize helpers leave their result in slotSize, so it is gathered in `largest` after each
// slot and written back at the end. Width and height are compared separately: 5 by 8 and 7 by 3
// give 7 by 8.
void MenuInteraction::AutoSize() {
    host::Vec2 largest{0};
    for (int slot = 0; slot < numSlots; ++slot) {
        const auto icon = GetIconAtSlot(slot);
        if (displayType == PW_DisplayType::IconOnly && icon) {
            AutoSizeTexture(icon->texture.get());
            // The rectangle scales the size of the whole texture down to one frame: 0.25 by 1
            // turns 200 by 50 into 50 by 50.
            if (icon->isAnimated) slotSize *= icon->GetAnimatedRect(0).Size();
        } else {
            AutoSizeText(GetLabel(slot, menu_support::CurrentLanguage()));
        }
        largest = glm::max(largest, slotSize);
    }
    slotSize = largest;
}

void MenuInteraction::OnMenuTurnOn(Menu& menu) {
    MenuElement::OnMenuTurnOn(menu);
    LimitOffset();
}

void MenuInteraction::Shift(PW_ShiftInventory shiftType, int amount) {
    // Fewer slots than a page means that the whole list is already on show.
    if (fixedIcon || !IsVisible() || numSlots < PageSize()) return;
    ShiftOffset(shiftType, PageSize(), MaxSlotsForOffset(), amount);
}

bool MenuInteraction::CanBeShifted(PW_ShiftInventory shiftType) const {
    if (fixedIcon || numSlots == 0) return false;
    // With eight icons and a page of five, next is allowed up to offset 2 and refused at 3, where
    // the last page ends exactly at the last icon.
    return shiftType == PW_ShiftInventory::ShiftNext ? offset + PageSize() < std::ssize(iconIDs) : offset != 0;
}

void MenuInteraction::LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) {
    // A fixed icon is a list of one slot, whose button `linkedUiID` names.
    if (fixedIcon && LinkUIElement<host::ui::Button>(canvas)) {
        uiSlots.resize(1);
        uiSlots.front().uiButtonID = linkedUiID;
    }
    // The fixed button's slot is set up first, so that the base call works on it like a listed
    // slot.
    SlotListElement::LoadEngineUI(menu, canvas, addEventListeners);
}

// A list of icons takes the defaults of SlotLink, so uiPointerState has an effect with a fixed
// icon only.
SlotListElement::SlotLink MenuInteraction::GetSlotLink() const {
    return fixedIcon ? SlotLink{uiPointerState, false, false, nullptr} : SlotLink{};
}

bool MenuInteraction::ReferencesObjectOrID(const host::Object* object, int id) const {
    // An id of 0 is ruled out because it would otherwise match an element whose linkedUiID is 0 as
    // well.
    return (fixedIcon && id != 0 && id == linkedUiID) || SlotListElement::ReferencesObjectOrID(object, id);
}

// The state is remembered for ShowSlots, which PreDisplay calls again and again and which could
// otherwise make disabled slots take taps once more.
void MenuInteraction::SetUIInteractableState(bool state) {
    disabledUI = !state;
    SlotListElement::SetUIInteractableState(state);
}

// Slots from `count` on are hidden, and so are the others while the element is invisible. It does
// nothing while the element is disabled and hiding works through interactability, since both would
// then control the same state.
void MenuInteraction::ShowSlots(int count) {
    if (disabledUI && uiSelectableHideStyle == UISelectableHideStyle::DisableInteractability) return;
    for (int slot = 0; slot < std::ssize(uiSlots); ++slot) {
        if (slot < count && IsVisible()) {
            uiSlots[slot].ShowUIElement(uiSelectableHideStyle);
        } else {
            uiSlots[slot].HideUIElement(uiSelectableHideStyle);
        }
    }
}

bool MenuInteraction::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (menu_support::CurrentGameState() == GameState::Cutscene) return false;
    // On a canvas other mouse states pass as well, since uiPointerState can choose a press or a
    // hover as the trigger.
    if (!menu.IsEngineUI() && mouseState != MouseState::SingleClick) return false;
    KickStarter::playerInteraction()->ClickInteractionIcon(&menu, GetIconIDAtSlot(slot));
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

std::string MenuInteraction::GetLabel(int slot, int language) const {
    return KickStarter::cursorManager()->GetLabelFromID(GetIconIDAtSlot(slot), language);
}

// The icon's label is combined with the target when a hotspot is chosen first and the menu is
// clicked. In other modes the label stands alone, and only while no cursor is selected.
std::string MenuInteraction::GetHotspotLabelOverride(int slot, int language) const {
    if (!SlotCanOverrideLabel(slot) || !KickStarter::cursorManager()->addHotspotPrefix) return {};
    const auto settings = KickStarter::settingsManager();
    if (settings->interactionMethod == PW_InteractionMethod::ChooseHotspotThenInteraction &&
        settings->SelectInteractionMethod() == SelectInteractions::ClickingMenu) {
        return menu_support::LabelOfTarget(parentMenu, GetLabel(slot, language), language);
    }
    const bool namesVerb = settings->ShowHoverInteractionInHotspotLabel() &&
                           KickStarter::playerCursor()->GetSelectedCursor() == PlayerCursor::noCursor;
    return namesVerb ? GetLabel(slot, language) : std::string();
}

// A target hotspot settles the answer by itself: the item below is not tried, even when
// allowDefaultinteractions is off.
bool MenuInteraction::IsDefaultForTarget() const {
    const auto settings = KickStarter::settingsManager();
    if (settings->interactionMethod != PW_InteractionMethod::ChooseInteractionThenHotspot) return false;
    if (!parentMenu || !Menu::IsInGameplay(menu_support::CurrentGameState())) return false;
    if (const auto hotspot = parentMenu->TargetHotspot()) {
        return settings->allowDefaultinteractions && hotspot->GetFirstUseIcon() == iconID;
    }
    const auto instance = menu_support::TargetInstanceOf(parentMenu);
    return instance && settings->allowDefaultInventoryInteractions && settings->CanSelectItems() &&
           settings->GetInventoryInteractions() == InventoryInteractions::Multiple &&
           instance->GetFirstStandardIcon() == iconID;
}

void MenuInteraction::PreDisplay(int slot, int language, bool isActive) {
    isDefaultIcon = fixedIcon && IsDefaultForTarget();
    if (displayType != PW_DisplayType::IconOnly) SetLabelAt(slot, GetLabel(slot, language));
    // ShowSlots goes through the whole slot list, so one call per pass, at slot 0, is enough.
    if (slot == 0) ShowSlots(numSlots);

    UISlot* uiSlot = GetUISlot(slot);
    if (!uiSlot || !uiSlot->uiButton) return;
    if (displayType != PW_DisplayType::IconOnly) uiSlot->SetText(LabelAt(slot));
    if (const auto icon = GetIconAtSlot(slot)) {
        // A fixed button keeps its authored picture, unless the icon has to move.
        const bool showsIcon = fixedIcon ? displayType == PW_DisplayType::IconOnly && icon->isAnimated
                                         : displayType != PW_DisplayType::TextOnly;
        if (showsIcon) uiSlot->SetImageAsSprite(icon->GetAnimatedSprite(isActive || isDefaultIcon));
    }
    // On a canvas the cycled icon is marked by selecting its button; Display marks it with
    // highlightTexture.
    if (fixedIcon && IsCycledTo(iconID)) uiSlot->uiButton->Select();
}

bool MenuInteraction::IsCycledTo(int icon) {
    return KickStarter::settingsManager()->SelectInteractionMethod() ==
               SelectInteractions::CyclingMenuAndClickingHotspot &&
           KickStarter::playerInteraction()->GetActiveUseButtonIconID() == icon;
}

void MenuInteraction::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    const host::Rect rect = GetSlotRectRelative(slot);
    const int slotIconID = GetIconIDAtSlot(slot);
    // The author's picture is the whole element, shown only while its icon is the cursor's.
    if (overrideTexture) {
        if (KickStarter::playerCursor()->GetSelectedCursorID() == slotIconID) DrawTexture(rect, activeTexture, zoom);
        return;
    }

    MenuElement::Display(style, slot, zoom, isActive);
    // Hovering, being the default and being cycled to can each light up the icon, but only cycling
    // changes the background.
    const bool isCycledTo = IsCycledTo(slotIconID);
    DrawTexture(rect, isCycledTo ? highlightTexture : style.background, zoom);
    if (displayType != PW_DisplayType::IconOnly) DrawBareText(style, rect, LabelAt(slot), zoom);
    if (const auto icon = displayType == PW_DisplayType::TextOnly ? nullptr : GetIconAtSlot(slot)) {
        icon->DrawAsInteraction(ZoomRect(rect, zoom), isActive || isDefaultIcon || isCycledTo);
    }
}

}  // namespace PW
