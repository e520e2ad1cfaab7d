/*
 * Shows a conversation's options in slots and runs the one that is clicked. OnMenuTurnOn picks the
 * conversation, RecalculateSize then rebuilds optionReferences from it, and display, labels and
 * clicks go through those references. In List mode a reference's index is the visible slot, and
 * `offset` has to be added to reach the option's position in the conversation; the two fixed modes
 * hold at most one reference and go by optionToShow. A scroll or a change in the conversation
 * shows once RecalculateSize has run again.
 */
#include "menus/menu_dialog_list.h"

#include "host/objects/fields.h"
#include "interaction/conversation.h"
#include "menus/menu_support.h"

namespace PW {

MenuDialogList::MenuDialogList() {
    numSlots = 0;
    slotSize = {20, 5};
    anchor = host::TextAnchor::MiddleLeft;
}

void MenuDialogList::Describe(host::Type<MenuDialogList>& type) {
    type.About("The options of the running conversation, one to a slot: a tap says one.");
    PW_FIELDS(type.Base<SlotListElement>(), elementSlotMapping, optionToShow, maxSlots, displayType, testIcon,
              indexPrefixDisplay, markAlreadyChosen, alreadyChosenFontColour, alreadyChosenFontHighlightedColour,
              resetOffsetWhenRestart, limitMaxScroll, fixedOption, showIndexNumbers);
    type.About("elementSlotMapping",
               "whether its slots list the options in order, show one at a fixed place, or show one by identifier")
        .About("optionToShow", "the option of a fixed slot: a position from 1, or an option's identifier")
        .About("maxSlots", "how many slots it shows")
        .About("displayType", "whether options show their text, their icon, or both")
        .About("testIcon", "a picture that gives icons their automatic size")
        .About("indexPrefixDisplay", "whether options are numbered, by their place among all or among those shown")
        .About("markAlreadyChosen", "options chosen before show in other colours")
        .About("alreadyChosenFontColour", "the colour of an option chosen before")
        .About("alreadyChosenFontHighlightedColour", "that colour while the pointer is over it")
        .About("resetOffsetWhenRestart", "its scrolling goes back to the top each time a conversation starts")
        .About("limitMaxScroll", "scrolling stops at the last option")
        .About("fixedOption", "from older files: on means a fixed slot")
        .About("showIndexNumbers", "from older files: on means numbered options");
}

void MenuDialogList::Upgrade() {
    // The old flag is cleared as it is read, so a later Upgrade, which also runs after a copy,
    // doesn't undo a mapping chosen since.
    if (std::exchange(fixedOption, false)) elementSlotMapping = ElementSlotMapping::FixedSlotIndex;
    if (std::exchange(showIndexNumbers, false)) indexPrefixDisplay = IndexPrefixDisplay::GlobalOrder;
}

void MenuDialogList::SetOverrideConversation(Conversation* conversation) { overrideConversation = conversation; }

void MenuDialogList::OnMenuTurnOn(Menu& menu) {
    MenuElement::OnMenuTurnOn(menu);
    const auto conversation =
        overrideConversation ? overrideConversation : KickStarter::playerInput()->activeConversation;
    // Compared before the new link is stored; afterwards the two would be equal and a different
    // conversation would keep the old scroll position.
    if (conversation != linkedConversation.Get() || resetOffsetWhenRestart) offset = 0;
    linkedConversation = conversation;
    if (conversation) conversation->SetLinkedDialogList(this);
}

void MenuDialogList::LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) {
    for (UISlot& uiSlot : uiSlots) uiSlot.canSetOriginalImage = displayType == ConversationDisplayType::TextOnly;
    SlotListElement::LoadEngineUI(menu, canvas, addEventListeners);
}

std::string MenuDialogList::AddIndexNumber(const std::string& label, int number) const {
    if (indexPrefixDisplay == IndexPrefixDisplay::None) return label;
    // With offset 3, the first visible option has number 4: GlobalOrder prints 4, and DisplayOrder
    // prints 4 - 3 = 1.
    return fmt::format("{}. {}", indexPrefixDisplay == IndexPrefixDisplay::DisplayOrder ? number - offset : number,
                       label);
}

std::shared_ptr<ButtonDialog> MenuDialogList::GetDialogueOption(int slot) const {
    // An empty list has to be refused here, because the floor of 0 below would still index into
    // it.
    if (!linkedConversation || linkedConversation->options.empty()) return nullptr;
    return linkedConversation->options[std::max(linkedConversation->ConvertSlotToOption(offset + slot), 0)];
}

void MenuDialogList::RecalculateSize(MenuSource source) {
    optionReferences.clear();
    numOptions = linkedConversation ? linkedConversation->GetCount() : 0;
    if (elementSlotMapping == ElementSlotMapping::List) {
        ListOptions();
    } else {
        if (auto option = linkedConversation ? FixedOption() : std::nullopt)
            optionReferences.push_back(std::move(option));
        // One slot, or none while the option is unavailable.
        numSlots = static_cast<int>(optionReferences.size());
    }
    if (markAlreadyChosen) MarkChosenSlots();
    SlotListElement::RecalculateSize(source);
}

void MenuDialogList::ListOptions() {
    numSlots = std::min(numOptions, PageSize());
    // Sized for the whole list although just the visible slots are filled, because
    // MaxSlotsForOffset reports this size as the scroll range. It is therefore settled before
    // LimitOffset.
    optionReferences.resize(numOptions);
    AddExtraNulls();
    LimitOffset();
    for (int slot = 0; slot < numSlots; ++slot) optionReferences[slot] = OptionAt(offset + slot);
}

void MenuDialogList::AddExtraNulls() {
    // Rounds up to whole pages: 7 options at 3 to a page give (7 + 2) / 3 * 3 = 9, which leaves
    // room for a last page that begins at 6 with a single option on it.
    if (!limitMaxScroll) optionReferences.resize((numOptions + PageSize() - 1) / PageSize() * PageSize());
}

std::optional<DialogueOptionReference> MenuDialogList::OptionAt(int position) const {
    // Positions count from 0 here. An optionToShow of 0 arrives from FixedOption as -1 and is
    // turned away.
    if (position < 0 || !linkedConversation->SlotIsAvailable(position)) return std::nullopt;
    const CursorIconBase* icon = linkedConversation->GetOptionIcon(position);
    return DialogueOptionReference{AddIndexNumber(linkedConversation->GetOptionName(position), position + 1),
                                   icon ? *icon : CursorIconBase(), linkedConversation->OptionHasBeenChosen(position)};
}

std::optional<DialogueOptionReference> MenuDialogList::FixedOption() const {
    if (elementSlotMapping == ElementSlotMapping::FixedSlotIndex) return OptionAt(optionToShow - 1);
    if (!linkedConversation->OptionWithIDIsActive(optionToShow)) return std::nullopt;
    const CursorIconBase* icon = linkedConversation->GetOptionIconWithID(optionToShow);
    return DialogueOptionReference{AddIndexNumber(linkedConversation->GetOptionNameWithID(optionToShow), optionToShow),
                                   icon ? *icon : CursorIconBase(),
                                   linkedConversation->OptionWithIDHasBeenChosen(optionToShow)};
}

void MenuDialogList::MarkChosenSlots() {
    for (int slot = 0; slot < std::ssize(uiSlots); ++slot) {
        if (HasReference(slot) && optionReferences[slot]->Chosen) {
            uiSlots[slot].SetColours(alreadyChosenFontColour, alreadyChosenFontHighlightedColour);
        } else {
            // Slots are reused as the list scrolls, so the colour left by a chosen option has to
            // be taken off again.
            uiSlots[slot].RestoreColour();
        }
    }
}

bool MenuDialogList::HasReference(int slot) const {
    return slot >= 0 && slot < std::ssize(optionReferences) && optionReferences[slot];
}

void MenuDialogList::AutoSize() {
    if (displayType == ConversationDisplayType::IconOnly) {
        AutoSizeTexture(testIcon.get());
    } else {
        AutoSizeText("Dialogue option 0");
    }
}

void MenuDialogList::Shift(PW_ShiftInventory shiftType, int amount) {
    // A page that is not full has nothing to scroll: 2 options with a page of 3 give numSlots 2.
    if (IsVisible() && numSlots >= PageSize()) ShiftOffset(shiftType, PageSize(), MaxSlotsForOffset(), amount);
}

bool MenuDialogList::CanBeShifted(PW_ShiftInventory shiftType) const {
    if (numSlots == 0) return false;
    // With 7 options and a page of 3, offset 3 can move on (6 < 7) but offset 4 cannot (7 < 7).
    return shiftType == PW_ShiftInventory::ShiftNext ? offset + PageSize() < numOptions : offset > 0;
}

bool MenuDialogList::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (menu_support::CurrentGameState() != GameState::DialogOptions) return false;
    if (!menu.IsEngineUI() && mouseState != MouseState::SingleClick) return false;

    // An override set while the menu is open isn't linked until OnMenuTurnOn, so until then clicks
    // run no option, unless it is the conversation already linked. Without an override, having an
    // active conversation is enough.
    const bool isCurrent = overrideConversation ? linkedConversation == overrideConversation.Get()
                                                : KickStarter::playerInput()->activeConversation != nullptr;
    if (linkedConversation && isCurrent && HasReference(slot)) RunOption(slot);
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

void MenuDialogList::RunOption(int slot) const {
    switch (elementSlotMapping) {
        // The same sum that ListOptions used to fill the slot, so the option run is the one shown;
        // a scroll without a recalculation would break that match.
        case ElementSlotMapping::List: return linkedConversation->RunOption(offset + slot);
        case ElementSlotMapping::FixedSlotIndex: return linkedConversation->RunOption(optionToShow - 1);
        case ElementSlotMapping::FixedOptionID: return linkedConversation->RunOptionWithID(optionToShow);
    }
}

std::string MenuDialogList::GetLabel(int slot, int /*language*/) const {
    return HasReference(slot) ? optionReferences[slot]->Label : std::string();
}

std::string MenuDialogList::GetHotspotLabelOverride(int slot, int language) const {
    // Icons need this because in the other modes the label is already in the slot.
    const bool needsLabel = displayType == ConversationDisplayType::IconOnly && SlotCanOverrideLabel(slot);
    return needsLabel ? GetLabel(slot, language) : std::string();
}

void MenuDialogList::PreDisplay(int slot, int /*language*/, bool isActive) {
    // On a short last page fewer slots count as in use: 7 options at offset 6 leave 1 out of 3.
    UISlot* uiSlot = PrepareUISlot(slot, std::min(numSlots, numOptions - offset));
    if (!uiSlot || !HasReference(slot)) return;
    DialogueOptionReference& option = *optionReferences[slot];
    if (displayType != ConversationDisplayType::TextOnly)
        uiSlot->SetImageAsSprite(option.Icon.GetAnimatedSprite(isActive));
    if (displayType != ConversationDisplayType::IconOnly) uiSlot->SetText(option.Label);
}

void MenuDialogList::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    MenuElement::Display(style, slot, zoom, isActive);
    if (!HasReference(slot)) return;
    DialogueOptionReference& option = *optionReferences[slot];
    host::Rect rect = GetSlotRectRelative(slot);
    DrawTexture(rect, style.background, zoom);

    if (displayType == ConversationDisplayType::IconOnly) {
        option.Icon.DrawAsInteraction(ZoomRect(rect, zoom), isActive);
        return;
    }
    if (displayType == ConversationDisplayType::IconAndText) {
        option.Icon.DrawAsInteraction(ZoomRect({rect.x, rect.y, rect.height, rect.height}, zoom), isActive);
        // The icon takes a square as tall as the slot and the text gets the rest: a slot 100 wide
        // and 20 high leaves 80 for the text, starting 20 in.
        rect = {rect.x + rect.height, rect.y, rect.width - rect.height, rect.height};
    }
    // The caller's style is const, so the chosen colour goes on a copy. Slots on a canvas get
    // theirs from MarkChosenSlots.
    host::TextStyle marked = style;
    if (markAlreadyChosen && option.Chosen) {
        marked.color = isActive ? alreadyChosenFontHighlightedColour : alreadyChosenFontColour;
    }
    DrawBareText(std::move(marked), rect, option.Label, zoom);
}

}  // namespace PW
