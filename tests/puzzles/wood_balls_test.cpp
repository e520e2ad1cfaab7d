/*
 * Plays a three-ball Wood Balls in a simulated game and checks how balls are counted, when a win
 * is declared, when input is allowed and where the cart settles. The fixture builds the scene from
 * JSON, and the tests then move balls either by reporting panel entries and exits themselves or by
 * dragging with a finger. Counts follow the balls at once, but a win is looked for when the cart
 * moves, so a test first arranges the balls and then slides the cart. Results are read from global
 * variables 0 and 1, the two lights and the static input flag.
 */
#include <fmt/format.h>

#include "actionlists/global_variables.h"
#include "core/variables_manager.h"
#include "host/objects/time.h"
#include "puzzles/common/base_puzzle_controller.h"
#include "puzzles/wood_balls/ball.h"
#include "puzzles/wood_balls/cart.h"
#include "puzzles/wood_balls/collectible_panel_controller.h"
#include "puzzles/wood_balls/win_checker.h"
#include "puzzles/wood_balls/wood_balls_puzzle_controller.h"
#include "puzzles/wood_balls_drags.h"
#include "support/game_test.h"

namespace Puzzle_Games::Wood_Balls::Scripts {
namespace {

/// A small field for two red balls: the left panel holds a red and a white ball, the right panel a
/// red one, and the cart waits between them. The side is kept in the pop-up variable 1.
/// By default the panels hang above the field and the tests report their entries by hand; at
/// `panelHeight` -3 they lie over the balls and count through the simulation's own triggers.
class WoodBallsTest : public support::GameTest {
protected:
    // Each panel is 4 units tall and centred at `panelHeight`: at 6 it spans 4 to 8, well clear of
    // the balls at -3, while at -3 it spans -5 to -1 and covers them.
    explicit WoodBallsTest(float panelHeight = 6) {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 0, "label": "Balls sorted", "variableType": "Boolean" },
            { "id": 1, "label": "Fan side", "variableType": "PopUp", "popUps": ["None", "Left", "Right"] } ] })");
        // Both flags are static, so a value left by an earlier test in the same process would
        // otherwise still hold here.
        BasePuzzleController::SetIsInputAllowed(true);
        WoodBallsPuzzleController::SetIsDragging(false);
        StartGame(fmt::format(R"(
            {{ "name": "Events", "components": [{{ "type": "ui.EventSystem" }}, {{ "type": "Assets.Scripts.Events.EventBus" }}] }},
            {{ "name": "Balls", "components": [{{ "type": "Puzzle_Games.PuzzleMessageRouter" }}], "children": [
              {{ "name": "Controller", "components": [
                  {{ "type": "Puzzle_Games.Wood_Balls.Scripts.WoodBallsPuzzleController", "PuzzleWonVariableName": "Balls sorted",
                     "_winChecker": "@Balls/Controller", "_lightsUIController": "@Balls/Controller", "_fanDirectionVarId": 1,
                     "_balls": ["@Balls/R1", "@Balls/W1", "@Balls/R2"] }},
                  {{ "type": "Puzzle_Games.Wood_Balls.Scripts.WinChecker", "_targetBallType": "Red", "_targetWinBallCount": 2,
                     "_panelControllers": ["@Balls/Left", "@Balls/Right"], "_cartColliderPanel": "@Balls/Cart/Bed" }},
                  {{ "type": "Puzzle_Games.Wood_Balls.Scripts.LightsUIController",
                     "_leftLight": "@Balls/LeftLight", "_rightLight": "@Balls/RightLight" }} ] }},
              {{ "name": "LeftLight" }}, {{ "name": "RightLight" }},
              {{ "name": "Floor", "position": [0, -4], "components": [{{ "type": "BoxShape2D", "size": [18, 1] }}] }},
              {}, {},
              {{ "name": "Cart", "position": [0, -3.2], "components": [
                  {{ "type": "Body2D", "bodyType": "Static", "gravityScale": 0, "freezeRotation": true }},
                  {{ "type": "BoxShape2D", "size": [1.2, 0.4] }}, {{ "type": "Puzzle_Games.Wood_Balls.Scripts.Cart" }} ],
                "children": [{{ "name": "Bed", "position": [0, 0.5], "components": [
                  {{ "type": "BoxShape2D", "size": [1.2, 0.6], "isTrigger": true }},
                  {{ "type": "Puzzle_Games.Wood_Balls.Scripts.CartColliderPanel" }} ] }}] }},
              {}, {}, {} ] }})",
                              Panel("Left", -4, panelHeight), Panel("Right", 4, panelHeight),
                              BallJson("R1", -4.5f, "Red"), BallJson("W1", -3.5f, "White"), BallJson("R2", 4, "Red")));
        // Panels lying over the balls hear of them from the simulation, so reporting the entries
        // here too would announce each ball twice.
        if (panelHeight < 0) return;
        Enter("Balls/R1", "Balls/Left");
        Enter("Balls/W1", "Balls/Left");
        Enter("Balls/R2", "Balls/Right");
    }

    /// What the panel's trigger reports when a ball rolls in or out.
    void Enter(std::string_view ball, std::string_view panel) const {
        // Calling the handler through its listener interface changes the count immediately,
        // without waiting for a physics step.
        static_cast<host::TriggerListener2D&>(*Find<ViewModel>(panel)).OnTriggerEnter2D(*Find<host::Collider2D>(ball));
    }
    void Exit(std::string_view ball, std::string_view panel) const {
        static_cast<host::TriggerListener2D&>(*Find<ViewModel>(panel)).OnTriggerExit2D(*Find<host::Collider2D>(ball));
    }
    // The exit goes first, so that the ball is at no moment counted in both panels.
    void Roll(std::string_view ball, std::string_view from, std::string_view to) const {
        Exit(ball, from);
        Enter(ball, to);
    }

    // The name also serves as `_panelType`, so it has to be a side such as "Left" or "Right".
    // Doubled braces come out of fmt as single ones; the plain pairs take the arguments.
    static std::string Panel(std::string_view name, float x, float y) {
        return fmt::format(R"({{ "name": "{}", "position": [{}, {}], "components": [
            {{ "type": "BoxShape2D", "size": [3, 4], "isTrigger": true }},
            {{ "type": "Puzzle_Games.Wood_Balls.Scripts.ViewModel" }},
            {{ "type": "Puzzle_Games.Wood_Balls.Scripts.CollectiblePanel.Controller", "_panelType": "{}" }} ] }})",
                           name, x, y, name);
    }
    // With its centre at -3 and a radius of 0.4, a ball starts with its underside at -3.4, just
    // above the floor, whose top is at -3.5.
    static std::string BallJson(std::string_view name, float x, std::string_view colour) {
        return fmt::format(R"({{ "name": "{}", "position": [{}, -3], "components": [
            {{ "type": "Body2D" }}, {{ "type": "CircleShape2D", "radius": 0.4 }},
            {{ "type": "Puzzle_Games.Wood_Balls.Scripts.Ball", "Type": "{}" }} ] }})",
                           name, x, colour);
    }

    // Input comes back some time after the show, so this steps until a finger would be accepted. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    void Show() {
        host::CallOperation(*Find("Balls"), "ShowPuzzle");
        ASSERT_TRUE(StepUntil([] { return BasePuzzleController::IsInputAllowed(); }, 2));
    }
    static bool Sorted() { return PW::GlobalVariables::GetBooleanValue(0); }
    // The pop-up's index: 0 is None, 1 is Left and 2 is Right.
    static int Side() { return PW::GlobalVariables::GetIntegerValue(1); }
    BallCounts Counts(std::string_view panel) const { return Find<CollectiblePanel::Controller>(panel)->Counts(); }

    /// Lifts a ball over the others and sets it down at (`x`, `y`): a ball let go sleeps where it is.
    void Carry(std::string_view ball, float x, float y) {
        // The whole path is worked out before the finger goes down, because the ball's own
        // position changes as soon as it is dragged.
        const host::Vec2 from = ScreenPoint(*Find(ball));
        const host::Vec2 up = ScreenPoint(host::Vec3(Find(ball)->Position().x, 1, 0));
        const host::Vec2 over = ScreenPoint(host::Vec3(x, 1, 0));
        const host::Vec2 down = ScreenPoint(host::Vec3(x, y, 0));
        FingerDown(from);
        for (int i = 1; i <= 30; ++i) FingerMove(glm::mix(from, up, i / 30.f));
        for (int i = 1; i <= 60; ++i) FingerMove(glm::mix(up, over, i / 60.f));
        for (int i = 1; i <= 30; ++i) FingerMove(glm::mix(over, down, i / 30.f));
        StepSeconds(0.5f);
        FingerUp(down);
        StepSeconds(0.5f);
    }
    void SlideCart(float x) const { Scripts::SlideCart(*Find("Balls/Cart"), x); }
};

TEST_F(WoodBallsTest, OneSideWithBothRedBallsWinsAtTheNextCartMove) {
    Show();
    EXPECT_EQ(Counts("Balls/Left").red, 1);
    EXPECT_EQ(Counts("Balls/Left").white, 1);

    Roll("Balls/R1", "Balls/Left", "Balls/Right");
    EXPECT_EQ(Counts("Balls/Right").red, 2);
    EXPECT_EQ(Counts("Balls/Left").red, 0);
    StepSeconds(0.5f);
    EXPECT_FALSE(Sorted()) << "moving balls alone never wins";

    // The left panel now holds one white ball and the right one two red, which is exactly the
    // target. The slide is what makes the puzzle look.
    SlideCart(0.4f);
    StepSeconds(0.5f);
    EXPECT_TRUE(Sorted());
    EXPECT_EQ(Side(), 2);
    EXPECT_TRUE(Find("Balls/RightLight")->IsActive());
    EXPECT_FALSE(Find("Balls/LeftLight")->IsActive());
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed());
}

TEST_F(WoodBallsTest, AWhiteBallAmongTheRedOnesDoesNotWin) {
    Show();
    // Both red balls end up on the right, but W1 is with them: the target count is reached there,
    // only not alone.
    Roll("Balls/R1", "Balls/Left", "Balls/Right");
    Roll("Balls/W1", "Balls/Left", "Balls/Right");
    SlideCart(0.4f);
    StepSeconds(0.5f);
    EXPECT_FALSE(Sorted());
    EXPECT_EQ(Side(), 0);
    EXPECT_TRUE(BasePuzzleController::IsInputAllowed());

    // Taking the white ball out again, and moving the cart, wins.
    Roll("Balls/W1", "Balls/Right", "Balls/Left");
    // The cart already stands at 0.4, so it is sent the other way to make a real move.
    SlideCart(-0.4f);
    StepSeconds(0.5f);
    EXPECT_TRUE(Sorted());
}

// The rolls before the show leave both red balls on the right and the white one on the left, which
// would win if it were checked. W1's trip there and back makes no difference to the final counts.
TEST_F(WoodBallsTest, ALayoutSolvedWhenShownWaitsUntilItHasBeenMixed) {
    Roll("Balls/R1", "Balls/Left", "Balls/Right");
    Roll("Balls/W1", "Balls/Left", "Balls/Right");
    Roll("Balls/W1", "Balls/Right", "Balls/Left");
    Show();
    SlideCart(0.4f);
    StepSeconds(0.5f);
    EXPECT_FALSE(Sorted());

    // R2 on the left makes one red ball a side, which is a mixed layout for a target of two. The
    // cart moves once in that state, and only then does R2 return to complete the right side, so
    // the second slide can win.
    Roll("Balls/R2", "Balls/Right", "Balls/Left");
    SlideCart(-0.4f);
    Roll("Balls/R2", "Balls/Left", "Balls/Right");
    SlideCart(0.4f);
    StepSeconds(0.5f);
    EXPECT_TRUE(Sorted());
}

TEST_F(WoodBallsTest, TheStoredSideSurvivesAShow) {
    // As after loading a game that was won on the right.
    Roll("Balls/R1", "Balls/Left", "Balls/Right");
    PW::GlobalVariables::SetPopupValue(1, 2);
    Show();
    EXPECT_EQ(Side(), 2) << "restoring the lights must not overwrite the side";
    EXPECT_TRUE(Find("Balls/RightLight")->IsActive());
    EXPECT_FALSE(Find("Balls/LeftLight")->IsActive());
}

TEST_F(WoodBallsTest, InputReturnsOnlyOnceEveryBallIsReleased) {
    host::CallOperation(*Find("Balls"), "ShowPuzzle");
    const float shown = host::Time::Now();
    ASSERT_TRUE(StepUntil([] { return BasePuzzleController::IsInputAllowed(); }, 2));
    // The least wait is 0.25 s plus 0.02 s for each of the three balls, 0.31 s in all.
    EXPECT_GE(host::Time::Now() - shown, 0.25f + 3 * 0.02f);

    // A second show soon after a first does not let the first one's release run on.
    host::CallOperation(*Find("Balls"), "HidePuzzle");
    // A release begun by this show could be over 0.31 s after it. The check below comes 0.1 + 0.25
    // = 0.35 s after this show but only 0.25 s after the last one, so input allowed by then could
    // only be the earlier release still running.
    host::CallOperation(*Find("Balls"), "ShowPuzzle");
    StepSeconds(0.1f);
    host::CallOperation(*Find("Balls"), "HidePuzzle");
    host::CallOperation(*Find("Balls"), "ShowPuzzle");
    StepSeconds(0.25f);
    EXPECT_FALSE(BasePuzzleController::IsInputAllowed());
    // R2 stands last in the controller's `_balls`, which makes it the ball to watch for an
    // unfinished release.
    EXPECT_FALSE(Find<host::Body2D>("Balls/R2")->simulated);
    ASSERT_TRUE(StepUntil([] { return BasePuzzleController::IsInputAllowed(); }, 2));
    EXPECT_TRUE(Find<host::Body2D>("Balls/R2")->simulated);
}

TEST_F(WoodBallsTest, TheCartSnapsToAnEndWhenLetGoNearIt) {
    Show();
    struct Case {
        float at, rests;
    };
    for (const Case& c : {Case{0.9f, 1}, Case{-0.85f, -1}, Case{0.97f, 0.97f}, Case{1.2f, 1}, Case{0.5f, 0.5f}}) {
        const auto cart = Find("Balls/Cart");
        const host::Vec2 from = ScreenPoint(*cart);
        FingerDown(from);
        // Five moves of 8 take the finger 40 screen units sideways, enough for the cart to count
        // as dragged.
        for (int i = 1; i <= 5; ++i) FingerMove(from + host::Vec2(8.f * i, 0));
        ASSERT_TRUE(Find<Cart>("Balls/Cart")->IsBeingDragged());
        // Where the slide has taken it when the finger lifts; the finger waits there, so that the
        // cart is at rest under it.
        cart->SetLocalPosition({c.at, -3.2f, 0});
        const host::Vec2 at = ScreenPoint(cart->Position());
        FingerMove(at);
        // The finger's last move may have shifted the cart, so it is placed once more and the
        // release starts from exactly `c.at`.
        cart->SetLocalPosition({c.at, -3.2f, 0});
        FingerUp(at);
        EXPECT_NEAR(cart->LocalPosition().x, c.rests, 1e-3f) << c.at;
        EXPECT_FALSE(Find<Cart>("Balls/Cart")->IsBeingDragged());
    }
}

TEST_F(WoodBallsTest, ABallLetGoWhileInputIsOffStopsBeingDragged) {
    Show();
    const host::Vec2 from = ScreenPoint(*Find("Balls/R2"));
    FingerDown(from);
    for (int i = 1; i <= 5; ++i) FingerMove(from + host::Vec2(0, 10.f * i));
    ASSERT_TRUE(Find<Ball>("Balls/R2")->IsDragging());
    EXPECT_TRUE(WoodBallsPuzzleController::IsDragging());
    // Input goes off while the finger is still down, so the release arrives when input is refused.
    // The ball has to end its drag all the same, or it would stay marked as dragged with no finger
    // on it.
    BasePuzzleController::SetIsInputAllowed(false);
    FingerUp(from + host::Vec2(0, 50));
    EXPECT_FALSE(Find<Ball>("Balls/R2")->IsDragging());
}

class WoodBallsFieldTest : public WoodBallsTest {
protected:
    WoodBallsFieldTest() : WoodBallsTest(-3) {}
};

TEST_F(WoodBallsFieldTest, ABallCarriedOverTheCartIsCountedInTheOtherPanel) {
    Show();
    StepSeconds(0.1f);  // the last ball released is counted at the next physics step
    ASSERT_EQ(Counts("Balls/Left").red, 1);
    ASSERT_EQ(Counts("Balls/Right").red, 1);

    // The right panel covers x from 2.5 to 5.5, so 4.9 is well inside it. R2 lies at 4, and two
    // balls of radius 0.4 need 0.8 between centres, so at 0.9 the carried ball is set down beside
    // it without touching.
    Carry("Balls/R1", 4.9f, -2.8f);
    EXPECT_EQ(Counts("Balls/Left").red, 0);
    EXPECT_EQ(Counts("Balls/Left").white, 1);
    EXPECT_EQ(Counts("Balls/Right").red, 2);
    EXPECT_GT(Find("Balls/R1")->Position().x, 4.4f);
}

}  // namespace
}  // namespace Puzzle_Games::Wood_Balls::Scripts
