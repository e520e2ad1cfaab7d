/*
 * Places draggables on straight, curved and hinged tracks and checks the value each track reads,
 * along with snapping, limits, actions, pointer drags and release. Most tests start a game from
 * scene text, step it a few frames, move the object by position, by scripted move or by finger,
 * and then compare its track value. Values run from 0 at the start of a track to 1 at its end, so
 * a distance is divided by the track's length. The fixture counts snap events across the whole
 * game, and tests compare that count with an earlier reading.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "core/event_manager.h"
#include "scene_objects/actions/moveable_actions.h"
#include "scene_objects/drag_track_shapes.h"
#include "scene_objects/moveable_drag.h"
#include "scene_objects/moveable_pick_up.h"
#include "support/game_test.h"

namespace PW {
namespace {

/// Tracks whose draggables have no body, so that the values are the track's own arithmetic.
class TrackTest : public support::GameTest {
protected:
    // The subscription is made before a game starts, so snaps during start-up are counted too.
    TrackTest() {
        EventManager::OnDraggableSnap().Subscribe([this](DragBase*, DragTrack*, TrackSnapData*) { ++snaps; });
    }

    /// A slider on a rail of length 2 along the world's x axis, with snap regions about 0 and 0.5.
    void StartWithSlider(std::string_view sliderFields = {}) {
        // Turning the rail by -90 degrees about z lays its local up axis along world x. Doubled
        // braces are literal braces to fmt, and the single pair takes sliderFields, which must
        // begin with a comma to keep the text valid.
        StartGame(
            fmt::format(R"({{ "name": "Rail", "rotation": [0, 0, -90], "components": [{{ "type": "DragTrack_Straight",
            "maxDistance": 2, "doSnapping": true, "generateColliders": false, "allTrackSnapData": [
              {{ "id": 0, "positionAlong": 0, "width": 0.2 }}, {{ "id": 3, "positionAlong": 0.5, "width": 0.2 }}] }}] }},
          {{ "name": "Other", "position": [0, 3, 0], "rotation": [0, 0, -90], "components": [{{ "type": "DragTrack_Straight",
            "maxDistance": 4, "generateColliders": false }}] }},
          {{ "name": "Slider", "components": [{{ "type": "Moveable_Drag", "track": "@Rail" {} }}] }})",
                        sliderFields));
        Step(3);
    }
    host::Ref<Moveable_Drag> Slider() const { return Find<Moveable_Drag>("Slider"); }
    host::Ref<DragTrack> Rail() const { return Find<DragTrack>("Rail"); }

    int snaps = 0;
};

TEST_F(TrackTest, AStraightTrackReadsDistanceAlongItsAxis) {
    StartWithSlider();
    const auto slider = Slider();
    struct Case {
        host::Vec3 position;
        float value;
    };
    // The rail is 2 long, so 1 reads as 1 / 2 = 0.5. The position -1 reads the same, because the
    // distance is taken without its sign.
    for (const auto [position, value] : {Case{{1, 0, 0}, 0.5f}, Case{{-1, 0, 0}, 0.5f}, Case{{2, 0, 0}, 1.f}}) {
        slider->GetObject().SetPosition(position);
        EXPECT_FLOAT_EQ(Rail()->GetDecimalAlong(*slider), value);
    }
}

TEST_F(TrackTest, AnObjectRestingOnASnapPointSnapsOnceAndAScriptedMovePassesThroughRegions) {
    StartWithSlider();
    const auto slider = Slider();
    StepSeconds(1);
    // The slider may snap while it first settles, so the count is taken here and not assumed to be
    // zero.
    const int settled = snaps;
    StepSeconds(1);
    EXPECT_EQ(snaps, settled) << "resting on a point, it does not snap again";

    // On its way out of one region and through another, nothing pulls it back.
    slider->AutoMoveAlongTrack(1, 200, false);
    ASSERT_TRUE(StepUntil([&] { return !slider->IsAutoMoving(); }, 10));
    // The way from 0 to 1 leads through the region about 0.5, yet the count stays as it was.
    EXPECT_NEAR(slider->trackValue, 1, 0.01f);
    EXPECT_EQ(snaps, settled);

    // Put down inside a region, it is drawn to that region's point.
    slider->AutoMoveAlongTrack(0.6f, 0, false);
    Step();
    // The placing itself took no time, so a slider still moving after a step is being drawn by the
    // region.
    ASSERT_TRUE(slider->IsAutoMoving());
    ASSERT_TRUE(StepUntil([&] { return !slider->IsAutoMoving(); }, 10));
    EXPECT_NEAR(slider->trackValue, 0.5f, 0.01f);
    EXPECT_EQ(snaps, settled + 1);
}

TEST_F(TrackTest, TheTrackActionsPlaceSkipAndToggle) {
    StartWithSlider();
    const auto slider = Slider();
    const auto set = ActionTrackSet::CreateNew(slider, 0.9f, 100);
    set->AssignValues(nullptr);
    set->Skip();
    EXPECT_NEAR(slider->trackValue, 0.9f, 0.001f) << "a skip places it at once";

    // The same action is used again with other fields, so AssignValues runs once more before the
    // skip.
    set->newTrack = Find<DragTrack>("Other");
    set->positionAlong = 0.25f;
    set->AssignValues(nullptr);
    set->Skip();
    EXPECT_EQ(slider->track.Get(), Find<DragTrack>("Other").Get()) << "a skip changes track as a run does";
    // A quarter of the other track's length of 4 is 1, measured along world x.
    EXPECT_NEAR(slider->GetObject().Position().x, 1, 0.001f);

    // With no slider to act on, the action must get through a skip and a run, and ask for no
    // waiting time.
    const auto missing = ActionTrackSet::CreateNew(nullptr, 0.5f);
    missing->AssignValues(nullptr);
    missing->Skip();
    EXPECT_EQ(missing->Run(), 0);

    // The region is named by its identifier 3, although it is the second entry in the rail's list.
    const auto toggle = ActionTrackRegion::CreateNew(Rail(), 3, false);
    toggle->AssignValues(nullptr);
    toggle->Run();
    EXPECT_FALSE(Rail()->GetSnapData(3)->IsEnabled());
    toggle->trackRegionID = 42;
    toggle->AssignValues(nullptr);
    EXPECT_EQ(toggle->Run(), 0) << "an unknown region is left alone";

    struct Case {
        IntCondition condition;
        float check, margin;
        bool expected;
    };
    // No frame runs between this assignment and the checks, so the track cannot move the value.
    slider->trackValue = 0.5f;
    // Equality needs a difference strictly below the margin: 0 is not less than 0, so equal values
    // fail with no margin and pass with 0.01. For inequality, 0.5 and 0.7 differ by 0.2, which
    // exceeds the margin of 0.1.
    for (const auto [condition, check, margin, expected] :
         {Case{IntCondition::EqualTo, 0.5f, 0, false}, Case{IntCondition::EqualTo, 0.5f, 0.01f, true},
          Case{IntCondition::NotEqualTo, 0.7f, 0.1f, true}, Case{IntCondition::LessThan, 0.5f, 0, false},
          Case{IntCondition::MoreThan, 0.4f, 0, true}}) {
        const auto check_ = ActionTrackCheck::CreateNew(slider, check, condition, margin);
        check_->AssignValues(nullptr);
        EXPECT_EQ(check_->CheckCondition(), expected) << static_cast<int>(condition) << " " << check;
    }
}

TEST_F(TrackTest, AHingeCountsItsTurnsAndHoldsAtItsLimits) {
    // Three turns at most means that the counter runs from 0 to 2, while the value runs from 0 to
    // 1 within the current turn.
    StartGame(R"({ "name": "Pivot", "components": [{ "type": "DragTrack_Hinge", "doLoop": true,
                     "limitRevolutions": true, "maxRevolutions": 3 }] },
                 { "name": "Knob", "components": [{ "type": "Moveable_Drag", "track": "@Pivot" }] })");
    Step(2);
    const auto knob = Find<Moveable_Drag>("Knob");
    const auto& pivot = *Find<DragTrack_Hinge>("Pivot");
    // As a hand would turn it: a little further from wherever it is, every frame.
    const auto turnBy = [&](float turns) {
        // A frame turns 18 degrees, which is 0.05 of a turn, so 2.5 turns take 50 frames. Adding
        // 0.5 before the cast rounds to the nearest whole frame, where a quotient just below 50
        // would otherwise lose one.
        for (int frame = 0; frame < static_cast<int>(std::abs(turns) / 0.05f + 0.5f); ++frame) {
            auto& object = knob->GetObject();
            // The turn is multiplied onto the rotation the hinge left last frame, so whatever the
            // limit held back is not made up later. Standing on the left, it turns about the
            // pivot's axis in world space.
            object.SetRotation(host::AngleAxis(turns > 0 ? 18.f : -18.f, pivot.GetObject().Forward()) *
                               object.Rotation());
            Step();
        }
    };
    turnBy(2.5f);
    EXPECT_EQ(knob->revolutions, 2);
    EXPECT_NEAR(knob->trackValue, 0.5f, 0.01f);
    // 2.5 + 0.9 would be 3.4 turns. The hinge holds at 3, which reads as two complete turns and a
    // value of 1.
    turnBy(0.9f);
    EXPECT_EQ(knob->revolutions, 2) << "no more than three turns";
    EXPECT_NEAR(knob->trackValue, 1, 0.01f);
    // Four turns back from 3 would end at -1, so the lower limit holds the knob at 0.
    turnBy(-4);
    EXPECT_EQ(knob->revolutions, 0);
    EXPECT_NEAR(knob->trackValue, 0, 0.01f);
}

TEST_F(TrackTest, HoldingObjectsWithoutABodyIsHarmless) {
    StartGame(R"({ "name": "Plate", "components": [{ "type": "BoxShape3D" },
                     { "type": "Moveable_Drag", "dragMode": "MoveAlongPlane" }] },
                 { "name": "Cup", "position": [3, 0, 0], "components": [{ "type": "BoxShape3D" },
                     { "type": "Moveable_PickUp" }] },
                 { "name": "Wheel", "position": [-3, 0, 0], "components": [{ "type": "BoxShape3D" },
                     { "type": "Moveable_Drag", "dragMode": "RotateOnly" }] })");
    // The pick-up reports its missing body once, and the drags below must still run without one.
    EXPECT_EQ(TakeLog("A Rigidbody component is required for Cup"), 1);
    for (const auto* name : {"Plate", "Cup", "Wheel"}) {
        const auto held = Find(name);
        // Each drag starts at the object's own position on the screen, which puts the grab on the
        // wheel at its centre.
        Drag(ScreenPoint(*held), ScreenPoint(*held) + host::Vec2(60, 30), 20);
        Step(2);
    }
    // A turn grabbed at the very centre has no lever, and gives no turn.
    EXPECT_FALSE(std::isnan(Find("Wheel")->Rotation().x));
}

}  // namespace
}  // namespace PW

namespace PW {
namespace {

TEST_F(TrackTest, ACurvedTrackReadsPastItsEndUntilTheMiddleOfItsGap) {
    StartGame(R"({ "name": "Arc", "components": [{ "type": "DragTrack_Curved", "maxAngle": 60, "radius": 2,
                     "generateColliders": false }] },
                 { "name": "Bead", "components": [{ "type": "Moveable_Drag" }] })");
    // The bead is on no track. The arc is asked directly for its reading, so nothing pulls the
    // bead onto it between cases.
    const auto bead = Find<Moveable_Drag>("Bead");
    const auto& arc = *Find<DragTrack_Curved>("Arc");
    struct Case {
        float degrees, value;
    };
    // The arc covers 60 degrees and leaves a gap of 300, whose middle lies at 60 + 150 = 210. At
    // 200 the reading runs on past the end to 200 / 60, about 3.33, and at 220 the start is
    // nearer, so it reads 0.
    for (const auto [degrees, value] : {Case{0, 0}, Case{30, 0.5f}, Case{200, 200.f / 60}, Case{220, 0}}) {
        bead->GetObject().SetPosition(host::AngleAxis(degrees, host::Axis::forward) * host::Vec3(2, 0, 0));
        EXPECT_NEAR(arc.GetDecimalAlong(*bead), value, 1e-3f) << degrees;
    }
}

TEST_F(TrackTest, ASliderFollowsThePointerAndStaysAtTheEndBeyondIt) {
    StartGame(R"({ "name": "Rail", "rotation": [0, 0, -90], "components": [{ "type": "DragTrack_Straight",
                     "maxDistance": 2, "dragMovementCalculation": "CursorPosition", "preventEndToEndJumping": true,
                     "generateColliders": false }] },
                 { "name": "Slider", "components": [{ "type": "BoxShape3D", "size": [0.5, 0.5, 0.5] },
                     { "type": "Moveable_Drag", "track": "@Rail" }] })");
    Settings().inputMethod = InputMethod::TouchScreen;
    Step(2);
    const auto slider = Find<Moveable_Drag>("Slider");
    // The finger's last position is kept between moves, so every move sets out from where the one
    // before ended.
    auto at = ScreenPoint(slider->GetObject());
    FingerDown(at);
    Step();
    const auto moveTo = [&](host::Vec3 world) {
        const auto from = at, to = ScreenPoint(world);
        // The finger travels in 30 small steps, so the slider is led along the rail and not asked
        // to jump from one place to another.
        for (int frame = 1; frame <= 30; ++frame) {
            at = from + (to - from) * (frame / 30.f);
            FingerMove(at);
            Step();
        }
        // The slider may trail behind the finger, so it gets time to catch up before its value is
        // read.
        StepSeconds(1.5f);
    };
    // Halfway along a rail of length 2. The height of 0.5 lies across the rail and must not count.
    moveTo({1, 0.5f, 0});
    EXPECT_NEAR(slider->trackValue, 0.5f, 0.05f) << "under the pointer, wherever it is across the rail";
    moveTo({3, 0, 0});
    EXPECT_GT(slider->trackValue, 0.9f) << "held at the end, where the pointer left the rail";
    EXPECT_LE(slider->trackValue, 1);
    moveTo({0.5f, 0, 0});
    EXPECT_NEAR(slider->trackValue, 0.25f, 0.05f) << "and back with the pointer";
    FingerUp(at);
    Step();
}

}  // namespace
}  // namespace PW

namespace PW {
namespace {

TEST_F(TrackTest, AReleasedSliderGoesToTheSmallerSignedDifferenceAndDisabledPointsStillPull) {
    StartGame(R"({ "name": "Rail", "rotation": [0, 0, -90], "components": [{ "type": "DragTrack_Straight",
                     "maxDistance": 2, "doSnapping": true, "generateColliders": false, "allTrackSnapData": [
                       { "id": 0, "positionAlong": 0.4, "width": 0.2 }, { "id": 1, "positionAlong": 0.6, "width": 0.2 }] }] },
                 { "name": "Slider", "components": [{ "type": "Moveable_Drag", "track": "@Rail",
                     "trackValueOnStart": 0.4 }] })");
    StepSeconds(0.5f);
    const auto slider = Find<Moveable_Drag>("Slider");
    // Puts the slider at a value without travel time, waits until a region has finished drawing
    // it, and returns where it came to rest.
    const auto settle = [&](float value) {
        slider->AutoMoveAlongTrack(value, 0, false);
        Step();
        EXPECT_TRUE(StepUntil([&] { return !slider->IsAutoMoving(); }, 5));
        return slider->trackValue;
    };
    // The signed differences are 0.4 - 0.55 = -0.15 and 0.6 - 0.55 = 0.05. The smaller one wins,
    // not the one nearer to zero.
    EXPECT_NEAR(settle(0.55f), 0.4f, 0.01f) << "nearer to 0.6, but 0.4 lies below it";

    Find<DragTrack>("Rail")->GetSnapData(1)->SetIsEnabled(false);
    const int before = snaps;
    // The point at 0.6 is 0.15 away, within its width of 0.2. The point at 0.4 is 0.35 away and
    // out of reach, so its smaller signed difference does not matter.
    EXPECT_NEAR(settle(0.75f), 0.6f, 0.01f) << "a disabled point still pulls";
    EXPECT_EQ(snaps, before) << "but fires nothing";
    // Although the slider rests on the disabled point, it does not count as being in that region.
    EXPECT_EQ(slider->regionID, -1);
}

}  // namespace
}  // namespace PW

namespace PW {
namespace {

TEST_F(TrackTest, AScrewTurnsByItsThreadAsItGoes) {
    StartGame(R"({ "name": "Rod", "components": [{ "type": "DragTrack_Straight", "maxDistance": 2,
                     "rotationType": "Screw", "screwThread": 2, "generateColliders": false }] },
                 { "name": "Nut", "components": [{ "type": "SphereShape3D", "radius": 0.5 },
                     { "type": "Moveable_Drag", "track": "@Rod" }] })");
    Step(2);
    const auto nut = Find<Moveable_Drag>("Nut");
    // With no travel time the nut is placed and turned within the call, so the checks need no
    // step.
    nut->AutoMoveAlongTrack(0.5f, 0, false);
    // Half of 2 units on a radius of 0.5 rolls 1 radian, and a thread of 2 doubles it.
    const float expected = 2 * 57.29578f;
    const auto turned = nut->GetObject().Rotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), expected, 0.1f);
    // The same turn can be written about either direction of the axis, so the sign of the dot
    // product is dropped and only the line of the axis is checked.
    EXPECT_NEAR(std::abs(glm::dot(glm::axis(turned), host::Axis::up)), 1, 1e-3f) << "about the rod";
    // The rod is not rotated, so its axis is world up, and half of 2 units puts the nut at a
    // height of 1.
    EXPECT_NEAR(nut->GetObject().Position().y, 1, 1e-4f);
}

// Gravity pulls a body against the end of its track, where the track holds it: it lies still there,
// gathering no speed that would throw it back along the track when it next moves.
TEST_F(TrackTest, ABodyPulledAgainstAnEndOfItsTrackLiesStillThere) {
    struct Case {
        const char* name;
        const char* track;
        float end;
    };
    // In each case gravity pulls towards the named end. Turned by -60 degrees, the rail climbs
    // from its start, so the bead is pulled back to 0. The arc goes over its top and is heading
    // down again at 198 degrees, so the bead is pulled on to 1.
    for (const auto [name, track, end] :
         {Case{"a rail rising from its start",
               R"("rotation": [0, 0, -60], "components": [{ "type": "DragTrack_Straight",
               "maxDistance": 2, "generateColliders": false }])",
               0.f},
          Case{"an arc ending past its top", R"("components": [{ "type": "DragTrack_Curved", "maxAngle": 198,
               "radius": 1, "generateColliders": false }])",
               1.f}}) {
        SCOPED_TRACE(name);
        StartGame(fmt::format(R"({{ "name": "Track", {} }},
            {{ "name": "Bead", "components": [{{ "type": "SphereShape3D", "radius": 0.1 }},
              {{ "type": "Body3D", "mass": 0.05 }},
              {{ "type": "Moveable_Drag", "track": "@Track", "trackValueOnStart": {} }}] }})",
                              track, end));
        Step(3);
        const auto bead = Find<Moveable_Drag>("Bead");
        const host::Vec3 start = bead->GetObject().Position();
        StepSeconds(5);
        // The track could hold the position while speed built up behind it, so the speed is
        // checked as well as the place.
        EXPECT_LT(glm::length(bead->Rigidbody()->velocity), 0.05f) << "no speed gathers against the end";
        EXPECT_LT(glm::distance(bead->GetObject().Position(), start), 0.01f);
        EXPECT_NEAR(bead->trackValue, end, 0.01f);
    }
}

TEST_F(TrackTest, AReleasedSliderCoastsToAStopAndStaysThere) {
    StartGame(R"({ "name": "Rail", "rotation": [0, 0, -90], "components": [{ "type": "DragTrack_Straight",
                     "maxDistance": 4, "dragMovementCalculation": "CursorPosition", "generateColliders": false }] },
                 { "name": "Slider", "components": [{ "type": "BoxShape3D", "size": [0.5, 0.5, 0.5] },
                     { "type": "Moveable_Drag", "track": "@Rail" }] })");
    Settings().inputMethod = InputMethod::TouchScreen;
    Step(2);
    const auto slider = Find<Moveable_Drag>("Slider");
    const auto from = ScreenPoint(slider->GetObject()), to = ScreenPoint({1.5f, 0, 0});
    FingerDown(from);
    Step();
    for (int frame = 1; frame <= 10; ++frame) {
        // The finger covers 1.5 units in ten frames and lifts without a pause, so the slider still
        // has speed when it is let go.
        FingerMove(from + (to - from) * (frame / 10.f));
        Step();
    }
    FingerUp(to);
    Step();
    const float released = slider->trackValue;
    StepSeconds(0.2f);
    const float coasted = slider->trackValue;
    EXPECT_GT(coasted, released + 0.01f) << "it carries on after the finger lifts";
    StepSeconds(5);
    const float stopped = slider->trackValue;
    StepSeconds(1);
    // The comparison is exact to within float rounding, so even a slow creep over the last second
    // would fail it.
    EXPECT_FLOAT_EQ(slider->trackValue, stopped) << "and comes to rest, without creeping on";
    // A value below 1 shows that the slider stopped by itself and was not caught by the end of the
    // rail.
    EXPECT_LT(stopped, 1);
}

}  // namespace
}  // namespace PW
