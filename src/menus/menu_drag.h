#pragma once

#include "menus/labelled_element.h"

namespace PW {

enum class DragElementType { EntireMenu = 0, SingleElement = 1 };

/// A handle that drags its menu, or one element of it. Only for menus that draw themselves.
class MenuDrag : public LabelledElement {
public:
    static void Describe(host::Type<MenuDrag>& type);

    MenuDrag() : LabelledElement("Button") {}

    host::Rect dragRect;  ///< Where the dragged thing must stay: percent of the playable area, or pixels.
    DragElementType dragType = DragElementType::EntireMenu;
    std::string elementName;

    void StartDrag(Menu& menu);
    /// `dragVector` is the pointer's way since the drag began, y down. False when nothing was dragged.
    bool DoDrag(host::Vec2 dragVector);
    /// Whether the drag ends because the pointer, y down, has left the handle.
    bool CheckStop(host::Vec2 mousePosition) const;
    /// `dragRect` in pixels.
    host::Rect GetDragRectRelative() const;

    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;

private:
    host::Vec2 dragStartPosition{0};
    host::Ref<Menu> menuToDrag;
    host::Ref<MenuElement> elementToDrag;
};

}  // namespace PW
