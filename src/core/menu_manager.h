#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"

namespace host {
class Texture;
}

namespace PW {

class Menu;

/// The authored menus, and the settings that they share.
class MenuManager : public host::Asset {
public:
    static void Describe(host::Type<MenuManager>& type);

    host::Ref<host::Object> eventSystem;  ///< A template; optional.
    std::vector<std::shared_ptr<Menu>> menus;
    int globalDepth = 0;  ///< Of the own-drawn menus and the debug window.
    std::shared_ptr<host::Texture> pauseTexture;
    bool scaleTextEffects = false;
    bool keyboardControlWhenPaused = true;
    bool keyboardControlWhenCutscene = false;
    bool keyboardControlWhenDialogOptions = true;
    bool autoSelectValidRaycasts = false;
    std::string horizontalInputAxis = "Horizontal";
    std::string verticalInputAxis = "Vertical";
    bool hasUpgraded = false;  ///< Until it is set, the input method decides on keyboard control.

    void Upgrade();
};

}  // namespace PW
