#include <gmock/gmock.h>

#include "actionlists/action_list.h"
#include "actionlists/global_variables.h"
#include "cameras/actions/camera_actions.h"
#include "cameras_fixture.h"
#include "core/event_manager.h"
#include "core/variables_manager.h"
#include "host/timeline/director.h"

namespace cameras_tests {
namespace {

/// Adds one to the global "Done" once the actions before it have finished.
constexpr std::string_view markDone =
    R"({ "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1 })";

class CameraActionsTest : public CamerasTest {
protected:
    CameraActionsTest() {
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 1, "label": "Done", "variableType": "Integer" }] })");
    }

    /// Shots "Left" at x 0, "Right" at x 4 and the still "Still", and a list "Run" of `actions` then `markDone`.
    void StartWithList(std::string_view actions, std::string_view more = {}) {
        StartGame(fmt::format(R"({}, {}, {}, {{ "name": "Run", "components": [
                                     {{ "type": "ActionList", "actions": [{}, {}] }}] }}{}{})",
                              GameCameraObject("Left", "_Camera", {0, 0, -10}),
                              GameCameraObject("Right", "_Camera", {4, 0, -10}),
                              GameCameraObject("Still", "GameCamera25D", {9, 0, -10}, {}, false), actions, markDone,
                              more.empty() ? "" : ", ", more));
        Main().SetGameCamera(Shot("Left"));
    }
    void Run() const { Find<PW::ActionList>("Run")->Interact(); }
    static int Done() { return PW::GlobalVariables::GetIntegerValue(1); }
    PW::_Camera* Shot(std::string_view name) const { return Find<PW::_Camera>(name).Get(); }
};

TEST_F(CameraActionsTest, ASwitchThatWaitsHoldsItsListUntilTheTransitionEnds) {
    StartWithList(R"({ "type": "ActionCamera", "linkedCamera": "@Right", "transitionTime": 1, "willWait": true })");
    Run();
    StepSeconds(0.5f);
    EXPECT_EQ(Done(), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(Done(), 1);
    EXPECT_EQ(Main().attachedCamera(), Shot("Right"));
}

TEST_F(CameraActionsTest, ASwitchBackToTheLastCameraWaitsForThatCamera) {
    StartWithList(R"({ "type": "ActionCamera", "returnToLast": true, "linkedCamera": "@Still",
                       "transitionTime": 1, "willWait": true })");
    Main().SetGameCamera(Shot("Right"));
    Run();
    EXPECT_EQ(Main().attachedCamera(), Shot("Left"));
    EXPECT_TRUE(Main().IsInTransition()) << "the assigned still plays no part";
    StepSeconds(0.5f);
    EXPECT_EQ(Done(), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(Done(), 1);
}

TEST_F(CameraActionsTest, ASwitchToAStillOverTimeIsInstant) {
    StartWithList(R"({ "type": "ActionCamera", "linkedCamera": "@Still", "transitionTime": 1, "willWait": true })");
    Run();
    Step();
    EXPECT_EQ(Main().attachedCamera(), Shot("Still"));
    EXPECT_FALSE(Main().IsInTransition());
    EXPECT_EQ(Done(), 1);
    EXPECT_EQ(TakeLog("Switching to a 2.5D camera (Still) must be instantaneous."), 1);
}

TEST_F(CameraActionsTest, ASwitchToTheAttachedCameraOrToNoneFinishesAtOnce) {
    for (const std::string_view camera : {R"("linkedCamera": "@Left")", R"("constantID": 99)"}) {
        StartWithList(
            fmt::format(R"({{ "type": "ActionCamera", {}, "transitionTime": 1, "willWait": true }})", camera));
        const int before = Done();
        Run();
        Step();
        EXPECT_EQ(Done(), before + 1) << camera;
        EXPECT_EQ(Main().attachedCamera(), Shot("Left"));
    }
}

TEST_F(CameraActionsTest, AShakeIsScaledByTheKindOfCameraAndWaitsItsDuration) {
    struct Case {
        std::string_view camera;
        float intensity;
    };
    std::vector<float> announced;
    for (const auto [camera, intensity] : {Case{"_Camera", 10 / 67.f}, Case{"GameCamera2D", 10 / 33.f}}) {
        StartWithList(R"({ "type": "ActionCameraShake", "shakeIntensity": 10, "duration": 1, "willWait": true })",
                      GameCameraObject("Shaken", camera, {0, 0, -10}));
        Main().SetGameCamera(Shot("Shaken"));
        if (announced.empty())
            PW::EventManager::OnShakeCamera().Subscribe([&](float i, float) { announced.push_back(i); });
        announced.clear();
        const int before = Done();
        Run();
        EXPECT_THAT(announced, testing::ElementsAre(testing::FloatEq(intensity))) << camera;
        StepSeconds(0.9f);
        EXPECT_EQ(Done(), before);
        StepSeconds(0.2f);
        EXPECT_EQ(Done(), before + 1);
    }
}

TEST_F(CameraActionsTest, ASplitGivesTheMainCameraTheFirstShareAndTrimsTheSecond) {
    StartWithList(R"({ "type": "ActionCameraSplit", "cam1": "@Left", "cam2": "@Right", "orientation": "Vertical",
                       "splitAmount1": 0.7, "splitAmount2": 0.5, "mainIsTopLeft": false })");
    Run();
    Step();
    EXPECT_EQ(Main().attachedCamera(), Shot("Right"));
    EXPECT_TRUE(Near(MainLens().rect, {0.3f, 0, 0.7f, 1}, 1e-5f)) << "the main view on the right";
    EXPECT_TRUE(Near(Shot("Left")->Camera()->rect, {0, 0, 0.3f, 1}, 1e-5f));
    EXPECT_EQ(Done(), 1);
}

TEST_F(CameraActionsTest, ASplitThatTurnsOffOrLacksACameraOnlyEndsSplitScreen) {
    for (const std::string_view fields : {R"("turnOff": true)", R"("cam1": "@Left")"}) {
        StartWithList(fmt::format(R"({{ "type": "ActionCameraSplit", {} }})", fields));
        Main().SetSplitScreen(Shot("Left"), Shot("Right"), PW::CameraSplitOrientation::Horizontal, true, 0.5f, 0.5f);
        Run();
        Step();
        EXPECT_FALSE(Main().IsSplitScreen()) << fields;
        EXPECT_FALSE(Shot("Right")->Camera()->IsEnabled());
    }
}

TEST_F(CameraActionsTest, AFadeOfNoTimeIsImmediateAndAFadeOverTimeWaits) {
    struct Case {
        std::string_view fields;
        float alphaAtOnce;
        bool waits;
    };
    for (const auto [fields, alphaAtOnce, waits] :
         {Case{R"("fadeType": "fadeOut", "isInstant": true, "fadeSpeed": 2)", 1, false},
          Case{R"("fadeType": "fadeOut", "fadeSpeed": 0)", 1, false},
          Case{R"("fadeType": "fadeOut", "fadeSpeed": 0.5)", 0.01f, true},
          Case{R"("fadeType": "fadeIn", "fadeSpeed": 0)", 0, false}}) {
        StartWithList(fmt::format(R"({{ "type": "ActionFade", "willWait": true, {} }})", fields));
        const int before = Done();
        Run();
        EXPECT_NEAR(Main().GetFadeAlpha(), alphaAtOnce, 0.02f) << fields;
        Step();
        EXPECT_EQ(Done(), waits ? before : before + 1) << fields;
        StepSeconds(0.6f);
        EXPECT_EQ(Done(), before + 1) << fields;
    }
}

TEST_F(CameraActionsTest, ACrossfadeActionWaitsItsTimeAndEndsOnTheNewCamera) {
    StartWithList(R"({ "type": "ActionCameraCrossfade", "linkedCamera": "@Right", "transitionTime": 0.5,
                       "willWait": true })");
    Run();
    Step(2);
    EXPECT_EQ(Main().attachedCamera(), Shot("Right"));
    EXPECT_GT(Main().GetFadeAlpha(), 0.9f);
    EXPECT_EQ(Done(), 0);
    StepSeconds(0.6f);
    EXPECT_EQ(Done(), 1);
    EXPECT_EQ(Main().GetFadeAlpha(), 0);
}

TEST_F(CameraActionsTest, AFactoryMadeFadeOfNegativeTimeIsInstant) {
    const auto fade = PW::ActionFade::CreateNew(PW::FadeType::fadeOut, -1, true);
    EXPECT_TRUE(fade->isInstant);
    const auto split = PW::ActionCameraSplit::CreateNew_SideBySide(nullptr, nullptr, false, 0.3f, 0.6f);
    EXPECT_EQ(split->orientation, PW::CameraSplitOrientation::Vertical);
    EXPECT_FALSE(split->mainIsTopLeft);
    EXPECT_EQ(split->splitAmount2, 0.6f);
}

class CameraTracksTest : public CameraActionsTest {
protected:
    /// A director "Timeline" whose one camera track has `clips`, with the shots as its references.
    void StartWithTimeline(std::string_view trackFields, std::string_view clips,
                           std::string_view track = "MainCameraTrack") {
        // Assets are kept for the run, so each timeline has a file of its own.
        const std::string file = fmt::format("timelines/shots{}.json", ++timelines_);
        WriteFile(file, fmt::format(R"({{ "type": "Timeline", "tracks": [{{ "type": "{}", {} "clips": [{}] }}] }})",
                                    track, trackFields, clips));
        StartWithList(R"({ "type": "ActionComment" })", fmt::format(R"({{ "name": "Timeline", "components": [
            {{ "type": "Director", "timeline": "{}",
              "references": [{{ "name": "Left", "target": "@Left" }}, {{ "name": "Right", "target": "@Right" }}] }}] }})",
                                                                    file));
        Main().SetGameCamera(Shot("Left"));
        Step();
    }
    host::Director& Timeline() const { return *Find<host::Director>("Timeline"); }

private:
    int timelines_ = 0;
};

TEST_F(CameraTracksTest, AShotTakesTheViewOverWhileItPlaysAndCanLeaveItsCameraAttached) {
    for (const bool setsCamera : {false, true}) {
        StartWithTimeline(fmt::format(R"("setsCameraAfterRunning": {},)", setsCamera),
                          R"({ "type": "MainCameraShot", "start": 0, "duration": 0.5, "gameCamera": "Right" })");
        Timeline().Play();
        Step(3);
        EXPECT_FLOAT_EQ(MainPosition().x, 4) << setsCamera;
        StepSeconds(0.6f);
        Timeline().Stop();
        Step(2);
        EXPECT_FLOAT_EQ(MainPosition().x, setsCamera ? 4 : 0) << setsCamera;
        EXPECT_EQ(Main().attachedCamera(), Shot(setsCamera ? "Right" : "Left"));
    }
}

TEST_F(CameraTracksTest, OverlappingShotsBlendAndTheSwitchNamesTheLaterOne) {
    StartWithTimeline(R"("callCustomEvents": true,)", R"(
        { "type": "MainCameraShot", "start": 0, "duration": 1, "gameCamera": "Left" },
        { "type": "MainCameraShot", "start": 0.5, "duration": 1, "gameCamera": "Right" })");
    std::vector<PW::_Camera*> switchedTo;
    PW::EventManager::OnSwitchCamera().Subscribe(
        [&](PW::_Camera*, PW::_Camera* to, float) { switchedTo.push_back(to); });
    Timeline().Play();
    StepSeconds(0.75f);
    EXPECT_GT(MainPosition().x, 0.5f);
    EXPECT_LT(MainPosition().x, 3.5f);
    EXPECT_THAT(switchedTo, testing::ElementsAre(Shot("Left"), Shot("Right")));
    Timeline().Stop();
    Step();
    EXPECT_EQ(switchedTo.back(), Shot("Left")) << "the view returns to the attached camera";
}

TEST_F(CameraTracksTest, AFadeShotCoversTheScreenByItsWeightUntilTheTimelineStops) {
    WriteImage("art/white.svg", 16, 16, "#ffffff");
    StartWithTimeline({}, R"({ "type": "CameraFadeShot", "start": 0, "duration": 2, "easeIn": 1,
                               "overlayTexture": "art/white.svg" })",
                      "CameraFadeTrack");
    Timeline().Play();
    StepSeconds(0.5f);
    const float halfway = PixelAt({640, 360}).r;
    EXPECT_GT(halfway, 0.3f);
    EXPECT_LT(halfway, 0.7f);
    StepSeconds(1);
    EXPECT_GT(PixelAt({640, 360}).r, 0.95f);
    Timeline().Stop();
    Step();
    EXPECT_LT(PixelAt({640, 360}).r, 0.05f) << "the override is released";
}

}  // namespace
}  // namespace cameras_tests
