#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/objects/object.h"

namespace PW {
class Menu;
class MenuElement;
}  // namespace PW

namespace playtest {

/// What a script touches: a point of the screen, the middle of an object, or a menu's element.
struct Target {
    std::string name;  ///< As the script wrote it.
    host::Vec2 point;  ///< Screen pixels, y up.
    host::Ref<host::Object> object;
    std::shared_ptr<PW::Menu> menu;
    std::shared_ptr<PW::MenuElement> element;
};

/// Why a player's finger could not touch the target where the script would: it is off the screen,
/// outside the camera's view, not drawn, or under a menu that would take the touch first. Nothing
/// when a player could touch it there.
std::optional<std::string> WhyOutOfReach(const Target& target);

/// Whether something of the object or of its children is drawn where the screen shows it.
bool IsShown(const host::Object& object);
/// Whether the menu shows the element, and the element lies on the screen.
bool IsShown(const PW::Menu& menu, const PW::MenuElement& element);

/// The part of the screen that the main camera draws into, in pixels with y up: the whole screen
/// less any bars.
host::Rect ViewOnScreen();

}  // namespace playtest
