#pragma once

#include <optional>

#include "host/objects/layers.h"
#include "host/objects/object.h"

namespace PW {

class Hotspot;
class InvInstance;
class Menu;
class MenuElement;

/// An example: clicks whatever the pointer rests on.
class ClickByHoveringCursorExample : public host::Component {
public:
    static void Describe(host::Type<ClickByHoveringCursorExample>& type);

    float hoverDuration = 2;  ///< Counted down by one physics step's time in each frame.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
    void OnHotspotSelect(Hotspot* selected);
    void OnHotspotDeselect(Hotspot* deselected);
    void OnMouseOverMenu(Menu* menu, MenuElement* element, int slot);
    void OnMenuTurnOff(Menu* menu, bool isInstant);

    host::Ref<Hotspot> hotspot_;
    float hotspotCountdown_ = 0;
    host::Ref<Menu> menu_;
    host::Ref<MenuElement> element_;
    int slot_ = 0;
    float menuCountdown_ = 0;
};

/// An example: makes its object the cursor, lying on whatever the pointer is over.
class WorldSpaceCursorExample : public host::Component {
public:
    static void Describe(host::Type<WorldSpaceCursorExample>& type);

    host::LayerMask collisionLayer = host::LayerMask::All();
    float minDistance = 1;
    float maxDistance = 30;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;
};

/// An example of the `CustomScript` interaction method: buttons that pick hotspots and items.
class CustomInteractionSystemExample : public host::Component {
public:
    static void Describe(host::Type<CustomInteractionSystemExample>& type);

protected:
    void OnStart() override;

private:
    void OnDraw() override;
    void DrawHotspots();
    void DrawInventory();
    void Select(Hotspot* hotspot);

    host::Rect window_{0, 0, 260, 0};
    host::Ref<Hotspot> selected_;
};

}  // namespace PW
