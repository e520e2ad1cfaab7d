/*
 * Draws and hit-tests the graphics below a canvas, and fits a screen-space canvas to its screen or
 * to its camera's view. Mode, camera and scale come from the outermost canvas, so the methods here
 * ask RootCanvas first. Draw and GraphicAt share one walk in hierarchy order, which gathers the
 * CanvasGroup settings on its way down and leaves out subtrees that another canvas sorts or that a
 * disabled one hides. Fit must have run for the present screen size before positions and hits are
 * right; OnEnable runs it once for a new canvas.
 */
#include "host/ui/canvas.h"

#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/ui/layout.h"
#include "host/ui/selectable.h"

namespace host::ui {
namespace {

// Multiplying and and-ing give the same result in either order, so the walk down the tree and the
// climb in CanvasGroup::Over agree. A disabled group changes nothing.
void Include(CanvasGroup::Combined& combined, const Object& object) {
    const auto group = object.GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) return;
    combined.alpha *= Clamp01(group->alpha);
    combined.interactable &= group->interactable;
    combined.blocksRaycasts &= group->blocksRaycasts;
}

/// Visits, back to front, the active objects of a subtree that no other canvas hides or sorts.
template <class Visit>
void WalkCanvas(const Object& object, CanvasGroup::Combined groups, Visit& visit) {
    // `groups` is a copy for each call, so a group on one child does not reach its siblings.
    Include(groups, object);
    visit(object, groups);
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = *object.Child(i);
        if (!child.IsActive()) continue;
        const auto nested = child.GetComponent<Canvas>();
        // An enabled nested canvas without its own sorting is walked here as part of this one. One
        // that overrides sorting draws and tests itself, so entering it here would handle its
        // graphics twice.
        if (!nested || (nested->IsEnabled() && !nested->overrideSorting)) WalkCanvas(child, groups, visit);
    }
}

/// The height of the camera's view, in world units, at a distance.
float ViewHeight(const Camera& camera, float distance) {
    return glm::distance(camera.ViewportToWorldPoint({0.5f, 0, distance}),
                         camera.ViewportToWorldPoint({0.5f, 1, distance}));
}

// Takes a world scale and turns it into a local one: 0.5 under a parent scaled by 2 becomes 0.25.
// An axis on which the parent's scale is 0 keeps the undivided value, which avoids a division by
// zero. Values that have not changed are not set again, since Fit runs every frame.
void SetWorldPlacement(Object& object, Vec3 position, Quat rotation, float scale) {
    const Vec3 parentScale = object.Parent() ? object.Parent()->LossyScale() : Vec3(1);
    Vec3 localScale(scale);
    for (int axis = 0; axis < 3; ++axis) {
        if (parentScale[axis] != 0) localScale[axis] /= parentScale[axis];
    }
    if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
    if (object.Rotation() != rotation) object.SetRotation(rotation);
    if (object.Position() != position) object.SetPosition(position);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.About("A surface for pictures, text and puzzles drawn over the scene.");
    type.Base<Drawable>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("overrideSorting", &Canvas::overrideSorting);
    type.About("renderMode",
               "ScreenSpaceCamera lies planeDistance before worldCamera; an inner canvas takes the outermost's")
        .About("worldCamera", "the camera for ScreenSpaceCamera and WorldSpace; none for the main camera")
        .About("planeDistance", "for ScreenSpaceCamera, how far in front of the camera it lies, in scene units")
        .About("overrideSorting", "inside another canvas, it is drawn by its own sorting layer and order");
}

const Registry<Canvas>& Canvas::AllCanvases() { return PerRun<Layout>().canvases; }

// Climbs to the top without stopping at the first canvas found, so the outermost wins, enabled or
// not. Without a canvas above, the result is this one.
Canvas& Canvas::RootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Object* object = GetObject().Parent(); object; object = object->Parent()) {
        if (const auto canvas = object->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

// No event camera means either that the root is an overlay or that neither its own camera nor a
// main one exists; both count as an overlay.
RenderMode Canvas::EffectiveMode() const {
    return EventCamera() ? RootCanvas().renderMode : RenderMode::ScreenSpaceOverlay;
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root.renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return root.worldCamera ? root.worldCamera : Camera::Main();
}

// Just the root's scaler counts; one on a nested canvas is ignored. A world-space canvas keeps its
// own size, so its factor is 1.
float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    const auto scaler = root.GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsEnabled() || root.renderMode == RenderMode::WorldSpace) return 1;
    return scaler->FactorFor(PixelSize());
}

// Adds the component when the object has none, so even this const call can change the object.
RectTransform& Canvas::GetRectTransform() const { return *GetObject().GetOrAddComponent<RectTransform>(); }

bool Canvas::SortsItself() const { return overrideSorting || &RootCanvas() == this; }

Ref<Graphic> Canvas::GraphicAt(Vec2 screen) const {
    if (!IsShown()) return nullptr;
    const auto camera = EventCamera();
    Ref<Graphic> front;
    auto test = [&](const Object& object, const CanvasGroup::Combined& groups) {
        const auto graphic = groups.blocksRaycasts ? object.GetComponent<Graphic>() : nullptr;
        if (!graphic || !graphic->IsEnabled() || !graphic->raycastTarget) return;
        // The walk goes from back to front, so each later hit replaces the earlier one and the
        // last is the frontmost. Group alpha plays no part here.
        if (graphic->GetRectTransform().ContainsScreenPoint(screen, camera)) front = graphic;
    };
    // The walk includes the groups on the canvas's own object, so the gathering starts at its
    // parent; starting at the object would apply its alpha twice.
    WalkCanvas(GetObject(), CanvasGroup::Over(GetObject().Parent()), test);
    return front;
}

// Nested canvases are left alone because their place comes from the root's layout, and world-space
// ones because the scene places them.
void Canvas::Fit() {
    if (renderMode == RenderMode::WorldSpace || &RootCanvas() != this) return;

    const Vec2 pixels = PixelSize();
    const float factor = ScaleFactor();
    if (const auto camera = EventCamera()) {
        // Kept just inside the near and far planes, where the camera would otherwise cut the
        // canvas away.
        const float distance = Clamp(planeDistance, camera->nearClipPlane * 1.01f, camera->farClipPlane * 0.99f);
        // View height over pixel height is the world size of a pixel, and the factor is the pixels
        // to a canvas unit. A view 10 units high on 1000 pixels with factor 2 gives a scale of
        // 0.02.
        SetWorldPlacement(GetObject(), camera->ViewportToWorldPoint({0.5f, 0.5f, distance}),
                          camera->GetObject().Rotation(), ViewHeight(*camera, distance) * factor / pixels.y);
    } else {
        // In an overlay one world unit is one screen pixel, so the scale is the factor itself and
        // the centre lies at half the screen size.
        SetWorldPlacement(GetObject(), {pixels / 2.f, 0}, Quat(1, 0, 0, 0), factor);
    }

    RectTransform& rect = GetRectTransform();
    // The position set above is the middle of the screen or view, so the pivot has to be the
    // middle of the rectangle.
    rect.pivot_ = Vec2(0.5f);
    // The size is in canvas units. A 1280 by 960 screen matched by width to 1920 by 1080 has a
    // factor of 2/3, so the canvas becomes 1920 by 1440.
    if (rect.SizeDelta() != pixels / factor) rect.SetSizeDelta(pixels / factor);
}

// A ScreenSpaceCamera canvas that finds no camera moves to the overlay queue, in step with the
// placement that Fit gives it. A world-space one stays in the blended queue even then.
Drawable::Queue Canvas::GetQueue() const {
    return RootCanvas().renderMode == RenderMode::WorldSpace || EventCamera() ? Queue::Blended : Queue::Overlay;
}

Bounds Canvas::WorldBounds() const {
    const Rect rect = GetRectTransform().LocalRect();
    return Bounds{{rect.Min(), 0}, {rect.Max(), 0}}.Transformed(GetObject().LocalToWorld());
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    if (!camera.cullingMask.Contains(GetObject().Layer())) return false;
    // Its graphics may lie outside its own rectangle, so that says nothing about what is in view.
    return RootCanvas().renderMode == RenderMode::WorldSpace || EventCamera() == &camera;
}

void Canvas::Draw(DrawList& list, const Camera* camera) {
    if (!IsShown()) return;
    const float pixelsPerUnit = PixelsPerWorldUnit(camera);
    auto draw = [&](const Object& object, const CanvasGroup::Combined& groups) {
        // Parents are visited before children, so a widget's target graphic on its own object or
        // below it has this frame's tint before it is drawn.
        const auto widget = object.GetComponent<Selectable>();
        if (widget && widget->targetGraphic) widget->targetGraphic->SetTint(widget->CurrentTint());

        const auto graphic = object.GetComponent<Graphic>();
        if (!graphic || !graphic->IsEnabled() || groups.alpha <= 0) return;
        // The product is the pixels to one unit of the graphic's own space; the absolute value
        // keeps it from going negative when the object is flipped.
        graphic->Draw(list, groups.alpha, pixelsPerUnit * std::abs(object.LossyScale().y));
    };
    WalkCanvas(GetObject(), CanvasGroup::Over(GetObject().Parent()), draw);
}

void Canvas::OnWake() {
    GetRectTransform();
    // "Default" counts as unset here. The root's layer is copied once, at waking, so a later
    // change to the root does not follow.
    if (sortingLayer == "Default") sortingLayer = RootCanvas().sortingLayer;
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    // Joins the registry that hit tests go through, then fits at once rather than waiting for the
    // next frame's pass.
    PerRun<Layout>().canvases.Add(this);
    Fit();
}

void Canvas::OnDisable() {
    Drawable::OnDisable();
    PerRun<Layout>().canvases.Remove(this);
}

Vec2 Canvas::PixelSize() const {
    const auto camera = EventCamera();
    // At least one pixel each way, because Fit divides by the height and the scale factor is
    // worked out from this size.
    return glm::max(camera ? camera->PixelRect().Size() : Screen::Size(), Vec2(1));
}

float Canvas::PixelsPerWorldUnit(const Camera* camera) const {
    if (!camera) return 1;
    // A canvas nearer than the near plane, or behind the camera, is measured at that plane, which
    // keeps the distance from being negative.
    const float distance = std::max(camera->WorldToViewportPoint(GetObject().Position()).z, camera->nearClipPlane);
    // The result is rounded up to a quarter power of two: 100 pixels to a unit gives 2^6.75, about
    // 107.6. Both lower limits keep the division and the logarithm finite.
    const float exact = camera->PixelRect().height / std::max(ViewHeight(*camera, distance), 1e-6f);
    // In steps, so that a moving camera does not ask for glyphs of a new size in every frame.
    return std::exp2(std::ceil(std::log2(std::max(exact, 1e-6f)) * 4) / 4);
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.About("Scales a canvas from the size it was laid out for to the screen.");
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    type.About("uiScaleMode",
               "ScaleWithScreenSize scales by the screen against referenceResolution, the other by scaleFactor")
        .About("scaleFactor", "for ConstantPixelSize, the screen pixels to each canvas unit")
        .About("referenceResolution", "the width and height in pixels that the canvas was laid out for")
        .About("screenMatchMode",
               "Expand fits the whole reference size in the screen, Shrink covers the screen with it")
        .About("matchWidthOrHeight", "for MatchWidthOrHeight: 0 scales by the width, 1 by the height, between blends");
}

// On a 2560 by 1080 screen with a 1920 by 1080 reference the ratios are 1.333 and 1: Expand gives
// 1, Shrink 1.333, and a match of 0.5 about 1.155. A constant factor of 0 or less falls back to 1,
// since Fit divides by the result.
float CanvasScaler::FactorFor(Vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;

    const Vec2 ratio = glm::max(screenSize, Vec2(1)) / glm::max(referenceResolution, Vec2(1));
    if (screenMatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
    if (screenMatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
    // Blended by ratio, so that twice the width and half the height cancel out.
    return ratio.x * std::pow(ratio.y / ratio.x, Clamp01(matchWidthOrHeight));
}

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.About("Fades everything below it on a canvas, and can turn off its widgets or its taps.");
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    type.About("alpha", "the opacity of everything below it, 0 to 1, multiplied by that of groups above")
        .About("interactable", "the widgets below it take input; off for all of them")
        .About("blocksRaycasts", "the graphics below it take taps and clicks; off lets them through");
}

// Begins with the object itself and climbs to the top of the scene, past any canvas. Null gives
// the defaults: opaque, interactable and hit by pointers.
CanvasGroup::Combined CanvasGroup::Over(const Object* object) {
    Combined combined;
    for (; object; object = object->Parent()) Include(combined, *object);
    return combined;
}

}  // namespace host::ui
