/*
 * Implements what list elements share: the tie between slot numbers and canvas buttons, and a text
 * for each slot. LoadEngineUI links the buttons first; PrepareUISlot then sets which are shown and
 * hands out the one to fill. The buttons and the labels are separate lists that may differ in
 * length, so the accessors accept a slot past the end of either.
 */
#include "menus/slot_list_element.h"

#include "host/objects/fields.h"
#include "menus/menu.h"

namespace PW {

void SlotListElement::Describe(host::Type<SlotListElement>& type) {
    type.About("What elements that show a list of slots share, such as inventory boxes and saves lists.");
    PW_FIELDS(type.Base<MenuElement>(), uiSlots, uiHideStyle, linkUIGraphic);
    type.About("uiSlots", "its slots on the menu's canvas, each linked to a button")
        .About("uiHideStyle", "whether an unused slot's object is switched off or only emptied")
        .About("linkUIGraphic", "whether a slot's picture goes on its Image or on its button's target graphic");
}

void SlotListElement::LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) {
    const SlotLink link = GetSlotLink();
    for (int slot = 0; slot < std::ssize(uiSlots); ++slot) {
        UISlot& uiSlot = uiSlots[slot];
        uiSlot.LinkUIElements(&canvas, linkUIGraphic, link.emptyTexture);
        if (!uiSlot.uiButton) continue;

        // Without listeners, a slot still gets its right-click and hover sound handlers.
        if (addEventListeners) CreateUIEvent(*uiSlot.uiButton, menu, link.pointerState, slot, link.liveState);
        if (link.takesRightClicks) uiSlot.AddClickHandler(&menu, this, slot);
        CreateHoverSoundHandler(*uiSlot.ButtonObject(), menu, slot);
    }
}

host::Ref<host::Object> SlotListElement::GetObjectToSelect(int slot) const {
    const UISlot* uiSlot = GetUISlot(slot);
    return uiSlot ? uiSlot->ButtonObject() : nullptr;
}

host::Ref<host::ui::RectTransform> SlotListElement::GetRectTransform(int slot) const {
    const UISlot* uiSlot = GetUISlot(slot);
    return uiSlot ? uiSlot->GetRectTransform() : nullptr;
}

bool SlotListElement::ReferencesObjectOrID(const host::Object* object, int id) const {
    return std::ranges::any_of(uiSlots, [&](const UISlot& uiSlot) {
        // A null object or an ID of 0 matches nothing; otherwise every slot without a button or an
        // ID would match.
        return (object && uiSlot.ButtonObject() == object) || (id != 0 && uiSlot.uiButtonID == id);
    });
}

void SlotListElement::SetUIInteractableState(bool state) {
    for (const UISlot& uiSlot : uiSlots) {
        if (uiSlot.uiButton) uiSlot.uiButton->interactable = state;
    }
}

void SlotListElement::RecalculateSize(MenuSource source) {
    if (!IsVisible()) HideAllUISlots();
    MenuElement::RecalculateSize(source);
}

UISlot* SlotListElement::GetUISlot(int slot) {
    return slot >= 0 && slot < std::ssize(uiSlots) ? &uiSlots[slot] : nullptr;
}

const UISlot* SlotListElement::GetUISlot(int slot) const {
    return slot >= 0 && slot < std::ssize(uiSlots) ? &uiSlots[slot] : nullptr;
}

UISlot* SlotListElement::PrepareUISlot(int slot, int shownCount) {
    // Visibility is set for all slots at slot 0, so callers must start there. With five buttons
    // and shownCount 3, slots 0 to 2 are shown and returned, and 3 and 4 are hidden and give null.
    if (slot == 0) LimitUISlotVisibility(shownCount);
    return IsVisible() && slot < shownCount ? GetUISlot(slot) : nullptr;
}

bool SlotListElement::SlotCanOverrideLabel(int slot) const {
    const UISlot* uiSlot = GetUISlot(slot);
    // A slot without a canvas button has nothing to forbid it.
    return !uiSlot || uiSlot->CanOverrideHotspotLabel();
}

void SlotListElement::LimitUISlotVisibility(int count) {
    if (!IsVisible()) count = 0;
    for (int slot = 0; slot < std::ssize(uiSlots); ++slot) {
        if (slot < count) {
            uiSlots[slot].ShowUIElement(uiHideStyle);
        } else {
            uiSlots[slot].HideUIElement(uiHideStyle);
        }
    }
}

const std::string& SlotListElement::LabelAt(int slot) const {
    // Returned by reference, so the empty string has to outlive the call.
    static const std::string none;
    return slot >= 0 && slot < std::ssize(labels) ? labels[slot] : none;
}

void SlotListElement::SetLabelAt(int slot, std::string text) {
    if (slot < 0) return;
    // Fills gaps with empty labels: setting slot 4 in a list of two makes it five long.
    if (slot >= std::ssize(labels)) labels.resize(slot + 1);
    labels[slot] = std::move(text);
}

void SlotListElement::AutoSizeToLabels() {
    host::Vec2 largest{0};
    for (const std::string& label : labels) {
        // AutoSizeText leaves its result in slotSize, so each one is collected before the next
        // overwrites it. Width and height are compared apart: 80 by 20 and 50 by 30 give 80 by 30.
        // No labels give zero.
        AutoSizeText(label);
        largest = glm::max(largest, slotSize);
    }
    slotSize = largest;
}

}  // namespace PW
