#include <fmt/format.h>

#include <gmock/gmock.h>
#include <cmath>

#include "core/event_manager.h"
#include "interaction/player_input.h"
#include "scene_objects/drag_track_shapes.h"
#include "scene_objects/moveable_drag.h"
#include "scene_objects/moveable_pick_up.h"
#include "support/game_test.h"

namespace PW {
namespace {

class DraggableTest : public support::GameTest {
protected:
    DraggableTest() {
        WriteFile("game.json", R"({ "name": "Test", "layers": ["Default", "Ignore Raycast"],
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
    const auto drawer = Draggable("Drawer");
    Step(2);
    EXPECT_NEAR(drawer->trackValue, 0, 0.01f);

    const int before = snaps;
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
        if (frame == 300) {
            EXPECT_GT(dial->GetPositionAlong(), 1.5f) << "past its first whole turn";
        }
    }
    FingerUp(along(5));
    Step();
    EXPECT_GT(furthest, 2.5f);
    EXPECT_EQ(dial->revolutions, 2) << "three turns at most";
    EXPECT_NEAR(dial->trackValue, 1, 0.02f);
}

}  // namespace
}  // namespace PW
