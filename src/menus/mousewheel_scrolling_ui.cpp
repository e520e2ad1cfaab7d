/*
 * Turns wheel movement into shifts of one menu element. OnFrame looks the element up until it is
 * found, then reads the axis and shifts once when it passes the threshold.
 */
#include "menus/mousewheel_scrolling_ui.h"

#include "host/objects/fields.h"
#include "host/ui/canvas.h"
#include "menus/menu_support.h"

namespace PW {

void MousewheelScrollingUI::Describe(host::Type<MousewheelScrollingUI>& type) {
    type.About("Scrolls an element of the menu on its canvas one entry for each turn of the mouse wheel.");
    PW_FIELDS(type, inputName, elementToScroll, inputThreshold);
    type.About("inputName", "the input axis that it reads")
        .About("elementToScroll", "the element of this canvas's menu that it scrolls, by title")
        .About("inputThreshold", "how far the axis must move for one shift; it shifts again once back within this");
}

void MousewheelScrollingUI::OnFrame() {
    // Not when it is enabled: a copy of a template is that before its menu knows of it.
    if (!element) FindElement();
    const auto input = KickStarter::playerInput();
    if (!element || !input) return;

    const float axis = input->InputGetAxisRaw(inputName);
    const bool isTurning = std::abs(axis) > inputThreshold;
    // The exchange stores whether the next frame may shift and returns the earlier answer. With a
    // threshold of 0.05, axis values of 0, 0.1, 0.1, 0, 0.1 shift on the second and the fifth
    // frame.
    if (std::exchange(allowScrollWheel, !isTurning) && isTurning) {
        element->Shift(axis > 0 ? PW_ShiftInventory::ShiftPrevious : PW_ShiftInventory::ShiftNext, 1);
    }
}

void MousewheelScrollingUI::FindElement() {
    const auto menus = KickStarter::playerMenus();
    const auto menu = menus ? menus->GetMenuWithCanvas(GetComponent<host::ui::Canvas>()) : nullptr;
    // While no menu owns the canvas, element stays empty and OnFrame tries again.
    if (menu) element = menu->GetElementWithName(elementToScroll);
}

}  // namespace PW
