#pragma once

#include "host/render/renderer.h"
#include "host/ui/rect_transform.h"

namespace host::ui {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

/// Draws the graphics of its subtree in hierarchy order. A canvas inside another takes the mode and
/// camera of the outermost, and with `overrideSorting` is sorted by its own layer and order.
class Canvas : public Drawable {
public:
    static void Describe(Type<Canvas>& type);
    /// The enabled canvases.
    static const Registry<Canvas>& AllCanvases();

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;    ///< None means the main camera.
    float planeDistance = 100;  ///< In front of the camera, for `ScreenSpaceCamera`.
    bool overrideSorting = false;

    Canvas& RootCanvas() const;
    /// The root's mode; an overlay when a camera is needed and there is none.
    RenderMode EffectiveMode() const;
    /// The camera that screen points are seen through; none for an overlay.
    Ref<Camera> EventCamera() const;
    /// Screen pixels to each unit of a screen-space canvas.
    float ScaleFactor() const;
    RectTransform& GetRectTransform() const;
    /// Whether it takes its own place in the order of drawing rather than its parent canvas's.
    bool SortsItself() const;

    /// The frontmost graphic that takes a hit at a screen point, of those that this canvas sorts.
    Ref<Graphic> GraphicAt(Vec2 screen) const;

    /// Lays a screen-space root over its screen or view. The host does so once a frame.
    void Fit();

    Queue GetQueue() const override;
    Bounds WorldBounds() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list, const Camera* camera) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 PixelSize() const;
    bool IsShown() const { return SortsItself() && RootCanvas().IsEnabled(); }
    float PixelsPerWorldUnit(const Camera* camera) const;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode {
    MatchWidthOrHeight,
    Expand,  ///< The whole reference resolution always fits.
    Shrink,  ///< The reference resolution always covers the screen.
};

/// Scales the screen-space canvas on its object.
class CanvasScaler : public Component {
public:
    static void Describe(Type<CanvasScaler>& type);

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  ///< For `ConstantPixelSize`.
    Vec2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  ///< 0 matches the width, 1 the height.

    /// Always above 0.
    float FactorFor(Vec2 screenSize) const;
};

/// Fades its subtree, and switches its widgets or its pointer hits off.
class CanvasGroup : public Component {
public:
    static void Describe(Type<CanvasGroup>& type);

    /// The settings of all enabled groups on and above an object, taken together.
    struct Combined {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Combined Over(const Object* object);

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace host::ui
