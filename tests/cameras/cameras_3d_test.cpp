/*
 * Checks the cameras of a 3D game in a small yard: following and fixed shots, a camera tied to a
 * path, a first-person head and a third-person orbit. The fixture joins the yard, the player and
 * the test's own cameras into one scene, and the test then attaches a camera, moves the player and
 * steps frames. Most checks read the main camera, which shows the attached camera's result only
 * after a step. A derived fixture adds the orbit and starts it already attached.
 */
#include <gmock/gmock.h>

#include "cameras/actions/camera_actions.h"
#include "cameras/first_person_camera.h"
#include "cameras/game_camera.h"
#include "cameras/game_camera_animated.h"
#include "cameras/game_camera_third_person.h"
#include "cameras_fixture.h"
#include "characters/player.h"
#include "core/state_handler.h"

namespace cameras_tests {
namespace {

/// A lit yard with a red box ahead of the player, a blue one to the right and a player a box tall.
constexpr std::string_view yard = R"(
    { "name": "Sun", "rotation": [50, -30, 0], "components": [{ "type": "Light" }] },
    { "name": "Ground", "position": [0, -0.05, 0], "scale": [40, 0.1, 40], "components": [
        { "type": "MeshRenderer", "mesh": { "primitive": "Box" }, "materials": [{ "color": "#6b8e4e" }] }] },
    { "name": "RedBox", "position": [0, 1, 6], "scale": 2, "components": [
        { "type": "MeshRenderer", "mesh": { "primitive": "Box" }, "materials": [{ "color": "red" }] }] },
    { "name": "BlueBox", "position": [5, 0.5, 2], "components": [
        { "type": "MeshRenderer", "mesh": { "primitive": "Box" }, "materials": [{ "color": "blue" }] }] })";

// Extra children come after the body and are found by path, such as Player/Head. With none given,
// the comma before them is left out as well.
std::string PlayerObject(std::string_view children = {}) {
    return fmt::format(R"({{ "name": "Player", "components": [{{ "type": "Player" }}], "children": [
        {{ "name": "Body", "position": [0, 0.9, 0], "scale": [0.6, 1.8, 0.6], "components": [
            {{ "type": "MeshRenderer", "mesh": {{ "primitive": "Cylinder" }}, "materials": [{{ "color": "white" }}] }}] }}{}{} ] }})",
                       children.empty() ? "" : ", ", children);
}

class Cameras3DTest : public CamerasTest {
protected:
    // Runs before a test can start its game, so each game here begins with the 3D perspective
    // already set.
    Cameras3DTest() { Settings().cameraPerspective = PW::CameraPerspective::ThreeD; }

    // The cameras may be empty, as when the only camera is a child of the player; the comma before
    // them is then dropped to keep the JSON valid.
    void StartInTheYard(std::string_view cameras, std::string_view playerChildren = {}) {
        StartGame(std::string(yard) + "," + PlayerObject(playerChildren) + (cameras.empty() ? "" : ",") +
                  std::string(cameras));
    }
    static host::Object& ThePlayer() { return PW::KickStarter::player()->GetObject(); }
    // Needs a started game. More frames can be asked for when the effect has to build up over
    // several updates.
    static void MovePlayer(host::Vec3 position, int frames = 2) {
        ThePlayer().SetPosition(position);
        Step(frames);
    }
};

// From (3, 3, -8) the camera looks at (3, 1, 0), the player raised by the target height of 1. That
// is about 14 degrees downwards, so turning sideways alone would give a product near 0.97 and
// fail; 0.999 allows under 3 degrees.
TEST_F(Cameras3DTest, AFollowingShotTracksTheTargetAlongItsUnlockedAxes) {
    StartInTheYard(GameCameraObject("Follow", "GameCamera", {0, 3, -8},
                                    R"("lockXLocAxis": false, "dampSpeed": 0, "lockYRotAxis": false,
                                       "yRotConstrainType": "LookAtTarget", "targetHeight": 1)",
                                    false));
    const auto follow = Find<PW::GameCamera>("Follow");
    Main().SetGameCamera(follow.Get());
    MovePlayer({3, 0, 0});
    EXPECT_NEAR(MainPosition().x, 3, 1e-4f);
    EXPECT_NEAR(MainPosition().y, 3, 1e-4f) << "a locked axis stays";
    const host::Vec3 towards = glm::normalize(host::Vec3(3, 1, 0) - MainPosition());
    EXPECT_GT(glm::dot(Main().GetObject().Forward(), towards), 0.999f) << "it looks at the target";
    EXPECT_TRUE(Screenshot(ShotFile("follow_3d")));
}

TEST_F(Cameras3DTest, AShotWithEveryChannelLockedKeepsItsTransform) {
    StartInTheYard(GameCameraObject("Fixed", "GameCamera", {1, 2, -8}, R"("dampSpeed": 0)", false));
    // Set before the camera is attached, so the main camera must take over this rotation and keep
    // it while the player walks off.
    Find("Fixed")->SetEulerAngles({10, 20, 0});
    Main().SetGameCamera(Find<PW::GameCamera>("Fixed").Get());
    MovePlayer({5, 0, 5});
    EXPECT_EQ(MainPosition(), host::Vec3(1, 2, -8));
    EXPECT_NEAR(Main().GetObject().EulerAngles().y, 20, 1e-3f);
}

// With a freedom of 2 the player at 1.5 leaves the camera at 0, and at 5 draws it to 3. Walking
// back to 4 is only 1 away from the view, so the camera stays at 3.
TEST_F(Cameras3DTest, ASideScrollingShotHoldsWithinItsBandAndTrailsByItBeyond) {
    StartInTheYard(GameCameraObject("Side", "GameCamera", {0, 2, -8},
                                    R"("lockXLocAxis": false, "xLocConstrainType": "SideScrolling", "xFreedom": 2,
                                       "dampSpeed": 0)",
                                    false));
    Main().SetGameCamera(Find<PW::GameCamera>("Side").Get());
    MovePlayer({1.5f, 0, 0});
    EXPECT_NEAR(MainPosition().x, 0, 1e-4f);
    MovePlayer({5, 0, 0});
    EXPECT_NEAR(MainPosition().x, 3, 1e-4f);
    MovePlayer({4, 0, 0});
    EXPECT_NEAR(MainPosition().x, 3, 1e-4f);
}

TEST_F(Cameras3DTest, PitchNeverLeavesEightyFiveDegreesWhateverTheGradient) {
    StartInTheYard(GameCameraObject("Tilting", "GameCamera", {0, 2, -8},
                                    R"("lockXRotAxis": false, "xGradientRot": 100, "dampSpeed": 0)", false));
    Main().SetGameCamera(Find<PW::GameCamera>("Tilting").Get());
    for (const float x : {5.f, -5.f}) {
        MovePlayer({x, 0, 0});
        // The angle is read as a signed difference from 0, because a downward and an upward tilt
        // must be told apart even if the angle comes back as 275 instead of -85.
        EXPECT_NEAR(host::DeltaAngle(0, Main().GetObject().EulerAngles().x), x > 0 ? 85 : -85, 1e-3f);
    }
}

TEST_F(Cameras3DTest, AnAnimatedCameraMeasuresProgressAlongItsPathWithoutDividingByNothing) {
    struct Case {
        std::string_view nodes;
        host::Vec3 target;
        float progress;
    };
    // The first path is 20 long and the target lies 15 along it, which gives 0.75. In the second a
    // doubled node makes a piece of no length, and the target beside the path still counts as
    // halfway. The last two paths have no length at all, where progress must be 0 and not the
    // result of dividing by zero.
    for (const auto [nodes, target, progress] :
         {Case{"[0, 0, 0], [10, 0, 0], [10, 0, 10]", {10, 0, 5}, 0.75f},
          Case{"[0, 0, 0], [0, 0, 0], [10, 0, 0]", {5, 0, 3}, 0.5f}, Case{"[0, 0, 0], [0, 0, 0]", {5, 0, 0}, 0},
          Case{"[0, 0, 0]", {5, 0, 0}, 0}}) {
        StartInTheYard(fmt::format(R"({{ "name": "Track", "components": [{{ "type": "Paths", "nodes": [{}] }}] }},
            {{ "name": "Dolly", "components": [{{ "type": "Camera" }},
                {{ "type": "GameCameraAnimated", "animatedCameraType": "SyncWithTargetMovement",
                   "pathToFollow": "@Track" }}] }})",
                                   nodes));
        // Progress is read without stepping a frame, so it has to follow from where the target
        // stands now.
        ThePlayer().SetPosition(target);
        EXPECT_NEAR(Find<PW::GameCameraAnimated>("Dolly")->GetProgress(), progress, 1e-4f) << nodes;
    }
}

TEST_F(Cameras3DTest, AFirstPersonHeadTiltsWithinItsLimitsAndZoomsWithTheWheelWithinItsOwn) {
    // Set before the game starts, so that the player is set up for first-person movement from the
    // beginning.
    Settings().movementMethod = PW::MovementMethod::FirstPerson;
    StartInTheYard({}, R"({ "name": "Head", "position": [0, 1.7, 0.4], "components": [
        { "type": "Camera", "fieldOfView": 60 }, { "type": "FirstPersonCamera", "allowMouseWheelZooming": true }] })");
    const auto head = Find<PW::FirstPersonCamera>("Player/Head");
    Main().SetFirstPerson();
    EXPECT_EQ(Main().attachedCamera(), head.Get());
    EXPECT_TRUE(Screenshot(ShotFile("first_person")));

    // An immediate pitch beyond the limit must land on 60. The update is called by hand so the
    // tilt can be read without waiting for a frame.
    head->SetPitch(80, true);
    head->_UpdateFPCamera();
    EXPECT_FLOAT_EQ(head->GetTilt(), 60);
    // Without the immediate flag the head eases towards its target, so many frames are run before
    // the lower limit is checked.
    head->SetPitch(-80, false);
    for (int frame = 0; frame < 200; ++frame) {
        Step();
        head->_UpdateFPCamera();
    }
    EXPECT_FLOAT_EQ(head->GetTilt(), -60);
    ASSERT_TRUE(host::CallOperation(*head, "IncreasePitch", 0.5f));
    // Half a step raises the target from -60 to -52.5, which is 7.5 degrees. It starts from -60
    // and not from the -80 asked for, so the target itself is held within the limits, not just the
    // tilt shown.
    EXPECT_FLOAT_EQ(head->GetTargetTilt(), -52.5f) << "by half the vertical sensitivity";
    head->SetPitch(15, true);
    head->_UpdateFPCamera();
    // The head already has its new tilt; this frame passes it on to the main camera.
    Step();
    EXPECT_NEAR(Main().GetObject().EulerAngles().x, 15, 1e-3f) << "the main camera looks through the head";

    // Turning one way narrows the view from 60 to 13 degrees and the other way widens it to 65.
    // Forty turns go well past what either limit needs, so the value must stop there.
    for (const float wheel : {1.f, -1.f}) {
        for (int frame = 0; frame < 40; ++frame) {
            SetControl(host::Control::MouseWheel, wheel);  // It runs the one frame that a turn lasts.
            head->_UpdateFPCamera();
        }
        EXPECT_FLOAT_EQ(head->Camera()->fieldOfView, wheel > 0 ? 13 : 65);
    }
}

class ThirdPersonTest : public Cameras3DTest {
protected:
    // The camera component sits on a child of the orbit object, not beside the orbit component.
    // Two frames run after attaching, so tests begin with a placed view.
    void StartOrbiting(std::string_view fields = {}) {
        StartInTheYard(fmt::format(R"({{ "name": "Orbit", "components": [{{ "type": "GameCameraThirdPerson"{}{} }}],
                                        "children": [{{ "name": "Lens", "components": [{{ "type": "Camera" }}] }}] }})",
                                   fields.empty() ? "" : ", ", fields));
        Main().SetGameCamera(&Orbit());
        Step(2);
    }
    PW::GameCameraThirdPerson& Orbit() const { return *Find<PW::GameCameraThirdPerson>("Orbit"); }
    static bool IsFinite(host::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
};

TEST_F(ThirdPersonTest, TheOrbitStartsBehindThePlayerAndLooksAtItsShoulders) {
    StartOrbiting();
    const host::Vec3 eye = MainPosition();
    EXPECT_LT(eye.z, -1) << "behind the player, who faces +z";
    EXPECT_NEAR(eye.x, 0, 1e-3f);
    EXPECT_GT(glm::dot(Main().GetObject().Forward(), glm::normalize(Orbit().FocalPosition() - eye)), 0.999f);
    EXPECT_TRUE(Screenshot(ShotFile("third_person")));
}

// ClampAngles changes both arguments in place, pitch first and then spin. With straight limits
// only the spin of 50 is cut, to 30. With curvature a pitch of 80 and a spin of 29 are each
// allowed alone but too far into the corner together, so both are pulled in; at spin 0 the same
// pitch is kept.
TEST_F(ThirdPersonTest, SpinLimitsHoldAndThePitchRangeNarrowsAtTheirEdges) {
    StartOrbiting(R"("doLimitSpin": true, "minSpin": -30, "maxSpin": 30)");
    float pitch = 80, spin = 50;
    Orbit().ClampAngles(pitch, spin);
    EXPECT_FLOAT_EQ(spin, 30);
    EXPECT_FLOAT_EQ(pitch, 80) << "no curvature, no narrowing";

    Orbit().edgeCurvature = 0.5f;
    pitch = 80;
    spin = 29;
    Orbit().ClampAngles(pitch, spin);
    EXPECT_LT(pitch, 80);
    EXPECT_LT(spin, 29) << "the corner is rounded";
    pitch = 80;
    spin = 0;
    Orbit().ClampAngles(pitch, spin);
    EXPECT_FLOAT_EQ(pitch, 80) << "the middle is untouched";

    Orbit().SnapToRotation(100, 0, false);
    Step(2);
    // The curvature set above still applies and may hold the spin below 30, so only the upper
    // limit is checked.
    EXPECT_LE(Orbit().SpinAngle(), 30);
}

// In a pause the frame time is 0, so any speed found by dividing by it would be infinite or not a
// number. Such a value would stay in the stored angles, which is why they are checked again after
// play resumes.
TEST_F(ThirdPersonTest, APauseLeavesTheAnglesFiniteWhileTheTargetMoves) {
    StartOrbiting();
    PW::KickStarter::stateHandler()->SetEnforcePauseMode(true);
    Step(2);
    ASSERT_EQ(host::Time::Delta(), 0);
    MovePlayer({3, 0, 4}, 5);
    EXPECT_TRUE(std::isfinite(Orbit().SpinAngle()));
    EXPECT_TRUE(IsFinite(MainPosition()));
    PW::KickStarter::stateHandler()->SetEnforcePauseMode(false);
    Step(10);
    EXPECT_TRUE(std::isfinite(Orbit().SpinAngle()));
    EXPECT_TRUE(IsFinite(MainPosition()));
}

TEST_F(ThirdPersonTest, SnappingToADownwardDirectionLooksDown) {
    StartOrbiting();
    // One unit down for each unit forward is a slope of 45 degrees. Looking down counts as
    // positive pitch, and it places the camera above the point it looks at.
    const host::Vec3 down = glm::normalize(host::Vec3(0, -1, 1));
    Orbit().SnapToDirection(down, host::Axis::right);
    Step(2);
    EXPECT_NEAR(Orbit().PitchAngle(), 45, 0.5f);
    EXPECT_GT(MainPosition().y, Orbit().FocalPosition().y + 0.5f) << "above the player, looking down at it";
}

TEST_F(ThirdPersonTest, ALookAtOverrideTurnsTheViewAndClearingItBlendsBack) {
    // Collision handling is off, so the boxes in the yard cannot shift the camera and the checks
    // depend on the look-at alone.
    StartOrbiting(R"("detectCollisions": false)");
    ASSERT_TRUE(host::CallOperation(Orbit(), "SetLookAtOverride", host::AnyRef(Find("BlueBox").Get())));
    Step(2);
    const host::Vec3 toBox = glm::normalize(Find("BlueBox")->Position() - MainPosition());
    EXPECT_GT(glm::dot(Main().GetObject().Forward(), toBox), 0.99f);

    // The override is kept during the one-second blend, as its target is still needed to blend
    // from. It is there after 0.5 seconds and gone after 1.1.
    Orbit().ClearLookAtOverride(1);
    StepSeconds(0.5f);
    EXPECT_TRUE(Orbit().LookAtOverride()) << "still blending back";
    StepSeconds(0.6f);
    EXPECT_FALSE(Orbit().LookAtOverride());
    Step(2);
    const host::Vec3 toPlayer = glm::normalize(Orbit().FocalPosition() - MainPosition());
    EXPECT_GT(glm::dot(Main().GetObject().Forward(), toPlayer), 0.999f) << "the player is in view again";

    // A missing target is refused with one logged message.
    Orbit().SetLookAtOverride(nullptr, 0);
    EXPECT_EQ(TakeLog("No LookAt transform set!"), 1);
}

TEST_F(ThirdPersonTest, TheRotateActionMovesTheOrbitAndWaitsForIt) {
    StartOrbiting();
    auto action = PW::Action::CreateNew<PW::ActionCameraTP>();
    action->thirdPersonCamera = &Orbit();
    action->method = PW::ActionCameraTP::NewTPCamMethod::MoveToRotation;
    action->newSpinAngle = 90;
    action->transitionTime = 3;
    action->willWait = true;
    // The fields are filled in first and the values assigned before the first run, which reads
    // them.
    action->AssignValues(nullptr);
    // A negative result asks to be run again later, and 0 means the action is done. The second
    // call, made once the orbit is at rest, must therefore return 0.
    EXPECT_LT(action->Run(), 0) << "it waits while the orbit moves";
    // The limit of 600 frames makes an orbit that never settles fail the next check instead of
    // hanging the test.
    for (int frame = 0; frame < 600 && Orbit().IsAutoMoving(); ++frame) Step();
    EXPECT_FALSE(Orbit().IsAutoMoving());
    EXPECT_NEAR(Orbit().SpinAngle(), 90, 0.5f);
    EXPECT_EQ(action->Run(), 0);
}

}  // namespace
}  // namespace cameras_tests
