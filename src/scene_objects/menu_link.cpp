/*
 * Ties a scene object to one menu element, found by name when the scene starts. After that the
 * object can mirror the element's label in its world text, report whether the element is visible,
 * and pass a click on to it.
 */
#include "scene_objects/menu_link.h"
#include "host/objects/fields.h"

#include <fmt/format.h>

#include "core/pw_debug.h"
#include "host/render/world_text.h"
#include "menus/menu.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"
#include "persistence/options.h"

namespace PW {

void MenuLink::Describe(host::Type<MenuLink>& type) {
    type.About("Lets a scene object stand for one element of a menu.");
    PW_FIELDS(type, menuName, elementName, slot, setTextLabels).Operation("Interact", &MenuLink::Interact);
    type.About("menuName", "the menu of the element")
        .About("elementName", "the element that it stands for")
        .About("slot", "the element's slot, counting from 0")
        .About("setTextLabels", "the object's text shows the element's label");
}

void MenuLink::OnStart() {
    // With either name empty the references stay null, and the other methods then do nothing or
    // return false or an empty string.
    if (menuName.empty() || elementName.empty()) return;
    menu = PlayerMenus::GetMenuWithName(menuName);
    element = PlayerMenus::GetElementWithName(menuName, elementName);
    textMesh = GetComponent<host::WorldText>();
    if (!element) {
        PWDebug::LogWarning(fmt::format("Cannot find Menu Element with name: {} on Menu: {}", elementName, menuName),
                            this);
    }
}

void MenuLink::OnPhysicsStep() {
    // The label is fetched again at each physics step, so a change of language or label shows
    // without a further call.
    if (element && setTextLabels && textMesh) textMesh->text = GetLabel(Options::GetLanguage());
}

std::string MenuLink::GetLabel(int languageNumber) const {
    return element ? element->GetLabel(slot, languageNumber) : std::string();
}

// The element's own flag is not enough: its menu must be visible too.
bool MenuLink::IsVisible() const { return element && menu && menu->IsVisible() && element->IsVisible(); }

void MenuLink::Interact() {
    if (!element) return;
    // An element that can't be clicked gets a log entry, and no click is simulated.
    if (!element->isClickable) {
        PWDebug::Log("Cannot click on " + elementName, this);
        return;
    }
    PlayerMenus::SimulateClick(menuName, element.Get(), slot);
}

}  // namespace PW
