/*
 * Checks where a Moveable leaves its object when timed moves, turns and scalings are saved, ended
 * early, replaced or skipped. Each test starts a scene with a crate under a shifted and turned
 * shelf, so a result in the wrong space shows up as a wrong position or angle. Movements are
 * started on the crate directly or through an ActionTransform, which has its values assigned
 * before it runs. A check made without a step before it tests what the call itself did.
 */
#include "scene_objects/moveable.h"
#include "core/enums.h"
#include "persistence/remember_moveable.h"
#include "scene_objects/actions/moveable_actions.h"
#include "support/game_test.h"

namespace PW {
namespace {

/// Expects two vectors to agree to within a hundredth.
void ExpectNear(host::Vec3 actual, host::Vec3 expected, std::string_view what) {
    EXPECT_LT(glm::distance(actual, expected), 0.01f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class MoveableTest : public support::GameTest {
protected:
    /// A crate at the origin of a parent at (5, 0, 0) that is turned a quarter about the up axis.
    void StartWithCrate() {
        StartGame(R"({ "name": "Shelf", "position": [5, 0, 0], "rotation": [0, 90, 0], "children": [
            { "name": "Crate", "components": [{ "type": "Moveable" }, { "type": "RememberMoveable", "constantID": 5 }] }] })");
    }
    host::Ref<Moveable> Crate() const { return Find<Moveable>("Shelf/Crate"); }
    host::Object& Shelf() const { return *Find("Shelf"); }
};

TEST_F(MoveableTest, ATweenSavedHalfWayEndsInTheRightPlaceUnderAMovedAndTurnedParent) {
    StartWithCrate();
    const auto crate = Crate();
    crate->Move({0, 0, 2}, MoveMethod::Linear, false, 2, TransformType::Translate);
    // The trailing true asks for the turn to run on Euler angles; the quaternion test below leaves
    // it out.
    crate->Move({0, 0, 90}, MoveMethod::Linear, false, 2, TransformType::Rotate, true);
    StepSeconds(1);
    ASSERT_TRUE(crate->IsMoving(TransformType::Translate));
    // One second into two-second tweens, neither is finished, so the record has to carry where
    // they end and not just the pose of the moment.
    const auto saved = Find<RememberMoveable>("Shelf/Crate")->SaveData();

    // Loading puts it back wherever it was left, then applies the record.
    crate->StopMoving();
    crate->Transform().SetLocalPosition({0, 0, 0});
    crate->Transform().SetLocalRotation({});
    Find<RememberMoveable>("Shelf/Crate")->LoadData(saved);

    // The target was local to the shelf, so it is mapped through the shelf before it is compared
    // with a world position. No step follows LoadData, so loading must finish the tweens itself
    // rather than resume them.
    ExpectNear(crate->Transform().Position(), Shelf().TransformPoint({0, 0, 2}), "position");
    ExpectNear(crate->Transform().LocalEulerAngles(), {0, 0, 90}, "local angles");
    EXPECT_FALSE(crate->IsMoving(TransformType::Translate));
    EXPECT_FALSE(crate->IsMoving(TransformType::Rotate));
}

TEST_F(MoveableTest, AQuaternionTurnSavedHalfWayIsRestoredWhole) {
    StartWithCrate();
    const auto crate = Crate();
    const host::Vec3 end{30, 60, 10};
    crate->Move(end, MoveMethod::Linear, false, 2, TransformType::Rotate);
    StepSeconds(1);
    const auto saved = Find<RememberMoveable>("Shelf/Crate")->SaveData();
    crate->StopMoving();
    crate->Transform().SetLocalRotation({});
    Find<RememberMoveable>("Shelf/Crate")->LoadData(saved);
    // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
    // above 0.9999 allows a difference of about 1.6 degrees.
    EXPECT_GT(std::abs(glm::dot(crate->Transform().LocalRotation(), host::FromEuler(end))), 0.9999f);
}

TEST_F(MoveableTest, EndingATweenPutsItsEndInTheSpaceItRanIn) {
    StartWithCrate();
    const auto crate = Crate();
    crate->Move({1, 2, 3}, MoveMethod::Smooth, true, 2, TransformType::Translate);
    crate->Move({0, 45, 0}, MoveMethod::Smooth, true, 2, TransformType::Rotate, true);
    Step();
    crate->EndMovement();
    // The third argument, true, made these world targets, so the shelf's offset and turn must not
    // be added to them.
    ExpectNear(crate->Transform().Position(), {1, 2, 3}, "world position");
    ExpectNear(crate->Transform().EulerAngles(), {0, 45, 0}, "world angles");

    crate->Move({0, 1, 0}, MoveMethod::Smooth, false, 2, TransformType::Translate);
    crate->EndMovement();
    ExpectNear(crate->Transform().LocalPosition(), {0, 1, 0}, "local position");
}

TEST_F(MoveableTest, ATimedMoveToWhereItIsEndsAtOnce) {
    StartWithCrate();
    const auto crate = Crate();
    crate->Move({0, 0, 0}, MoveMethod::Linear, false, 3, TransformType::Translate);
    // The crate already sits at its local origin, so the three seconds have nothing to cover and
    // the tween is over within the call.
    EXPECT_FALSE(crate->IsMoving(TransformType::Translate));

    crate->Move({0, 0, 1}, MoveMethod::Linear, false, 3, TransformType::Translate);
    // Tweens of different types can run side by side, as in the first test; here the last argument
    // makes the new one clear the running translation.
    crate->Move({2, 2, 2}, MoveMethod::Linear, false, 3, TransformType::Scale, false, {}, true);
    EXPECT_FALSE(crate->IsMoving(TransformType::Translate)) << "cleared by the scale tween";
    EXPECT_TRUE(crate->IsMoving(TransformType::Scale));
}

TEST_F(MoveableTest, TurningByOneAxisAddsToTheLocalAngles) {
    StartWithCrate();
    const auto turn = ActionTransform::CreateNew(Crate(), nullptr);
    turn->transformType = TransformType::Rotate;
    turn->toBy = ToBy::By;
    turn->newVector = {0, 30, 0};
    turn->doEulerRotation = true;
    // With no transition time, Run applies the turn itself and the checks need no step.
    turn->transitionTime = 0;
    turn->AssignValues(nullptr);
    turn->Run();
    ExpectNear(Crate()->Transform().LocalEulerAngles(), {0, 30, 0}, "local angles");
    // Both turns are about the up axis, so the shelf's 90 and the crate's 30 add up to 120.
    ExpectNear(Crate()->Transform().EulerAngles(), {0, 120, 0}, "world angles");
}

TEST_F(MoveableTest, SkippingAMoveByThatHasBegunLandsWhereItAimed) {
    StartWithCrate();
    const auto push = ActionTransform::CreateNew(Crate(), nullptr);
    push->transformType = TransformType::Translate;
    push->toBy = ToBy::By;
    push->newVector = {1, 0, 0};
    push->transitionTime = 1;
    push->AssignValues(nullptr);
    push->Run();
    Step(5);
    // The aim is one unit from where the push began. Adding the offset to a crate that has already
    // moved, say to 0.1, would give 1.1 and miss by more than the hundredth allowed.
    push->Skip();
    ExpectNear(Crate()->Transform().LocalPosition(), {1, 0, 0}, "one unit from the start");
}

}  // namespace
}  // namespace PW
