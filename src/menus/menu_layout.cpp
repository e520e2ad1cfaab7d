/*
 * Sizes and places a menu and its elements, and answers where points and slots lie on screen.
 * Recalculate sizes the elements, then the menu, and positions the menu last, because centring and
 * aligning need its final size. Menus drawn by the engine UI skip this layout, and their hit tests
 * go through canvas rectangles instead. For the others, rect is the resting place, and dragOffset
 * is added on top whenever the menu is drawn or tested.
 */
#include "core/pw_screen.h"
#include "host/render/gui.h"
#include "host/ui/rect_transform.h"
#include "menus/menu_support.h"

namespace PW {

using menu_support::GameViewOffset;
using menu_support::PlayableSize;

// Manual and pixel sizes are set before the elements are placed, since relative elements need the
// menu's size. An automatic size is found afterwards, from where the elements ended up.
void Menu::Recalculate() {
    ResetVisibleElements();
    if (IsEngineUI()) return;

    if (sizeType == PW_SizeType::Manual) SetManualSize(manualSize / 100.f);
    if (sizeType == PW_SizeType::AbsolutePixels) rect = host::Rect::FromMinMax(rect.Min(), rect.Min() + manualSize);
    PositionElements();
    if (sizeType == PW_SizeType::Automatic) FitAroundElements();

    if (positionType == PW_PositionType::Centred) SetCentre({0.5f, 0.5f});
    if (positionType == PW_PositionType::Aligned) Align(alignment);
    if (positionType == PW_PositionType::Manual) SetCentre(manualPosition / 100.f, true);
    if (positionType == PW_PositionType::Centred || positionType == PW_PositionType::Aligned) {
        manualPosition = rect.Centre();
    }
}

// Resizes around the elements without moving the menu's corner. The skipped element keeps its size
// but still counts towards the fit if it is visible.
void Menu::AutoResize(const MenuElement* elementToSkip) {
    RefreshVisibleElements(elementToSkip);
    if (!IsEngineUI()) FitAroundElements();
}

void Menu::ResetVisibleElements() { RefreshVisibleElements(nullptr); }

void Menu::RefreshVisibleElements(const MenuElement* elementToSkip) {
    for (const auto& element : elements) {
        if (element.get() != elementToSkip) element->RecalculateSize(menuSource);
    }
    // Only now, because sizing an element can run a list that comes back here.
    visibleElements.clear();
    std::ranges::copy_if(elements, std::back_inserter(visibleElements), &MenuElement::IsVisible);
}

// The spacing is a percentage of the playable width and is used on both axes. With a width of 1920
// and a spacing of 1, 19.2 pixels are added to width and height. The result is also stored in
// manualSize as a percentage, so 480 pixels of 1920 become 25.
void Menu::FitAroundElements() {
    host::Vec2 biggestElementSize{0};
    for (const auto& element : visibleElements) {
        biggestElementSize = glm::max(biggestElementSize, element->GetSizeFromCorner());
    }
    const host::Vec2 playable = PlayableSize();
    const host::Vec2 size = biggestElementSize + playable.x * spacing / 100;
    rect = {rect.x, rect.y, size.x, size.y};
    manualSize = size * 100.f / playable;
}

// Lines up aligned elements along the orientation's axis with a gap before each. With a vertical
// gap of 10 and heights of 30 and 20, they start at 10 and 50. An element with its own position
// still takes up room in the line, but one placed relative to the menu does not.
void Menu::PositionElements() {
    if (IsEngineUI()) return;
    const float gap = PlayableSize().x * spacing / 100;
    const int axis = orientation == MenuOrientation::Horizontal ? 0 : 1;
    float length = 0;
    for (const auto& element : visibleElements) {
        if (element->positionType == PW_PositionType2::RelativeToMenuSize) {
            // An automatic size comes from the elements, so an element cannot in turn be placed by
            // that size. Layout stops here, and the elements after this one are not positioned.
            if (sizeType == PW_SizeType::Automatic) {
                PWDebug::LogError(
                    fmt::format("Menu '{}' cannot display because its size is Automatic, while its "
                                "Element '{}'s Position is set to Relative",
                                title, element->title));
                return;
            }
            element->SetRelativePosition(rect.Size() / 100.f);
            continue;
        }
        host::Vec2 position(gap);
        position[axis] += length;
        element->SetPosition(element->positionType == PW_PositionType2::Aligned ? position : element->relativePosition);
        length += element->relativeRect.Size()[axis] + gap;
    }
}

// The position is a fraction from 0 to 1, taken of the playable area with useAspectRatio and of
// the safe area without it. When no aspect ratio is enforced, the safe area is used in either
// case.
void Menu::SetCentre(host::Vec2 position, bool useAspectRatio) {
    const auto settings = KickStarter::settingsManager();
    if (settings && settings->GetAspectRatioEnforcement() == AspectRatioEnforcement::NoneEnforced) {
        useAspectRatio = false;
    }
    if (IsEngineUI()) {
        CentreCanvas(position, useAspectRatio);
        return;
    }

    const host::Rect safe = PWScreen::safeArea();
    // FlipY turns the safe area's upper edge into the corner that layout measures from.
    const host::Vec2 centre = useAspectRatio ? position * PlayableSize() + GameViewOffset()
                                             : position * safe.Size() + menu_support::FlipY({safe.x, safe.YMax()});
    MoveCornerTo(centre - rect.Size() / 2.f);
    FitMenuInsideScreen();
    hasMoved = true;
}

// Shares out the space left over: a menu 300 wide in a playable width of 1000, with a fraction of
// 0.5, starts 350 in.
void Menu::Align(host::TextAnchor anchor) {
    MoveCornerTo(GameViewOffset() + (PlayableSize() - rect.Size()) * menu_support::FractionsOf(anchor));
}

void Menu::SetManualSize(host::Vec2 size) {
    const host::Vec2 pixels = size * PlayableSize();
    rect = {rect.x, rect.y, pixels.x, pixels.y};
}

// The lower bound is applied last, so a menu larger than the playable area keeps its starting
// corner in view and overflows at the far side.
void Menu::FitMenuInsideScreen() {
    if (!fitWithinScreen || positionType < PW_PositionType::Manual) return;
    const host::Vec2 least = GameViewOffset();
    MoveCornerTo(glm::max(least, glm::min(rect.Min(), least + PlayableSize() - rect.Size())));
}

void Menu::MoveCornerTo(host::Vec2 corner) { rect = {corner.x, corner.y, rect.width, rect.height}; }

host::Rect Menu::GetRectAbsolute(host::Rect relative) const {
    return {relative.x + rect.x + dragOffset.x, relative.y + rect.y + dragOffset.y, relative.width, relative.height};
}

bool Menu::IsPointInside(host::Vec2 point) const {
    if (IsEngineUI()) return CanvasRectContains(rectTransform, point);
    return GetRectAbsolute({0, 0, rect.width, rect.height}).Contains(point);
}

bool Menu::IsPointerOverSlot(const MenuElement& element, int slot, host::Vec2 point) const {
    if (IsEngineUI()) return CanvasRectContains(element.GetRectTransform(slot), point);
    // Moving the point back by the element's drag offset equals moving the slot forward by it.
    return GetRectAbsolute(element.GetSlotRectRelative(slot)).Contains(point - element.dragOffset);
}

host::Vec2 Menu::GetSlotCentre(const MenuElement& element, int slot) const {
    if (!IsEngineUI()) return GetRectAbsolute(element.GetSlotRectRelative(slot)).Centre();
    const auto area = element.GetRectTransform(slot);
    return area ? menu_support::FlipY(area->ScreenCentre()) : host::Vec2(0);
}

// Limits the offset so that the menu stays within dragRect. A menu from 100 to 300 in an area from
// 0 to 500 can move by -100 to 200; if it does not fit, the near edge wins.
void Menu::SetDragOffset(host::Vec2 pos, host::Rect dragRect) {
    dragOffset = glm::max(dragRect.Min() - rect.Min(), glm::min(pos, dragRect.Max() - rect.Max()));
}

// Opens a group whose corner is the origin for what is drawn next, so each call needs a matching
// EndDisplay. The pan applies only during a fade.
void Menu::StartDisplay() const {
    const host::Vec2 corner = rect.Min() + dragOffset + (isFading ? panOffset : host::Vec2(0));
    const host::Vec2 size = rect.Size() * zoomAmount;
    host::Gui::BeginGroup({corner.x, corner.y, size.x, size.y});
    host::Gui::DrawTexture({0, 0, size.x, size.y}, backgroundTexture);
}

void Menu::EndDisplay() const { host::Gui::EndGroup(); }

void Menu::DrawOutline(const MenuElement* selected) const {
    menu_support::DrawBox(GetRectAbsolute({0, 0, rect.width, rect.height}), {1, 1, 0, 1});
    for (const auto& element : visibleElements) element->DrawOutline(element.get() == selected, *this);
}

}  // namespace PW
