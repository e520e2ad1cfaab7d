/*
 * Moves a whole menu, or one element in it, after the pointer while keeping it inside dragRect. A
 * click calls StartDrag, which records the target and its starting position, and then registers
 * this handle with the player input as the active drag. DoDrag adds the movement since that start
 * to the recorded position, and CheckStop tells when the pointer has left the handle.
 */
#include "menus/menu_drag.h"

#include "host/objects/fields.h"
#include "menus/menu_support.h"

namespace PW {

void MenuDrag::Describe(host::Type<MenuDrag>& type) {
    type.About("A handle that drags its menu, or one of its elements, in menus that draw themselves.");
    PW_FIELDS(type.Base<LabelledElement>(), dragRect, dragType, elementName);
    type.About("dragRect", "where the dragged thing must stay: percent of the playable area, or pixels")
        .About("dragType", "whether it drags its whole menu or one element")
        .About("elementName", "the element that it drags, with SingleElement");
}

bool MenuDrag::ProcessClick(Menu& menu, int slot, MouseState mouseState) {
    if (mouseState != MouseState::SingleClick) return false;
    StartDrag(menu);
    KickStarter::playerInput()->SetActiveDragElement(this);
    return MenuElement::ProcessClick(menu, slot, mouseState);
}

void MenuDrag::StartDrag(Menu& menu) {
    menuToDrag = &menu;
    // Cleared before the checks, so that if one fails, DoDrag and CheckStop find no element and
    // return false.
    elementToDrag = nullptr;
    if (dragType == DragElementType::EntireMenu) {
        dragStartPosition = menu.GetDragStart();
        return;
    }

    const auto element = menu.GetElementWithName(elementName);
    if (!element) {
        PWDebug::LogWarning(fmt::format("Cannot drag '{}' as it cannot be found on '{}", elementName, menu.title));
    } else if (element->positionType == PW_PositionType2::Aligned) {
        PWDebug::LogWarning(fmt::format("Cannot drag '{}' as its Position is set to Aligned", elementName));
    } else if (menu.sizeType == PW_SizeType::Automatic) {
        PWDebug::LogWarning(fmt::format("Cannot drag '{}' as its parent Menu's Size is set to Automatic", elementName));
    } else {
        elementToDrag = element;
        dragStartPosition = element->dragOffset;
    }
}

bool MenuDrag::DoDrag(host::Vec2 dragVector) {
    const host::Vec2 wanted = dragStartPosition + dragVector;
    const host::Rect area = GetDragRectRelative();
    if (dragType == DragElementType::SingleElement) {
        if (!elementToDrag) return false;
        // The upper limit leaves room for the element: in an area from 0 to 100, one 30 wide stops
        // at 70. The lower limit is applied last, so an element larger than the area rests at the
        // area's minimum.
        elementToDrag->dragOffset =
            glm::max(area.Min(), glm::min(wanted, area.Max() - elementToDrag->relativeRect.Size()));
        return true;
    }
    if (!menuToDrag || !menuToDrag->IsEnabled() || menuToDrag->IsFading()) return false;
    menuToDrag->SetDragOffset(wanted, area);
    return true;
}

bool MenuDrag::CheckStop(host::Vec2 mousePosition) const {
    if (!menuToDrag || (dragType == DragElementType::SingleElement && !elementToDrag)) return false;
    return !menuToDrag->IsPointerOverSlot(*this, 0, mousePosition);
}

host::Rect MenuDrag::GetDragRectRelative() const {
    return host::Rect::FromMinMax(dragRect.Min() * SizeScale(), dragRect.Max() * SizeScale());
}

}  // namespace PW
