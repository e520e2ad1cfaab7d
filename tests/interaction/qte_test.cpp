/*
 * Drives quick-time events with simulated keys, stick turns and fingers, and checks when they are
 * won, lost or refused. Most tests start an event directly on the shared PlayerQTE, feed it input
 * or let time pass, then read its state and progress; the last two go through an action list and
 * tell the outcome from how far a counter rose. One PlayerQTE serves a whole test, so results and
 * held controls carry over from one event to the next unless they are reset.
 */
#include <cmath>
#include <functional>

#include "core/kick_starter.h"
#include "interaction/player_qte.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

using PW::QTEState;
using support::Driver;

class QTETest : public InteractionTest {
protected:
    QTETest() { StartGame(); }

    static PW::PlayerQTE& QTE() { return *PW::KickStarter::playerQTE(); }

    /// Turns the left stick through `degrees`, clockwise when positive, starting at the top.
    static void TurnStick(float degrees, float from = 90) {
        // Moves in steps of 15 degrees and drops the remainder: 400 gives 26 steps, or 390
        // degrees. The first position is already one step away from `from`, so 375 degrees lie
        // between the first and last positions, still more than a full turn.
        const int steps = static_cast<int>(std::abs(degrees) / 15);
        for (int i = 1; i <= steps; ++i) {
            // The angle is measured anticlockwise from the right, so a positive turn subtracts:
            // from 90, the first clockwise step is at 75 and the first anticlockwise one at 105.
            const float angle = (from - std::copysign(15.f * static_cast<float>(i), degrees)) * host::pi / 180;
            SetControl(host::Control::PadLeftX, std::cos(angle));
            SetControl(host::Control::PadLeftY, std::sin(angle));
        }
    }

    static void PressJump(int times) {
        for (int i = 0; i < times; ++i) Press(host::Control::J);
    }
};

// One way of playing an event: `win` must give enough input to finish what `start` began before
// its two seconds are up.
struct Kind {
    const char* name;
    std::function<bool(PW::PlayerQTE&)> start;  // Each lasts two seconds.
    std::function<void()> win;
};

TEST_F(QTETest, EachKindIsWonByItsInputAndLostWhenTheTimeRunsOut) {
    const Kind kinds[] = {
        {"single press", [](auto& qte) { return qte.StartSinglePressQTE("Jump", 2); }, [] { PressJump(1); }},
        {"hold", [](auto& qte) { return qte.StartHoldKeyQTE("Jump", 2, 0.5f); },
         [] {
             SetControl(host::Control::J, 1);
             // Longer than the half second the hold asks for, and well inside the two seconds
             // allowed.
             StepSeconds(0.7f);
             SetControl(host::Control::J, 0);
         }},
        {"mash", [](auto& qte) { return qte.StartButtonMashQTE("Jump", 2, 3, false, 0); }, [] { PressJump(3); }},
        {"single axis", [](auto& qte) { return qte.StartSingleAxisQTE("Horizontal", 2, 0.5f); },
         [] {
             SetControl(host::Control::RightArrow, 1);
             SetControl(host::Control::RightArrow, 0);
         }},
        {"rotation", [](auto& qte) { return qte.StartThumbstickRotationQTE("Horizontal", "Vertical", 2, 1, true); },
         [] { TurnStick(400); }},
    };
    for (const Kind& kind : kinds) {
        ASSERT_TRUE(kind.start(QTE())) << kind.name;
        EXPECT_TRUE(QTE().QTEIsActive()) << kind.name;
        kind.win();
        EXPECT_EQ(QTE().GetState(), QTEState::Win) << kind.name;
        EXPECT_FALSE(QTE().QTEIsActive()) << kind.name;
        EXPECT_EQ(QTE().GetProgress(), 1) << kind.name;

        // The rotation's winning turn leaves the stick pushed out. It is centred so that the
        // second round, which must be lost, begins with no input.
        SetControl(host::Control::PadLeftX, 0);
        SetControl(host::Control::PadLeftY, 0);
        ASSERT_TRUE(kind.start(QTE())) << kind.name;
        StepSeconds(1);
        EXPECT_EQ(QTE().GetState(), QTEState::None) << kind.name;
        // One second of two has gone, so half is left; the tolerance of 0.05 allows a tenth of a
        // second of drift.
        EXPECT_NEAR(QTE().GetRemainingTimeFactor(), 0.5f, 0.05f) << kind.name;
        // Brings the total to 2.1 seconds, just past the limit.
        StepSeconds(1.1f);
        EXPECT_EQ(QTE().GetState(), QTEState::Lose) << kind.name;
        EXPECT_FALSE(QTE().QTEIsActive()) << kind.name;
    }
}

TEST_F(QTETest, WrongInputLosesOnlyWhenAsked) {
    ASSERT_TRUE(QTE().StartSinglePressQTE("Jump", 2, nullptr, true));
    Click({100, 100});
    EXPECT_EQ(QTE().GetState(), QTEState::None) << "a click is not a wrong key";
    Press(host::Control::K);
    EXPECT_EQ(QTE().GetState(), QTEState::Lose);

    ASSERT_TRUE(QTE().StartSingleAxisQTE("Horizontal", 2, 0.5f, nullptr, true));
    SetControl(host::Control::LeftArrow, 1);
    EXPECT_EQ(QTE().GetState(), QTEState::Lose) << "pushed the other way";
    // The rotation below reads the same Horizontal axis, so the key must be up before it starts.
    SetControl(host::Control::LeftArrow, 0);

    // Two turns are asked for so that the quarter turn forward cannot win before the stick is
    // turned back.
    ASSERT_TRUE(QTE().StartThumbstickRotationQTE("Horizontal", "Vertical", 5, 2, true, nullptr, true));
    TurnStick(90);
    // Starts at 0 degrees, where the quarter turn ended, and goes back 75 degrees, about 0.21 of a
    // turn.
    TurnStick(-75, 0);
    EXPECT_EQ(QTE().GetState(), QTEState::Lose) << "turned back more than 0.15 of a turn";
}

TEST_F(QTETest, AMashLosesAPressForEachCooldownWithoutOne) {
    ASSERT_TRUE(QTE().StartButtonMashQTE("Jump", 10, 5, true, 0.5f));
    PressJump(3);
    EXPECT_NEAR(QTE().GetProgress(), 0.6f, 1e-5f);
    // Two cooldowns of 0.5 seconds pass, taking three presses down to one: 1 / 5 = 0.2.
    StepSeconds(1.1f);
    EXPECT_NEAR(QTE().GetProgress(), 0.2f, 1e-5f);
    StepSeconds(1);
    EXPECT_EQ(QTE().GetProgress(), 0) << "never below none";
    // Exactly the target of five: had the count sunk below zero, these presses would not be enough
    // to win.
    PressJump(5);
    EXPECT_EQ(QTE().GetState(), QTEState::Win);
}

TEST_F(QTETest, AnAnticlockwiseRotationWinsOnlyTheOtherWay) {
    ASSERT_TRUE(QTE().StartThumbstickRotationQTE("Horizontal", "Vertical", 5, 1, false));
    TurnStick(300);
    EXPECT_EQ(QTE().GetState(), QTEState::None);
    // The clockwise turn ended at 150 degrees and the next begins at 105. Without centring, the
    // stick would jump 45 degrees clockwise between them.
    SetControl(host::Control::PadLeftX, 0);
    SetControl(host::Control::PadLeftY, 0);
    TurnStick(-400);
    EXPECT_EQ(QTE().GetState(), QTEState::Win);
}

TEST_F(QTETest, NothingBeginsWithoutATimeOrAName) {
    EXPECT_FALSE(QTE().StartSinglePressQTE("Jump", 0));
    EXPECT_FALSE(QTE().StartSingleAxisQTE("", 2, 0.5f));
    EXPECT_FALSE(QTE().StartThumbstickRotationQTE("Horizontal", "Vertical", 2, 0, true));
    EXPECT_FALSE(QTE().QTEIsActive());
    // With no event running, the factor reads as full time left, not zero.
    EXPECT_EQ(QTE().GetRemainingTimeFactor(), 1);
}

TEST_F(QTETest, OnATouchScreenAnEmptyNameIsATap) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    ASSERT_TRUE(QTE().StartSinglePressQTE("", 2));
    Tap({200, 200});
    EXPECT_EQ(QTE().GetState(), QTEState::Win);

    ASSERT_TRUE(QTE().StartButtonMashQTE("", 2, 2, false, 0));
    // Both fingers are down together before either lifts, and two such rounds meet the target of
    // two presses.
    for (int press = 0; press < 2; ++press) {
        FingerDown({100, 100}, 0);
        FingerDown({300, 100}, 1);
        FingerUp({100, 100}, 0);
        FingerUp({300, 100}, 1);
    }
    EXPECT_EQ(QTE().GetState(), QTEState::Win) << "two fingers make a press";
}

// The action

TEST_F(QTETest, TheActionGoesOnByTheOutcome) {
    // `qte` is an action's JSON without its closing brace, which the text added here supplies
    // after the endings. Winning continues to the next action, which adds 1 and stops; losing
    // jumps to the step named "lost", which adds 10. The amount added therefore tells which ending
    // was taken.
    const auto runActions = [](std::string_view qte) {
        RunActions(std::string(qte) + R"(, "endings": ["Continue", "lost"] },
            { "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1, "endings": ["Stop"] },
            { "step": "lost", "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 10 })");
    };
    runActions(R"({ "type": "ActionQTE", "qteType": "SingleKeypress", "inputName": "Jump", "duration": 2)");
    Step(3);
    EXPECT_EQ(Runs(), 0) << "it waits for the event";
    PressJump(1);
    Step(2);
    EXPECT_EQ(Runs(), 1);

    runActions(
        R"({ "type": "ActionQTE", "qteType": "HoldKey", "inputName": "Jump", "duration": 0.5, "holdDuration": 0.2)");
    StepSeconds(0.7f);
    // No key was held, so the half second ran out: 10 for the loss on top of the 1 from the win
    // above.
    EXPECT_EQ(Runs(), 11);
}

TEST_F(QTETest, AnActionWhoseEventCannotBeginLosesAtOnce) {
    // Leaves a win behind in the shared state, so that an action taking its ending from the
    // previous event would add 1 instead of 10.
    QTE().StartSinglePressQTE("Jump", 2);
    PressJump(1);
    ASSERT_EQ(QTE().GetState(), QTEState::Win);
    for (const char* qte : {R"({ "type": "ActionQTE", "inputName": "Jump", "duration": 0)",
                            R"({ "type": "ActionQTE", "inputName": "", "duration": 2)",
                            R"({ "type": "ActionQTE", "qteType": "ThumbstickRotation", "inputName": "Horizontal",
                                 "verticalInputName": "Vertical", "duration": 2, "targetRotations": 0)"}) {
        // The variable keeps growing from pass to pass, so each pass is judged by its own
        // increase.
        const int before = Runs();
        RunActions(std::string(qte) + R"(, "endings": ["Continue", "lost"] },
            { "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1, "endings": ["Stop"] },
            { "step": "lost", "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 10 })");
        Step(2);
        EXPECT_EQ(Runs() - before, 10) << qte;
    }
}

}  // namespace
}  // namespace interaction_tests
