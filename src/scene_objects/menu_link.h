#pragma once

#include <string>

#include "host/objects/object.h"

namespace host {
class WorldText;
}

namespace PW {

class Menu;
class MenuElement;

/// Lets a scene object stand for one element of a menu.
class MenuLink : public host::Component {
public:
    static void Describe(host::Type<MenuLink>& type);

    std::string menuName;
    std::string elementName;
    int slot = 0;
    bool setTextLabels = false;  ///< The object's text shows the element's label.

    /// Clicks the element.
    void Interact();
    bool IsVisible() const;
    std::string GetLabel(int languageNumber) const;

protected:
    void OnStart() override;

private:
    void OnPhysicsStep() override;

    host::Ref<Menu> menu;
    host::Ref<MenuElement> element;
    host::Ref<host::WorldText> textMesh;
};

}  // namespace PW
