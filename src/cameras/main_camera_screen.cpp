// The main camera's playable area, borders and split screen.

#include "cameras/background_camera.h"
#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "core/cursor_manager.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_screen.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/render/gui.h"
#include "host/ui/canvas.h"
#include "host/ui/rect_transform.h"
#include "interaction/player_cursor.h"
#include "menus/menu.h"
#include "menus/player_menus.h"

namespace PW {
namespace {

constexpr int borderDepth = 10;

host::Vec2 ScreenSize() { return {PWScreen::width(), PWScreen::height()}; }
bool HasArea(host::Vec2 size) { return size.x > 0 && size.y > 0; }
/// False for a window resized to nothing, when the last good rectangles are kept.
bool ScreenHasArea() { return HasArea(ScreenSize()) && HasArea(PWScreen::safeArea().Size()); }

/// Between y up and y down.
host::Rect Inverted(host::Rect rect) { return {rect.x, ScreenSize().y - rect.YMax(), rect.width, rect.height}; }
// Divides by the screen's size, which must not be 0. On a screen 1000 wide, an x of 250 becomes
// 0.25.
host::Rect Relative(host::Rect rect) {
    return host::Rect::FromMinMax(rect.Min() / ScreenSize(), rect.Max() / ScreenSize());
}

/// The part of `whole` that `share` gives as fractions.
host::Rect PartOf(host::Rect whole, host::Rect share) {
    return {whole.x + whole.width * share.x, whole.y + whole.height * share.y, whole.width * share.width,
            whole.height * share.height};
}

// A wanted ratio of 0 or less counts as no enforcement, so SetAspectRatio never divides by it.
bool EnforcesAspectRatio() {
    const auto settings = KickStarter::settingsManager();
    return settings && settings->GetAspectRatioEnforcement() != AspectRatioEnforcement::NoneEnforced &&
           settings->wantedAspectRatio > 0;
}

/// Keeps a stretch of one axis between two bars of the screen's.
void KeepBetweenBars(float& start, float& length, float screenLength, float barShare) {
    // Bars are whole pixels. With a screen length of 400 and a share of 0.125 the bar is 50: a
    // stretch of 350 at 10 becomes 300 at 50, and one of 180 at 200 moves to 170.
    const float bar = std::trunc(barShare * screenLength);
    if (start < bar) {
        start = bar;
        length = std::min(length, screenLength - 2 * bar);
    } else if (start + length > screenLength - bar) {
        start = screenLength - bar - length;
    }
}

// With a start of 0, a length of 600 and a share of 0.125 the margin is 75, so 60 becomes 76 and
// 560 becomes 524. The extra pixel keeps the result off the edge itself.
float KeepOnePixelInside(float value, float start, float length, float borderShare) {
    const float margin = std::trunc(length * borderShare);
    if (value <= start + margin) return start + margin + 1;
    return value >= start + length - margin ? start + length - margin - 1 : value;
}

host::Ref<Menu> MenuLimitingCursor() {
    const auto cursor = KickStarter::playerCursor();
    return cursor ? cursor->LimitCursorToMenu() : nullptr;
}

/// In pixels with y up.
std::optional<host::Rect> ScreenRectOf(const Menu& menu) {
    // Menus outside the engine's UI give their rectangle with y down.
    if (!menu.IsEngineUI()) return Inverted(menu.GetRect());
    const auto canvas = menu.RuntimeCanvas();
    if (!canvas || !menu.rectTransform) return std::nullopt;
    // In this mode alone are the corners' world positions taken as screen pixels. Otherwise the
    // menu sets no limit.
    if (canvas->renderMode != host::ui::RenderMode::ScreenSpaceOverlay) {
        PWDebug::LogWarning(fmt::format("Cannot limit the cursor's position within the boundary of Menu {} as it is "
                                        "not set to the 'Screen Space Overlay' render mode!",
                                        canvas->Name()),
                            canvas);
        return std::nullopt;
    }
    const auto corners = menu.rectTransform->WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, and are taken as the lowest and the highest.
    return host::Rect::FromMinMax(host::Vec2(corners[0]), host::Vec2(corners[2]));
}

}  // namespace

// Does its work only if the size, the safe area or the ratio setting differs from what was last
// seen, so it can be called often.
void MainCamera::WatchScreen() {
    if (!ScreenHasArea()) return;
    const auto settings = KickStarter::settingsManager();
    const float aspectRatio = settings ? settings->AspectRatio() : -1;
    const host::Rect safeArea = PWScreen::safeArea();
    if (safeArea == lastSafeRect && aspectRatio == lastAspectRatio && ScreenSize() == lastScreenSize_) return;

    const bool isFirstLook = lastSafeRect.width <= 0;
    lastSafeRect = safeArea;
    lastAspectRatio = aspectRatio;
    lastScreenSize_ = ScreenSize();
    // An early call of GetPlayableScreenArea may have calculated the rectangles before this first
    // look. If they fit the present safe area, nothing needs to be done again.
    if (isFirstLook && safeScreenRectInverted == Inverted(safeArea)) return;
    if (const auto menus = KickStarter::playerMenus()) return menus->RecalculateAll();
    RecalculateRects();
}

// The order matters: SetCameraRect brings the bars and the playable area up to date, and the steps
// after it read them.
void MainCamera::RecalculateRects() {
    if (!ScreenHasArea()) return;
    SetCameraRect();
    CalculateEngineUIAspectRatioCorrection();
    if (isSplitScreen && splitCamera) splitCamera->SetSplitScreen();
    SetMidBorder();
    // Raised last, so that listeners find finished rectangles.
    EventManager::Call_OnUpdatePlayableScreenArea();
}

void MainCamera::SetCameraRect() {
    if (ScreenHasArea()) {
        // SetAspectRatio has to run before the playable area is calculated, as that is cut down by
        // the bars it sets.
        if (SetAspectRatio()) CreateBorderCamera();
        CalculatePlayableScreenArea();
    }
    if (const auto camera = Camera()) {
        // Also reached when the screen has no area, and then the last good rectangles are used.
        camera->rect = isSplitScreen ? GetSplitScreenRect(true) : playableScreenRectRelative;
    }
    if (const auto stateHandler = KickStarter::stateHandler()) {
        for (BackgroundCamera* background : stateHandler->BackgroundCameras()) background->UpdateRect();
    }
}

// Sets the width and orientation of the bars. The result is true whenever a ratio is enforced and
// not already met, even if a range then leaves the bars at 0.
bool MainCamera::SetAspectRatio() {
    const auto settings = KickStarter::settingsManager();
    const host::Rect safeArea = Inverted(PWScreen::safeArea());
    const float ratio = safeArea.width / safeArea.height;
    // The settings are read only after EnforcesAspectRatio has found them, so these tests must
    // keep their order.
    if (!EnforcesAspectRatio() || host::Approximately(ratio, settings->wantedAspectRatio)) {
        borderWidth = 0;
        borderOrientation = MenuOrientation::Horizontal;
        if (borderCam) std::exchange(borderCam, nullptr)->GetObject().Destroy();
        return false;
    }

    const bool isRange = settings->GetAspectRatioEnforcement() == AspectRatioEnforcement::Range;
    const float narrowest = settings->wantedAspectRatio;
    // Without a range, or without a maximum, both limits are the same ratio.
    const float widest = isRange && settings->maxAspectRatio > 0 ? settings->maxAspectRatio : narrowest;
    if (ratio <= narrowest && ratio <= widest) {
        borderOrientation = MenuOrientation::Horizontal;
        // The screen is too narrow, so the bars lie above and below. For 800 by 600 and a wanted
        // 16:9, 1.333 / 1.778 is 0.75, and each bar gets half of the remaining 0.25, which is
        // 0.125.
        borderWidth = (1 - ratio / narrowest) / 2;
        borderRect1 = PartOf(safeArea, {0, 0, 1, borderWidth});
        borderRect2 = PartOf(safeArea, {0, 1 - borderWidth, 1, borderWidth});
    } else {
        borderOrientation = MenuOrientation::Vertical;
        // The screen is wider than narrowest. A ratio of 2 against a widest of 1.5 gives bars of
        // 0.125 at the sides, while a ratio between the limits would give a negative width and is
        // held at 0.
        borderWidth = std::max((1 - widest / ratio) / 2, 0.f);
        borderRect1 = PartOf(safeArea, {0, 0, borderWidth, 1});
        borderRect2 = PartOf(safeArea, {1 - borderWidth, 0, borderWidth, 1});
    }
    return true;
}

void MainCamera::CreateBorderCamera() {
    // The settings are not tested for null, because the caller comes here only after
    // SetAspectRatio has found an enforced ratio in them.
    if (borderCam || !Camera() || !KickStarter::settingsManager()->renderBorderCamera) return;
    const auto object = host::Object::Create("BorderCamera");
    object->SetParent(&GetObject(), false);
    borderCam = object->AddComponent<host::Camera>();
    // The lowest depth makes this camera clear the screen before the others draw.
    borderCam->depth = static_cast<float>(std::numeric_limits<int>::min());
    borderCam->clearFlags = host::CameraClear::SolidColor;
    borderCam->backgroundColor = host::Color::Black();
    // No layers are drawn, as the camera is there just to clear to black.
    borderCam->cullingMask = {};
}

host::Vec2 MainCamera::BorderShares() const {
    return borderOrientation == MenuOrientation::Vertical ? host::Vec2(borderWidth, 0) : host::Vec2(0, borderWidth);
}

// Takes one bar off either end of the safe area. With 800 by 600 and bars of 0.125 above and
// below, 800 by 450 is left, starting at a y of 75.
void MainCamera::CalculatePlayableScreenArea() {
    const host::Rect safeArea = PWScreen::safeArea();
    safeScreenRectInverted = Inverted(safeArea);
    playableScreenRect = PartOf(safeArea, host::Rect::FromMinMax(BorderShares(), 1.f - BorderShares()));
    playableScreenRectInverted = Inverted(playableScreenRect);
    playableScreenRectRelative = Relative(playableScreenRect);
    playableScreenRectRelativeInverted = Relative(playableScreenRectInverted);
    playableScreenDiagonalLength = glm::length(playableScreenRect.Size());
}

// Maps the safe area onto the playable one. With 800 by 600 cut to 800 by 450 the scale is (1,
// 0.75) and the offset (0, 75), so a y of 0 becomes 75, 300 stays and 600 becomes 525.
void MainCamera::CalculateEngineUIAspectRatioCorrection() {
    const host::Vec2 safeSize = safeScreenRectInverted.Size();
    aspectRatioScaleCorrection = playableScreenRect.Size() / safeSize;
    aspectRatioOffsetCorrection = (safeSize - playableScreenRect.Size()) / 2.f;
}

host::Rect MainCamera::GetPlayableScreenArea(bool relativeToScreenSize, bool invertY) {
    // The safe area is recorded before anything can ask again, so this never re-enters.
    if (safeScreenRectInverted.width <= 0) RecalculateRects();
    if (relativeToScreenSize) return invertY ? playableScreenRectRelativeInverted : playableScreenRectRelative;
    return invertY ? playableScreenRectInverted : playableScreenRect;
}

void MainCamera::DrawBorders() {
    const bool hasGap = isSplitScreen && splitOrientation != CameraSplitOrientation::Overlay;
    if (borderWidth > 0 || hasGap) {
        if (!fadeTexture) {
            return PWDebug::LogWarning(
                "Cannot draw camera borders because no Fade texture is assigned in the MainCamera!", this);
        }
        host::Gui::SetDepth(borderDepth);
    }
    const auto paint = [&](host::Rect area) {
        if (HasArea(area.Size())) host::Gui::DrawTexture(area, fadeTexture);
    };
    // Bars take precedence over the gap of a split, and SetMidBorder likewise empties that gap
    // while there are bars.
    if (borderWidth > 0) {
        paint(borderRect1);
        paint(borderRect2);
    } else if (hasGap) {
        paint(midBorderRect);
    }

    const host::Vec2 screen = ScreenSize();
    const host::Rect safeArea = Inverted(PWScreen::safeArea());
    // The strips left, below, right and above the safe area. Those without a size are skipped, so
    // a safe area that fills the screen adds nothing.
    paint({0, 0, safeArea.x, screen.y});
    paint({0, safeArea.YMax(), screen.x, screen.y - safeArea.YMax()});
    paint({safeArea.XMax(), 0, screen.x - safeArea.XMax(), screen.y});
    paint({0, 0, screen.x, safeArea.y});
}

host::Vec2 MainCamera::GetMainGameViewOffset() const { return playableScreenRectInverted.Min(); }

host::Rect MainCamera::LimitMenuToAspect(host::Rect rect) const {
    if (!EnforcesAspectRatio()) return rect;
    const host::Rect safeArea = PWScreen::safeArea();
    // The rectangle comes in relative to the safe area, and goes out in pixels of the screen.
    rect.x += safeArea.x;
    rect.y += safeArea.y;
    if (borderOrientation == MenuOrientation::Vertical) {
        KeepBetweenBars(rect.x, rect.width, ScreenSize().x, borderWidth);
    } else {
        KeepBetweenBars(rect.y, rect.height, ScreenSize().y, borderWidth);
    }
    return rect;
}

// A position passes unchanged unless the cursor is to be kept on the screen or a menu limits it.
// In both of those cases the bars are respected too.
host::Vec2 MainCamera::LimitToAspect(host::Vec2 position) const {
    const auto cursorManager = KickStarter::cursorManager();
    if (!(cursorManager && cursorManager->keepCursorWithinScreen) && !MenuLimitingCursor()) return position;
    return LimitVector(position, BorderShares().x, BorderShares().y);
}

host::Vec2 MainCamera::LimitVector(host::Vec2 point, float xBorder, float yBorder) const {
    if (const auto menu = MenuLimitingCursor()) {
        // The menu's limits are applied first and the playable area's after them, so the latter
        // win if the two disagree.
        if (const auto area = ScreenRectOf(*menu)) point = glm::clamp(point, area->Min(), area->Max());
    }
    if (!ScreenHasArea()) return point;
    const host::Rect safeArea = PWScreen::safeArea();
    return {KeepOnePixelInside(point.x, safeArea.x, safeArea.width, xBorder),
            KeepOnePixelInside(point.y, safeArea.y, safeArea.height, yBorder)};
}

host::Vec2 MainCamera::ConvertToMenuSpace(host::Vec2 point) {
    const auto mainCamera = KickStarter::mainCamera();
    const host::Vec2 size = PWScreen::safeArea().Size();
    if (mainCamera) point -= mainCamera->safeScreenRectInverted.Min();
    // Without an area to divide by, the result is the top left corner.
    return HasArea(size) ? point / size : host::Vec2(0);
}

host::Vec2 MainCamera::ConvertRelativeScreenSpaceToUI(host::Vec2 point) {
    const auto mainCamera = KickStarter::mainCamera();
    const host::Rect area = mainCamera ? mainCamera->GetPlayableScreenArea(false) : PWScreen::safeArea();
    // Only y is turned round. In an area of 800 by 450 at (0, 75), the point (0.5, 0.25) becomes
    // (400, 412.5).
    return area.Min() + host::Vec2(point.x, 1 - point.y) * area.Size();
}

host::Vec2 MainCamera::CorrectScreenPositionForEngineUI(host::Vec2 screenPosition) const {
    return screenPosition * aspectRatioScaleCorrection + aspectRatioOffsetCorrection;
}

void MainCamera::SetSplitScreen(_Camera* camera1, _Camera* camera2, CameraSplitOrientation orientation, bool isTopLeft,
                                float amountMain, float amountOther) {
    // Undoing an overlay attaches the camera that was beneath it, so this has to come before
    // camera1 is set.
    RemoveSplitScreen();
    splitCamera = camera2;
    splitOrientation = orientation;
    isTopLeftSplit = isTopLeft;
    isSplitScreen = true;
    SetGameCamera(camera1, 0, MoveMethod::Linear, nullptr, false, true);
    StartSplitScreen(amountMain, amountOther);
}

void MainCamera::StartSplitScreen(float amountMain, float amountOther) {
    // Stored before the rest, because GetSplitScreenRect and SetMidBorder read the amounts from
    // these fields.
    splitAmountMain = amountMain;
    splitAmountOther = amountOther;
    if (splitCamera) splitCamera->SetSplitScreen();
    SetCameraRect();
    SetMidBorder();
}

void MainCamera::SetBoxOverlay(_Camera* underlayCamera, _Camera* overlayCamera, host::Rect rect, bool useRectCentre) {
    // Both cameras are tested before anything changes, so a refused call leaves the present split
    // as it was.
    if (!underlayCamera) return PWDebug::LogWarning("Cannot set box overlay because no underlay camera was set.", this);
    if (!overlayCamera) return PWDebug::LogWarning("Cannot set box overlay because no overlay camera was set.", this);

    RemoveSplitScreen();
    splitCamera = underlayCamera;
    splitOrientation = CameraSplitOrientation::Overlay;
    isSplitScreen = true;
    // A centre of (0.5, 0.5) with a size of (0.4, 0.2) gives a corner of (0.3, 0.4).
    overlayRect = useRectCentre ? host::Rect::FromCentre(rect.Min(), rect.Size()) : rect;
    SetGameCamera(overlayCamera, 0, MoveMethod::Linear, nullptr, false, true);
    if (const auto camera = Camera()) {
        // RemoveSplitScreen has restored the depth by now, so this notes the camera's own and not
        // one raised by an earlier overlay.
        overlayDepthBackup = camera->depth;
        // One above the partner's depth, so that the box is drawn over it.
        if (underlayCamera->Camera()) camera->depth = underlayCamera->Camera()->depth + 1;
    }
    // The amounts play no part in an overlay, and are passed on so that they keep their values.
    StartSplitScreen(splitAmountMain, splitAmountOther);
}

void MainCamera::RemoveSplitScreen() {
    if (!isSplitScreen) return;
    const bool wasOverlay = splitOrientation == CameraSplitOrientation::Overlay;
    if (wasOverlay && Camera()) Camera()->depth = overlayDepthBackup;
    // Cleared before SetCameraRect, which reads it and then gives the camera the whole playable
    // area again.
    isSplitScreen = false;
    SetCameraRect();

    const auto other = std::exchange(splitCamera, nullptr);
    if (!other) return;
    other->RemoveSplitScreen();
    // The box is gone, so the camera that was beneath it takes over as the main view.
    if (wasOverlay) SetGameCamera(other, 0, MoveMethod::Linear, nullptr, false, true);
}

host::Rect MainCamera::GetSplitScreenRect(bool isMainCamera) {
    const host::Rect area = GetPlayableScreenArea(true);
    if (splitOrientation == CameraSplitOrientation::Overlay) return isMainCamera ? PartOf(area, overlayRect) : area;

    const float amount = isMainCamera ? splitAmountMain : splitAmountOther;
    // True for the main camera if it has the top or left, and for its partner if the main camera
    // has not.
    const bool isTopLeft = isTopLeftSplit == isMainCamera;
    if (splitOrientation == CameraSplitOrientation::Horizontal) {
        // With y up the top view ends at 1: an amount of 0.49 covers 0.51 to 1 there, and 0 to
        // 0.49 for the lower view.
        return PartOf(area, {0, isTopLeft ? 1 - amount : 0, 1, amount});
    }
    return PartOf(area, {isTopLeft ? 0 : 1 - amount, 0, amount, 1});
}

void MainCamera::SetMidBorder() {
    // The share of the top or left view, whichever camera that is, as the gap begins where that
    // view ends.
    const float first = isTopLeftSplit ? splitAmountMain : splitAmountOther;
    const float gap = 1 - splitAmountMain - splitAmountOther;
    if (borderWidth > 0 || gap <= 0 || splitOrientation == CameraSplitOrientation::Overlay) {
        midBorderRect = {};
    } else if (splitOrientation == CameraSplitOrientation::Horizontal) {
        // With y down the upper view comes first, so two shares of 0.49 put a strip 0.02 high at
        // 0.49. There are no bars here, so the safe area equals the playable one.
        midBorderRect = PartOf(safeScreenRectInverted, {0, first, 1, gap});
    } else {
        midBorderRect = PartOf(safeScreenRectInverted, {first, 0, gap, 1});
    }
}

// Without a split every point counts, even one on a border.
bool MainCamera::IsPointInCamera(host::Vec2 point) const {
    return !isSplitScreen || (Camera() && Camera()->PixelRect().Contains(point));
}

}  // namespace PW
