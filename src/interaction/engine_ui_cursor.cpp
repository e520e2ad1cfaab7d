/*
 * Mirrors the framework's cursor onto interface objects. The hardware cursor event brings the
 * picture, while the frame callback brings the position and the animator's numbers. Enabling
 * fetches the current texture once, so the image need not wait for the next event. The image, the
 * rectangle and the animator are each checked separately, so any of them can be left unset.
 */
#include "interaction/engine_ui_cursor.h"

#include "core/event_manager.h"
#include "core/hub.h"
#include "host/objects/fields.h"
#include "host/render/screen.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "inventory/runtime_inventory.h"

namespace PW {

void EngineUICursor::Describe(host::Type<EngineUICursor>& type) {
    type.About("Shows the cursor as an image on the canvas of its object.");
    PW_FIELDS(type, emptyTexture, rawImageToControl, updateImageNativeSize, rectTransformToPosition, _animator,
              cursorIDIntParameter, inventoryIDIntParameter, cursorVisibleBoolParameter, clickTriggerParameter);
    type.About("emptyTexture", "the picture shown while there is no cursor")
        .About("rawImageToControl", "the image that shows the cursor")
        .About("updateImageNativeSize", "the image takes the picture's own size")
        .About("rectTransformToPosition", "the rectangle that moves with the pointer")
        .About("_animator", "an animator that hears of the cursor; each parameter is optional")
        .About("cursorIDIntParameter", "the animator's integer parameter that takes the cursor icon's identifier")
        .About("inventoryIDIntParameter", "the animator's integer parameter that takes the selected item's identifier")
        .About("cursorVisibleBoolParameter", "the animator's Boolean parameter that says whether the cursor shows")
        .About("clickTriggerParameter", "the animator's trigger set at each click");
}

void EngineUICursor::OnEnable() {
    EventManager::OnSetHardwareCursor().Subscribe(this, &EngineUICursor::OnSetHardwareCursor);
    if (const auto canvas = GetComponentInParent<host::ui::Canvas>()) canvas->sortingOrder = 100;
    rootCanvasScaler = GetComponentInParent<host::ui::CanvasScaler>();
    // The handler ignores the offset, so zero will do.
    if (const auto cursor = KickStarter::playerCursor()) OnSetHardwareCursor(cursor->GetCurrentCursorTexture(), {0, 0});
}

void EngineUICursor::OnDisable() { EventManager::OnSetHardwareCursor().UnsubscribeAll(this); }

void EngineUICursor::OnFrame() {
    const auto input = KickStarter::playerInput();
    if (!input) return;
    if (_animator) {
        const auto item = Hub::Inventory().SelectedItem();
        _animator->SetInteger(cursorIDIntParameter, Hub::Cursor().GetSelectedCursorID());
        // Minus one tells the animator that no item is selected.
        _animator->SetInteger(inventoryIDIntParameter, item ? item->id : -1);
        if (input->InputGetMouseButtonDown(0)) _animator->SetTrigger(clickTriggerParameter);
    }
    if (!rectTransformToPosition) return;
    // The local position counts from the screen's centre in canvas units, so the pixel offset is
    // divided by the scaler's factor. On a 1920 by 1080 screen with a factor of 2, a pointer at
    // (1460, 540) is 500 pixels right of the centre and gives (250, 0).
    const float scale = rootCanvasScaler ? rootCanvasScaler->FactorFor(host::Screen::Size()) : 1;
    const host::Vec2 fromCentre = input->GetMousePosition() - host::Screen::Size() / 2.f;
    rectTransformToPosition->GetObject().SetLocalPosition({fromCentre / scale, 0});
}

void EngineUICursor::OnSetHardwareCursor(const std::shared_ptr<host::Texture>& texture, host::Vec2 /*clickOffset*/) {
    // The animator takes charge of hiding only if it exists and the parameter has a name;
    // otherwise a null texture leads to emptyTexture below.
    const bool animatorHides = _animator && !cursorVisibleBoolParameter.empty();
    if (animatorHides) _animator->SetBool(cursorVisibleBoolParameter, texture != nullptr);
    // An animator fades the last picture out by itself.
    if (!rawImageToControl || (animatorHides && !texture)) return;

    rawImageToControl->texture = texture ? texture : emptyTexture;
    // An image without a texture would be a white square.
    rawImageToControl->SetEnabled(rawImageToControl->texture != nullptr);
    // Comes after the texture is set, since the size is taken from it. With no picture at all, the
    // rectangle keeps its last size.
    if (updateImageNativeSize && rawImageToControl->texture) rawImageToControl->SetNativeSize();
}

}  // namespace PW
