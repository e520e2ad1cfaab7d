/*
 * Places menus on the screen or in the world according to their position type. UpdateMenuPosition
 * splits the work between menus that draw themselves, whose coordinates have y down, and engine
 * canvases, which have y up, so points are flipped on the way to one or the other. Both branches
 * share the same sources for what to follow: a speaker, the player, a hotspot or an item slot.
 * Reposition is a separate path that moves a menu one frame after it is asked to.
 */
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/pw_screen.h"
#include "interaction/hotspot.h"
#include "interaction/player_interaction.h"
#include "menus/item_slots_element.h"
#include "menus/menu_support.h"
#include "speech_sound/dialog.h"
#include "speech_sound/speech.h"

namespace PW {
namespace {

using menu_support::FlipY;

// Turns a percentage into an offset from the middle: 50 gives 0 and 75 gives 0.25, a quarter of
// the screen further on.
host::Vec2 ManualOffset(const Menu& menu) { return menu.manualPosition / 100.f - 0.5f; }

/// For a menu that draws itself; `point` has y down.
void CentreOnScreenPoint(Menu& menu, host::Vec2 point) {
    // The lower bound of 1 keeps the division below defined when the screen has no size. On 1920
    // by 1080 the point (960, 270) becomes (0.5, 0.25) before the offset.
    const host::Vec2 screen = glm::max(host::Vec2(PWScreen::width(), PWScreen::height()), host::Vec2(1));
    menu.SetCentre(point / screen + ManualOffset(menu));
}

bool IsInWorld(const Menu& menu) {
    return menu.runtimeCanvas && menu.runtimeCanvas->renderMode == host::ui::RenderMode::WorldSpace;
}

host::Ref<Char> SpeakerOf(const Menu& menu) {
    // An ordinary menu follows whoever speaks now, while a duplicate belongs to one speech and
    // follows only that speech's character.
    if (!menu.isDuplicate) {
        const auto dialog = KickStarter::dialog();
        return dialog ? dialog->GetSpeakingCharacter() : nullptr;
    }
    // Without moveWithCharacter a duplicate is placed once and then stays. If its speech has been
    // removed there is nobody to follow.
    const bool follows = menu.speech && (menu.moveWithCharacter || !menu.HasMoved());
    return follows ? menu.speech->GetSpeakingCharacter() : nullptr;
}

void PlaceAbove(Menu& menu, const Char* character) {
    if (!character) return;
    if (IsInWorld(menu)) {
        menu.SetCentre3D(character->GetSpeechWorldPosition());
        return;
    }
    const host::Vec2 viewport = character->GetSpeechScreenPosition();
    // The viewport has y up, so a height of 0.8 from the bottom becomes 0.2 from the top.
    const host::Vec2 fromTop{viewport.x, 1 - viewport.y};
    if (menu.IsEngineUI()) {
        menu.SetCentre(MainCamera::ConvertRelativeScreenSpaceToUI(fromTop));
    } else {
        menu.SetCentre(fromTop + ManualOffset(menu), true);
    }
}

/// A subtitle menu stays with its last speaker while a line plays that is not for it.
bool IsHeldByOtherSpeech(const Menu& menu) {
    // True when some speech is playing but none of it suits this menu. Duplicates are exempt, as
    // they have a speech of their own.
    return menu.appearType == AppearType::WhenSpeechPlays && !menu.isDuplicate &&
           menu_support::LatestSpeechFor(nullptr) && !menu_support::LatestSpeechFor(&menu);
}

}  // namespace

void PlayerMenus::UpdateMenuPosition(Menu& menu, host::Vec2 invertedMouse, bool force) {
    if ((!menu.IsEnabled() && !force) || IsHeldByOtherSpeech(menu)) return;
    // A zero vector stands for "no position given", so the pointer is read here instead.
    if (invertedMouse == host::Vec2(0)) invertedMouse = menu_support::InvertedPointer();
    if (menu.IsEngineUI()) {
        PositionCanvas(menu, invertedMouse, force);
    } else {
        PositionOwnDrawn(menu, invertedMouse);
    }
}

void PlayerMenus::PositionOwnDrawn(Menu& menu, host::Vec2 point) {
    // The size has to be current before the menu is centred by it.
    if (menu.sizeType == PW_SizeType::Automatic && menu.autoSizeEveryFrame) menu.Recalculate();
    switch (menu.positionType) {
        case PW_PositionType::FollowCursor:
            return menu.SetCentre(menu_support::ToMenuSpace(point) + ManualOffset(menu));
        case PW_PositionType::AboveSpeakingCharacter: return PlaceAbove(menu, SpeakerOf(menu));
        case PW_PositionType::AbovePlayer: return PlaceAbove(menu, KickStarter::player());
        case PW_PositionType::OnHotspot:
            // Over the inventory the item slot is the anchor, even if a hotspot was active just
            // before.
            if (IsMouseOverInventory()) return CentreOnItemSlot(menu);
            MoveMenuToHotspot(menu, HotspotToFollow(menu));
            return;
        default: return;
    }
}

void PlayerMenus::PositionCanvas(Menu& menu, host::Vec2 point, bool force) {
    switch (menu.uiPositionType) {
        case UIPositionType::Manual: return;
        case UIPositionType::FollowCursor: return menu.SetCentre(FlipY(point));
        case UIPositionType::AboveSpeakingCharacter: return PlaceAbove(menu, SpeakerOf(menu));
        case UIPositionType::AbovePlayer: return PlaceAbove(menu, KickStarter::player());
        case UIPositionType::AppearAtCursorAndFreeze:
            // Only a forced update places it, and not during the fade in, so the menu stays where
            // the cursor was when it appeared.
            if (force && !menu.IsFadingIn()) menu.SetCentre(FlipY(point));
            return;
        case UIPositionType::OnHotspot:
            if (IsMouseOverInventory()) return CentreOnItemSlot(menu);
            // The menu stays put while the pointer is on a menu or the keyboard is in control, so
            // that it does not slip away from the player using it.
            if (!IsMouseOverMenu() && !CanKeyboardControl()) MoveUIMenuToHotspot(menu, HotspotToFollow(menu));
            return;
    }
}

host::Ref<Hotspot> PlayerMenus::HotspotToFollow(const Menu& menu) const {
    // A menu opened for an item has no hotspot to follow; CentreOnItemSlot deals with it.
    if (menu_support::TargetInstanceOf(&menu)) return nullptr;
    if (menu.TargetHotspot()) return menu.TargetHotspot();
    const auto interaction = KickStarter::playerInteraction();
    if (!interaction) return nullptr;
    // With an interaction menu open the pointer has often left the hotspot, so the last one serves
    // as well.
    return AreInteractionMenusOn() ? interaction->GetLastOrActiveHotspot() : interaction->GetActiveHotspot();
}

void PlayerMenus::CentreOnItemSlot(Menu& menu) const {
    const auto target = menu_support::TargetInstanceOf(&menu);
    // This menu was opened for a hotspot, so an item that the pointer passes over must not pull it
    // away.
    if (menu.TargetHotspot() && !target) return;
    const auto instance = target ? target : menu_support::HoverInstance();
    if (!instance || !activeItemElement_ || !activeInventoryBoxMenu) return;

    const int slot = activeItemElement_->GetItemSlot(instance.get());
    const host::Vec2 centre = activeInventoryBoxMenu->GetSlotCentre(*activeItemElement_, slot);
    if (menu.IsEngineUI()) {
        menu.SetCentre(FlipY(centre));
    } else {
        CentreOnScreenPoint(menu, centre);
    }
}

bool PlayerMenus::MoveMenuToHotspot(Menu& menu, Hotspot* hotspot) {
    // The icon position has y up and is flipped for a menu that draws itself. MoveUIMenuToHotspot
    // passes it on unflipped.
    if (hotspot) CentreOnScreenPoint(menu, FlipY(hotspot->GetIconScreenPosition()));
    return hotspot != nullptr;
}

bool PlayerMenus::MoveUIMenuToHotspot(Menu& menu, Hotspot* hotspot) {
    if (!hotspot) return false;
    if (!menu.runtimeCanvas) {
        PWDebug::LogWarning(fmt::format("Cannot move UI menu '{}' as no Canvas is assigned!", menu.title));
    } else if (IsInWorld(menu)) {
        menu.SetCentre3D(hotspot->GetIconPosition());
    } else {
        menu.SetCentre(hotspot->GetIconScreenPosition());
    }
    return true;
}

void PlayerMenus::RequestRepositionUpdate(Menu& menu, host::Vec2 screenPosition) {
    StartRoutine(Reposition(&menu, screenPosition));
}

// Hides a menu without a transition for the one frame before it moves, so that it is not seen at
// its old place. The menu is checked again after the wait, as it may be gone by then.
host::Routine PlayerMenus::Reposition(host::Ref<Menu> menu, host::Vec2 screenPosition) {
    repositionMenu = menu;
    const auto group = menu->uiTransitionType == UITransition::None ? menu->canvasGroup : nullptr;
    if (group) group->alpha = 0;
    co_await host::NextFrame();
    if (menu) menu->SetCentre(screenPosition);
    if (group) group->alpha = 1;
    repositionMenu = nullptr;
}

}  // namespace PW
