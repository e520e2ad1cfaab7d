#include "menus/menu_system.h"

#include "menus/player_menus.h"

namespace PW {

void MenuSystem::OnMenuEnable(Menu& menu) {
    if (menu.title != "Pause") return;
    if (const auto button = menu.GetElementWithName("SaveButton")) button->SetIsVisible(!PlayerMenus::IsSavingLocked());
    menu.Recalculate();
}

}  // namespace PW
