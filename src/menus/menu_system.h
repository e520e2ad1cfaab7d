#pragma once

#include "host/objects/component.h"

namespace PW {

class Menu;
class MenuElement;

/// Where a game's own code meets its menus. Menus are drawn only in a scene whose engine object has one.
class MenuSystem : public host::Component {
public:
    static void Describe(host::Type<MenuSystem>& type);
    static void OnMenuEnable(Menu& menu);
    /// For the elements whose type is `CustomScript`.
    static void OnElementClick(Menu& /*menu*/, MenuElement& /*element*/, int /*slot*/, int /*buttonPressed*/) {}
};

/// Marks an object from which menus are previewed; it does nothing in a running game.
class MenuPreview : public host::Component {
public:
    static void Describe(host::Type<MenuPreview>& type);
};

}  // namespace PW
