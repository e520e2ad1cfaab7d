/*
 * Drives draggable and pick-up objects in a running game with simulated fingers and checks where
 * they end up and whether they are still held. A test starts a scene written as JSON, lets a few
 * frames pass so that objects settle, turns world points into screen points for the finger, and
 * then reads the object's state. Objects on a track slide or turn along it and may snap, stop at
 * its ends or pass to a joined track, while free ones are carried, thrown, blocked or dropped. The
 * fixture counts snaps through an event subscription, and some scenes are shared as JSON
 * constants.
 */
#include <fmt/format.h>

#include <gmock/gmock.h>
#include <cmath>

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "host/audio/audio_source.h"
#include "host/objects/layers.h"
#include "host/physics3d/physics3d.h"
#include "interaction/player_input.h"
#include "scene_objects/drag_track_shapes.h"
#include "scene_objects/moveable_drag.h"
#include "scene_objects/moveable_pick_up.h"
#include "speech_sound/sound.h"
#include "support/game_test.h"

namespace PW {
namespace {

class DraggableTest : public support::GameTest {
protected:
    // The game file has to be in place before Relaunch, so that the game comes up with it. It
    // supplies what later tests rely on: the `ThrowMoveable` input on the T key, and the "Ignore
    // Raycast" layer in which a draggable that cannot be grabbed is expected.
    DraggableTest() {
        WriteFile("game.json", R"({ "name": "Test", "layers": ["Default", "Ignore Raycast"],
            "input": [{ "name": "ThrowMoveable", "positive": ["T"] }],
            "scenes": ["scenes/main.json", "scenes/second.json", "scenes/third.json", "scenes/loading.json"] })");
        Relaunch();
        Settings().inputMethod = InputMethod::TouchScreen;
        EventManager::OnDraggableSnap().Subscribe([this](DragBase*, DragTrack*, TrackSnapData*) { ++snaps; });
    }

    host::Ref<Moveable_Drag> Draggable(std::string_view name) const { return Find<Moveable_Drag>(name); }
    /// Drags with one finger from an object's middle by a screen offset, and lets go.
    void DragBy(const host::Object& object, host::Vec2 offset, int frames = 30) {
        const auto from = ScreenPoint(object);
        Drag(from, from + offset, frames);
    }

    /// Holds one finger down and moves it through points of the world, a number of frames to each.
    void DragThrough(std::initializer_list<host::Vec3> points, int framesEach = 30) {
        // The first point is only where the finger goes down, so the list must not be empty; each
        // further point is a stretch to move along. `at` keeps the finger's latest place, which is
        // where it is lifted at the end.
        auto at = ScreenPoint(*points.begin());
        FingerDown(at);
        Step();
        for (auto point = points.begin() + 1; point != points.end(); ++point) {
            const auto from = at;
            const auto to = ScreenPoint(*point);
            for (int frame = 1; frame <= framesEach; ++frame) {
                // The fraction reaches exactly 1 on the last frame, so a stretch ends on its point
                // and the next one starts there without a jump.
                at = from + (to - from) * (static_cast<float>(frame) / framesEach);
                FingerMove(at);
                Step();
            }
        }
        FingerUp(at);
        Step();
    }

    int snaps = 0;
};

/// A drawer that slides 2 units to the right, with a snap point at its closed end and one at its open end.
constexpr std::string_view drawer = R"(
    { "name": "Rail", "rotation": [0, 0, -90], "components": [{ "type": "DragTrack_Straight", "maxDistance": 2,
        "doSnapping": true, "generateColliders": false,
        "allTrackSnapData": [{ "id": 0, "positionAlong": 0, "width": 0.25 }, { "id": 1, "positionAlong": 1, "width": 0.3 }] }] },
    { "name": "Drawer", "components": [{ "type": "BoxShape3D", "size": [1, 1, 1] }, { "type": "Body3D", "mass": 0.1 },
        { "type": "Moveable_Drag", "track": "@Rail" }] })";

TEST_F(DraggableTest, ADrawerSlidesWithTheFingerAndSnapsOpenOnce) {
    StartGame(drawer);
    // From here on the local name hides the JSON constant of the same name, so the scene has to be
    // started before this line.
    const auto drawer = Draggable("Drawer");
    Step(2);
    EXPECT_NEAR(drawer->trackValue, 0, 0.01f);

    // The counter runs from the fixture's construction, so only the difference from here tells
    // what this drag caused.
    const int before = snaps;
    // On a rail 2 units long, x = 1.4 is a track value of 0.7. That leaves 0.3 to the open end,
    // the width of the snap point there, so the remaining way is left to the snap.
    Drag(ScreenPoint(drawer->GetObject()), ScreenPoint({1.4f, 0, 0}), 30);
    EXPECT_FALSE(drawer->IsHeld());
    EXPECT_GT(drawer->trackValue, 0.6f) << "it followed the finger along the rail";
    EXPECT_LT(drawer->trackValue, 0.95f) << "short of the end, so that the snap takes it there";
    EXPECT_NEAR(drawer->GetObject().Position().y, 0, 0.01f) << "it stays on the rail";

    ASSERT_TRUE(StepUntil([&] { return !drawer->IsAutoMoving(); }, 3));
    EXPECT_NEAR(drawer->trackValue, 1, 0.01f) << "pulled into the open snap point";
    EXPECT_NEAR(drawer->GetObject().Position().x, 2, 0.02f);
    StepSeconds(1);
    EXPECT_EQ(snaps - before, 1) << "arriving once, it snaps once";
}

/// A dial that may be turned three whole times, at the origin, with a wide face to take hold of.
constexpr std::string_view dial = R"(
    { "name": "Pivot", "components": [{ "type": "DragTrack_Hinge", "doLoop": true, "limitRevolutions": true,
        "maxRevolutions": 3 }] },
    { "name": "Dial", "components": [{ "type": "BoxShape3D", "size": [3, 3, 0.2] }, { "type": "Body3D", "mass": 0.02 },
        { "type": "Moveable_Drag", "track": "@Pivot" }] })";

TEST_F(DraggableTest, ADialTurnsSeveralTimesAndStopsAtItsLastTurn) {
    StartGame(dial);
    const auto dial = Draggable("Dial");
    StepSeconds(0.3f);
    // A finger that circles the dial anticlockwise, a turn every two seconds, for five turns.
    const auto centre = ScreenPoint({0, 0, 0});
    // One world unit measured on the screen. The dial's face reaches 1.5 units from its middle, so
    // a finger on this circle starts on the face.
    const float radius = ScreenPoint({1, 0, 0}).x - centre.x;
    const auto along = [&](float turns) {
        const float angle = turns * 6.2831853f;
        return centre + radius * host::Vec2(std::cos(angle), std::sin(angle));
    };
    FingerDown(along(0));
    Step();
    float furthest = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        FingerMove(along(static_cast<float>(frame) / 120));
        Step();
        furthest = std::max(furthest, dial->GetPositionAlong());
        // At 120 frames a turn the finger has made two and a half turns by now. A value above 1.5
        // is possible only if whole turns are added to the place within the current one.
        if (frame == 300) {
            EXPECT_GT(dial->GetPositionAlong(), 1.5f) << "past its first whole turn";
        }
    }
    FingerUp(along(5));
    Step();
    EXPECT_GT(furthest, 2.5f);
    // Finished turns are counted from 0, so the end of the third turn reads as 2 revolutions with
    // a track value of 1. The finger went on for two more turns, which must not add to it.
    EXPECT_EQ(dial->revolutions, 2) << "three turns at most";
    EXPECT_NEAR(dial->trackValue, 1, 0.02f);
}

/// Looks at an object after every physics step, before the frame's updates put anything back: how far
/// it has strayed from a place, and how many rays at the edges of a face there missed it.
class StepWatcher : public host::Component {
public:
    // Takes a reference to the target and the place where it should stay, then leaves the looking
    // to a routine that runs beside the test. `furthest` and `misses` keep adding up, so a fresh
    // watcher is needed for each object.
    void Watch(host::Ref<host::Object> target, host::Vec3 place) { StartRoutine(Look(std::move(target), place)); }

    float furthest = 0;
    int misses = 0;

private:
    host::Routine Look(host::Ref<host::Object> target, host::Vec3 place) {
        while (target) {
            // Waking after the physics step, not once a frame, shows a body that sinks during the
            // step and is put back by the update that follows. Looking once a frame could miss
            // that.
            co_await host::PhysicsStep();
            furthest = std::max(furthest, glm::distance(target->Position(), place));
            // The dial's face reaches 0.45 from its middle and the drawer's 0.5, so points at
            // 0.35, and the one at (0.3, 0.3), lie near the edge but inside both. Even a small
            // shift or tilt can make a ray miss.
            for (const host::Vec2 edge : {host::Vec2(0, 0.35f), host::Vec2(0, -0.35f), host::Vec2(0.35f, 0),
                                          host::Vec2(-0.35f, 0), host::Vec2(0.3f, 0.3f)}) {
                const auto hit = host::Physics3D::Raycast({place + host::Vec3(edge, -10), {0, 0, 1}});
                // The first thing the ray meets has to be the target itself, so another object
                // lying in front counts as a miss as well.
                if (hit.Owner().Get() != target.Get()) ++misses;
            }
        }
    }
};

TEST_F(DraggableTest, TrackedBodiesLeftAloneStayOnTheirTracksAndCanBeTakenAtTheirEdges) {
    // Both have bodies, so gravity acts on them; their tracks hold them up.
    StartGame(R"({ "name": "Pivot", "position": [0, 2, 0], "components": [{ "type": "DragTrack_Hinge", "doLoop": true,
            "limitRevolutions": true, "maxRevolutions": 3 }] },
        { "name": "Dial", "position": [0, 2, 0], "components": [{ "type": "BoxShape3D", "size": [0.9, 0.9, 0.08] },
            { "type": "Body3D", "mass": 0.02 }, { "type": "Moveable_Drag", "track": "@Pivot" }] },
        { "name": "Rail", "position": [-1, -2, 0], "rotation": [0, 0, -90], "components": [{ "type": "DragTrack_Straight",
            "maxDistance": 2 }] },
        { "name": "Drawer", "components": [{ "type": "SphereShape3D", "enabled": false }, { "type": "BoxShape3D",
            "size": [1, 1, 1] }, { "type": "Body3D", "mass": 0.1 },
            { "type": "Moveable_Drag", "track": "@Rail", "trackValueOnStart": 0.5 }] })");
    StepSeconds(5);

    // The drawer's rail starts at (-1, -2, 0) and runs 2 units to the right. Starting at track
    // value 0.5 puts the drawer 1 unit along it, at (0, -2, 0).
    for (const auto& [name, place] :
         {std::pair("Dial", host::Vec3(0, 2, 0)), std::pair("Drawer", host::Vec3(0, -2, 0))}) {
        const auto draggable = Draggable(name);
        // The watcher sits on the engine's object, not on the one being watched, and is new for
        // each turn of the loop, so its figures start from zero.
        const auto watcher = Find("GameEngine")->AddComponent<StepWatcher>();
        watcher->Watch(&draggable->GetObject(), place);
        StepSeconds(1);
        EXPECT_LT(watcher->furthest, 0.01f) << name << " stays where its track holds it, between frames too";
        EXPECT_EQ(watcher->misses, 0) << name;
        watcher->Destroy();

        // A finger put down near its top edge takes hold of it.
        const auto top = ScreenPoint(place + host::Vec3(0, 0.35f, 0));
        FingerDown(top);
        Step();
        EXPECT_TRUE(draggable->IsHeld()) << name;
        FingerUp(top);
        StepSeconds(1);
    }
}

/// A rail to the right, whose far end joins an arc that curves from there up to (3, 1, 0).
constexpr std::string_view railAndBend = R"(
    { "name": "Rail", "rotation": [0, 0, -90], "components": [{ "type": "DragTrack_Straight", "maxDistance": 2,
        "generateColliders": false, "allTrackSnapData": [{ "id": 0, "positionAlong": 1, "width": 0.05,
        "connections": [{ "connectedTrack": "@Bend" }] }] }] },
    { "name": "Bend", "position": [2, 1, 0], "rotation": [0, 0, -90], "components": [{ "type": "DragTrack_Curved",
        "maxAngle": 90, "radius": 1, "generateColliders": false,
        "allTrackSnapData": [{ "id": 0, "positionAlong": 0, "width": 0.05 }] }] },
    { "name": "Bead", "components": [{ "type": "SphereShape3D", "radius": 0.4 }, { "type": "Body3D", "mass": 0.05 },
        { "type": "Moveable_Drag", "track": "@Rail" }] })";

TEST_F(DraggableTest, ABeadPassesFromTheRailOntoTheBendAtTheirJoint) {
    StartGame(railAndBend);
    const auto bead = Draggable("Bead");
    Step(2);
    // Right to the end of the rail, then up, where only the bend leads.
    DragThrough({{0, 0, 0}, {2.5f, 0, 0}, {2.5f, 2, 0}, {3.5f, 2.5f, 0}});
    // The last two stretches rise well above y = 0, which the straight rail cannot follow, so a
    // bead that had stayed on it would still name the rail here.
    ASSERT_EQ(bead->track.Get(), Find<DragTrack>("Bend").Get());
    EXPECT_GT(bead->trackValue, 0.3f) << "and on along it";
    const auto position = bead->GetObject().Position();
    // The bend is centred at (2, 1, 0) with radius 1, so it starts at the rail's end, (2, 0, 0),
    // and every point of it is 1 unit from that centre.
    EXPECT_NEAR(glm::distance(position, host::Vec3(2, 1, 0)), 1, 0.02f) << "on the rim of the bend";
}

TEST_F(DraggableTest, ABodilessBeadAtTheJointFollowsTheWayItIsDragged) {
    // Turned like the rail and without a body to turn it, the bead scores the bend exactly as it scores the
    // rail, so only the way it is pushed tells them apart.
    std::string scene(railAndBend);
    // These search texts have to match `railAndBend` to the letter. If one is not there, find
    // returns npos, and erase and replace throw std::out_of_range for it.
    const std::string body = R"({ "type": "Body3D", "mass": 0.05 },)";
    scene.erase(scene.find(body), body.size());
    const std::string bead = R"("name": "Bead",)";
    scene.replace(scene.find(bead), bead.size(), std::string(bead) + R"( "rotation": [0, 0, -90],)");
    const std::string track = R"("track": "@Rail")";
    // A starting value of 1 puts the bead at the far end of the rail, (2, 0, 0), which is also the
    // beginning of the bend.
    scene.replace(scene.find(track), track.size(), std::string(track) + R"(, "trackValueOnStart": 1)");
    struct Case {
        const char* way;
        host::Vec3 to;
        const char* track;
        // The joint's track value on the expected track: 0 on the bend, which begins there, and 1
        // on the rail, which ends there. Distance from it shows that the bead has moved on.
        float joinedAt;
    };
    for (const auto& [way, to, trackName, joinedAt] :
         {Case{"on, in line with both", {3, 0, 0}, "Bend", 0}, Case{"back along the rail", {1, 0, 0}, "Rail", 1}}) {
        StartGame(scene);
        const auto draggable = Draggable("Bead");
        Step(2);
        ASSERT_EQ(draggable->track.Get(), Find<DragTrack>("Rail").Get());
        // The bend leaves the joint in the rail's own direction, so pulling to x = 3 is in line
        // with both tracks, and pulling to x = 1 leads back along the rail alone. The midpoint
        // splits the pull into two stretches.
        DragThrough({{2, 0, 0}, (host::Vec3(2, 0, 0) + to) * 0.5f, to});
        EXPECT_EQ(draggable->track.Get(), Find<DragTrack>(trackName).Get()) << way;
        EXPECT_GT(std::abs(draggable->trackValue - joinedAt), 0.05f) << way << ": and moved along it";
    }
}

TEST_F(DraggableTest, ABoxIsPickedUpCarriedAndThrown) {
    StartGame(
        R"({ "name": "Floor", "position": [0, -2, 0], "components": [{ "type": "BoxShape3D", "size": [40, 1, 40] }] },
        { "name": "Box", "components": [{ "type": "BoxShape3D", "size": [1, 1, 1] }, { "type": "Body3D" },
            { "type": "Moveable_PickUp", "allowThrow": true, "maxDistance": 20, "initialLift": 0 }] })");
    const auto box = Find<Moveable_PickUp>("Box");
    const auto body = box->Rigidbody();
    StepSeconds(1);
    // The floor's top is at -1.5 and the box is 1 unit high, so it comes to rest with its centre
    // near -1, 2 units below where it is carried.
    const float restingHeight = box->GetObject().Position().y;

    // Lifted and carried to the right, it hangs where the finger is.
    FingerDown(ScreenPoint(box->GetObject()));
    Step();
    ASSERT_TRUE(box->IsHeld());
    const auto target = ScreenPoint({3, 1, 0});
    const auto start = ScreenPoint(box->GetObject());
    for (int frame = 1; frame <= 40; ++frame) {
        FingerMove(start + (target - start) * (static_cast<float>(frame) / 40));
        Step();
    }
    // A second with the finger still lets the box catch up and stop swinging before its place is
    // compared with the finger's.
    StepSeconds(1);
    const auto carried = box->GetObject().Position();
    EXPECT_NEAR(carried.x, 3, 0.15f);
    EXPECT_NEAR(carried.y, 1, 0.15f) << "no gravity while it is held, from " << restingHeight;
    EXPECT_NEAR(carried.z, 0, 0.15f);

    // A throw charged for half its time goes off with half its force, away from the camera.
    SetControl(host::Control::T, 1);
    StepSeconds(0.25f);
    SetControl(host::Control::T, 0);
    Step();
    EXPECT_FALSE(box->IsHeld());
    // Being held suspends the pull of gravity, so letting go by a throw has to bring it back, or
    // the box would fly on without falling.
    EXPECT_TRUE(body->useGravity);
    StepSeconds(0.3f);
    EXPECT_GT(body->velocity.z, 1) << "thrown";
    EXPECT_GT(box->GetObject().Position().z, 0.3f);
    // The finger stayed down through the throw, which had already ended the hold; it is lifted
    // only to leave no touch behind.
    FingerUp(target);
    Step();
}

}  // namespace
}  // namespace PW

namespace PW {
namespace {

TEST_F(DraggableTest, AContactSoundsInASceneWithoutAPlayer) {
    WriteTone("audio/knock.wav", 0.5f);
    StartGame(
        R"({ "name": "Floor", "position": [0, -2, 0], "components": [{ "type": "BoxShape3D", "size": [40, 1, 40] }] },
        { "name": "Box", "components": [{ "type": "BoxShape3D", "size": [1, 1, 1] }, { "type": "Body3D" },
            { "type": "Moveable_PickUp", "collideSoundClip": "audio/knock.wav" }] })");
    // The scene lists no audio source for the box, so finding one shows that the box was given it
    // on starting.
    const auto source = Find<host::AudioSource>("Box");
    ASSERT_TRUE(source);
    // The box starts 1 unit above its resting place and has to fall first, so the test waits for
    // the sound instead of looking at once.
    ASSERT_TRUE(StepUntil([&] { return source->IsPlaying(); }, 2)) << "it knocks when it lands";
}

TEST_F(DraggableTest, AHeldObjectThatLeavesTheScreenIsLetGo) {
    StartGame(drawer);
    const auto drawer = Draggable("Drawer");
    Step(2);
    struct Case {
        OffScreenRelease release;
        bool heldAfter;
    };
    // The same camera move is tried under both settings, so the difference in the outcome comes
    // from `offScreenRelease` alone.
    for (const auto [release, heldAfter] :
         {Case{OffScreenRelease::GrabPoint, false}, Case{OffScreenRelease::DoNotRelease, true}}) {
        drawer->offScreenRelease = release;
        FingerDown(ScreenPoint(drawer->GetObject()));
        Step(2);
        ASSERT_TRUE(drawer->IsHeld());
        // As a camera that pans away would leave it.
        KickStarter::CameraMainTransform()->SetPosition({15, 0, -10});
        Step(2);
        EXPECT_EQ(drawer->IsHeld(), heldAfter) << static_cast<int>(release);
        // The camera returns before the finger is lifted, so that the drawer's screen point lies
        // in view again and the next case starts from the same picture.
        KickStarter::CameraMainTransform()->SetPosition({0, 0, -10});
        FingerUp(ScreenPoint(drawer->GetObject()));
        Step(2);
    }
}

TEST_F(DraggableTest, ATurnedOffDraggableCannotBeGrabbed) {
    StartGame(drawer);
    const auto drawer = Draggable("Drawer");
    drawer->TurnOff();
    EXPECT_FALSE(drawer->IsOn());
    EXPECT_EQ(drawer->GetObject().Layer(), host::Layers::Find("Ignore Raycast"));
    // The same kind of drag that opens the drawer in the earlier test; here the drawer is in the
    // ignored layer, so the finger finds nothing to take hold of.
    Drag(ScreenPoint(drawer->GetObject()), ScreenPoint({2, 0, 0}), 20);
    EXPECT_NEAR(drawer->trackValue, 0, 0.01f);
    drawer->TurnOn();
    EXPECT_TRUE(drawer->CanGrab());
}

}  // namespace
}  // namespace PW

#include "cameras/camera.h"
#include "cameras/main_camera.h"

namespace PW {
namespace {

TEST_F(DraggableTest, ARailWithABodyGetsEndStopsAtItsEnds) {
    StartGame(
        R"({ "name": "Rail", "rotation": [0, 0, -90], "components": [{ "type": "DragTrack_Straight", "maxDistance": 2 }] },
        { "name": "Puck", "components": [{ "type": "SphereShape3D", "radius": 0.25 }, { "type": "Body3D" },
            { "type": "Moveable_Drag", "track": "@Rail" }] })");
    Step(2);
    const auto puck = Draggable("Puck");
    // Both stops are needed by the lines that follow, so the test ends here if either is absent
    // and does not go on to use a null reference.
    ASSERT_TRUE(puck->maxCollider && puck->minCollider);
    EXPECT_EQ(puck->maxCollider->GetObject().Name(), "Puck_UpperLimit");
    EXPECT_EQ(puck->minCollider->GetObject().Parent().Get(), Find("Rail").Get());
    // The rail runs from x = 0 to x = 2. Each stop stands one puck radius, 0.25, beyond its end,
    // at 2.25 and -0.25, so that the puck's centre can still reach the end itself.
    EXPECT_LT(glm::distance(puck->maxCollider->GetObject().Position(), host::Vec3(2.25f, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(puck->minCollider->GetObject().Position(), host::Vec3(-0.25f, 0, 0)), 1e-4f);

    puck->AutoMoveAlongTrack(1, 100, false);
    StepSeconds(2);
    EXPECT_NEAR(puck->trackValue, 1, 0.02f);
    EXPECT_LT(puck->GetObject().Position().x, 2.05f) << "stopped at the end";
}

TEST_F(DraggableTest, ACameraLimitedDraggableWaitsForItsCamera) {
    StartGame(R"({ "name": "Near", "components": [{ "type": "GameCamera2D" }] },
        { "name": "Far", "components": [{ "type": "GameCamera2D" }] },
        { "name": "Lever", "components": [{ "type": "BoxShape3D" }, { "type": "Moveable_Drag", "limitToCamera": "@Near" }] })");
    const auto lever = Draggable("Lever");
    const auto mainCamera = KickStarter::mainCamera();
    mainCamera->SetGameCamera(Find<_Camera>("Far"));
    Step();
    // Turning the lever on is not enough while another camera is active: it stays in the ignored
    // layer until its own camera is shown.
    lever->TurnOn();
    EXPECT_EQ(lever->GetObject().Layer(), host::Layers::Find("Ignore Raycast"));
    EXPECT_FALSE(lever->CanGrab());
    mainCamera->SetGameCamera(Find<_Camera>("Near"));
    Step();
    // Nothing has called TurnOn since the camera changed; the lever came back to the default layer
    // by itself within a step.
    EXPECT_EQ(lever->GetObject().Layer(), host::Layers::Find("Default"));
    EXPECT_TRUE(lever->CanGrab());
}

}  // namespace
}  // namespace PW

namespace PW {
namespace {

TEST_F(DraggableTest, ACarriedBoxStopsAtAWallAndAFingerLiftedFirstLetsItGo) {
    StartGame(
        R"({ "name": "Wall", "position": [3, 0, 0], "components": [{ "type": "BoxShape3D", "size": [1, 10, 10] }] },
        { "name": "Box", "components": [{ "type": "BoxShape3D", "size": [1, 1, 1] }, { "type": "Body3D" },
            { "type": "Moveable_PickUp", "maxDistance": 20, "initialLift": 0 }] })");
    const auto box = Find<Moveable_PickUp>("Box");
    Step(2);
    auto at = ScreenPoint(box->GetObject());
    FingerDown(at);
    Step();
    ASSERT_TRUE(box->IsHeld());
    // The finger is led to x = 6, far behind the wall, so that the pull on the box goes on after
    // it has reached the wall.
    const auto from = at, to = ScreenPoint({6, 0, 0});
    for (int frame = 1; frame <= 40; ++frame) {
        at = from + (to - from) * (frame / 40.f);
        FingerMove(at);
        Step();
    }
    StepSeconds(1);
    // The wall is 1 unit thick around x = 3, so its near face is at 2.5, and a box 1 unit wide
    // that touches it has its centre at 2. The two bounds, 1.5 and 2.55, lie on either side of
    // that.
    EXPECT_LT(box->GetObject().Position().x, 2.5f + 0.05f) << "never past the wall's face";
    EXPECT_GT(box->GetObject().Position().x, 1.5f) << "but carried up to it";

    // A second finger goes down and the first comes up: the box was the first's.
    FingerDown(ScreenPoint({-3, -2, 0}), 1);
    Step();
    // Finger 1 is still down when finger 0 comes up. The hold has to follow the finger that began
    // it; if any touch were enough to keep it, the box would still be held.
    FingerUp(at, 0);
    Step(2);
    EXPECT_FALSE(box->IsHeld());
    FingerUp(ScreenPoint({-3, -2, 0}), 1);
    Step();
}

}  // namespace
}  // namespace PW

namespace PW {
namespace {

TEST_F(DraggableTest, ABrokenJointDropsItsPickUp) {
    StartGame(
        R"({ "name": "Box", "components": [{ "type": "BoxShape3D", "size": [1, 1, 1] }, { "type": "Body3D" },
            { "type": "Moveable_PickUp" }] },
        { "name": "Hook", "position": [0, 1, 0], "components": [{ "type": "Body3D", "isKinematic": true },
            { "type": "FixedJoint", "connectedBody": "@Box", "breakForce": 1 }, { "type": "JointBreaker" }] })");
    const auto box = Find<Moveable_PickUp>("Box");
    Step();
    // The box is taken directly, with no finger involved, so a lifted finger cannot be the reason
    // for the drop.
    box->Grab(box->GetObject().Position());
    ASSERT_TRUE(box->IsHeld());
    // The hook is kinematic and does not give way, so a downward impulse of 50 on the box strains
    // the joint far beyond its break force of 1.
    box->Rigidbody()->AddForce({0, -50, 0}, host::ForceMode::Impulse);
    Step(3);
    EXPECT_FALSE(box->IsHeld());
    EXPECT_FALSE(FindObject("Hook")) << "the breaker goes with its joint";
}

}  // namespace
}  // namespace PW

namespace PW {
namespace {

TEST_F(DraggableTest, ADrawerSoundsWhileItSlidesAndFallsQuietWhenItStops) {
    WriteTone("audio/slide.wav", 1);
    StartGame(R"(
        { "name": "Rail", "rotation": [0, 0, -90], "components": [{ "type": "DragTrack_Straight", "maxDistance": 2,
            "generateColliders": false }] },
        { "name": "Drawer", "components": [{ "type": "BoxShape3D", "size": [1, 1, 1] }, { "type": "Body3D", "mass": 0.1 },
            { "type": "Moveable_Drag", "track": "@Rail", "moveSoundClip": "audio/slide.wav" }] })");
    Step(2);
    // No object of this name is in the scene; it is made for the drawer's `moveSoundClip`, and the
    // test finds it by the name it is given.
    const auto sound = Find<Sound>("Drawer (Move sound)");
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->IsPlaying());
    auto at = ScreenPoint(Find("Drawer")->Position());
    FingerDown(at);
    Step();
    bool played = false;
    const auto to = ScreenPoint({1.5f, 0, 0});
    for (int frame = 1; frame <= 30; ++frame) {
        FingerMove(at + (to - at) * (frame / 30.f));
        Step();
        // Remembers whether the sound was heard in any frame, since it need not be playing in the
        // first frames or in the last.
        played = played || sound->IsPlaying();
    }
    FingerUp(to);
    EXPECT_TRUE(played) << "while it slides";
    // The sound fades out and does not stop with the drawer, so the test allows it up to three
    // seconds.
    EXPECT_TRUE(StepUntil([&] { return !sound->IsPlaying(); }, 3)) << "and fades once it has stopped";
}

}  // namespace
}  // namespace PW
