/*
 * Sends taps, clicks and controller input to a door and checks what they select and whether they
 * use it. Door builds a hotspot whose use runs a child Interaction that counts in "Runs", and
 * DoorPoint gives the place on the screen to aim at. Tests choose the input method before
 * StartGame, which also waits until clicks are accepted, so they can tap right after it.
 */
#include <fmt/format.h>

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "interaction/highlight.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "interaction/player_interaction.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

/// A door to the right of the middle of the screen, whose use adds one to "Runs".
std::string Door(std::string_view extra = {}) {
    // `extra` lands inside the Hotspot's own braces, after "useButtons", and no separator is
    // added, so it must begin with a comma.
    return fmt::format(R"({{ "name": "Door", "position": [2, 0, 0], "components": [
        {{ "type": "BoxShape2D", "size": [1, 2] }}, {{ "type": "Highlight" }},
        {{ "type": "Hotspot", "hotspotName": "Cottage door", "highlight": "@Door", "provideUseInteraction": true,
           "useButtons": [{{ "interaction": "@Door/Open" }}] {} }}],
        "children": [{{ "name": "Open", "components": [{{ "type": "Interaction", "actions": [{}] }}] }}] }})",
                       extra, InteractionTest::countRun);
}

class HotspotTapTest : public InteractionTest {
protected:
    static PW::PlayerInteraction& Interactions() { return *PW::KickStarter::playerInteraction(); }
    PW::Hotspot& DoorHotspot() const { return *Find<PW::Hotspot>("Door"); }
    host::Vec2 DoorPoint() const { return ScreenPoint(*Find("Door")); }
    // Near a corner of the screen, clear of the door, which stands to the right of the middle.
    static constexpr host::Vec2 nowhere{20, 20};

    /// Past the lock-out on clicks that follows the start of a scene.
    void StartGame(std::string_view objects) {
        // The method hides the one of the base class, so the qualified name is needed; without it
        // this would call itself without end.
        InteractionTest::StartGame(objects);
        StepSeconds(0.2f);
    }
};

TEST_F(HotspotTapTest, InDoubleTapModeTheFirstTapSelectsAndTheSecondUses) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    StartGame(Door());
    Tap(DoorPoint());
    // Gives the highlight time to fade in beyond the 0.9 checked below.
    Step(20);
    EXPECT_EQ(Interactions().GetActiveHotspot().Get(), &DoorHotspot());
    EXPECT_EQ(Interactions().InteractionLabel(), "Cottage door");
    EXPECT_GT(Find<PW::Highlight>("Door")->GetHighlightIntensity(), 0.9f) << "it glows";
    EXPECT_EQ(Runs(), 0);

    Tap(DoorPoint());
    Step(2);
    EXPECT_EQ(Runs(), 1);

    // Well after the use, a single tap selects again and does not use, so "Runs" is still 1 at the
    // end. The selection is asserted first, or the tap on nothing would have nothing to deselect.
    StepSeconds(0.5f);
    Tap(DoorPoint());
    StepSeconds(0.5f);
    ASSERT_TRUE(Interactions().GetActiveHotspot());
    Tap(nowhere);
    Step();
    EXPECT_FALSE(Interactions().GetActiveHotspot()) << "a tap on nothing deselects";
    EXPECT_EQ(Runs(), 1);
}

TEST_F(HotspotTapTest, WithoutDoubleTapsOneTapSelectsLabelsAndUses) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    Settings().doubleTapHotspots = false;
    StartGame(Door());
    // The label is taken inside the handler, since selection and use fall within the same two
    // frames and the selection may be over afterwards. The handler allows for a null hotspot.
    std::string labelOnSelect;
    PW::EventManager::OnHotspotSelect().Subscribe(
        [&](PW::Hotspot* hotspot) { labelOnSelect = hotspot ? hotspot->GetFullLabel(0, -1) : ""; });
    Tap(DoorPoint());
    Step(2);
    EXPECT_EQ(labelOnSelect, "Cottage door");
    EXPECT_EQ(Runs(), 1);
}

TEST_F(HotspotTapTest, ThePointerTapsAsAFingerThroughTheBridge) {
    StartGame(Door() + R"(, { "name": "Bridge", "components": [{ "type": "InputSystemIntegration" }] })");
    EXPECT_EQ(Settings().inputMethod, PW::InputMethod::TouchScreen) << "the bridge pins touch";
    Click(DoorPoint());
    Step(5);
    EXPECT_EQ(Interactions().GetActiveHotspot().Get(), &DoorHotspot());
    EXPECT_EQ(Runs(), 0) << "the first tap only selects";
    Click(DoorPoint());
    Step(2);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(HotspotTapTest, AControllerMovesTheCursorAndClicks) {
    Settings().inputMethod = PW::InputMethod::KeyboardOrController;
    StartGame(Door());
    const host::Vec2 target = DoorPoint();
    ASSERT_TRUE(StepUntil(
        [&] {
            // Steers anew in each frame: the push is a unit vector along the way that is left.
            // Within 8 pixels it becomes zero, which lets go of the stick and ends the loop, and
            // which also keeps normalize from dividing by a length of zero.
            const host::Vec2 way = target - PW::KickStarter::playerInput()->GetMousePosition();
            const host::Vec2 push = glm::length(way) > 8 ? glm::normalize(way) : host::Vec2(0);
            SetControl(host::Control::PadRightX, push.x);
            SetControl(host::Control::PadRightY, push.y);
            return push == host::Vec2(0);
        },
        5));
    // The fixture binds this button to "InteractionA" and the right stick to the cursor axes.
    Press(host::Control::PadSouth);
    Step(2);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(HotspotTapTest, AHotspotTurnedOffTakesNoTaps) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    Settings().doubleTapHotspots = false;
    StartGame(Door());
    // With double taps off, one tap would be enough to use the door; the second rules out that the
    // first merely selected it.
    DoorHotspot().TurnOff();
    Tap(DoorPoint());
    Tap(DoorPoint());
    Step(2);
    EXPECT_EQ(Runs(), 0);
    EXPECT_FALSE(DoorHotspot().IsOn());
}

}  // namespace
}  // namespace interaction_tests
