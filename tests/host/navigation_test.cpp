/*
 * Builds a small walled floor from box colliders, puts a NavMeshSurface beside them and asks it
 * for routes, rays and nearest points. One test drives a NavMeshAgent along such a route by
 * stepping the world until it stands still. The last test takes the fixture's objects away again,
 * to see what a surface with nothing to walk on answers.
 */
#include <gmock/gmock.h>

#include "host/navigation/nav_mesh.h"
#include "host/physics3d/body3d.h"
#include "support/world_test.h"

namespace host {
namespace {

/// A floor 20 across with a wall 8 long across the middle, from z = -4 to 4.
class NavigationTest : public support::WorldTest {
protected:
    NavigationTest() {
        Place("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Place("Wall", {0, 1, 0}, {1, 2, 8});
        Object::Create("Ground")->AddComponent<NavMeshSurface>();
    }

    static Ref<BoxShape3D> Place(std::string name, Vec3 position, Vec3 size) {
        const auto object = Object::Create(std::move(name));
        object->SetPosition(position);
        const auto box = object->AddComponent<BoxShape3D>();
        box->size = size;
        return box;
    }
};

TEST_F(NavigationTest, RouteBendsRoundTheWall) {
    const auto path = NavMesh::CalculatePath({-4, 0, 0}, {4, 0, 0});
    ASSERT_TRUE(path);
    ASSERT_GE(path->size(), 3U);
    EXPECT_NEAR(path->front().x, -4, 0.2f);
    EXPECT_NEAR(path->back().x, 4, 0.2f);
    // Each bend passes the end of the wall.
    for (std::size_t i = 1; i + 1 < path->size(); ++i) EXPECT_GT(std::abs((*path)[i].z), 4);
    EXPECT_TRUE(NavMesh::Raycast({-4, 0, 0}, {4, 0, 0}));
    // The wall's near face is at x = -0.5, and walkable ground ends about 0.3 before it, so the
    // ray stops near -0.8.
    EXPECT_NEAR(NavMesh::Raycast({-4, 0, 0}, {4, 0, 0})->x, -0.8f, 0.2f);
    // At z = 6 the line passes beyond the wall's end at z = 4, so nothing stops it.
    EXPECT_FALSE(NavMesh::Raycast({-4, 0, 6}, {4, 0, 6}));

    EXPECT_FALSE(NavMesh::CalculatePath({-4, 10, 0}, {4, 0, 0}));
    const auto sampled = NavMesh::SamplePosition({3, 0.5f, 3}, 1);
    ASSERT_TRUE(sampled);
    EXPECT_NEAR(sampled->y, 0, 0.2f);
    EXPECT_FALSE(NavMesh::SamplePosition({3, 5, 3}, 1));
}

TEST_F(NavigationTest, AgentWalksRoundTheWallAndStops) {
    const auto walker = Object::Create("Walker");
    walker->SetPosition({-4, 0, 0});
    const auto agent = walker->AddComponent<NavMeshAgent>();
    agent->speed = 4;
    agent->stoppingDistance = 0.5f;
    ASSERT_TRUE(agent->SetDestination({4, 0, 0}));
    // The straight line is 8 long. More than 8.5 shows that the distance is measured along the
    // bent route.
    EXPECT_GT(agent->RemainingDistance(), 8.5f);

    float widest = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            const Vec3 at = walker->Position();
            // Only places within 0.5 of the wall's middle plane count, so this records how far out
            // the walker was while passing the wall.
            if (std::abs(at.x) < 0.5f) widest = std::max(widest, std::abs(at.z));
            return agent->Velocity() == Vec3(0) && agent->RemainingDistance() == 0;
        },
        6));
    EXPECT_GT(widest, 4);
    EXPECT_NEAR(glm::distance(walker->Position(), Vec3(4, 0, 0)), 0.5f, 0.1f);
    // It turned to face its way.
    EXPECT_NE(walker->Rotation(), Quat(1, 0, 0, 0));

    // Warp is given a point 3 above the floor and must settle on the ground below it.
    agent->Warp({-3, 3, -3});
    EXPECT_NEAR(walker->Position().y, 0, 0.2f);
    // The floor ends at x = 10, so no route leads to 100.
    EXPECT_FALSE(agent->SetDestination({100, 0, 0}));
}

TEST_F(NavigationTest, AWorldWithoutGroundAnswersNothing) {
    Find("Floor")->DestroyNow();
    Find("Wall")->DestroyNow();
    Find("Ground")->DestroyNow();
    Object::Create("Bare")->AddComponent<NavMeshSurface>();
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}));
    EXPECT_EQ(TakeLog("no walkable ground"), 1);
}

}  // namespace
}  // namespace host
