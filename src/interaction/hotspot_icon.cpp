/*
 * Decides how visible a hotspot's icon is and draws it, either on the screen or as a sprite in the
 * scene. UpdateIcon sets iconAlpha from the hotspot's state, the camera and the display setting,
 * and the drawing methods then read it through IconToDraw. The two ways of drawing exclude each
 * other: going to the screen destroys the scene sprite. The icon's position also drives the glow
 * that follows the pointer.
 */
#include <fmt/format.h>

#include "cameras/main_camera.h"
#include "core/hub.h"
#include "core/pw_debug.h"
#include "core/pw_screen.h"
#include "core/scene_settings.h"
#include "host/physics3d/physics3d.h"
#include "host/render/gui.h"
#include "host/render/renderer.h"
#include "interaction/highlight.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "menus/player_menus.h"

namespace PW {

host::Vec2 Hotspot::GetIconScreenPosition() const {
    const auto camera = KickStarter::CameraMain();
    return camera ? host::Vec2(camera->WorldToScreenPoint(GetIconPosition())) : host::Vec2(0);
}

void Hotspot::SetIconVisibility(bool makeVisible, float speed) {
    manuallyShowIcon = makeVisible;
    manualShowIconSpeed = speed;
}

void Hotspot::SetProximity(bool isGameplay) {
    if (!highlight) return;
    const float diagonal = glm::length(PWScreen::safeArea().Size());
    if (!isGameplay || !IsOn() || diagonal <= 0) return highlight->SetMinHighlight(0);
    const float distance = glm::distance(GetIconScreenPosition(), Hub::Input().GetMousePosition());
    // The glow is 1 under the pointer and falls with distance, measured against the screen's
    // diagonal so that it doesn't depend on resolution. With a diagonal of 2000, a distance of 500
    // and a factor of 2, it is 1 - 0.25 * 2 = 0.5.
    highlight->SetMinHighlight(1 - distance / diagonal * Hub::Settings().highlightProximityFactor);
}

// Called by UpdateIcon for its effect on iconAlpha. The camera test must come before
// IsIconHiddenFromCamera, which dereferences the camera. A hidden icon drops to 0 at once instead
// of fading.
bool Hotspot::CanDisplayHotspotIcon() {
    if (!IsOn() || !KickStarter::CameraMain() || !Hub::State().IsInGameplay() || IsIconHiddenFromCamera()) {
        iconAlpha = 0;
        return false;
    }
    FadeIcon();
    return true;
}

bool Hotspot::IsIconHiddenFromCamera() const {
    const host::Object& camera = KickStarter::CameraMain()->GetObject();
    // A negative dot product means that the object lies behind the camera, where a projected
    // screen point would mislead.
    if (glm::dot(camera.Forward(), GetObject().Position() - camera.Position()) < 0) return true;

    const auto& settings = Hub::Settings();
    if (!settings.occludeIcons || SceneSettings::IsEngine2D()) return false;
    const host::Ray ray{camera.Position(), host::Normalized(GetIconPosition() - camera.Position())};
    // An icon exactly at the camera gives no direction to cast along, so it counts as visible.
    if (ray.direction == host::Vec3(0)) return false;
    const auto hit =
        host::Physics3D::Raycast(ray, settings.hotspotRaycastLength, host::LayerMask::Named(settings.hotspotLayer));
    // The ray meets only the hotspot layer, so it is another hotspot in front that hides the icon,
    // not ordinary scenery. Hitting this hotspot itself doesn't count.
    return hit && &hit.collider->GetObject() != &GetObject();
}

void Hotspot::FadeIcon() {
    const auto& settings = Hub::Settings();
    // The menu takes precedence over the display setting, so even an icon set to Always fades out
    // beneath it.
    if (settings.hideIconUnderInteractionMenu && Hub::Menus().IsInteractionMenuOn()) {
        iconAlpha = iconAlphaLerp.Update(iconAlpha, 0, 5);
        return;
    }
    switch (settings.hotspotIconDisplay) {
        case HotspotIconDisplay::Never: iconAlpha = 0; return;
        case HotspotIconDisplay::Always: iconAlpha = 1; return;
        case HotspotIconDisplay::ViaScriptOnly: {
            const float target = manuallyShowIcon ? 1 : 0;
            // A speed of 0 or less jumps straight to the target.
            iconAlpha = manualShowIconSpeed > 0 ? iconAlphaLerp.Update(iconAlpha, target, manualShowIconSpeed) : target;
            return;
        }
        case HotspotIconDisplay::OnlyWhenHighlighting:
        case HotspotIconDisplay::OnlyWhenFlashing: break;
    }
    if (!highlight) {
        PWDebug::LogWarning(
            fmt::format(
                "Cannot display correct Hotspot Icon alpha on {} because it has no associated Highlight object.",
                Name()),
            this);
    } else if (settings.hotspotIconDisplay == HotspotIconDisplay::OnlyWhenHighlighting) {
        iconAlpha = highlight->GetHighlightAlpha();
    } else {
        // The current alpha is passed in because the result for a flash can depend on it.
        iconAlpha = highlight->GetFlashAlpha(iconAlpha);
    }
}

// Copies the chosen icon once and keeps it until ResetMainIcon, so later button changes don't show
// before then. Later checks override earlier ones: the first enabled use icon gives way to the
// look button's, and that to the single useButton's. If no icon is found nothing is cached, and
// the next call tries again.
CursorIcon* Hotspot::GetMainIcon() {
    const auto cursors = KickStarter::cursorManager();
    if (mainIcon || !cursors) return mainIcon.get();

    const auto offers = [](bool isProvided, const Button& button) {
        return isProvided && button.iconID >= 0 && !button.isDisabled;
    };
    int iconID = provideUseInteraction ? GetFirstUseIcon() : -1;
    if (offers(provideLookInteraction, *lookButton)) iconID = lookButton->iconID;
    if (offers(provideUseInteraction, *useButton)) iconID = useButton->iconID;
    if (const auto icon = cursors->GetCursorIconFromID(iconID)) {
        mainIcon = std::make_unique<CursorIcon>();
        mainIcon->Copy(*icon);
    }
    return mainIcon.get();
}

// Null means that nothing is to be drawn: the icon is fully faded, there is no main camera, or the
// point is outside its view.
CursorIconBase* Hotspot::IconToDraw() {
    const auto main = KickStarter::mainCamera();
    if (iconAlpha <= 0 || !main || !main->IsPointInCamera(GetIconScreenPosition())) return nullptr;
    return Hub::Settings().hotspotIcon == HotspotIcon::Texture ? &hotspotIcon : GetMainIcon();
}

void Hotspot::DrawHotspotIcon(bool inWorldSpace) {
    if (inWorldSpace) {
        DrawWorldIcon();
    } else {
        DestroyWorldIcon();
        DrawScreenIcon();
    }
}

void Hotspot::DrawScreenIcon() {
    CursorIconBase* icon = IconToDraw();
    if (!icon) return;
    // The tint is shared by everything drawn through the GUI, so it is put back after the icon.
    const host::Color tint = host::Gui::Tint();
    host::Gui::SetTint(tint.WithAlpha(iconAlpha));
    icon->Draw(GetIconScreenPosition(), !Hub::Menus().IsMouseOverInteractionMenu());
    host::Gui::SetTint(tint);
}

void Hotspot::DrawWorldIcon() {
    CursorIconBase* icon = IconToDraw();
    // The sprite object is made only when there is first something to show. After that it is kept
    // and merely made transparent while hidden, which saves creating it again.
    if (icon && !iconRenderer) {
        const auto object = host::Object::Create(Name() + " - icon");
        // The size setting is scaled up by 25, so a size of 0.04 gives a scale of 1.
        object->SetLocalScale(host::Vec3(25 * Hub::Settings().hotspotIconSize));
        iconRenderer = object->AddComponent<host::SpriteRenderer>();
        if (!iconSortingLayer.empty()) {
            iconRenderer->sortingLayer = iconSortingLayer;
            iconRenderer->sortingOrder = iconSortingOrder;
        }
    }
    if (!iconRenderer) return;
    iconRenderer->color.a = icon ? iconAlpha : 0;
    if (!icon) return;
    iconRenderer->sprite = icon->GetAnimatedSprite(true);
    iconRenderer->GetObject().SetPosition(GetIconPosition());
    // Taking the camera's rotation keeps the sprite parallel to the view, whichever way the
    // hotspot is turned.
    iconRenderer->GetObject().SetRotation(KickStarter::CameraMainTransform()->Rotation());
}

void Hotspot::DestroyWorldIcon() {
    // The reference is cleared as it is taken, so repeated calls do nothing and the next world
    // drawing makes a new sprite.
    if (const auto renderer = std::exchange(iconRenderer, nullptr)) renderer->GetObject().Destroy();
}

}  // namespace PW
