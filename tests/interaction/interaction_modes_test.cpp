/*
 * Checks how the interaction method and the touch settings decide what a click on a chest does,
 * and that a world-space icon moves with its hotspot. The constructor sets up the icons 0 and 1,
 * which the chest's buttons refer to by iconID. The two interactions add 1 and 10, so "Runs" tells
 * which one ran. Tests change the settings before StartGame loads the chest.
 */
#include <fmt/format.h>

#include "core/cursor_manager.h"
#include "core/kick_starter.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

/// A chest whose use with icon 0 adds 1 to "Runs", and whose use with icon 1 adds 10.
std::string Chest() {
    // countRun goes in as a whole action with single braces: fmt does not parse the text it
    // inserts, so only the braces written here are doubled.
    return fmt::format(R"({{ "name": "Chest", "position": [-2, 0, 0], "components": [
        {{ "type": "BoxShape2D", "size": [1, 1] }},
        {{ "type": "Hotspot", "hotspotName": "Chest", "provideUseInteraction": true,
           "useButtons": [{{ "iconID": 0, "interaction": "@Chest/Open" }}, {{ "iconID": 1, "interaction": "@Chest/Kick" }}] }}],
        "children": [{{ "name": "Open", "components": [{{ "type": "Interaction", "actions": [{}] }}] }},
                     {{ "name": "Kick", "components": [{{ "type": "Interaction", "actions": [
                        {{ "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 10 }}] }}] }}] }})",
                       InteractionTest::countRun);
}

class InteractionModesTest : public InteractionTest {
protected:
    InteractionModesTest() {
        Configure(*Managers().cursorManager,
                  R"({ "cursorIcons": [{ "id": 0, "label": "Use" }, { "id": 1, "label": "Kick" }] })");
    }
    void StartGame(std::string_view objects) {
        InteractionTest::StartGame(objects);
        // Lets the lock-out on clicks at the start of a scene go by.
        StepSeconds(0.2f);
    }
    host::Vec2 ChestPoint() const { return ScreenPoint(*Find("Chest")); }
    static void ClickAndWait(host::Vec2 point) {
        Click(point);
        StepSeconds(0.3f);
    }
};

TEST_F(InteractionModesTest, ChoosingTheInteractionFirstUsesTheSelectedIcon) {
    Settings().interactionMethod = PW::PW_InteractionMethod::ChooseInteractionThenHotspot;
    StartGame(Chest());
    // Kick is the second icon and has the ID 1; its button adds 10, where the chest's first button
    // would give 1.
    PW::KickStarter::playerCursor()->SetSelectedCursor(1);
    ClickAndWait(ChestPoint());
    EXPECT_EQ(Runs(), 10) << "the second icon's interaction";
}

TEST_F(InteractionModesTest, ChoosingTheHotspotFirstUsesALoneInteractionAtOnce) {
    Settings().interactionMethod = PW::PW_InteractionMethod::ChooseHotspotThenInteraction;
    StartGame(Chest());
    // Takes Kick away from the running hotspot, which leaves Open alone. With nothing to choose
    // between, one click has to run it and add 1.
    Find<PW::Hotspot>("Chest")->useButtons.pop_back();
    ClickAndWait(ChestPoint());
    EXPECT_EQ(Runs(), 1);
}

TEST_F(InteractionModesTest, AShortTouchOfTheDragCursorClicksWhereTheCursorIs) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    Settings().offsetTouchCursor = true;
    Settings().doubleTapHotspots = false;
    StartGame(Chest());
    auto& input = *PW::KickStarter::playerInput();
    // The cursor is placed on the chest while the finger goes down elsewhere, so a use shows that
    // the cursor's position counted.
    input.SetSimulatedCursorPosition(ChestPoint());
    FingerDown({1000, 600});
    StepSeconds(0.1f);
    FingerUp({1000, 600});
    Step(3);
    EXPECT_EQ(Runs(), 1) << "a tap of the drag cursor acts at the cursor, not under the finger";

    FingerDown({1000, 600});
    // Held for 0.4 seconds instead of 0.1: the longest tap lies somewhere between. The finger is
    // at the same point, so only the time differs.
    StepSeconds(0.4f);
    FingerUp({1000, 600});
    Step(3);
    EXPECT_EQ(Runs(), 1) << "a long touch is no tap";
}

TEST_F(InteractionModesTest, AWorldSpaceIconFollowsItsHotspot) {
    Settings().hotspotDrawing = PW::ScreenWorld::WorldSpace;
    Settings().hotspotIconDisplay = PW::HotspotIconDisplay::Always;
    WriteImage("art/spot.svg", 8, 8);
    Configure(Settings(), R"({ "hotspotIconGraphic": { "texture": "art/spot.svg" } })");
    StartGame(Chest());
    // The icon is an object of its own, found by name once the game has started. The same handle
    // is read again after the move, so this very icon has to follow, from x = -2 to x = 3, within
    // one frame.
    const auto icon = FindObject("Chest - icon");
    ASSERT_TRUE(icon);
    EXPECT_NEAR(icon->Position().x, -2, 1e-4f);
    Find("Chest")->SetPosition({3, 1, 0});
    Step();
    EXPECT_NEAR(icon->Position().x, 3, 1e-4f);
}

}  // namespace
}  // namespace interaction_tests
