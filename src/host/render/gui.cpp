/*
 * Collects what components ask to draw over the picture and turns it into quads and text later.
 * `Gui` calls add items to the run's `GuiPass`, each with a copy of the current tint, matrix,
 * depth, origin and clip, and `GuiPass::Draw` sorts and emits them. `BeginFrame` empties the list,
 * `BeginComponent` opens it with fresh state, and `EndFrame` closes it to further items. Buttons
 * and windows are built from the same calls, with a little memory in `Widgets` for presses, drags
 * and the next row.
 */
#include "host/render/gui.h"

#include "host/input/input.h"
#include "host/objects/world.h"
#include "host/render/draw_list.h"
#include "host/render/gui_pass.h"
#include "host/render/screen.h"

namespace host {
namespace {

constexpr float titleHeight = 21;
constexpr float margin = 6;

/// What the plain widgets remember from frame to frame.
struct Widgets {
    // In screen coordinates, so that it can be converted with whatever matrix and origin apply
    // when a button is tested.
    Vec2 pressPoint{0};
    std::optional<int> draggedWindow;
    Vec2 grabOffset{0};
    Rect nextRow;
};

GuiPass& Pass() { return PerRun<GuiPass>(); }

/// In the coordinates of what is being drawn.
Vec2 ToLocal(Vec2 screenPoint) {
    // Pointer positions have y up and the pass has y down. On a screen 600 high, a pointer at y
    // 590 becomes 10, and under an origin at y 4 with no other transform it becomes 6 locally.
    const Vec4 point(screenPoint.x, Screen::Size().y - screenPoint.y, 0, 1);
    return Vec2(glm::inverse(Pass().state.matrix) * point) - Pass().state.origin;
}

TextStyle WidgetStyle(TextAnchor alignment) { return {.fontSize = 13, .alignment = alignment, .wordWrap = true}; }

Rect TakeRow(float height) {
    Rect& next = PerRun<Widgets>().nextRow;
    const Rect row{next.x, next.y, next.width, height};
    // Leaves 2 pixels between rows: a row 20 high taken at y 121 puts the next at 143.
    next.y += height + 2;
    return row;
}

Rect TakeRow(std::string_view text, float padding) {
    return TakeRow(MeasureTextHeight(text, WidgetStyle(TextAnchor::UpperLeft), PerRun<Widgets>().nextRow.width) +
                   padding);
}

Rect DragByTitle(int id, Rect area) {
    Widgets& widgets = PerRun<Widgets>();
    const Vec2 pointer = ToLocal(Input::PointerPosition());
    // Where title bars overlap, the window handled last takes the drag. The earlier one has not
    // moved, since in the frame of the press the pointer less the grab offset is its old corner.
    if (Input::WasPressed(Control::MouseLeft) && Rect{area.x, area.y, area.width, titleHeight}.Contains(pointer)) {
        widgets.draggedWindow = id;
        widgets.grabOffset = pointer - area.Min();
    }
    if (!Input::IsHeld(Control::MouseLeft)) widgets.draggedWindow.reset();
    if (widgets.draggedWindow != id) return area;
    return Rect::FromMinMax(pointer - widgets.grabOffset, pointer - widgets.grabOffset + area.Size());
}

}  // namespace

void GuiPass::BeginFrame() {
    // Lets go of the textures but keeps the slots. `Add` relies on this: it does not clear
    // `texture` itself, and a leftover one would show up in a `Fill`.
    for (std::size_t i = 0; i < count_; ++i) items_[i].texture = nullptr;
    count_ = 0;
}

void GuiPass::BeginComponent() {
    // Dropping the groups too keeps one that was never ended from reaching the next component.
    state = {};
    groups.clear();
    isOpen_ = true;
}

// The pointer is good until the next `Add`, which may grow the vector and move the items. A reused
// slot keeps its old text and style, which do not matter while `isText` is false.
GuiPass::Item* GuiPass::Add(Rect area) {
    if (!isOpen_) return nullptr;
    if (count_ == items_.size()) items_.emplace_back();
    Item& item = items_[count_++];
    item.state = state;
    item.area = area;
    item.uv = DrawList::wholeTexture;
    item.isText = false;
    return &item;
}

void GuiPass::Draw(DrawList& list) const {
    std::vector<const Item*> order;
    for (std::size_t i = 0; i < count_; ++i) order.push_back(&items_[i]);
    // Higher depths are drawn first, and stability keeps the order of calls within a depth: depths
    // 0, 5, 0 come out as the 5, then the first 0, then the second.
    std::ranges::stable_sort(order, std::greater(), [](const Item* item) { return item->state.depth; });

    const float height = Screen::Size().y;
    const Mat4 toScreen = Compose({0, height, 0}, {}, {1, -1, 1});
    for (const Item* item : order) {
        const auto& clip = item->state.clip;
        list.state.clip =
            clip ? std::optional(Rect{clip->x, height - clip->YMax(), clip->width, clip->height}) : std::nullopt;
        // The item is drawn y up, like everything else, in a space that is turned over for it.
        const Mat4 matrix =
            toScreen * item->state.matrix * Compose({glm::round(item->state.origin), 0}, {}, {1, -1, 1});
        // The second flip cancels the first so that glyphs stay upright, which means that the box
        // has to be negated: y 10 to 30 becomes -30 to -10.
        const Rect box{item->area.x, -item->area.YMax(), item->area.width, item->area.height};
        if (item->isText) {
            DrawText(list, matrix, box, item->text, item->style, item->state.tint);
        } else {
            list.AddQuad(item->texture, matrix, box, item->uv, item->state.tint);
        }
    }
}

Color Gui::Tint() { return Pass().state.tint; }

void Gui::SetTint(Color tint) { Pass().state.tint = tint; }

Mat4 Gui::Matrix() { return Pass().state.matrix; }

void Gui::SetMatrix(const Mat4& matrix) { Pass().state.matrix = matrix; }

int Gui::Depth() { return Pass().state.depth; }

void Gui::SetDepth(int depth) { Pass().state.depth = depth; }

void Gui::BeginGroup(Rect area) {
    GuiPass::State& state = Pass().state;
    Pass().groups.push_back(state);
    // Must use the old origin, before `area.Min()` is added below. The clip is the upright box
    // around the transformed area, so a turned group clips to more than its own outline.
    const Bounds onScreen =
        Bounds{{state.origin + area.Min(), 0}, {state.origin + area.Max(), 0}}.Transformed(state.matrix);
    const Rect clip = Rect::FromMinMax(Vec2(onScreen.min), Vec2(onScreen.max));
    state.clip = clip.Intersection(state.clip.value_or(clip));
    state.origin += area.Min();
}

void Gui::EndGroup() {
    GuiPass& pass = Pass();
    if (pass.groups.empty()) return;
    // Origin and clip alone are restored; a tint, matrix or depth set inside the group stays in
    // force after it.
    pass.state.origin = pass.groups.back().origin;
    pass.state.clip = pass.groups.back().clip;
    pass.groups.pop_back();
}

void Gui::DrawTexture(Rect area, const std::shared_ptr<Texture>& texture, Rect uv) {
    // Null is turned away before `Add`, because an item without a texture is what `Fill` draws as
    // plain colour.
    GuiPass::Item* item = texture ? Pass().Add(area) : nullptr;
    if (!item) return;
    item->texture = texture;
    item->uv = uv;
}

void Gui::DrawTextureFitted(Rect area, const std::shared_ptr<Texture>& texture) {
    if (texture) DrawTexture(area.Fitted(Vec2(texture->Width(), texture->Height())), texture);
}

void Gui::Fill(Rect area, Color color) {
    if (GuiPass::Item* item = Pass().Add(area)) item->state.tint = item->state.tint * color;
}

void Gui::Line(Vec2 from, Vec2 to, Color color, float width) {
    GuiPass::Item* item = Pass().Add({0, -width / 2, glm::distance(from, to), width});
    if (!item) return;
    const Quat turn = AngleAxis(SignedAngle(Vec2(1, 0), to - from), Axis::forward);
    // Folds the origin into the item's own matrix, so that the line turns about `from`. A line
    // from (10, 10) to (10, 40) is a box 30 long, turned a quarter and moved to (10, 10). With the
    // origin zeroed, `Draw` has nothing to round.
    item->state.matrix *= Compose({std::exchange(item->state.origin, Vec2(0)) + from, 0}, turn, Vec3(1));
    item->state.tint = item->state.tint * color;
}

void Gui::Label(Rect area, std::string_view text, const TextStyle& style) {
    DrawTexture(area, style.background);
    GuiPass::Item* item = text.empty() ? nullptr : Pass().Add(area);
    if (!item) return;
    item->isText = true;
    item->text = text;
    item->style = style;
}

bool Gui::Button(Rect area, std::string_view text) {
    Widgets& widgets = PerRun<Widgets>();
    // Any button drawn in the frame of the press records the point, whether or not it was hit. The
    // test at the release then decides which button the press began on.
    if (Input::WasPressed(Control::MouseLeft)) widgets.pressPoint = Input::PointerPosition();
    const bool isUnderPointer = area.Contains(ToLocal(Input::PointerPosition()));
    Fill(area, isUnderPointer ? Color{0.4f, 0.4f, 0.45f, 0.95f} : Color{0.25f, 0.25f, 0.3f, 0.95f});
    Label(area, text, WidgetStyle(TextAnchor::MiddleCenter));
    return isUnderPointer && Input::WasReleased(Control::MouseLeft) && area.Contains(ToLocal(widgets.pressPoint));
}

Rect Gui::Window(int id, Rect area, std::string_view title, const std::function<void()>& contents) {
    area = DragByTitle(id, area);
    // The window's height is known only after its rows, so the backdrop is added first, to lie
    // behind them, and resized at the end. It is kept as an index because adding items can move
    // them.
    const std::size_t backdrop = Pass().Count();
    Fill(area, {0.08f, 0.08f, 0.1f, 0.85f});
    Label({area.x, area.y, area.width, titleHeight}, title, WidgetStyle(TextAnchor::MiddleCenter));

    PerRun<Widgets>().nextRow = {area.x + margin, area.y + titleHeight, area.width - 2 * margin, 0};
    contents();
    // For a window at y 100, rows start at 121; one row 20 high moves the cursor to 143, and the
    // height is 143 + 6 - 100 = 49.
    area.height = PerRun<Widgets>().nextRow.y + margin - area.y;
    if (backdrop < Pass().Count()) Pass().At(backdrop).area = area;
    return area;
}

void Gui::RowLabel(std::string_view text) { Label(TakeRow(text, 0), text, WidgetStyle(TextAnchor::UpperLeft)); }

bool Gui::RowButton(std::string_view text) { return Button(TakeRow(text, margin), text); }

void Gui::RowSpace(float height) { TakeRow(height); }

}  // namespace host
