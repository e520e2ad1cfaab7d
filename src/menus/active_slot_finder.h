#pragma once

#include "core/enums.h"
#include "menus/menu.h"

namespace host {
class Camera;
}

namespace PW {

/// Tells which slots of one menu the player is on, by the pointer or by the keys' selection.
/// What all slots share is worked out once, so make a new one whenever the menu may have changed.
class ActiveSlotFinder {
public:
    ActiveSlotFinder(const Menu& menu, GameState gameState);

    bool IsInteractive(const MenuElement& element, int slot) const;

private:
    enum class Method { None, Pointer, CanvasPointer, SelectedSlot, EventSystem };

    Method ChooseMethod(GameState gameState) const;
    Method PointerMethod() const;
    Method KeyboardMethod(GameState gameState) const;

    const Menu& menu_;
    Method method_;
    host::Vec2 pointer_{0};
    host::Ref<host::Camera> camera_;
};

}  // namespace PW
