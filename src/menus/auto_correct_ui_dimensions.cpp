/*
 * Maps anchors given as fractions of the playable area to fractions of the screen, and adjusts the
 * canvas scaler to suit. Enabling subscribes to the playable area's event and starts a routine
 * that makes a first update at the end of the frame; later events run the same update. OnWake has
 * to store the scaler and its resolution first, because the scaling starts from that stored value.
 */
#include "menus/auto_correct_ui_dimensions.h"

#include "cameras/main_camera.h"
#include "host/objects/fields.h"
#include "menus/menu_support.h"

namespace PW {
namespace {

// Without a camera, or with an empty area, the whole screen stands in, which also keeps the
// division in OnUpdatePlayableScreenArea away from zero.
host::Rect RelativePlayableArea() {
    const auto camera = KickStarter::mainCamera();
    const host::Rect area = camera ? camera->GetPlayableScreenArea(true) : host::Rect();
    return area.width > 0 && area.height > 0 ? area : host::Rect{0, 0, 1, 1};
}

}  // namespace

void AutoCorrectUIDimensions::Describe(host::Type<AutoCorrectUIDimensions>& type) {
    type.About("Keeps the canvas on its object within the playable part of the screen.");
    PW_FIELDS(type, transformToControl, minAnchorPoint, maxAnchorPoint, updatePosition, updateScale);
    type.About("transformToControl", "the rectangle whose anchors it sets; none takes that of the menu on this canvas")
        .About("minAnchorPoint", "that rectangle's lower-left anchor, as a fraction of the playable area")
        .About("maxAnchorPoint", "its upper-right anchor, as a fraction of the playable area")
        .About("updatePosition", "it sets those anchors whenever the playable area changes")
        .About("updateScale",
               "the scaler's reference resolution grows as the playable area's share of the screen shrinks");
}

host::Vec2 AutoCorrectUIDimensions::ConvertToPlayableSpace(host::Vec2 point) {
    const host::Rect area = RelativePlayableArea();
    // With an area that starts at x 0.125 and is 0.75 wide, 0 becomes 0.125, 0.5 stays 0.5 and 1
    // becomes 0.875.
    return area.Min() + point * area.Size();
}

void AutoCorrectUIDimensions::OnWake() {
    canvasScaler = GetComponent<host::ui::CanvasScaler>();
    if (canvasScaler) originalReferenceResolution = canvasScaler->referenceResolution;
}

void AutoCorrectUIDimensions::OnEnable() {
    EventManager::OnUpdatePlayableScreenArea().Subscribe(this, &AutoCorrectUIDimensions::OnUpdatePlayableScreenArea);
    // No area event arrives while the component is disabled, so enabling it brings an update of
    // its own.
    StartRoutine(UpdateAtEndOfFrame());
}

void AutoCorrectUIDimensions::OnStart() {
    if (!updateScale || canvasScaler) return;
    PWDebug::LogWarning(
        "The AutoCorrectUIDimensions component must be attached to the root Canvas object, which carries the Canvas "
        "Scaler.",
        this);
}

void AutoCorrectUIDimensions::OnDisable() { EventManager::OnUpdatePlayableScreenArea().UnsubscribeAll(this); }

host::Routine AutoCorrectUIDimensions::UpdateAtEndOfFrame() {
    co_await host::EndOfFrame();
    OnUpdatePlayableScreenArea();
}

void AutoCorrectUIDimensions::OnUpdatePlayableScreenArea() {
    if (updatePosition) UpdateAnchors();
    if (updateScale && canvasScaler) {
        // Divides the stored original, not the current value, so repeated updates do not add up.
        // For example, 1920 by 1080 with an area of 0.75 by 1 gives 2560 by 1080.
        canvasScaler->referenceResolution = originalReferenceResolution / RelativePlayableArea().Size();
    }
}

void AutoCorrectUIDimensions::UpdateAnchors() {
    // The menu is looked up only while no transform is set, and the result is kept, so later
    // updates skip the search.
    if (const auto menus = transformToControl ? nullptr : KickStarter::playerMenus()) {
        const auto menu = menus->GetMenuWithCanvas(GetComponent<host::ui::Canvas>());
        if (menu) transformToControl = menu->rectTransform;
    }
    if (transformToControl) {
        transformToControl->SetAnchors(ConvertToPlayableSpace(minAnchorPoint), ConvertToPlayableSpace(maxAnchorPoint));
        return;
    }
    PWDebug::LogWarning(
        "Cannot find which Transform to reposition with the AutoCorrectUIDimensions component - either assign the "
        "Transform To Control field, or link the Canvas to a Menu.",
        this);
}

}  // namespace PW
