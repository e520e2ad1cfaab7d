/*
 * Registers the menu settings with the host's type system, with a description for each field, and
 * matches keyboard control to the input method once. Describe supplies the field list and a check
 * of the menus that runs after loading. Upgrade is separate and guarded by hasUpgraded, which is
 * itself a registered field.
 */
#include "core/menu_manager.h"

#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "host/render/texture.h"
#include "menus/menu.h"

namespace PW {

void MenuManager::Describe(host::Type<MenuManager>& type) {
    type.About("The menus, and the event system template through which canvases and puzzles take input.");
    PW_FIELDS(type, eventSystem, menus, globalDepth, pauseTexture, scaleTextEffects, keyboardControlWhenPaused,
              keyboardControlWhenCutscene, keyboardControlWhenDialogOptions, autoSelectValidRaycasts,
              horizontalInputAxis, verticalInputAxis, hasUpgraded);
    type.About("eventSystem", "a template with a ui.EventSystem and an input module: puzzles hear no taps without one")
        .About("menus", "the menus, in drawing order: a later menu lies over an earlier one")
        .About("globalDepth", "the drawing depth of the menus and the debug window against other drawing")
        .About("pauseTexture", "a picture laid over the whole screen while the game is paused")
        .About("scaleTextEffects", "outlines and shadows of text grow with the text's size")
        .About("keyboardControlWhenPaused", "keys and controllers move through menus while the game is paused")
        .About("keyboardControlWhenCutscene",
               "keys and controllers move through menus that take input during cutscenes")
        .About("keyboardControlWhenDialogOptions", "keys and controllers move through a conversation's options")
        .About("autoSelectValidRaycasts", "the engine UI element under the pointer is selected, for controllers")
        .About("horizontalInputAxis", "the input that moves through menus across")
        .About("verticalInputAxis", "the input that moves through menus up and down")
        .About("hasUpgraded", "set once the keyboard settings have been matched to the input method; leave it false");
    // This runs on the loaded object, because the list of menus has its contents only then.
    type.AfterLoad([](MenuManager& self) { RequireRecords(self.menus, "menus"); });
}

void MenuManager::Upgrade() {
    const auto settings = KickStarter::settingsManager();
    // The order matters: without settings the test ends before the exchange, so the flag stays
    // unset and a later call can still do the work.
    if (!settings || std::exchange(hasUpgraded, true)) return;
    // Both flags are overwritten, whatever was authored: true for KeyboardOrController, false for
    // any other input method. Control during cutscenes keeps its own value.
    keyboardControlWhenPaused = settings->inputMethod == InputMethod::KeyboardOrController;
    keyboardControlWhenDialogOptions = keyboardControlWhenPaused;
}

}  // namespace PW
