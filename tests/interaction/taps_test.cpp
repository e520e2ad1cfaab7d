/*
 * Plays taps and holds with simulated fingers under the touch-screen method and reads back the
 * mouse state that the player input makes of them. The results turn on time: a short lock-out
 * after a click, the double-click window, and states that last one frame.
 */
#include "core/kick_starter.h"
#include "interaction/player_input.h"
#include "interaction_fixture.h"

namespace interaction_tests {
namespace {

class TapsTest : public InteractionTest {
protected:
    TapsTest() { Settings().inputMethod = PW::InputMethod::TouchScreen; }

    static PW::PlayerInput& Input() { return *PW::KickStarter::playerInput(); }
    static PW::MouseState State() { return Input().GetMouseState(false); }

    static constexpr host::Vec2 point{300, 200};
};

// The click lock-out and the double-click window both run down at four times the clock.
TEST_F(TapsTest, ASecondTapIsRefusedADoubleTapOrANewTapByItsDelay) {
    struct Case {
        float gap;
        float doubleClickDelay;
        PW::MouseState second;
    };
    // With a delay of 1 the window lasts 0.25 s, so 0.15 s is inside it and 0.4 s is outside; a
    // delay of 2 stretches it to 0.5 s. The 0.05 s gap falls within the lock-out.
    for (const auto& [gap, doubleClickDelay, second] : {
             Case{0.05f, 1, PW::MouseState::Normal},
             Case{0.15f, 1, PW::MouseState::DoubleClick},
             Case{0.4f, 1, PW::MouseState::SingleClick},
             Case{0.4f, 2, PW::MouseState::DoubleClick},
         }) {
        SCOPED_TRACE(testing::Message() << gap << " s apart, with a double-click delay of " << doubleClickDelay);
        StartGame();
        Input().doubleClickDelay = doubleClickDelay;
        StepSeconds(0.5f);

        FingerDown(point);
        EXPECT_EQ(State(), PW::MouseState::SingleClick);
        FingerUp(point);
        // Lifting the finger and putting it down again take a frame each, so the wait is two
        // frames shorter and the presses come exactly gap apart.
        StepSeconds(gap - 2 * frameTime);
        FingerDown(point);
        EXPECT_EQ(State(), second);
        FingerUp(point);
    }
}

TEST_F(TapsTest, ASecondFingerRightClicksAndAHoldLetsGoOnlyAfterTheLockOut) {
    StartGame();
    StepSeconds(0.5f);
    FingerDown(point);
    FingerDown(point + host::Vec2(100, 0), 1);
    EXPECT_EQ(State(), PW::MouseState::RightClick);
    FingerUp(point, 0);
    FingerUp(point + host::Vec2(100, 0), 1);
    StepSeconds(0.5f);

    FingerDown(point);
    FingerUp(point);
    EXPECT_EQ(State(), PW::MouseState::Normal) << "released within the lock-out";

    StepSeconds(0.5f);
    FingerDown(point);
    StepSeconds(0.3f);
    EXPECT_EQ(State(), PW::MouseState::HeldDown);
    FingerUp(point);
    EXPECT_EQ(State(), PW::MouseState::LetGo);
    Step();
    EXPECT_EQ(State(), PW::MouseState::Normal) << "for one frame";
}

}  // namespace
}  // namespace interaction_tests
