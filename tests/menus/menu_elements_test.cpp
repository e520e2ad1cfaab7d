/*
 * Checks how single menu elements react to clicks, keys and track positions. Most tests build one
 * menu, "Panel", through StartWith and then call the element's own methods, so no pointer position
 * or hit test is involved. Element state is read from the element itself, its effects from menus
 * and variables, and its complaints from the log. Elements refer to menus and variables by name or
 * number, and several tests give them a target that does not exist.
 */
#include <cmath>

#include "interaction/input_states.h"
#include "menu_fixture.h"
#include "menus/menu_button.h"
#include "menus/menu_cycle.h"
#include "menus/menu_input.h"
#include "menus/menu_label.h"
#include "menus/menu_slider.h"

namespace menus_tests {
namespace {

/// A menu "Panel" of the elements that a test gives, turned on.
class MenuElementsTest : public MenuTest {
protected:
    // Takes the inside of the elements array, without brackets. The step after turning the menu on
    // gives it a frame to lay itself out before a test reads rectangles or labels.
    void StartWith(std::string_view elements) {
        Menus(fmt::format(R"({{ "menus": [{{ "id": 0, "title": "Panel", "elements": [{}] }}] }})", elements));
        StartGame();
        Menu("Panel")->TurnOn(false);
        Step();
    }
    // Sends the click straight to slot 0 and returns what ProcessClick returns. It hides the
    // fixture's pointer Click, which the using declaration brings back.
    static bool Click(std::string_view element, PW::MouseState state = PW::MouseState::SingleClick) {
        return Element("Panel", element)->ProcessClick(*Menu("Panel"), 0, state);
    }
    using MenuTest::Click;
};

// Three options have positions 0 to 2. From 2 a click wraps to 0, a right click wraps back to 2,
// and another goes to 1, "Fair".
TEST_F(MenuElementsTest, ACycleStepsRoundItsOptions) {
    StartWith(R"({ "type": "MenuCycle", "title": "Speed", "optionsArray": ["Slow", "Fair", "Fast"], "selected": 2,
                   "rightClickGoesBack": true },
                 { "type": "MenuCycle", "title": "Empty" })");
    const auto speed = ElementOf<PW::MenuCycle>("Panel", "Speed");
    EXPECT_TRUE(Click("Speed"));
    EXPECT_EQ(speed->selected, 0);
    EXPECT_TRUE(Click("Speed", PW::MouseState::RightClick));
    EXPECT_EQ(speed->selected, 2);
    EXPECT_TRUE(Click("Speed", PW::MouseState::RightClick));
    EXPECT_EQ(speed->selected, 1);
    EXPECT_EQ(speed->GetLabel(0, 0), "Cycle : Fair");

    // Stepping round zero options has no valid result, so both directions must leave the position
    // at 0.
    Click("Empty");
    Click("Empty", PW::MouseState::RightClick);
    EXPECT_EQ(ElementOf<PW::MenuCycle>("Panel", "Empty")->selected, 0) << "no options, no step";
}

// Four steps make stops 0.25 apart. A fraction of 0.6 is 2.4 steps and goes to 2, or 0.5. 0.625 is
// 2.5 steps and also goes to 2, the even neighbour; 0.875 is 3.5 and goes to 4, or 1. Rounding
// halves up would turn 0.625 into 0.75. 1.5 lies past the end and stops at 1.
TEST_F(MenuElementsTest, ASliderRoundsToItsStepsHalvesToEven) {
    StartWith(R"({ "type": "MenuSlider", "title": "Volume", "numberOfSteps": 4, "useFullWidth": true,
                   "sizeType": "AbsolutePixels", "slotSize": [200, 20] })");
    const auto slider = ElementOf<PW::MenuSlider>("Panel", "Volume");
    // With useFullWidth the element's whole rectangle serves as the track, so a fraction of its
    // width is a fraction of the range.
    const host::Rect track = slider->relativeRect;
    for (const auto [fraction, stored] : {std::pair(0.6f, 0.5f), {0.625f, 0.5f}, {0.875f, 1.f}, {1.5f, 1.f}}) {
        slider->Change(track.x + fraction * track.width);
        EXPECT_FLOAT_EQ(slider->amount, stored) << fraction;
    }
}

TEST_F(MenuElementsTest, KeysMoveASliderByAtLeastOneStep) {
    StartWith(R"({ "type": "MenuSlider", "title": "Coarse", "numberOfSteps": 4, "amount": 0 },
                 { "type": "MenuSlider", "title": "Fine", "amount": 0.5 })");
    const auto coarse = ElementOf<PW::MenuSlider>("Panel", "Coarse");
    // A key's usual move is smaller than one stop of 0.25. Rounded to the nearest stop it would
    // fall back to 0 and the slider would never leave its place, so a whole step is taken.
    EXPECT_TRUE(coarse->KeyboardControl({1, 0}));
    EXPECT_FLOAT_EQ(coarse->amount, 0.25f);
    EXPECT_TRUE(coarse->KeyboardControl({-1, 0}));
    EXPECT_FLOAT_EQ(coarse->amount, 0);
    EXPECT_FALSE(coarse->KeyboardControl({0, 1})) << "across the track";

    const auto fine = ElementOf<PW::MenuSlider>("Panel", "Fine");
    // No number of steps is given, so the small move of 0.02 is kept as it is.
    fine->KeyboardControl({1, 0});
    EXPECT_NEAR(fine->amount, 0.52f, 1e-5f);
}

// The minimum equals the maximum, so a position worked out as a share of the range would divide by
// zero. Drawing, a change at 150 of 200 pixels and two more frames must all leave the amount at 2.
TEST_F(MenuElementsTest, ASliderWithoutARangeStaysPut) {
    StartWith(R"({ "type": "MenuSlider", "title": "Flat", "minValue": 2, "maxValue": 2, "amount": 2,
                   "sizeType": "AbsolutePixels", "slotSize": [200, 20] })");
    const auto flat = ElementOf<PW::MenuSlider>("Panel", "Flat");
    flat->PreDisplay(0, 0, false);
    flat->Change(flat->relativeRect.x + 150);
    EXPECT_FLOAT_EQ(flat->amount, 2);
    Step(2);
    EXPECT_FLOAT_EQ(flat->amount, 2);
}

TEST_F(MenuElementsTest, AButtonWithNothingToShiftOnlyClicks) {
    StartWith(R"({ "type": "MenuButton", "title": "Next", "buttonClickType": "OffsetElementSlot",
                   "inventoryBoxTitle": "Nowhere", "onlyShowWhenEffective": true },
                 { "type": "MenuButton", "title": "Turn", "buttonClickType": "OffsetJournal", "inventoryBoxTitle": "Nowhere" })");
    EXPECT_TRUE(Click("Next"));
    EXPECT_TRUE(Click("Turn"));
    // One message is expected for the two clicks together. A missing target does not stop the
    // click from counting as handled.
    EXPECT_EQ(TakeLog("Cannot find 'Nowhere' inside 'Panel'"), 1);
    // onlyShowWhenEffective must not hide a button whose box cannot be found.
    EXPECT_TRUE(Element("Panel", "Next")->IsVisible());
}

TEST_F(MenuElementsTest, ATurnOffButtonClosesItsMenuAndACrossfadeOpensAnother) {
    Menus(R"({ "menus": [
        { "id": 0, "title": "Panel", "elements": [{ "type": "MenuButton", "title": "Close", "buttonClickType": "TurnOffMenu" },
            { "type": "MenuButton", "title": "Go", "buttonClickType": "Crossfade", "switchMenuTitle": "Other" },
            { "type": "MenuButton", "title": "Lost", "buttonClickType": "Crossfade", "switchMenuTitle": "Nobody" }] },
        { "id": 1, "title": "Other" }] })");
    StartGame();
    Menu("Panel")->TurnOn(false);
    EXPECT_TRUE(Click("Go"));
    Step();
    EXPECT_TRUE(Menu("Other")->IsOn());
    EXPECT_TRUE(Menu("Panel")->IsOff());
    // The crossfade has closed "Panel", so it is opened again for the two remaining buttons.
    Menu("Panel")->TurnOn(false);
    Click("Lost");
    EXPECT_EQ(TakeLog("Cannot find any menu of name 'Nobody'"), 1);
    Click("Close");
    EXPECT_TRUE(Menu("Panel")->IsOff());
}

TEST_F(MenuElementsTest, ATogglesClickFlipsItsVariableAndALabelShowsOne) {
    // Replaces the fixture's variables before the game starts: "Clicks" now begins at 4, and there
    // is no variable 9.
    Configure(*Managers().variablesManager, R"({ "vars": [
        { "id": 1, "label": "Clicks", "variableType": "Integer", "val": 4 },
        { "id": 3, "label": "Lamp", "variableType": "Boolean" }] })");
    StartWith(R"({ "type": "MenuToggle", "title": "Lamp", "label": "Lamp", "toggleType": "Variable", "varID": 3,
                   "appendState": true },
                 { "type": "MenuLabel", "title": "Count", "labelType": "GlobalVariable", "variableID": 1 },
                 { "type": "MenuLabel", "title": "Lost", "labelType": "GlobalVariable", "variableID": 9 })");
    EXPECT_EQ(Element("Panel", "Lamp")->GetLabel(0, 0), "Lamp : Off");
    EXPECT_TRUE(Click("Lamp"));
    EXPECT_TRUE(PW::GlobalVariables::GetBooleanValue(3));
    Step();
    EXPECT_EQ(Element("Panel", "Lamp")->GetLabel(0, 0), "Lamp : On");
    EXPECT_EQ(Element("Panel", "Count")->GetLabel(0, 0), "4");
    // The message may come each time the label is worked out, so the test asks for one or more.
    EXPECT_GE(TakeLog("Label element 'Lost' cannot display Global Variable 9 as it does not exist!"), 1);
}

TEST_F(MenuElementsTest, AnInputBoxTakesKeysUpToItsLimit) {
    StartWith(R"({ "type": "MenuInput", "title": "Name", "label": "", "characterLimit": 4, "allowSpaces": true },
                 { "type": "MenuInput", "title": "Code", "label": "", "inputType": "NumbericOnly", "allowDecimals": true })");
    const auto name = ElementOf<PW::MenuInput>("Panel", "Name");
    // The space counts towards the limit: "a b1" is four characters, and the fifth key, C, is
    // refused.
    for (const auto* key : {"A", "Space", "B", "Alpha1", "C"}) name->CheckForInput(key, "", false, "Panel");
    EXPECT_EQ(name->label, "a b1");
    name->CheckForInput("Backspace", "", false, "Panel");
    EXPECT_EQ(name->label, "a b");
    // Deleting the last remaining character has to give an empty text.
    name->label = "x";
    name->CheckForInput("Backspace", "", false, "Panel");
    EXPECT_EQ(name->label, "");
    // The third argument stands for a held shift key: the same key gave "a" above and gives "A"
    // here.
    name->CheckForInput("A", "", true, "Panel");
    EXPECT_EQ(name->label, "A");

    const auto code = ElementOf<PW::MenuInput>("Panel", "Code");
    // The second period is dropped, since a number holds one decimal point, and Q is refused with
    // a message.
    for (const auto* key : {"Alpha3", "Period", "Alpha1", "Period", "Q"}) code->CheckForInput(key, "", false, "Panel");
    EXPECT_EQ(code->label, "3.1");
    EXPECT_EQ(TakeLog("Invalid character: 'Q'"), 1);
}

}  // namespace
}  // namespace menus_tests
