/*
 * Paints the menus that have no canvas, over the pause texture, and works out which element cursor
 * applies. DrawMenus resets the cursor, passes typed keys to the selected input box and then sends
 * the menus through DrawMenu in list order, so later ones lie on top. DrawMenu asks slot by slot
 * what is highlighted, and that question also records the cursor, which is why menus with a canvas
 * go through it too.
 */
#include "core/menu_manager.h"
#include "core/pw_screen.h"
#include "host/input/input.h"
#include "host/render/gui.h"
#include "host/text/strings.h"
#include "host/ui/screen_keyboard.h"
#include "menus/active_slot_finder.h"
#include "menus/menu_input.h"
#include "menus/menu_interaction.h"
#include "menus/menu_support.h"
#include "persistence/save_system.h"

namespace PW {
namespace {

using host::Gui;

bool IsDrawn(const Menu& menu) {
    if (!menu.IsEnabled() || (!menu.HasTransition() && menu.IsFading())) return false;
    const auto saveSystem = menu.hideDuringSaveScreenshots ? KickStarter::saveSystem() : nullptr;
    return !saveSystem || !saveSystem->IsTakingSaveScreenshot();
}

float AlphaOf(const Menu& menu) {
    const bool fades = menu.transitionType == MenuTransition::Fade || menu.transitionType == MenuTransition::FadeAndPan;
    // The progress tells how far gone the menu is: at 0.25 it is drawn with alpha 0.75. Other
    // transitions stay opaque throughout.
    return fades ? 1 - menu.GetFadeProgress() : 1;
}

bool IsDefaultIcon(const MenuElement& element) {
    const auto* interaction = dynamic_cast<const MenuInteraction*>(&element);
    return interaction && interaction->IsDefaultIcon();
}

}  // namespace

void PlayerMenus::DrawMenus() {
    // Reset before the early return, so a frame that cannot draw does not keep an old cursor.
    elementOverCursorID = -1;
    if (!KickStarter::playerInteraction() || !KickStarter::playerInput() || !KickStarter::menuSystem() ||
        !KickStarter::stateHandler() || !KickStarter::settingsManager()) {
        return;
    }
    if (const auto manager = KickStarter::menuManager()) Gui::SetDepth(manager->globalDepth);
    DrawPauseTexture();
    PassKeysToInputBox();
    ForEachMenu([this](Menu& menu) { DrawMenu(menu); });
}

void PlayerMenus::DrawLoadingMenus() {
    ForEach(menus, [this](Menu& menu) {
        if (menu.appearType == AppearType::WhileLoading) DrawMenu(menu);
    });
}

void PlayerMenus::DrawPauseTexture() const {
    if (!pauseTexture || pauseAlpha <= 0 || KickStarter::saveSystem()->IsTakingSaveScreenshot()) return;
    const host::Color tint = Gui::Tint();
    Gui::SetTint(tint.WithAlpha(pauseAlpha));
    Gui::DrawTexture(host::Rect::FromMinMax({0, 0}, {PWScreen::width(), PWScreen::height()}), pauseTexture);
    Gui::SetTint(tint);
}

void PlayerMenus::PassKeysToInputBox() {
    if (!selectedInputBox || host::ui::ScreenKeyboard::Get().isOpen) return;
    for (const host::KeyPress& press : host::Input::KeyPresses()) {
        // Fetched anew for each key, since handling one may deselect the box, and the share keeps
        // the box alive during its own call.
        const auto box = host::Share(selectedInputBox.Get());
        if (!box) return;
        // Control characters go as an empty string, leaving the key's name to tell them apart:
        // U+000D gives an empty string, while U+0041 gives A.
        const std::string character = press.character >= U' ' ? host::EncodeUtf8({&press.character, 1}) : "";
        box->CheckForInput(host::EnumName(press.key), character, press.shift, std::string(selectedInputBoxMenuName));
    }
}

void PlayerMenus::DrawMenu(Menu& menu) {
    if (!IsDrawn(menu)) return;
    const auto input = KickStarter::playerInput();
    const bool takesPointer = input && menu.IsClickable() && input->IsCursorReadable();
    const ActiveSlotFinder finder(menu, menu_support::CurrentGameState());
    const auto isHighlighted = [&](const MenuElement& element, int slot) {
        if (!takesPointer || !finder.IsInteractive(element, slot) || !CanHighlight(menu, element)) return false;
        // A later hit overwrites an earlier one, so where slots overlap the one drawn last sets
        // the cursor.
        if (element.changeCursor) elementOverCursorID = element.cursorID;
        return true;
    };

    if (menu.IsEngineUI()) {
        // The canvas draws itself; all that is left is the cursor that an element may ask for.
        for (const auto& element : menu.visibleElements) {
            // Called for its side effect, with the answer unused; an element that changes no
            // cursor drops out at the first test.
            for (int slot = 0; element->changeCursor && slot < element->numSlots; ++slot) isHighlighted(*element, slot);
        }
        return;
    }

    // The tint is shared drawing state, so it is put back at the end, or the next menu would be
    // drawn with this one's fade.
    const host::Color tint = Gui::Tint();
    Gui::SetTint(tint.WithAlpha(AlphaOf(menu)));
    menu.StartDisplay();
    for (const auto& element : menu.visibleElements) {
        SetStyles(*element);
        const host::TextStyle& restingStyle = IsDefaultIcon(*element) ? highlightedStyle : normalStyle;
        for (int slot = 0; slot < element->numSlots; ++slot) {
            const bool isActive = isHighlighted(*element, slot);
            element->Display(isActive ? highlightedStyle : restingStyle, slot, menu.GetZoom(), isActive);
        }
    }
    menu.EndDisplay();
    Gui::SetTint(tint);
}

bool PlayerMenus::CanHighlight(const Menu& menu, const MenuElement& element) const {
    if (interactionMenuIsOn && menu.appearType != AppearType::OnInteraction) return false;
    const auto input = KickStarter::playerInput();
    const DragState dragState = input ? input->GetDragState() : DragState::None;
    // During a drag, elements light up just for an inventory item that they can take. Without
    // player input this counts as no drag.
    return dragState == DragState::None || (dragState == DragState::Inventory && CanElementBeDroppedOnto(&element));
}

void PlayerMenus::SetStyles(const MenuElement& element) {
    normalStyle.font = element.font;
    // A size of 0 or less becomes 1.
    normalStyle.fontSize = std::max(element.GetFontSize(), 1);
    normalStyle.color = element.fontColor;
    normalStyle.alignment = host::TextAnchor::MiddleCenter;

    // Copied once the shared fields are filled; taken earlier, it would carry the font and size of
    // the element before.
    highlightedStyle = normalStyle;
    highlightedStyle.color = element.fontHighlightColor;
    highlightedStyle.background = element.highlightTexture;
}

}  // namespace PW
