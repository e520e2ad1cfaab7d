/*
 * Covers three-dimensional characters and the two kinds of navigation they can use. ThreeDTest
 * starts one scene in its constructor, with a floor, a wall and an animated hero, and its tests
 * drive the hero by direct calls or query the engine. MeshFloorTest instead builds a scaled plane
 * for each test and questions the mesh collider engine about routes, without any character.
 * Several cases use enormous distances, where float precision decides what can be checked.
 */
#include <cmath>
#include <limits>

#include "actionlists/action_list.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_manager.h"
#include "characters/player.h"
#include "characters_fixture.h"
#include "core/kick_starter.h"
#include "host/animation/animator.h"
#include "host/text/strings.h"

namespace characters_tests {
namespace {

/// A floor 20 across, walked by the host's navigation, with a wall 8 long across the middle.
class ThreeDTest : public CharactersTest {
protected:
    // The perspective and movement method are set before StartGame. With no movement method, the
    // hero moves only when a test tells it to. The floor's centre is at y = -0.5 and it is 1
    // thick, so its top lies at y = 0. The wall covers x from -0.5 to 0.5 and z from -4 to 4,
    // right between the hero and the far side.
    ThreeDTest() {
        Settings().cameraPerspective = PW::CameraPerspective::ThreeD;
        Settings().movementMethod = PW::MovementMethod::None;
        WriteFile("resources/body.json", R"({ "type": "AnimatorController",
            "parameters": [{ "name": "Speed" }, { "name": "HeadYaw" }], "layers": [{ "states": [{ "name": "Move" }] }] })");
        StartGame(R"(
            { "name": "Floor", "position": [0, -0.5, 0], "components": [{ "type": "BoxShape3D", "size": [20, 1, 20] }] },
            { "name": "Wall", "position": [0, 1, 0], "components": [{ "type": "BoxShape3D", "size": [1, 2, 8] }] },
            { "name": "Ground", "components": [{ "type": "NavMeshSurface" }] },
            { "name": "Cup", "position": [5, 1, 5] },
            { "name": "Hero", "position": [-4, 0.1, 0], "components": [
                { "type": "CharacterController", "center": [0, 1, 0], "radius": 0.4, "height": 2 },
                { "type": "Animator", "controller": "resources/body.json" },
                { "type": "Player", "animationEngine": "Statemotion", "headYawParameter": "HeadYaw",
                  "rightHandBone": "@Hero/Hand" } ],
              "children": [{ "name": "Hand", "position": [0.4, 1, 0] }] },
            { "name": "Orders", "components": [{ "type": "Cutscene", "actions": [
                { "type": "ActionCharHold", "isPlayer": true, "objectToHold": "@Cup", "hand": "Right" },
                { "type": "ActionCharFace", "isPlayer": true, "faceObject": "@Cup", "faceType": "Head" } ] }] })",
                  R"({ "type": "SceneSettings", "navigationMethod": "EngineNavigation" })");
        hero = PW::KickStarter::player();
    }

    host::Ref<PW::Player> hero;
};

TEST_F(ThreeDTest, ACharacterWalksTheNavigationMeshRoundAWall) {
    ASSERT_TRUE(hero);
    hero->MoveToPoint({4, 0, 0}, false, true);
    ASSERT_TRUE(hero->GetPath());
    // A straight route would have two nodes, its start and its end. The line from x = -4 to x = 4
    // runs through the middle of the wall, so there must be at least one bend between them.
    EXPECT_GE(hero->GetPath()->NodeCount(), 3) << "the route bends round the wall";
    const bool arrived = StepUntil(
        [&] {
            const host::Vec3 at = hero->GetObject().Position();
            // Checked on every poll of the walk. The forbidden box is a little smaller than the
            // wall, 0.4 by 3.5 against half sizes of 0.5 and 4, so brushing a corner does not
            // fail.
            EXPECT_FALSE(std::abs(at.x) < 0.4f && std::abs(at.z) < 3.5f) << at.x << ", " << at.z;
            return !hero->GetPath() && hero->charState == PW::CharState::Idle;
        },
        20);
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(hero->GetObject().Position().x, 4, 0.5f);
    EXPECT_NEAR(hero->GetObject().Position().z, 0, 0.5f);
}

TEST_F(ThreeDTest, ARouteToAPointFarOffTheNavigationMeshEndsAtTheNearestGround) {
    // The floor's walkable edge is the agent's radius in from its side, at x = 10; the search reaches as
    // far as the point is, however many of its steps that takes.
    const auto engine = PW::NavigationManager::ActiveEngine();
    ASSERT_TRUE(engine);
    // The distances run from just beyond the floor to ten million. Each route should end at x =
    // 9.6, which is the half width of 10 less 0.4.
    for (const float far : {12.f, 800.f, 2e6f, 1e7f}) {
        const auto route = engine->GetPointsArray({-4, 0, 0}, {far, 0, 0});
        ASSERT_FALSE(route.empty()) << far;
        EXPECT_NEAR(route.back().x, 9.6f, 0.25f) << far;
        // Millions of units off, a float tells no point of that edge from another.
        if (far < 1e6f) {
            EXPECT_NEAR(route.back().z, 0, 0.25f) << far;
        }
    }
    // An infinite goal has no nearest ground to search for, so it comes back unchanged as the only
    // point of the route.
    const host::Vec3 nowhere(std::numeric_limits<float>::infinity(), 0, 0);
    EXPECT_EQ(engine->GetPointsArray({-4, 0, 0}, nowhere), std::vector<host::Vec3>{nowhere});
}

TEST_F(ThreeDTest, ACharacterJumpsAndLandsAgain) {
    // The hero starts at y = 0.1, slightly above the floor. It has to settle first, or the height
    // taken as ground would be wrong and the jump could not be relied on.
    ASSERT_TRUE(StepUntil([&] { return hero->IsGrounded(); }, 2));
    const float ground = hero->GetObject().Position().y;
    ASSERT_TRUE(hero->Jump());
    float highest = ground;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The height is sampled before the jump's end is tested, so the final poll counts
            // towards the peak too.
            highest = std::max(highest, hero->GetObject().Position().y);
            return !hero->IsJumping();
        },
        5));
    EXPECT_GT(highest, ground + 0.3f);
    EXPECT_NEAR(hero->GetObject().Position().y, ground, 0.1f);
}

TEST_F(ThreeDTest, ACharacterHoldsAnObjectAndTurnsItsHeadToIt) {
    Find<PW::ActionList>("Orders")->Interact();
    Step(2);
    // The cup started at (5, 1, 5). A zero local position shows that it was moved to the hand bone
    // as well as attached to it.
    EXPECT_EQ(Find("Cup")->Parent().Get(), Find("Hero/Hand").Get());
    EXPECT_TRUE(host::Approximately(Find("Cup")->LocalPosition(), host::Vec3(0)));

    // This replaces the head target that the action list set to the cup. The second that follows
    // lets the head finish turning, which IsMovingHead then confirms.
    hero->SetHeadTurnTarget(Find("Floor"), {6, 0.5f, 0}, false);
    StepSeconds(1);
    EXPECT_EQ(hero->headFacing, PW::HeadFacing::Manual);
    // The point lies to the character's right, ahead of it: a positive yaw, a sixtieth of its angle.
    EXPECT_GT(Find<host::Animator>("Hero")->GetFloat("HeadYaw"), 0.5f);
    EXPECT_FALSE(hero->IsMovingHead());
}

/// A floor of a plane 10 across, scaled by `scale`, walked over its mesh collider.
class MeshFloorTest : public CharactersTest {
protected:
    // The scale is passed as text and pasted into the JSON for both x and z, so "10" makes the
    // plane 100 across. The result is null if no engine became active, so callers assert it before
    // use.
    std::shared_ptr<PW::NavigationEngine> StartOnFloor(std::string_view scale) {
        Settings().cameraPerspective = PW::CameraPerspective::ThreeD;
        StartGame(fmt::format(R"({{ "name": "Floor", "scale": [{0}, 1, {0}], "components": [
                    {{ "type": "MeshShape3D", "mesh": {{ "primitive": "Plane" }} }}, {{ "type": "NavigationMesh" }} ] }})",
                              scale),
                  R"({ "type": "SceneSettings", "navigationMethod": "meshCollider", "navMesh": "@Floor" })");
        return PW::NavigationManager::ActiveEngine();
    }
};

TEST_F(MeshFloorTest, ARouteLeavesOutTheFloorUnderTheWalker) {
    const auto engine = StartOnFloor("10");
    ASSERT_TRUE(engine);
    // Both ends are given one unit above the floor. The start drops to (0, 0, 0) and is left out,
    // and the goal drops from (3, 1, 2) to (3, 0, 2), which leaves one point.
    const auto route = engine->GetPointsArray({0, 1, 0}, {3, 1, 2});
    ASSERT_EQ(route.size(), 1U) << "the walker stands above its start on the floor";
    EXPECT_TRUE(host::Approximately(route[0], host::Vec3(3, 0, 2))) << host::ToText(route[0]);
}

TEST_F(MeshFloorTest, ARouteOverAFloorTooLongToSampleComesBack) {
    // Ten million across, where a float sum of a line's sampling steps stops growing long before its end.
    const auto engine = StartOnFloor("1e7");
    ASSERT_TRUE(engine);
    const host::Vec3 above(0, 0.2f, 0);
    // The goals are a long straight line, a long diagonal and a short hop. Start and goal are both
    // raised by 0.2, yet the route must end at floor height.
    for (const host::Vec3 goal : {host::Vec3(3e6f, 0, 0), host::Vec3(-4e6f, 0, 4e6f), host::Vec3(3, 0, 2)}) {
        const auto route = engine->GetPointsArray(above, goal + above);
        ASSERT_FALSE(route.empty()) << host::ToText(goal);
        EXPECT_TRUE(host::Approximately(route.back(), goal)) << host::ToText(route.back());
    }
    EXPECT_EQ(engine->GetPointsArray(above, {3, 0.2f, 2}).size(), 1U) << "a short line is walked straight as ever";
    for (const host::Vec3 around : {host::Vec3(0), host::Vec3(4e6f, 0, -4e6f)}) {
        const host::Vec3 near = engine->GetPointNear(around, 5e5f, 9e5f);
        // The extra unit allows for rounding: around four million, neighbouring floats lie a
        // quarter to a half apart.
        EXPECT_LE(glm::distance(near, around), 9e5f + 1) << host::ToText(near);
    }
}

}  // namespace
}  // namespace characters_tests
