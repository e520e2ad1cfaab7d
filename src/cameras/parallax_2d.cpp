/*
 * Places a 2D layer at a share of the movement of a source: the main camera, the cursor or a
 * chosen object. Initialise records the layer's local start position on waking; UpdateOffset,
 * which is also registered as an operation, reads the source through SourceOffset, applies the
 * limits and writes the local position. With a limit and a background sprite, the constraint
 * methods work out an axis from the sprite's edge and the view's corner instead. The last offset
 * stays in perspectiveOffset, as the fallback when a source is absent.
 */
#include "cameras/parallax_2d.h"

#include "cameras/game_camera_2d.h"
#include "cameras/main_camera.h"
#include "core/pw_debug.h"
#include "core/pw_screen.h"
#include "core/registration.h"
#include "host/objects/fields.h"
#include "host/render/renderer.h"
#include "interaction/player_input.h"

namespace PW {

void Parallax2D::Describe(host::Type<Parallax2D>& type) {
    type.About("A layer that shifts by a share of the camera's movement.");
    PW_FIELDS(type, depth, xScroll, yScroll, xOffset, yOffset, limitX, minX, maxX, limitY, minY, maxY, reactsTo,
              transformToReactTo, horizontalConstraint, verticalConstraint, backgroundConstraint)
        .Operation("UpdateOffset", &Parallax2D::UpdateOffset);
    type.About("depth", "how much it moves with the camera: 1 keeps pace, 0 stays, below 0 is nearer than the scene")
        .About("xScroll", "it shifts across")
        .About("yScroll", "it shifts up and down")
        .About("xOffset", "added to its sideways shift, in scene units")
        .About("yOffset", "added to its upward shift, in scene units")
        .About("limitX", "its sideways shift stays between minX and maxX")
        .About("minX", "the least sideways shift")
        .About("maxX", "the greatest sideways shift")
        .About("limitY", "its upward shift stays between minY and maxY")
        .About("minY", "the least upward shift")
        .About("maxY", "the greatest upward shift")
        .About("reactsTo", "what it shifts with: the camera, the cursor, or transformToReactTo")
        .About("transformToReactTo", "the object that it shifts with, with Transform")
        .About("horizontalConstraint", "which edge of backgroundConstraint it is placed from, across")
        .About("verticalConstraint", "which edge of backgroundConstraint it is placed from, up and down")
        .About("backgroundConstraint", "with a limit, a background sprite from whose edge it is placed");
}

void Parallax2D::OnEnable() { RegisterWithStateHandler(this); }
void Parallax2D::OnStart() { RegisterWithStateHandler(this); }
void Parallax2D::OnDisable() { UnregisterFromStateHandler(this); }

void Parallax2D::Initialise() {
    // UpdateOffset measures from these two values and not from the current position, so repeated
    // calls do not add up.
    xStart = GetObject().LocalPosition().x;
    yStart = GetObject().LocalPosition().y;
}

void Parallax2D::UpdateOffset() {
    if (!xScroll && !yScroll) return;
    perspectiveOffset = SourceOffset();
    // The limits act on the source offset before depth scales it: with maxX at 10 and depth at
    // 0.5, a source at 30 shifts the layer by 5, plus xOffset.
    if (limitX) perspectiveOffset.x = host::Clamp(perspectiveOffset.x, minX, maxX);
    if (limitY) perspectiveOffset.y = host::Clamp(perspectiveOffset.y, minY, maxY);

    const bool usesBackground = reactsTo == ParallaxReactsTo::Camera && backgroundConstraint;
    // Starting from the current position leaves z, and an axis that does not scroll, as they are.
    host::Vec3 position = GetObject().LocalPosition();
    if (xScroll) {
        position.x =
            limitX && usesBackground ? HorizontalConstraintPosition() : xStart + perspectiveOffset.x * depth + xOffset;
    }
    if (yScroll) {
        position.y =
            limitY && usesBackground ? VerticalConstraintPosition() : yStart + perspectiveOffset.y * depth + yOffset;
    }
    GetObject().SetLocalPosition(position);
}

host::Vec2 Parallax2D::SourceOffset() const {
    if (reactsTo == ParallaxReactsTo::Transform) {
        return transformToReactTo ? host::Vec2(transformToReactTo->Position()) : perspectiveOffset;
    }
    if (reactsTo == ParallaxReactsTo::Cursor) {
        const auto input = KickStarter::playerInput();
        const host::Vec2 halfScreen = PWScreen::safeArea().Size() / 2.f;
        // A half size of zero would be a divisor below, so the last offset is kept instead.
        if (!input || halfScreen.x <= 0 || halfScreen.y <= 0) return perspectiveOffset;
        // The result runs against the cursor: with a safe area 1920 wide, a cursor x of 1 gives 1,
        // 961 gives 0 and 1921 gives -1.
        return (1.f - input->GetMousePosition()) / halfScreen + 1.f;
    }

    if (const auto mainCamera = KickStarter::mainCamera()) {
        const auto camera2D = mainCamera->attachedCamera().As<GameCamera2D>();
        // A 2D camera with a perspective view takes its offset from the main camera; the other
        // cases use the position of the main camera's transform.
        if (camera2D && camera2D->Camera() && !camera2D->Camera()->orthographic) {
            return mainCamera->GetPerspectiveOffset();
        }
    }
    const auto view = KickStarter::CameraMainTransform();
    return view ? host::Vec2(view->Position()) : perspectiveOffset;
}

std::optional<host::Vec3> Parallax2D::ViewCorner(host::Vec2 viewport) const {
    const auto camera = KickStarter::CameraMain();
    if (camera && camera->orthographic) return camera->ViewportToWorldPoint({viewport, camera->nearClipPlane});
    PWDebug::LogWarning(
        Name() + " cannot use background for parallax constraint unless the Main Camera uses Orthographic projection.",
        this);
    return std::nullopt;
}

float Parallax2D::HorizontalConstraintPosition() const {
    const bool isLeft = horizontalConstraint == HorizontalParallaxConstraint::Left;
    const auto corner = ViewCorner(host::Vec2(isLeft ? 0 : 1));
    if (!corner) return 0;
    const host::Bounds bounds = backgroundConstraint->WorldBounds();
    // With the sprite's left edge at -10, the view's at -4 and depth 0.5, this gives -10 + 6 * 0.5
    // = -7 before xOffset. A view edge further left than the sprite's, say -12, counts as no
    // distance, so the layer stays at the sprite's edge.
    if (isLeft) return xOffset + bounds.min.x + std::max(corner->x - bounds.min.x, 0.f) * depth;
    return xOffset + bounds.max.x + std::min(corner->x - bounds.max.x, 0.f) * depth;
}

float Parallax2D::VerticalConstraintPosition() const {
    const bool isBottom = verticalConstraint == VerticalParallaxConstraint::Bottom;
    const auto corner = ViewCorner(isBottom ? host::Vec2(1, 0) : host::Vec2(0, 1));
    if (!corner) return 0;
    // These subtract where the horizontal ones add; authored depths allow for it.
    const host::Bounds bounds = backgroundConstraint->WorldBounds();
    if (isBottom) return yOffset + bounds.min.y - std::max(corner->y - bounds.min.y, 0.f) * depth;
    // With the sprite's top at 5, the view's at 3 and depth 0.5, this gives 5 - (-2 * 0.5) = 6
    // before yOffset.
    return yOffset + bounds.max.y - std::min(corner->y - bounds.max.y, 0.f) * depth;
}

}  // namespace PW
