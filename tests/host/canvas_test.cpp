/*
 * Checks how canvases lay out, draw and route pointer input, by building small scenes from JSON
 * and playing gestures on them. The fixture loads a camera, an event system and a canvas, and its
 * helpers turn an object's path into a screen point and read a pixel back from a screenshot.
 * Gestures reach either a recording component, whose text is compared with the expected order of
 * events, or a widget, whose value is read afterwards. A canvas unit is worth two pixels until a
 * test resizes the screen, and expected screen positions are in pixels counted from the bottom
 * left.
 */
#include "host/ui/canvas.h"

#include <fstream>

#include "host/physics2d/collider2d.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/ui/event_system.h"
#include "host/ui/selectable.h"
#include "support/world_test.h"

namespace {

using host::Vec2;
namespace ui = host::ui;

/// Writes down the pointer events that it gets.
struct Witness : host::Component,
                 ui::PointerDownHandler,
                 ui::PointerUpHandler,
                 ui::PointerClickHandler,
                 ui::DragHandler,
                 ui::DropHandler {
    void OnPointerDown(const ui::PointerEventData& /*event*/) override { Note("down"); }
    void OnPointerUp(const ui::PointerEventData& /*event*/) override { Note("up"); }
    void OnPointerClick(const ui::PointerEventData& /*event*/) override { Note("click"); }
    void OnBeginDrag(const ui::PointerEventData& /*event*/) override {
        Note("begin");
        // A dragged object stays under the pointer, so while it blocks raycasts it would be found
        // in place of the object beneath it, and the drop would miss its receiver. An object
        // without a group, such as the ball below, skips this.
        if (const auto group = GetComponent<ui::CanvasGroup>()) group->blocksRaycasts = false;
    }
    void OnDrag(const ui::PointerEventData& /*event*/) override {
        // A drag may last several frames. Repeats are folded into one entry, so the expected text
        // does not depend on how many frames the gesture takes.
        if (!Story().ends_with("drag ")) Note("drag");
    }
    void OnEndDrag(const ui::PointerEventData& /*event*/) override { Note("end"); }
    void OnDrop(const ui::PointerEventData& event) override { Note("drop(" + event.pointerDrag->Name() + ")"); }

    // All witnesses write to one text, which is what lets a test compare the order of events
    // between two objects.
    static std::string& Story() { return host::PerRun<Log>().text; }

private:
    struct Log {
        std::string text;
    };
    // Each entry ends with a space, which the check in OnDrag and the expected texts both rely on.
    void Note(const std::string& what) const { Story() += Name() + ":" + what + " "; }
};

class CanvasTest : public support::WorldTest {
protected:
    /// The event system's navigation reads these axes and this button.
    CanvasTest() {
        WriteFile("game.json", R"({ "name": "Test", "scenes": ["scenes/main.json"], "input": [
            { "name": "Horizontal", "positive": ["RightArrow"], "negative": ["LeftArrow"] },
            { "name": "Vertical", "positive": ["UpArrow"], "negative": ["DownArrow"] },
            { "name": "Submit", "positive": ["Return"] } ] })");
        // The restart follows the write, so that the run the test uses starts with these axes.
        Restart();
    }

    /// A canvas of 640 by 360 units, twice that in pixels.
    void LoadCanvas(std::string_view children, std::string_view canvasFields = R"("sortingOrder": 0)",
                    std::string_view rootFields = R"("tag": "Untagged")") {
        // The defaults of the last two parameters are harmless fields, not empty texts, because a
        // comma stands beside each place they fill and an empty text would break the JSON. The
        // arguments follow the order of the places in the text, not that of the parameters.
        LoadScene(fmt::format(R"(
            {{ "name": "Camera", "tag": "MainCamera", "position": [3, 1, -10],
               "components": [{{ "type": "Camera", "orthographic": true, "orthographicSize": 3.6 }}] }},
            {{ "name": "Events", "components": [{{ "type": "ui.EventSystem" }}] }},
            {{ "name": "Canvas", {}, "children": [{}], "components": [
                {{ "type": "ui.RectTransform", "sizeDelta": [640, 360] }}, {{ "type": "ui.Canvas", {} }},
                {{ "type": "ui.CanvasScaler", "referenceResolution": [640, 360] }} ] }})",
                              rootFields, children, canvasFields));
        // One frame passes before a test measures or points at anything.
        Step();
    }

    static std::string Box(std::string_view name, Vec2 at, std::string_view color, std::string_view more = "",
                           std::string_view children = "") {
        // The text in more goes straight after the image, so it must be empty or begin with a
        // comma. Doubled braces are how fmt writes a single one.
        return fmt::format(R"({{ "name": "{}", "children": [{}], "components": [
            {{ "type": "ui.RectTransform", "anchoredPosition": [{}, {}], "sizeDelta": [100, 40] }},
            {{ "type": "ui.Image", "color": "{}" }} {} ] }})",
                           name, children, at.x, at.y, color, more);
    }

    Vec2 At(std::string_view path) const { return ScreenPoint(*Find(path)); }

    // Takes a new screenshot at each call, so it shows the scene as it is now. The point is in
    // screen pixels and its y must be above 0, since 0 would give a row one past the last.
    host::Color PixelAt(Vec2 point) {
        EXPECT_TRUE(Screenshot(DataFolder().parent_path() / "shot.png"));
        std::ifstream file(DataFolder().parent_path() / "shot.png", std::ios::binary);
        const auto bitmap = host::Bitmap::Decode(std::string(std::istreambuf_iterator<char>(file), {})).value();
        // Screen points count from the bottom and bitmap rows from the top: on a screen 720 high,
        // y 495 is row 225.
        return bitmap.At(host::ToInt(point.x), bitmap.height - host::ToInt(point.y));
    }
};

TEST_F(CanvasTest, AnchorsFollowTheScreenAndPositionsFollowEachOther) {
    LoadCanvas(R"({ "name": "Bar", "components": [{ "type": "ui.RectTransform", "anchorMin": [0, 1],
                      "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [-40, 30] }] },)" +
               Box("Piece", {10, 20}, "red"));
    const auto bar = Find<ui::RectTransform>("Canvas/Bar");
    // The bar stretches across the canvas less 40 units, so it runs from 20 to 620, and it hangs
    // 30 units down from the top, from 360 to 330. Doubled, that gives the corners (40, 660) and
    // (1240, 720).
    EXPECT_EQ(Vec2(bar->WorldCorners()[0]), Vec2(40, 660));
    EXPECT_EQ(Vec2(bar->WorldCorners()[2]), Vec2(1240, 720));

    const auto piece = Find<ui::RectTransform>("Canvas/Piece");
    // 740 is 100 pixels right of the centre at 640, which is 50 canvas units.
    piece->GetObject().SetPosition({740, 360, 0});
    EXPECT_EQ(piece->AnchoredPosition(), Vec2(50, 0));
    // The change of parent keeps the place on the screen, so the anchored position has to change.
    // The bar's centre is at a height of 345 units and the piece is at 180, hence -165.
    piece->GetObject().SetParent(&bar->GetObject());
    EXPECT_EQ(piece->AnchoredPosition(), Vec2(50, -165));
    piece->SetAnchoredPosition({0, 0});
    EXPECT_EQ(Vec2(piece->GetObject().Position()), Vec2(640, 690));

    host::Screen::Resize(640, 480);
    Step();
    // At 640 by 480 a unit is one pixel, and the canvas is 480 units high. The bar now spans 450
    // to 480, and the piece follows its centre to 465 although nobody moved it.
    EXPECT_EQ(Vec2(piece->GetObject().Position()), Vec2(320, 465));
}

TEST_F(CanvasTest, EveryModeDrawsAndIsHitInTheSamePlace) {
    for (const char* mode : {"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"}) {
        SCOPED_TRACE(mode);
        // The root's position and scale matter in world space. The camera shows 7.2 world units
        // over 720 pixels, so a scale of 0.02 makes a canvas unit two pixels there too, and the
        // canvas is centred where the camera looks.
        LoadCanvas(Box("Box", {100, 50}, "#ff0000"), fmt::format(R"("renderMode": "{}")", mode),
                   R"("position": [3, 1, 0], "scale": [0.02, 0.02, 0.02])");
        EXPECT_LT(glm::distance(At("Canvas/Box"), Vec2(840, 460)), 0.1f);
        // The box is 200 by 80 pixels around (840, 460), so its right edge is at 940 and its top
        // at 500. The two points lie 5 pixels to either side of that right edge.
        EXPECT_EQ(ui::EventSystem::Raycast({935, 495}).object, Find("Canvas/Box").Get());
        EXPECT_FALSE(ui::EventSystem::Raycast({945, 495}));
        EXPECT_EQ(PixelAt({935, 495}), (host::Color{1, 0, 0, 1}));
    }
}

TEST_F(CanvasTest, NestedSortingAndGroupsDecideWhatIsSeenAndHit) {
    LoadCanvas(Box("Back", {0, 0}, "#ff0000", R"(, { "type": "ui.CanvasGroup" })") + "," +
               Box("Front", {0, 0}, "#0000ff"));
    const Vec2 centre{640, 360};
    // Both boxes cover the centre, and the later sibling lies on top.
    EXPECT_EQ(ui::EventSystem::Raycast(centre).object->Name(), "Front");

    // A canvas of its own with a higher order lifts the box above its later sibling, for hits as
    // well as for drawing.
    const auto inner = Find("Canvas/Back")->AddComponent<ui::Canvas>();
    inner->overrideSorting = true;
    inner->sortingOrder = 1;
    EXPECT_EQ(ui::EventSystem::Raycast(centre).object->Name(), "Back");

    const auto group = Find<ui::CanvasGroup>("Canvas/Back");
    group->alpha = 0.5f;
    // The group lets the pointer through but its box is still drawn. Half of red over blue leaves
    // a red part of 0.5, which also shows that the box is still in front.
    group->blocksRaycasts = false;
    EXPECT_EQ(ui::EventSystem::Raycast(centre).object->Name(), "Front");
    EXPECT_NEAR(PixelAt(centre).r, 0.5f, 0.02f);

    // With the front image off and the back one letting rays through, the point hits nothing,
    // although the back box is still visible there.
    Find<ui::Image>("Canvas/Front")->SetEnabled(false);
    EXPECT_FALSE(ui::EventSystem::Raycast(centre));
}

TEST_F(CanvasTest, ADropArrivesBeforeTheEndOfItsDragAndEventsBubble) {
    LoadCanvas(Box("Holder", {200, 0}, "blue") + "," +
               Box("Piece", {0, 0}, "red", R"(, { "type": "ui.CanvasGroup" })", Box("Face", {0, 0}, "white")));
    // Neither witness sits on the white face that covers the piece, so the piece hears of a press
    // on it because the event climbs to the parent.
    Find("Canvas/Holder")->AddComponent<Witness>();
    Find("Canvas/Piece")->AddComponent<Witness>();

    Tap(At("Canvas/Piece"));
    // Exchanging the story for an empty one keeps the tap's events out of the next comparison.
    EXPECT_EQ(std::exchange(Witness::Story(), ""), "Piece:down Piece:up Piece:click ");
    Drag(At("Canvas/Piece"), At("Canvas/Holder"));
    // The drop comes between up and end, so a handler of the end can already see what the drop
    // did. A press that became a drag gives no click.
    EXPECT_EQ(Witness::Story(), "Piece:down Piece:begin Piece:drag Piece:up Holder:drop(Piece) Piece:end ");
}

TEST_F(CanvasTest, ARaycasterDeliversEventsToColliders) {
    LoadCanvas("");
    const auto ball = host::Object::Create("Ball");
    ball->AddComponent<host::CircleShape2D>();
    ball->AddComponent<Witness>();
    // The camera has no raycaster yet, so the collider is not found and the witness stays silent.
    Tap(ScreenPoint(*ball));
    EXPECT_EQ(Witness::Story(), "");

    Find("Camera")->AddComponent<ui::Raycaster2D>();
    // Nothing at the far end takes a drop, so the drag ends without one.
    Drag(ScreenPoint(*ball), {1200, 700});
    EXPECT_EQ(Witness::Story(), "Ball:down Ball:begin Ball:drag Ball:up Ball:end ");
}

TEST_F(CanvasTest, ButtonsTakeLeftClicksThatEndOnThemWhileInteractable) {
    LoadCanvas(Box("Button", {0, 0}, "red", R"(, { "type": "ui.Button" }, { "type": "ui.CanvasGroup" })"));
    int clicks = 0;
    Find<ui::Button>("Canvas/Button")->clicked.Subscribe([&] { ++clicks; });

    // A mouse click and a tap count alike.
    Click(At("Canvas/Button"));
    Tap(At("Canvas/Button"));
    EXPECT_EQ(clicks, 2);

    // None of these three adds a click: the right button, a press released at (10, 10) outside the
    // button, and a tap while the group is not interactable.
    Click(At("Canvas/Button"), host::Control::MouseRight);
    Drag(At("Canvas/Button"), {10, 10});
    Find<ui::CanvasGroup>("Canvas/Button")->interactable = false;
    Tap(At("Canvas/Button"));
    EXPECT_EQ(clicks, 2);
}

TEST_F(CanvasTest, WidgetsAnswerToFingersAndKeys) {
    // The text is no raycast target, so a tap on it reaches the dropdown behind it.
    const std::string text = R"({ "name": "Text", "components": [{ "type": "ui.Text", "raycastTarget": false }] })";
    LoadCanvas(Box("Toggle", {0, 150}, "red", R"(, { "type": "ui.Toggle" })") + "," +
               Box("Slider", {0, 100}, "red", R"(, { "type": "ui.Slider", "maxValue": 10 })") + "," +
               Box("Field", {0, 50}, "red", R"(, { "type": "ui.InputField", "characterLimit": 3 })") + "," +
               Box("List", {0, 0}, "red",
                   R"(, { "type": "ui.Dropdown", "options": ["One", "Two"], "captionText": "@./Text" })", text));
    const auto slider = Find<ui::Slider>("Canvas/Slider");

    // 50 pixels are a quarter of the box's 200, so the tap lands at three quarters of the range up
    // to 10. The tap also selects the slider, which is why the arrow key then moves it.
    Tap(At("Canvas/Slider") + Vec2(50, 0));
    EXPECT_FLOAT_EQ(slider->Value(), 7.5f);
    Press(host::Control::LeftArrow);
    EXPECT_FLOAT_EQ(slider->Value(), 6.5f);

    // The up arrow moves the selection to the toggle above the slider, and Return submits it.
    Press(host::Control::UpArrow);
    Press(host::Control::Return);
    EXPECT_TRUE(Find<ui::Toggle>("Canvas/Toggle")->IsOn());

    Tap(At("Canvas/Field"));
    // The limit of 3 drops the last letter, leaving "wre", and the backspace leaves "wr".
    TypeText("wren");
    Press(host::Control::Backspace);
    EXPECT_EQ(Find<ui::InputField>("Canvas/Field")->GetText(), "wr");

    Tap(At("Canvas/List"));
    Tap(At("Canvas/List/Dropdown List/Two"));
    EXPECT_EQ(Find<ui::Text>("Canvas/List/Text")->text, "Two");
    // The toggle was switched on above. If the tap that closes the list also reached it, it would
    // be off at the end.
    Tap(At("Canvas/List"));
    Tap(At("Canvas/Toggle"));
    EXPECT_FALSE(Find<ui::Dropdown>("Canvas/List")->IsOpen());
    EXPECT_TRUE(Find<ui::Toggle>("Canvas/Toggle")->IsOn()) << "a tap beside the open list only closes it";
}

}  // namespace
