/*
 * Enters the menu system's classes in the host's type registry, each under a fixed string name. A
 * single call to RegisterMenuTypes does it in three chains: the general menu classes, then Menu
 * with its elements, then the actions that work on menus.
 */
#include "menus/register_types.h"

#include "actionlists/action_list_asset.h"
#include "menus/actions/menu_actions.h"
#include "menus/auto_correct_ui_dimensions.h"
#include "menus/menu_button.h"
#include "menus/menu_crafting.h"
#include "menus/menu_cycle.h"
#include "menus/menu_dialog_list.h"
#include "menus/menu_drag.h"
#include "menus/menu_graphic.h"
#include "menus/menu_input.h"
#include "menus/menu_interaction.h"
#include "menus/menu_inventory_box.h"
#include "menus/menu_journal.h"
#include "menus/menu_label.h"
#include "menus/menu_profiles_list.h"
#include "menus/menu_saves_list.h"
#include "menus/menu_slider.h"
#include "menus/menu_system.h"
#include "menus/menu_timer.h"
#include "menus/menu_toggle.h"
#include "menus/mousewheel_scrolling_ui.h"
#include "menus/optional_mouse_input_module.h"
#include "menus/player_menus.h"

namespace PW {
namespace {

/// A list asset, under the name that a menu's lists may be stored with.
class MenuActionList : public ActionListAsset {
public:
    // Names the base and lists no fields, because the class adds none to ActionListAsset.
    static void Describe(host::Type<MenuActionList>& type) {
        type.Base<ActionListAsset>().About("A list file, under the name that a menu's lists may be stored with.");
    }
};

}  // namespace

// The names are string literals, separate from the class names. Renaming a class therefore leaves
// its registered name as it was, unless the literal is changed as well.
void RegisterMenuTypes(host::TypeRegistry& types) {
    // MenuActionList is the one type here that is defined above; the others come from the included
    // headers.
    types.Add<PlayerMenus>("PlayerMenus")
        .Add<MenuSystem>("MenuSystem")
        .Add<MenuPreview>("MenuPreview")
        .Add<MenuActionList>("MenuActionList")
        .Add<AutoCorrectUIDimensions>("AutoCorrectUIDimensions")
        .Add<MousewheelScrollingUI>("MousewheelScrollingUI")
        .Add<OptionalMouseInputModule>("OptionalMouseInputModule");

    // The shared bases SlotListElement and WidgetElement are not entered here, only classes such
    // as MenuButton. A new element class needs its own line to get a name in this list.
    types.Add<Menu>("Menu")
        .Add<MenuButton>("MenuButton")
        .Add<MenuCrafting>("MenuCrafting")
        .Add<MenuCycle>("MenuCycle")
        .Add<MenuDialogList>("MenuDialogList")
        .Add<MenuDrag>("MenuDrag")
        .Add<MenuGraphic>("MenuGraphic")
        .Add<MenuInput>("MenuInput")
        .Add<MenuInteraction>("MenuInteraction")
        .Add<MenuInventoryBox>("MenuInventoryBox")
        .Add<MenuJournal>("MenuJournal")
        .Add<MenuLabel>("MenuLabel")
        .Add<MenuProfilesList>("MenuProfilesList")
        .Add<MenuSavesList>("MenuSavesList")
        .Add<MenuSlider>("MenuSlider")
        .Add<MenuTimer>("MenuTimer")
        .Add<MenuToggle>("MenuToggle");

    types.Add<ActionMenuState>("ActionMenuState")
        .Add<ActionMenuCheck>("ActionMenuCheck")
        .Add<ActionMenuSlotCheck>("ActionMenuSlotCheck")
        .Add<ActionMenuJournal>("ActionMenuJournal")
        .Add<ActionMenuSelect>("ActionMenuSelect")
        .Add<ActionMenuSetInputBox>("ActionMenuSetInputBox");
}

}  // namespace PW
