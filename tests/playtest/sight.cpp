#include "playtest/sight.h"

#include <fmt/format.h>

#include "host/physics2d/collider2d.h"
#include "host/render/camera.h"
#include "host/render/renderer.h"
#include "host/render/screen.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"
#include "menus/menu.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"

namespace playtest {
namespace {

host::Rect WholeScreen() { return host::Rect::FromMinMax({0, 0}, host::Screen::Size()); }

/// Menus lay out with y down.
host::Vec2 Flipped(host::Vec2 point) { return {point.x, host::Screen::Size().y - point.y}; }

/// The menus in the order in which they are offered a touch: the registered ones, then the copies made
/// for speech, then the authored ones, each from last to first. `GetMenus` lists them the other way.
std::vector<std::shared_ptr<PW::Menu>> MenusFrontToBack() {
    auto menus = PW::PlayerMenus::GetMenus(true);
    std::ranges::reverse(menus);
    return menus;
}

bool TakesTouchAt(const PW::Menu& menu, host::Vec2 point) {
    return menu.IsEnabled() && !menu.ignoreMouseClicks && menu.IsPointInside(Flipped(point));
}

/// The first menu that a touch at the point reaches before `target`'s (before any, for an object).
std::shared_ptr<PW::Menu> MenuInFront(host::Vec2 point, const PW::Menu* target) {
    for (const auto& menu : MenusFrontToBack()) {
        if (menu.get() == target) return nullptr;
        if (TakesTouchAt(*menu, point)) return menu;
    }
    return nullptr;
}

/// Where a graphic of a canvas lies on the screen, in pixels with y up.
host::Rect ScreenRect(const host::ui::Graphic& graphic) {
    const auto canvas = graphic.GetComponentInParent<host::ui::Canvas>();
    const auto camera = canvas ? canvas->EventCamera() : nullptr;
    const auto corners = graphic.GetRectTransform().WorldCorners();
    host::Vec2 low = host::ui::RectTransform::WorldToScreen(corners[0], camera.Get());
    host::Vec2 high = low;
    for (const auto& corner : corners) {
        const host::Vec2 point = host::ui::RectTransform::WorldToScreen(corner, camera.Get());
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return host::Rect::FromMinMax(low, high);
}

/// The part of the screen that a canvas's graphics may be drawn in.
host::Rect CanvasView(const host::ui::Graphic& graphic) {
    const auto canvas = graphic.GetComponentInParent<host::ui::Canvas>();
    const auto camera = canvas ? canvas->EventCamera() : nullptr;
    return camera ? camera->PixelRect() : WholeScreen();
}

bool IsDrawn(const host::ui::Graphic& graphic) {
    if (!graphic.IsActiveAndEnabled()) return false;
    const auto canvas = graphic.GetComponentInParent<host::ui::Canvas>();
    if (!canvas || !canvas->RootCanvas().IsActiveAndEnabled()) return false;
    if (host::ui::CanvasGroup::Over(&graphic.GetObject()).alpha <= 0 || graphic.color.a <= 0) return false;
    if (const auto* text = dynamic_cast<const host::ui::Text*>(&graphic); text && text->text.empty()) return false;
    const host::Rect area = ScreenRect(graphic);
    return area.width > 0 && area.height > 0 && area.Overlaps(CanvasView(graphic));
}

bool IsDrawn(const host::Drawable& drawable) {
    if (!drawable.IsActiveAndEnabled() || dynamic_cast<const host::ui::Canvas*>(&drawable)) return false;
    if (const auto* sprite = dynamic_cast<const host::SpriteRenderer*>(&drawable)) {
        if (!sprite->sprite || sprite->color.a <= 0) return false;
    }
    for (const host::Camera* camera : host::Camera::All()) {
        if (drawable.IsSeenBy(*camera)) return true;
    }
    return false;
}

std::optional<std::string> WhyObjectOutOfReach(const Target& target) {
    const host::Object& object = *target.object;
    if (!object.IsActive()) return fmt::format("{} is not active", target.name);
    // A hotspot is often no more than a shape over the room's picture, and a touch finds it by that
    // shape: it need only lie in view. Whatever else a touch finds by what it draws must be drawn.
    const bool draws = !object.GetComponentsInChildren<host::ui::Graphic>().empty() ||
                       !object.GetComponentsInChildren<host::Drawable>().empty();
    const bool hasShape = static_cast<bool>(object.GetComponent<host::Collider2D>());
    if (draws && !hasShape && !IsShown(object)) return fmt::format("{} is not drawn", target.name);
    if (!object.GetComponent<host::ui::RectTransform>() && !ViewOnScreen().Contains(target.point)) {
        return fmt::format("{} is outside the camera's view", target.name);
    }
    return std::nullopt;
}

std::optional<std::string> WhyElementOutOfReach(const Target& target) {
    if (!IsShown(*target.menu, *target.element)) {
        return fmt::format("{} is not shown: the menu {} is {}", target.name, target.menu->title,
                           target.menu->IsEnabled() ? "on, without it" : "off");
    }
    return std::nullopt;
}

}  // namespace

host::Rect ViewOnScreen() {
    const auto camera = host::Camera::Main();
    return camera ? camera->PixelRect() : WholeScreen();
}

std::optional<std::string> WhyOutOfReach(const Target& target) {
    if (!WholeScreen().Contains(target.point)) {
        return fmt::format("{} is off the screen, at {:.0f},{:.0f}", target.name, target.point.x, target.point.y);
    }
    if (target.object) {
        if (auto why = WhyObjectOutOfReach(target)) return why;
    } else if (target.menu && target.element) {
        if (auto why = WhyElementOutOfReach(target)) return why;
    } else {
        return std::nullopt;
    }
    if (const auto menu = MenuInFront(target.point, target.menu.get())) {
        return fmt::format("{} is under the menu {}", target.name, menu->title);
    }
    return std::nullopt;
}

bool IsShown(const host::Object& object) {
    if (!object.IsActive()) return false;
    for (const auto& graphic : object.GetComponentsInChildren<host::ui::Graphic>()) {
        if (IsDrawn(*graphic)) return true;
    }
    for (const auto& drawable : object.GetComponentsInChildren<host::Drawable>()) {
        if (IsDrawn(*drawable)) return true;
    }
    return false;
}

bool IsShown(const PW::Menu& menu, const PW::MenuElement& element) {
    if (!menu.IsEnabled() || !element.IsVisible() || element.numSlots < 1) return false;
    if (menu.IsEngineUI()) return WholeScreen().Contains(Flipped(menu.GetSlotCentre(element, 0)));
    const host::Rect slot = menu.GetRectAbsolute(element.GetSlotRectRelative(0));
    const host::Rect onScreen = host::Rect::FromMinMax(Flipped({slot.x, slot.YMax()}), Flipped({slot.XMax(), slot.y}));
    return onScreen.Overlaps(WholeScreen());
}

}  // namespace playtest
