/*
 * Decides whether the player is on a given slot of a menu. The constructor settles on one way of
 * telling from the menu's visibility, the input method and the game state, and reads the pointer
 * once if that way needs it. IsInteractive then applies the same choice to each slot it is asked
 * about.
 */
#include "menus/active_slot_finder.h"

#include "core/menu_manager.h"
#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "menus/menu_support.h"

namespace PW {

// ChooseMethod reads menu_ while the members are still being initialised, so menu_ must stay
// declared ahead of method_.
ActiveSlotFinder::ActiveSlotFinder(const Menu& menu, GameState gameState)
    : menu_(menu), method_(ChooseMethod(gameState)) {
    if (method_ == Method::Pointer) pointer_ = menu_support::InvertedPointer();
    if (method_ == Method::CanvasPointer) {
        // The canvas test takes the pointer with y running the other way from the one that
        // IsPointerOverSlot gets.
        pointer_ = menu_support::FlipY(menu_support::InvertedPointer());
        camera_ = menu.runtimeCanvas->EventCamera();
    }
}

bool ActiveSlotFinder::IsInteractive(const MenuElement& element, int slot) const {
    if (!element.isClickable || !element.IsVisible()) return false;
    switch (method_) {
        case Method::None: return false;
        case Method::Pointer: return menu_.IsPointerOverSlot(element, slot, pointer_);
        // Elements are compared by address, so a copy of the selected element does not match.
        case Method::SelectedSlot: return menu_.selected_element == &element && menu_.selected_slot == slot;
        case Method::EventSystem: return element.IsSelectedByEventSystem(slot);
        case Method::CanvasPointer: {
            const auto area = element.GetRectTransform(slot);
            return area && area->ContainsScreenPoint(pointer_, camera_);
        }
    }
    return false;
}

ActiveSlotFinder::Method ActiveSlotFinder::ChooseMethod(GameState gameState) const {
    if (!menu_.IsVisible()) return Method::None;
    const InputMethod inputMethod = KickStarter::settingsManager()->inputMethod;
    const bool byKeys = inputMethod == InputMethod::KeyboardOrController ||
                        (inputMethod == InputMethod::MouseAndKeyboard && menu_.CanCurrentlyKeyboardControl(gameState));
    return byKeys ? KeyboardMethod(gameState) : PointerMethod();
}

ActiveSlotFinder::Method ActiveSlotFinder::PointerMethod() const {
    if (!menu_.IsEngineUI()) return Method::Pointer;
    // Ignoring clicks rules out a canvas only when its canvas group is also not interactable;
    // without a group the pointer still counts.
    const bool isInert = menu_.ignoreMouseClicks && menu_.canvasGroup && !menu_.canvasGroup->interactable;
    return menu_.runtimeCanvas && !isInert ? Method::CanvasPointer : Method::None;
}

ActiveSlotFinder::Method ActiveSlotFinder::KeyboardMethod(GameState gameState) const {
    if (menu_.IsEngineUI()) return Method::EventSystem;
    if (Menu::IsInGameplay(gameState)) {
        const auto input = KickStarter::playerInput();
        // With direct key control off during gameplay, even a keyboard or controller player falls
        // back to the pointer.
        if (!input || !input->CanKeyboardControlMenusDuringGameplay()) return Method::Pointer;
        return menu_.CanPause() && !menu_.pauseWhenEnabled ? Method::SelectedSlot : Method::None;
    }
    if (gameState == GameState::Cutscene) return menu_.CanClickInCutscenes() ? Method::SelectedSlot : Method::None;

    const auto manager = KickStarter::menuManager();
    // Paused has its own switch; whatever other state gets this far uses the one for dialogue
    // options.
    const bool byKeys =
        gameState == GameState::Paused ? manager->keyboardControlWhenPaused : manager->keyboardControlWhenDialogOptions;
    return byKeys ? Method::SelectedSlot : Method::Pointer;
}

}  // namespace PW
