/*
 * Checks how a menu behaves as a whole: its zoom and fade, where it can be hit, how grid slots are
 * laid out, when it turns on or off, and how keys move the selection. Each test gives one small
 * set of menus as JSON, starts the game and then calls the menu directly, stepping time only where
 * a transition has to run. Passing false to TurnOn or TurnOff skips the fade, so the state can be
 * checked at once.
 */
#include <cmath>

#include "core/event_manager.h"
#include "menu_fixture.h"

namespace menus_tests {
namespace {

class MenuModelTest : public MenuTest {};

/// A button of a fixed size; buttons of the menus below differ only in their names.
std::string Button(std::string_view title, int id) {
    return fmt::format(R"({{ "type": "MenuButton", "ID": {}, "title": "{}", "label": "{}", "sizeType": "Manual",
                            "slotSize": [20, 10], "buttonClickType": "CustomScript" }})",
                       id, title, title);
}

// No fade is stepped here, so the zoom cannot have grown to 1 along a transition. It has to be set
// in full when the menu is turned on at the start.
TEST_F(MenuModelTest, AZoomMenuTurnedOnAtOnceIsShownFullSize) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Zoomed", "enabledOnStart": true, "transitionType": "Zoom",
                           "zoomElements": true, "elements": [)" +
          Button("A", 0) + "] }] }");
    StartGame();
    EXPECT_TRUE(Menu("Zoomed")->IsOn());
    EXPECT_FLOAT_EQ(Menu("Zoomed")->GetZoom(), 1);
}

// At a fade speed of 1 the zoom is about 0.5 after half a second; the tolerance of 0.05 allows for
// the length of a step. The second wait brings the total to 1.1 seconds, just past the end, where
// the zoom must be exactly 1.
TEST_F(MenuModelTest, AZoomMenuGrowsWithItsFade) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Zoomed", "transitionType": "Zoom", "zoomElements": true,
                           "fadeSpeed": 1, "zoomAnchor": "LowerRight", "elements": [)" +
          Button("A", 0) + "] }] }");
    StartGame();
    const auto menu = Menu("Zoomed");
    EXPECT_FLOAT_EQ(menu->GetZoom(), 0) << "off";
    menu->TurnOn();
    StepSeconds(0.5f);
    EXPECT_NEAR(menu->GetZoom(), 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_TRUE(menu->IsOn());
    EXPECT_FLOAT_EQ(menu->GetZoom(), 1);
}

// The hit tests for the menu and for its slots must both add the drag offset. The rectangle passed
// with it is wide enough for the whole shift of 400 to apply, so the old centre misses and the
// centre plus 400 hits.
TEST_F(MenuModelTest, ADraggedMenuIsHitWhereItIsDrawn) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Note", "enabledOnStart": true, "elements": [)" + Button("A", 0) +
          "] }] }");
    StartGame();
    const auto menu = Menu("Note");
    const host::Vec2 before = menu->GetCentre();
    ASSERT_TRUE(menu->IsPointInside(before));

    menu->SetDragOffset({400, 0}, {-2000, -2000, 4000, 4000});
    EXPECT_FALSE(menu->IsPointInside(before));
    EXPECT_TRUE(menu->IsPointInside(before + host::Vec2(400, 0)));
    EXPECT_TRUE(menu->IsPointerOverSlot(*menu->elements[0], 0, before + host::Vec2(400, 0)));
}

// Five slots in rows of two need three rows: 3 x 20 = 60 high and 2 x 10 = 20 wide. Slot 4 falls
// in column 4 % 2 = 0 and row 4 / 2 = 2, so it starts 40 below the top. Slot rectangles include
// the element's own position, which is why it is added to the expected values.
TEST_F(MenuModelTest, GridSlotsFillRowsOfTheGridWidth) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Grid", "elements": [
        { "type": "MenuButton", "title": "Wide", "numSlots": 5, "orientation": "Grid", "gridWidth": 2,
          "sizeType": "AbsolutePixels", "slotSize": [10, 20] },
        { "type": "MenuButton", "title": "Unset", "numSlots": 3, "orientation": "Grid", "gridWidth": 0,
          "sizeType": "AbsolutePixels", "slotSize": [10, 20] } ] }] })");
    StartGame();
    const auto wide = Element("Grid", "Wide");
    EXPECT_FLOAT_EQ(wide->relativeRect.height, 60) << "three rows";
    EXPECT_FLOAT_EQ(wide->relativeRect.width, 20);
    const host::Rect last = wide->GetSlotRectRelative(4);
    EXPECT_FLOAT_EQ(last.x, wide->relativeRect.x) << "column 0";
    EXPECT_FLOAT_EQ(last.y, wide->relativeRect.y + 40) << "row 2";

    // A grid width below 1 reads as 1: a column.
    const auto unset = Element("Grid", "Unset");
    EXPECT_FLOAT_EQ(unset->relativeRect.width, 10);
    EXPECT_FLOAT_EQ(unset->relativeRect.height, 60);
    EXPECT_FLOAT_EQ(unset->GetSlotRectRelative(2).y, unset->relativeRect.y + 40);
}

// TurnOn returns true for the locked menu although it stays hidden, so the result does not tell
// whether a menu can be seen. For an unlocked menu, false means that it was already on.
TEST_F(MenuModelTest, ALockedMenuAcceptsTurningOnButStaysHidden) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Shut", "isLocked": true }, { "id": 1, "title": "Open" }] })");
    StartGame();
    EXPECT_TRUE(Menu("Shut")->TurnOn(false));
    EXPECT_FALSE(Menu("Shut")->IsVisible());
    EXPECT_FALSE(Menu("Shut")->IsEnabled());

    EXPECT_TRUE(Menu("Open")->TurnOn(false));
    EXPECT_FALSE(Menu("Open")->TurnOn(false)) << "already on";
    EXPECT_TRUE(Menu("Open")->IsVisible());
}

// The second TurnOff comes 0.3 seconds into a fade of one second. It must not start the closing
// again: the event and the action list each count one, and the menu is off once the fade has run
// out.
TEST_F(MenuModelTest, TurningOffTwiceDuringAFadeRunsItsListOnce) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Faded", "transitionType": "Fade", "fadeSpeed": 1,
                           "actionListOnTurnOff": )" +
          ListThatAdds(1) + " }] }");
    StartGame();
    const auto menu = Menu("Faded");
    int turnedOff = 0;
    PW::EventManager::OnMenuTurnOff().Subscribe([&](PW::Menu*, bool) { ++turnedOff; });
    menu->TurnOn(false);
    menu->TurnOff();
    StepSeconds(0.3f);
    EXPECT_TRUE(menu->IsFadingOut());
    menu->TurnOff();
    StepSeconds(1);
    EXPECT_TRUE(menu->IsOff());
    EXPECT_EQ(turnedOff, 1);
    EXPECT_EQ(Value(1), 1);
}

// A positive y moves up, so {0, 1} goes from "Bottom" to "Middle".
TEST_F(MenuModelTest, KeysMoveTheSelectionToTheNearestSlotThatWay) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Column", "elements": [)" + Button("Top", 0) + "," + Button("Middle", 1) +
          "," + Button("Bottom", 2) + "] }] }");
    StartGame();
    const auto menu = Menu("Column");
    menu->TurnOn(false);
    menu->Select("Bottom");

    // A push of 0.05 is too weak to count as a direction and is the one case here that returns
    // false.
    EXPECT_FALSE(menu->GetNextSlot({0.05f, 0.05f}, false));
    EXPECT_EQ(menu->selected_element.Get(), Element("Column", "Bottom").get());
    EXPECT_TRUE(menu->GetNextSlot({0, 1}, false));
    EXPECT_EQ(menu->selected_element.Get(), Element("Column", "Middle").get());
    // True means that the direction was taken, not that the selection moved: a column has nothing
    // to the right, so "Middle" stays selected.
    EXPECT_TRUE(menu->GetNextSlot({1, 0}, false));
    EXPECT_EQ(menu->selected_element.Get(), Element("Column", "Middle").get()) << "nothing to the right";
    // "Bottom" lies that way, but the second argument locks scrolling and holds the selection.
    EXPECT_TRUE(menu->GetNextSlot({0, -1}, true));
    EXPECT_EQ(menu->selected_element.Get(), Element("Column", "Middle").get()) << "scrolling locked";
}

}  // namespace
}  // namespace menus_tests
