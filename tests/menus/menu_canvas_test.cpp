/*
 * Drives a menu drawn by a canvas in the scene, from pointer clicks down to the action list that
 * its button runs. The constructor configures the menu before a game starts; StartWithCanvas then
 * supplies the objects whose ConstantID values the menu refers to. The tests read variable 1 as
 * the number of runs, so a click handled twice shows up as a wrong count.
 */
#include "menu_fixture.h"

namespace menus_tests {
namespace {

/// A canvas in the scene (constant identifier 100) with a panel (101) and a button "Ring" (102) in its middle,
/// linked to the menu "Bar", whose button adds one to "Clicks".
class CanvasMenuTest : public MenuTest {
protected:
    CanvasMenuTest() {
        Menus(R"({ "menus": [{ "id": 0, "title": "Bar", "menuSource": "EngineUiInScene", "canvasID": 100,
                               "rectTransformID": 101, "enabledOnStart": true, "elements": [
            { "type": "MenuButton", "title": "Ring", "linkedUiID": 102, "buttonClickType": "RunActionList",
              "actionList": )" +
              ListThatAdds(1) + " }] }] }");
    }
    void StartWithCanvas() {
        StartGame(R"({ "name": "Canvas", "components": [{ "type": "ConstantID", "constantID": 100 },
                         { "type": "ui.RectTransform", "sizeDelta": [640, 360] }, { "type": "ui.Canvas" },
                         { "type": "ui.CanvasScaler", "referenceResolution": [640, 360] }],
                       "children": [{ "name": "Panel", "components": [{ "type": "ConstantID", "constantID": 101 },
                           { "type": "ui.RectTransform", "sizeDelta": [300, 100] }, { "type": "ui.Image" }],
                         "children": [{ "name": "Ring", "components": [{ "type": "ConstantID", "constantID": 102 },
                           { "type": "ui.RectTransform", "sizeDelta": [100, 40] }, { "type": "ui.Image" },
                           { "type": "ui.Button" }] }] }] })");
    }
    // Centre of the canvas in pointer coordinates; the panel and the button lie around it.
    static constexpr host::Vec2 middle{640, 360};
};

TEST_F(CanvasMenuTest, ACanvasButtonRunsItsListOncePerClick) {
    StartWithCanvas();
    ASSERT_TRUE(Menu("Bar")->IsOn());
    ASSERT_TRUE(Menu("Bar")->RuntimeCanvas());
    Click(middle);
    StepSeconds(0.3f);
    EXPECT_EQ(Value(1), 1);

    // Each change of scene links the canvas again.
    Menu("Bar")->AfterSceneChange();
    // Two changes in a row expose leftover listeners: had a link been added without dropping the
    // old one, a single click would count more than once and the total would pass 2.
    Menu("Bar")->AfterSceneChange();
    Step();
    Click(middle);
    StepSeconds(0.3f);
    EXPECT_EQ(Value(1), 2);
}

TEST_F(CanvasMenuTest, TheCanvasHidesWithItsMenuAndTakesClicksBeforeTheScene) {
    StartWithCanvas();
    EXPECT_TRUE(Menu("Bar")->IsPointInside({640, 360}));
    EXPECT_FALSE(Menu("Bar")->IsPointInside({100, 100}));
    Step();
    MovePointer(middle);
    Step(2);
    EXPECT_TRUE(PW::KickStarter::playerMenus()->IsMouseOverMenu());

    Menu("Bar")->TurnOff(false);
    Step();
    EXPECT_FALSE(Find("Canvas")->IsActive());
    // The button took clicks at this point while its canvas was active; now the count has to stay
    // 0.
    Click(middle);
    StepSeconds(0.3f);
    EXPECT_EQ(Value(1), 0);
}

}  // namespace
}  // namespace menus_tests
