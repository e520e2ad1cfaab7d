// The least screen that the menus need.

#include <cmath>

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "menus/menu.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"

namespace PW {
namespace {

/// The menu's rectangle and whatever of its elements reaches past it, relative to its corner.
host::Rect PixelExtent(const Menu& menu) {
    host::Vec2 least(0);
    host::Vec2 most = menu.manualSize;
    for (const auto& element : menu.elements) {
        // An element sized in parts of the screen shrinks with it.
        if (!element || element->sizeType != PW_SizeType::AbsolutePixels) continue;
        least = glm::min(least, element->relativeRect.Min());
        most = glm::max(most, element->relativeRect.Max());
    }
    return host::Rect::FromMinMax(least, most);
}

}  // namespace

glm::ivec2 PlayerMenus::LeastScreenSize() {
    host::Vec2 needed(1);
    for (const auto& menu : GetMenus()) {
        if (!menu || menu->IsEngineUI() || menu->sizeType != PW_SizeType::AbsolutePixels) continue;
        const host::Rect extent = PixelExtent(*menu);
        needed = glm::max(needed, host::Vec2(extent.width, extent.height));
    }
    // Bars take off the width of a wider screen and the height of a narrower one.
    const auto settings = KickStarter::settingsManager();
    if (const float ratio = settings ? settings->AspectRatio() : -1; ratio > 0) {
        needed = glm::max(needed, host::Vec2(needed.y * ratio, needed.x / ratio));
    }
    return {static_cast<int>(std::ceil(needed.x)), static_cast<int>(std::ceil(needed.y))};
}

}  // namespace PW
