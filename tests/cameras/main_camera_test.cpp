/*
 * Checks how the main camera moves between game cameras, which shots it remembers, and what a
 * saved game restores. Tests place fixed shots a few units apart and read the main camera's
 * position, so the distance covered tells how far a blend has got. Blends advance only as frames
 * are stepped, while the getters for a transition are read straight after the switch. Other tests
 * cover snapshot mixing, the lean towards the cursor and the level view axes.
 */
#include <gmock/gmock.h>

#include "cameras/game_camera_25d.h"
#include "cameras_fixture.h"
#include "core/event_manager.h"
#include "core/pw_game.h"
#include "persistence/save_system.h"

namespace cameras_tests {
namespace {

using PW::MoveMethod;

class MainCameraTest : public CamerasTest {
protected:
    /// Two fixed shots four units apart, the left one attached.
    void StartWithTwoShots(std::string_view more = {}) {
        // The comma goes in only when there are more objects, since a trailing one would break the
        // JSON list.
        StartGame(GameCameraObject("Left", "_Camera", {0, 0, -10}) + "," +
                  GameCameraObject("Right", "_Camera", {4, 0, -10}) + (more.empty() ? "" : ",") + std::string(more));
        Main().SetGameCamera(Shot("Left"));
    }
    PW::_Camera* Shot(std::string_view name) const { return Find<PW::_Camera>(name).Get(); }
};

TEST_F(MainCameraTest, ALinearTransitionBlendsAndLandsOnTheNewPoseTheFrameAfterItEnds) {
    StartWithTwoShots();
    EXPECT_FALSE(Shot("Left")->Camera()->IsEnabled()) << "game cameras draw nothing";
    EXPECT_FLOAT_EQ(MainPosition().x, 0);

    Main().SetGameCamera(Shot("Right"), 1, MoveMethod::Linear);
    EXPECT_TRUE(Main().IsInTransition());
    EXPECT_EQ(Main().GetTransitionFromCamera(), Shot("Left"));
    StepSeconds(0.5f);
    EXPECT_NEAR(MainPosition().x, 2, 0.1f);

    ASSERT_TRUE(StepUntil([] { return !Main().IsInTransition(); }, 1));
    EXPECT_EQ(Main().GetTransitionFromCamera(), nullptr);
    // The frame that ends the transition may still show the last mix, so the exact pose is checked
    // one frame later.
    Step();
    EXPECT_FLOAT_EQ(MainPosition().x, 4);
}

TEST_F(MainCameraTest, TheMoveMethodsShapeTheBlend) {
    struct Case {
        MoveMethod method;
        float atQuarter;
    };
    // The expected shares at a quarter of the time follow sine curves: Smooth is (1 - cos 45°) / 2
    // = 0.1464, EaseIn is 1 - cos 22.5° = 0.0761 and EaseOut is sin 22.5° = 0.3827.
    for (const auto [method, atQuarter] : {Case{MoveMethod::Linear, 0.25f}, Case{MoveMethod::Smooth, 0.1464f},
                                           Case{MoveMethod::EaseIn, 0.0761f}, Case{MoveMethod::EaseOut, 0.3827f}}) {
        StartWithTwoShots();
        Main().SetGameCamera(Shot("Right"), 1, method);
        StepSeconds(0.25f);
        // The shots lie 4 units apart from x = 0, so dividing by 4 gives the share of the way
        // covered.
        EXPECT_NEAR(MainPosition().x / 4, atQuarter, 0.03f) << static_cast<int>(method);
    }
}

TEST_F(MainCameraTest, ATransitionEndsWhenItsCameraIsDestroyedOrIsAStill) {
    StartWithTwoShots(GameCameraObject("Still", "GameCamera25D", {9, 0, -10}, {}, false));
    Main().SetGameCamera(Shot("Right"), 1);
    Find("Right")->Destroy();
    Step(2);
    EXPECT_FALSE(Main().IsInTransition()) << "a list waiting for the switch would hang";

    Main().SetGameCamera(Shot("Left"));
    // A second is asked for, but a GameCamera25D is not blended to: one frame later the view must
    // already stand at it.
    Main().SetGameCamera(Shot("Still"), 1);
    Step();
    EXPECT_FALSE(Main().IsInTransition());
    EXPECT_FLOAT_EQ(MainPosition().x, 9);
}

TEST_F(MainCameraTest, SwitchingAwayFromAStillIsInstant) {
    StartWithTwoShots(GameCameraObject("Still", "GameCamera25D", {9, 0, -10}, {}, false));
    Main().SetGameCamera(Shot("Still"));
    Step();
    // The two seconds are ignored, and the position is read without a step, so the switch has to
    // be complete on return.
    Main().SetGameCamera(Shot("Right"), 2);
    EXPECT_FALSE(Main().IsInTransition());
    EXPECT_FLOAT_EQ(MainPosition().x, 4);
    EXPECT_EQ(MainLens().clearFlags, host::CameraClear::Sky) << "the background is removed";
}

TEST_F(MainCameraTest, ReattachingTheSameCameraBlendsFromNothingElse) {
    StartWithTwoShots();
    Main().SetGameCamera(Shot("Left"), 1);
    EXPECT_TRUE(Main().IsInTransition());
    EXPECT_EQ(Main().GetTransitionFromCamera(), nullptr);
}

TEST_F(MainCameraTest, AnInterruptingTransitionBlendsFromWhereTheViewStood) {
    StartWithTwoShots(GameCameraObject("Far", "_Camera", {4, 8, -10}));
    Main().SetGameCamera(Shot("Right"), 1);
    StepSeconds(0.5f);
    const host::Vec3 halfway = MainPosition();
    // The view stands near x = 2 and y = 0. One linear frame moves it only a little from there,
    // whereas a blend from the Right shot itself would jump to about x = 4.
    Main().SetGameCamera(Shot("Far"), 1, MoveMethod::Linear, nullptr, true);
    Step();
    EXPECT_NEAR(MainPosition().x, halfway.x, 0.15f) << "the frozen mix, not the moving previous camera";
    EXPECT_LT(MainPosition().y, 0.5f);
}

TEST_F(MainCameraTest, EachSwitchIsAnnouncedWithBothCameras) {
    StartWithTwoShots();
    std::vector<std::pair<PW::_Camera*, PW::_Camera*>> switches;
    // Subscribed after the Left shot was attached, so the list holds just the switches made below.
    // Passing null must add none.
    PW::EventManager::OnSwitchCamera().Subscribe(
        [&](PW::_Camera* from, PW::_Camera* to, float) { switches.emplace_back(from, to); });
    Main().SetGameCamera(Shot("Right"), 0.5f);
    Main().SetGameCamera(nullptr);
    EXPECT_THAT(switches, testing::ElementsAre(std::pair(Shot("Left"), Shot("Right"))));
}

TEST_F(MainCameraTest, TheLastGameplayCameraIsTheOneBeforeAClose_up) {
    StartWithTwoShots();
    EXPECT_EQ(Main().GetLastGameplayCamera(), Shot("Left"));
    // Right becomes the latest camera and Left the one before it. While the latest is the one
    // attached, the answer is the earlier of the two.
    Main().SetGameCamera(Shot("Right"));
    EXPECT_EQ(Main().lastNavCamera, Shot("Right"));
    EXPECT_EQ(Main().GetLastGameplayCamera(), Shot("Left")) << "so that a close-up can return";

    Main().lastNavCamera = nullptr;
    EXPECT_EQ(Main().GetLastGameplayCamera(), nullptr);
    EXPECT_EQ(TakeLog("Could not get the last gameplay camera - was it previously set?"), 1);
}

TEST_F(MainCameraTest, ABlendOfSnapshotsKeepsItsEndsAndMixesBetween) {
    PW::GameCameraData from, to;
    to.position = {10, 0, 0};
    to.fieldOfView = 30;
    to.is2D = true;
    to.perspectiveOffset = {1, 1};
    to.rotation = host::FromEuler({0, 90, 0});
    // Weights outside 0 to 1 are held at the ends: -1 gives the first snapshot's position and 2
    // the second's.
    EXPECT_EQ(from.CreateMix(to, -1).position, from.position);
    EXPECT_EQ(from.CreateMix(to, 2).position, to.position);
    for (const bool linear : {false, true}) {
        const PW::GameCameraData mix = from.CreateMix(to, 0.5f, linear);
        EXPECT_FLOAT_EQ(mix.position.x, 5);
        EXPECT_FLOAT_EQ(mix.fieldOfView, 45);
        EXPECT_EQ(mix.perspectiveOffset, host::Vec2(0.5f));
        // Halfway from 0° to 90° about a single axis is 45° by either way of mixing, so one
        // expectation serves both values of the flag.
        EXPECT_NEAR(host::ToEuler(mix.rotation).y, 45, 0.01f);
    }
}

TEST_F(MainCameraTest, ACursorLeansTheViewWithinItsLimitsExceptInTheCorners) {
    StartGame(GameCameraObject("Leaning", "GameCamera2D", {0, 0, -10},
                               R"("followCursor": true, "cursorInfluence": [1, 1], "followCursorSpeed": 1000,
                                  "constrainCursorInfluenceX": true, "limitCursorInfluenceX": [-0.5, 0.5])"));
    Main().SetGameCamera(Find<PW::_Camera>("Leaning").Get());
    // At 0.9 of the width the pointer is 0.8 of the way from the centre to the edge. That would
    // lean the view by 0.8, which the limit cuts to 0.5. In the corner the full lean of 1 gets
    // through.
    MovePointer({1280 * 0.9f, 360});
    Step(2);
    EXPECT_NEAR(MainPosition().x, 0.5f, 0.01f);
    MovePointer({1280, 720});
    Step(2);
    EXPECT_NEAR(MainPosition().x, 1, 0.01f) << "the corners lie outside the limits' reach";
}

TEST_F(MainCameraTest, TheViewAxesAreLevelAndTheRelativePositionPairsXWithForward) {
    StartWithTwoShots();
    Main().GetObject().SetEulerAngles({30, 90, 0});
    const host::Vec3 forward = PW::MainCamera::ForwardVector();
    EXPECT_FLOAT_EQ(forward.y, 0);
    // Pitched down by 30°, the forward axis keeps only cos 30° = 0.866 of its length once its
    // height is dropped.
    EXPECT_NEAR(forward.x, std::cos(glm::radians(30.f)), 1e-5f) << "level but not renormalised";
    EXPECT_NEAR(glm::distance(PW::MainCamera::PositionRelativeToCamera({1, 0, 0}), forward), 0, 1e-5f);
}

TEST_F(MainCameraTest, ASavedGameBringsBackTheCameraItsSplitAndItsLastGameplayCameras) {
    const auto withIdentity = [](std::string_view name, int identifier, float x) {
        return fmt::format(R"({{ "name": "{}", "position": [{}, 0, -10], "components": [
            {{ "type": "Camera", "orthographic": true }}, {{ "type": "_Camera" }},
            {{ "type": "ConstantID", "constantID": {} }} ] }})",
                           name, x, identifier);
    };
    StartGame(withIdentity("Left", 11, 0) + "," + withIdentity("Right", 12, 4) + "," + withIdentity("Up", 13, 8));
    // Attached in this order so that Right ends as lastNavCamera and Left as lastNavCamera2, the
    // pair checked after loading.
    Main().SetGameCamera(Shot("Left"));
    Main().SetGameCamera(Shot("Right"));
    Main().SetSplitScreen(Shot("Right"), Shot("Up"), PW::CameraSplitOrientation::Vertical, false, 0.6f, 0.3f);
    Step();
    const host::Rect split = MainLens().rect;
    ASSERT_TRUE(PW::SaveSystem::SaveGame(1));
    // Saving goes on after SaveGame returns, so the game is stepped until it is done before
    // anything is changed.
    ASSERT_TRUE(StepUntil([] { return !PW::KickStarter::saveSystem()->IsSaving(); }, 5));

    // The split is removed and another camera attached, so the checks below can pass only if
    // loading brings both back.
    Main().RemoveSplitScreen();
    Main().SetGameCamera(Shot("Up"));
    ASSERT_TRUE(PW::SaveSystem::LoadGame(1));
    // The shot is looked up anew on each try, as loading may replace the scene's objects.
    ASSERT_TRUE(StepUntil([this] { return Main().attachedCamera() == Shot("Right"); }, 5));
    Step(5);
    EXPECT_EQ(Main().attachedCamera(), Shot("Right"));
    EXPECT_FLOAT_EQ(MainPosition().x, 4);
    EXPECT_TRUE(Main().IsSplitScreen());
    // These rectangles are parts of the screen, not pixels. The default tolerance of 0.01 would
    // let through almost 13 pixels of a 1280 wide screen.
    EXPECT_TRUE(Near(MainLens().rect, split, 1e-5f));
    EXPECT_TRUE(Shot("Up")->Camera()->IsEnabled());
    EXPECT_EQ(Main().lastNavCamera, Shot("Right"));
    EXPECT_EQ(Main().lastNavCamera2, Shot("Left"));
}

}  // namespace
}  // namespace cameras_tests
