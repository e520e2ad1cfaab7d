/*
 * Adjusts the menu titled "Pause" so that its save button shows only while saving is not locked,
 * and describes the two component types.
 */
#include "menus/menu_system.h"

#include "host/objects/type.h"
#include "menus/player_menus.h"

namespace PW {

void MenuSystem::OnMenuEnable(Menu& menu) {
    if (menu.title != "Pause") return;
    if (const auto button = menu.GetElementWithName("SaveButton")) button->SetIsVisible(!PlayerMenus::IsSavingLocked());
    // Comes after the visibility change, so the menu is worked out with the button's new state.
    menu.Recalculate();
}

}  // namespace PW

namespace PW {

void MenuPreview::Describe(host::Type<MenuPreview>& type) {
    type.About("Marks an object from which menus are previewed; it does nothing in a running game.");
}

}  // namespace PW

namespace PW {

void MenuSystem::Describe(host::Type<MenuSystem>& type) {
    type.About("Where the game's own code meets its menus; menus are drawn only in a scene that has one.");
}

}  // namespace PW
