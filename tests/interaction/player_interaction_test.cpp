/*
 * Taps a well hotspot on a point-and-click touch screen and checks that its interaction list runs
 * once the walk to the marker ends, and stays unrun when the walk is called off. Each test builds
 * its scene through one helper, which splices extra JSON into the button or after the well. It
 * then steps the game and reads the hotspot being walked to, the game state, the player's position
 * and the run count.
 */
#include <fmt/format.h>

#include "characters/player.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "interaction/hotspot.h"
#include "interaction/player_interaction.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

class WalkToHotspotTest : public InteractionTest {
protected:
    /// The player at the origin, and a well whose use walks it to a marker four units away.
    void StartWithWell(std::string_view button, std::string_view more = {}) {
        Settings().inputMethod = PW::InputMethod::TouchScreen;
        Settings().movementMethod = PW::MovementMethod::PointAndClick;
        // Doubled braces come out single, and the three bare pairs take `button`, `countRun` and
        // `more` in that order. Both caller texts land straight after a finished JSON value, so
        // each must be empty or begin with a comma.
        StartGame(fmt::format(R"({{ "name": "Player", "components": [{{ "type": "Player" }}] }},
            {{ "name": "Spot", "position": [4, 0, 0], "components": [{{ "type": "Marker" }}] }},
            {{ "name": "Well", "position": [4, 2, 0], "components": [{{ "type": "BoxShape2D", "size": [1, 1] }},
                {{ "type": "Hotspot", "hotspotName": "Well", "walkToMarker": "@Spot", "provideUseInteraction": true,
                   "useButtons": [{{ "interaction": "@Well/Draw", "playerAction": "WalkToMarker" {} }}] }}],
              "children": [{{ "name": "Draw", "components": [{{ "type": "Interaction", "actions": [{}] }}] }}] }}{})",
                              button, countRun, more));
        StepSeconds(0.2f);
    }
    static PW::Player& Hero() { return *PW::KickStarter::player(); }
    static PW::PlayerInteraction& Interactions() { return *PW::KickStarter::playerInteraction(); }
    static PW::GameState State() { return PW::KickStarter::stateHandler()->gameState(); }
    // The first tap selects the well and the second starts the walk, so on return the player is
    // under way but not yet at the marker.
    void UseWell() const {
        Tap(ScreenPoint(*Find("Well")));
        StepSeconds(0.5f);
        Tap(ScreenPoint(*Find("Well")));
        Step();
    }
};

TEST_F(WalkToHotspotTest, TheSecondTapWalksThePlayerToTheMarkerAndThenRunsTheList) {
    StartWithWell({});
    UseWell();
    EXPECT_EQ(Interactions().GetHotspotMovingTo().Get(), Find<PW::Hotspot>("Well").Get());
    EXPECT_EQ(Runs(), 0) << "not there yet";
    ASSERT_TRUE(StepUntil([] { return Runs() == 1; }, 10));
    EXPECT_NEAR(Hero().GetObject().Position().x, 4, 0.3f);
    EXPECT_FALSE(Interactions().GetHotspotMovingTo());
}

TEST_F(WalkToHotspotTest, StoppingABlockingWalkLeavesTheCutscene) {
    StartWithWell(R"(, "isBlocking": true)");
    UseWell();
    ASSERT_EQ(State(), PW::GameState::Cutscene);
    Interactions().StopMovingToHotspot();
    Step(2);
    EXPECT_EQ(State(), PW::GameState::Normal);
    // Time runs on after normal play returns, so that a list merely delayed by the stop would
    // still show up in the count.
    StepSeconds(3);
    EXPECT_EQ(Runs(), 0) << "the interaction was called off";
}

TEST_F(WalkToHotspotTest, ATriggerOnTheWayCancelsABlockingWalk) {
    // Centred on x = 2 and 0.5 wide, the gate covers 1.75 to 2.25, so a walk from 0 to 4 has to
    // cross it.
    StartWithWell(R"(, "isBlocking": true)", R"(, { "name": "Gate", "position": [2, 0, 0], "components": [
        { "type": "BoxShape2D", "size": [0.5, 4], "isTrigger": true },
        { "type": "PW_Trigger", "detectionMethod": "TransformPosition", "cancelInteractions": true,
          "triggerReacts": "DuringCutscenesAndGameplay", "actionListType": "RunInBackground" }] })");
    UseWell();
    ASSERT_EQ(State(), PW::GameState::Cutscene);
    ASSERT_TRUE(StepUntil([] { return State() == PW::GameState::Normal; }, 5));
    EXPECT_NEAR(Hero().GetObject().Position().x, 2, 0.5f) << "stopped at the gate";
    StepSeconds(3);
    // Checked again after three seconds: neither the walk nor its cutscene may resume once the
    // trigger has cancelled them.
    EXPECT_EQ(Runs(), 0);
    EXPECT_EQ(State(), PW::GameState::Normal);
}

TEST_F(WalkToHotspotTest, AWalkThatEndsShortOfItsProximityStillRunsTheList) {
    StartWithWell(R"(, "setProximity": true, "proximity": 0.5, "isBlocking": true)");
    UseWell();
    StepSeconds(0.3f);
    ASSERT_EQ(State(), PW::GameState::Cutscene);
    // Ends the path early in the walk. With the marker at x = 4 and a proximity of 0.5, the range
    // begins at 3.5, so a final position below 3.5 shows that the list ran without the range being
    // reached.
    Hero().EndPath();
    ASSERT_TRUE(StepUntil([] { return Runs() == 1; }, 2));
    EXPECT_EQ(State(), PW::GameState::Normal);
    EXPECT_LT(Hero().GetObject().Position().x, 3.5f) << "it stopped short";
}

TEST_F(WalkToHotspotTest, AFingerThroughTheBridgeWalksAndRunsInBothTapModes) {
    for (const bool doubleTap : {false, true}) {
        Settings().doubleTapHotspots = doubleTap;
        StartWithWell({}, R"(, { "name": "Bridge", "components": [{ "type": "InputSystemIntegration" }] })");
        ASSERT_EQ(Settings().inputMethod, PW::InputMethod::TouchScreen);
        // Taken after the scene is started again, so the check for one more run holds whether or
        // not the count carries over from the previous pass.
        const int before = Runs();
        Tap(ScreenPoint(*Find("Well")));
        if (doubleTap) {
            StepSeconds(0.5f);
            EXPECT_EQ(Interactions().GetActiveHotspot().Get(), Find<PW::Hotspot>("Well").Get());
            EXPECT_FALSE(Interactions().GetHotspotMovingTo()) << "the first tap only selects";
            Tap(ScreenPoint(*Find("Well")));
        }
        EXPECT_EQ(Interactions().GetHotspotMovingTo().Get(), Find<PW::Hotspot>("Well").Get()) << doubleTap;
        ASSERT_TRUE(StepUntil([&] { return Runs() == before + 1; }, 10)) << doubleTap;
        EXPECT_NEAR(Hero().GetObject().Position().x, 4, 0.3f) << doubleTap;
    }
}

}  // namespace
}  // namespace interaction_tests
