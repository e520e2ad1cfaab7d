/*
 * Checks route finding on 2D floors in three stages: sight lines over a walkable area, the
 * shortest way through a matrix of weights, and whole routes asked of the engine in a started
 * scene. The sight-line tests compare IsLineClear with fixed answers or with EverySampleTouches,
 * which walks the same sample circles one by one. The scene tests call StartGame before they look
 * up the engine or a mesh, because both come from the running scene. Several then change the holes
 * of a mesh and ask for a route again, so the order of calls inside a test matters.
 */
#include <algorithm>
#include <cmath>
#include <random>

#include "characters/navigation_engine_polygon_collider.h"
#include "characters/navigation_manager.h"
#include "characters/navigation_mesh.h"
#include "characters/route_graph.h"
#include "characters/walkable_area.h"
#include "characters_fixture.h"
#include "core/kick_starter.h"
#include "core/scene_settings.h"
#include "host/physics2d/collider2d.h"
#include "host/text/strings.h"

namespace characters_tests {
namespace {

// The path and the box describe the same square, so a change to one needs the same change to the
// other. Square(4) runs from -4 to 4 on both axes.
host::Shape2D Square(float half) {
    host::Shape2D shape;
    shape.paths = {{{-half, -half}, {half, -half}, {half, half}, {-half, half}}};
    shape.box = host::Rect::FromMinMax({-half, -half}, {half, half});
    return shape;
}

TEST(WalkableArea, ALineIsClearOnlyWhileEverySampleTouchesTheGround) {
    // A square with a square hole: the hole is a second, inner path.
    host::Shape2D ground = Square(4);
    ground.paths.push_back({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    const PW::WalkableArea area({ground}, 0.02f, 0.04f);
    struct Case {
        host::Vec2 from, to;
        bool clear;
    };
    // The line at y = -2 passes below the hole, while the one to (-5, 3) leaves the floor at x =
    // -4. The line from (-1, -1) to (1, -1) runs exactly along the hole's edge, where the circles
    // still touch ground. Lines of 5e-6, far shorter than one step, are judged by the ground at
    // their start: blocked inside the hole, clear outside it.
    for (const Case& c :
         {Case{{-3, -3}, {3, -3}, true}, Case{{-3, 0}, {3, 0}, false}, Case{{-3, -3}, {3, 3}, false},
          Case{{-1, -2}, {1, -2}, true}, Case{{-3, 3}, {-5, 3}, false}, Case{{2, 2}, {2, 2}, true},
          Case{{-1, -1}, {1, -1}, true}, Case{{0, 0}, {5e-6f, 0}, false}, Case{{-2, -2}, {-2, -2 + 5e-6f}, true}}) {
        EXPECT_EQ(area.IsLineClear(c.from, c.to), c.clear) << host::ToText(c.from) << " to " << host::ToText(c.to);
    }
}

// Across the smaller floor a line is about 2.69 million units long, or 67 million steps of 0.04;
// across the larger it is nearly 15 billion steps. Nothing here measures time, so a walk over the
// samples one by one would show up as a test that hardly ends.
TEST(WalkableArea, AFloorFarBeyondTheScreenIsTestedAsQuicklyAsASmallOne) {
    // A sum of steps of 0.04 stops growing near 670,000.
    for (const float half : {1.36e6f, 3e8f}) {
        host::Shape2D ground = Square(half);
        ground.paths.push_back({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
        const PW::WalkableArea area({ground}, 0.02f, 0.04f);
        // Keeps the ends 1% inside the floor, which is 13,600 units at the smaller size.
        // Neighbouring floats are 0.125 apart there, so rounding cannot push an end over the edge.
        const float near = half * 0.99f;
        EXPECT_TRUE(area.IsLineClear({-near, -near}, {near, -near})) << half;
        // The line meets a hole just 2 units wide in a floor millions of units across, so a test
        // that took longer strides on long lines would step over it.
        EXPECT_FALSE(area.IsLineClear({-near, 0}, {near, 0})) << half;
        EXPECT_FALSE(area.IsLineClear({-near, -near}, {-2 * half, -near})) << half;
        // The line starts left of the floor and meets its side halfway, at x = -half and y = -near
        // / 2. The origin is not on this line, so a zero vector could only mean that no crossing
        // was found.
        EXPECT_NE(area.GetLineIntersect({-2 * half, 0}, {0, -near}), host::Vec2(0)) << half;
    }
    // Lines too long to count the samples of, and beyond a float's range.
    const PW::WalkableArea area({Square(3e38f)}, 0.02f, 0.04f);
    // Both lines stay on the floor, so it is their length that makes them blocked. 1e20 / 0.04 is
    // 2.5e21 steps, more than a 64-bit integer can count, and the squares of such lengths overflow
    // a float.
    EXPECT_FALSE(area.IsLineClear({0, 0}, {1e20f, 0}));
    EXPECT_FALSE(area.IsLineClear({0, 0}, {3e38f, -3e38f}));
    EXPECT_EQ(area.GetLineIntersect({0, 0}, {3e38f, -3e38f}), host::Vec2(0));
}

/// The line test as its definition has it: every sample circle along the line touches the ground.
bool EverySampleTouches(const PW::WalkableArea& area, host::Vec2 from, host::Vec2 to) {
    const float length = glm::distance(from, to);
    // Multiplying by k instead of adding up steps keeps rounding errors from piling up. The end of
    // the line is not sampled: a length of 0.1 gets circles at 0, 0.04 and 0.08, and a length of
    // zero gets none and counts as clear. The radius 0.02 and the step 0.04 have to match the
    // values the area was built with, or the comparison means nothing.
    for (int k = 0; 0.04f * static_cast<float>(k) < length; ++k) {
        if (!area.Overlaps(from + (to - from) * (0.04f * static_cast<float>(k) / length), 0.02f)) return false;
    }
    return true;
}

TEST(WalkableArea, ALineOnAFloorOfManyCornersIsTestedSampleBySample) {
    // A ring of 400 uneven corners round a hole of 60, like an outline traced from a picture: the lines
    // meet the edges near them through an index, and must agree with a test of every sample circle.
    host::Shape2D ground;
    // The fixed seed repeats the same outline from run to run. Another standard library may turn
    // it into other numbers, which does no harm, because the expected answers are worked out from
    // the outline at hand.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unevenness(-0.4f, 0.4f);
    // The unevenness leaves the outer ring between 5.6 and 6.4 from the centre and the inner one
    // between 1.1 and 1.9, so the two cannot cross. The box of 6.5 set below holds both; a larger
    // radius would need a larger box.
    for (const auto& [count, radius] : {std::pair(400, 6.f), std::pair(60, 1.5f)}) {
        auto& path = ground.paths.emplace_back();
        for (int i = 0; i < count; ++i) {
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
            path.push_back((radius + unevenness(random)) * host::Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    ground.box = host::Rect::FromMinMax({-6.5f, -6.5f}, {6.5f, 6.5f});
    const PW::WalkableArea area({ground}, 0.02f, 0.04f);
    const auto everySampleTouches = [&](host::Vec2 from, host::Vec2 to) { return EverySampleTouches(area, from, to); };
    // Reaches past the outer ring, so that some lines start or end off the floor.
    std::uniform_real_distribution<float> place(-7, 7);
    int clear = 0;
    for (int i = 0; i < 400; ++i) {
        const host::Vec2 from(place(random), place(random)), to(place(random), place(random));
        const bool expected = everySampleTouches(from, to);
        clear += expected ? 1 : 0;
        EXPECT_EQ(area.IsLineClear(from, to), expected) << host::ToText(from) << " to " << host::ToText(to);
    }
    const auto& ring = ground.paths[0];
    // Lines that start and end exactly on corners put their first circle on the edge itself, where
    // a small rounding error could turn the answer. The strides of 9 and 23 thin out the pairs but
    // keep the neighbours i and i + 1.
    for (std::size_t i = 0; i < ring.size(); i += 9) {
        for (std::size_t j = i + 1; j < ring.size(); j += 23)
            EXPECT_EQ(area.IsLineClear(ring[i], ring[j]), everySampleTouches(ring[i], ring[j])) << i << " to " << j;
    }
    // Without this the comparison could pass on blocked lines alone and say nothing about clear
    // ones.
    EXPECT_GT(clear, 20) << "some lines are clear";
}

/// An outline traced from a picture: the sides of a square cut into 60 corners each, the third side
/// with a dent in it.
host::Shape2D TracedSquare() {
    host::Shape2D ground;
    auto& path = ground.paths.emplace_back();
    const std::vector<host::Vec2> square{{-4, -4}, {4, -4}, {4, 4}, {-4, 4}};
    for (std::size_t side = 0; side < square.size(); ++side) {
        const host::Vec2 from = square[side], to = square[(side + 1) % square.size()];
        // k stops at 59 because the end of one side is the first corner of the next, which gives
        // 240 corners without repeats. A corner's index is side * 60 + k, so the dented one is 2 *
        // 60 + 30 = 150, at (0, 3.5).
        for (int k = 0; k < 60; ++k) {
            host::Vec2 point = from + (to - from) * (static_cast<float>(k) / 60);
            if (side == 2 && k == 30) point.y -= 0.5f;
            path.push_back(point);
        }
    }
    ground.box = host::Rect::FromMinMax({-4, -4}, {4, 4});
    return ground;
}

TEST(WalkableArea, CornersOfOneStraightSideSeeEachOtherAlongIt) {
    const host::Shape2D ground = TracedSquare();
    const auto& path = ground.paths[0];
    const PW::WalkableArea area({ground}, 0.02f, 0.04f);
    int clear = 0;
    for (std::size_t i = 0; i < path.size(); i += 3) {
        for (std::size_t j = i + 1; j < path.size(); j += 7) {
            const bool expected = EverySampleTouches(area, path[i], path[j]);
            clear += expected ? 1 : 0;
            EXPECT_EQ(area.IsLineClear(path[i], path[j]), expected) << i << " to " << j;
        }
    }
    // These are k = 25 and k = 35 of the third side, at x = 0.67 and x = -0.67 with y = 4. At x =
    // 0 the floor reaches up only to 3.5, far out of reach of a circle of 0.02.
    EXPECT_FALSE(area.IsLineClear(path[145], path[155])) << "across the dent";
    EXPECT_TRUE(area.IsLineClear(path[0], path[59])) << "along a whole side";
    EXPECT_GT(clear, 100);
}

TEST(WalkableArea, ALineBesideAStraightSideIsTestedSampleBySample) {
    // Lines at a shallow angle to a side cut into many corners, in and out of the reach of its sample
    // circles, on either side of it and round the square's corner and the dent.
    const host::Shape2D ground = TracedSquare();
    const PW::WalkableArea area({ground}, 0.02f, 0.04f);
    std::mt19937 random(8);
    // A circle of radius 0.02 loses the floor once its centre is more than 0.02 outside the side.
    // Offsets of up to 0.07 therefore put ends on both sides of that limit, and 4.5 carries some
    // lines past the corners.
    std::uniform_real_distribution<float> along(-4.5f, 4.5f), beside(-0.07f, 0.07f);
    int clear = 0, blocked = 0;
    for (int i = 0; i < 1500; ++i) {
        host::Vec2 from(along(random), -4 + beside(random)), to(along(random), -4 + beside(random));
        // One line in three keeps both ends near the bottom side, one goes to the right side round
        // the corner at (4, -4), and one is level at a height between 2.94 and 4.06, round the tip
        // of the dent at 3.5. A single draw sets both heights, which keeps that line level.
        if (i % 3 == 1) to = {4 + beside(random), along(random)};
        if (i % 3 == 2) from.y = to.y = 3.5f + beside(random) * 8;
        const bool expected = EverySampleTouches(area, from, to);
        ++(expected ? clear : blocked);
        EXPECT_EQ(area.IsLineClear(from, to), expected) << host::ToText(from) << " to " << host::ToText(to);
    }
    EXPECT_GT(clear, 100);
    EXPECT_GT(blocked, 100);
}

TEST(RouteGraph, DijkstraFindsTheShortestWayOrNone) {
    // 0 and 1 cannot see each other; 0-2-1 is longer than 0-3-1.
    PW::WeightMatrix weights(4);
    // The way over 2 costs 1 + 5 = 6 and the way over 3 costs 2 + 2 = 4, so taking the cheapest
    // first step would choose wrongly. A pair that was not set, such as 0 and 1, has no link.
    weights.Set(0, 2, 1), weights.Set(2, 1, 5), weights.Set(0, 3, 2), weights.Set(3, 1, 2);
    const auto parents = PW::RouteGraph::BuildSpanningTree(0, 1, weights);
    ASSERT_TRUE(parents);
    // The path is listed from the goal back to the start, so whoever walks it has to read it from
    // the end.
    EXPECT_EQ(PW::RouteGraph::GetShortestPath(0, 1, *parents), (std::vector<int>{1, 3, 0}));

    PW::WeightMatrix cut(3);
    cut.Set(0, 2, 1);
    EXPECT_FALSE(PW::RouteGraph::BuildSpanningTree(0, 1, cut));
}

TEST(RouteGraph, EndsGoFirstAndCornersOnThemCanBeLeftOut) {
    const std::vector<host::Vec2> corners{{0, 0}, {1, 0}, {2, 0}};
    // The start equals the first corner. Leaving such corners out gives two ends and two corners;
    // keeping them gives five points, with (0, 0) in the list twice.
    EXPECT_EQ(PW::RouteGraph::AddEndsToList(corners, {0, 0}, {5, 5}, true).size(), 4U);
    const auto all = PW::RouteGraph::AddEndsToList(corners, {0, 0}, {5, 5}, false);
    ASSERT_EQ(all.size(), 5U);
    EXPECT_EQ(all[0], host::Vec2(0, 0));
    EXPECT_EQ(all[1], host::Vec2(5, 5));
}

class PolygonNavigationTest : public CharactersTest {
protected:
    // The cast gives null when the active engine is of another kind. Call this after StartGame,
    // which sets the scene up.
    static std::shared_ptr<PW::NavigationEngine_PolygonCollider> Engine() {
        return std::dynamic_pointer_cast<PW::NavigationEngine_PolygonCollider>(PW::NavigationManager::ActiveEngine());
    }

    // Tries points at steps of a twentieth along the legs, so a leg of 6 units is looked at every
    // 0.3. The limit of 0.9 instead of 1 lets a route run along the hole's edge. The start is
    // passed in because routes do not contain it, and the first leg would otherwise go unchecked.
    static bool CrossesHole(const std::vector<host::Vec3>& route, host::Vec3 start) {
        host::Vec3 from = start;
        for (const host::Vec3 to : route) {
            for (float t = 0.05f; t < 1; t += 0.05f) {
                const host::Vec3 p = from + (to - from) * t;
                if (std::abs(p.x) < 0.9f && std::abs(p.y) < 0.9f) return true;
            }
            from = to;
        }
        return false;
    }
};

// A bare list of objects without brackets round it, so that a test can append more objects after a
// comma. The hole is a separate object that the mesh refers to by name.
constexpr std::string_view holedFloor = R"(
    { "name": "Floor", "layer": "NavMesh", "components": [
        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-4, -4], [4, -4], [4, 4], [-4, 4]]] },
        { "type": "NavigationMesh", "polygonColliderHoles": ["@Hole"], "characterEvasion": "None" } ] },
    { "name": "Hole", "components": [ { "type": "PolygonShape2D", "paths": [[[-1, -1], [1, -1], [1, 1], [-1, 1]]] } ] })";

TEST_F(PolygonNavigationTest, ARouteGoesRoundAHoleAndNeverStartsWhereTheWalkerIs) {
    StartGame(holedFloor, Navigation("Floor"));
    const auto engine = Engine();
    ASSERT_TRUE(engine);
    EXPECT_EQ(engine->GetPointsArray({-3, -3, 0}, {3, -3, 0}), (std::vector<host::Vec3>{{3, -3, 0}})) << "in sight";

    struct Case {
        host::Vec3 start, target;
    };
    // Starting on a corner of the hole is common: off-mesh taps snap to corners.
    for (const Case& c : {Case{{-3, 0, 0}, {3, 0, 0}}, Case{{-1, -1, 0}, {1, 1, 0}}, Case{{-3, 0.5f, 0}, {1, 1, 0}}}) {
        // From (-1, -1) to (1, 1) the straight line is the hole's own diagonal, so the route has
        // to bend on the way even though both ends are corners of the hole.
        const auto route = engine->GetPointsArray(c.start, c.target);
        ASSERT_FALSE(route.empty());
        EXPECT_FALSE(CrossesHole(route, c.start)) << host::ToText(c.start) << " to " << host::ToText(c.target);
        EXPECT_FALSE(host::Approximately(route.front(), c.start));
        EXPECT_TRUE(host::Approximately(route.back(), c.target));
    }
}

TEST_F(PolygonNavigationTest, ATargetInsideTheHoleMovesToItsEdge) {
    StartGame(holedFloor, Navigation("Floor"));
    const auto route = Engine()->GetPointsArray({-3, 0, 0}, {0.1f, 0, 0});
    ASSERT_FALSE(route.empty());
    // On the edge of this hole the larger of |x| and |y| is 1, whichever side the target was moved
    // to.
    EXPECT_NEAR(std::max(std::abs(route.back().x), std::abs(route.back().y)), 1, 0.01f) << host::ToText(route.back());
}

TEST_F(PolygonNavigationTest, EachPolygonKeepsItsOwnAuthoredPaths) {
    StartGame(R"(
        { "name": "Floor", "layer": "NavMesh", "components": [
            { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-4, -4], [0, -4], [0, 4], [-4, 4]]] },
            { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[1, -4], [4, -4], [4, 4], [1, 4]],
                                                                      [[2, -1], [3, -1], [3, 1], [2, 1]]] },
            { "type": "NavigationMesh", "characterEvasion": "None" } ] })",
              Navigation("Floor"));
    const auto mesh = Find<PW::NavigationMesh>("Floor");
    // Resetting twice shows whether a reset works from the authored paths. One that started from
    // what the previous reset left behind could lose or gain a path on the second call.
    mesh->ResetHoles();
    mesh->ResetHoles();
    EXPECT_EQ(mesh->PolygonCollider2Ds()[0]->PathCount(), 1);
    EXPECT_EQ(mesh->PolygonCollider2Ds()[1]->PathCount(), 2) << "the second polygon's own hole stays";
}

TEST_F(PolygonNavigationTest, HolesAreAddedOnceAndRemoved) {
    StartGame(std::string(holedFloor) + R"(, { "name": "Pit", "components": [
        { "type": "PolygonShape2D", "paths": [[[2, 2], [3, 2], [3, 3], [2, 3]]] } ] })",
              Navigation("Floor"));
    const auto mesh = Find<PW::NavigationMesh>("Floor");
    const auto pit = Find<host::PolygonShape2D>("Pit");
    const auto floor = mesh->PolygonCollider2Ds()[0];
    // One path is the floor's own outline and the other is the authored hole.
    EXPECT_EQ(floor->PathCount(), 2);
    mesh->AddHole(pit);
    mesh->AddHole(pit);
    EXPECT_EQ(floor->PathCount(), 3);
    EXPECT_EQ(TakeLog("will not be saved"), 1) << "only the first addition changes anything";
    // The line at y = 2.5 crosses the pit between x = 2 and x = 3, so the number of points tells
    // whether the pit is cut out at the moment of the call.
    const auto across = [] { return Engine()->GetPointsArray({1.5f, 2.5f, 0}, {3.5f, 2.5f, 0}).size(); };
    EXPECT_GE(across(), 2U) << "round the new hole";
    mesh->RemoveHole(pit);
    EXPECT_EQ(floor->PathCount(), 2);
    // The scene text does not set isTrigger on the pit, yet it has to be on after the pit has been
    // a hole, and removing the hole leaves it on.
    EXPECT_TRUE(pit->isTrigger);
    EXPECT_EQ(across(), 1U) << "straight over where it was";
}

TEST_F(PolygonNavigationTest, ResettingAnotherMeshLeavesTheActiveMeshsRoutesAlone) {
    StartGame(
        std::string(holedFloor) + R"(, { "name": "Other", "layer": "NavMesh", "position": [20, 0, 0], "components": [
        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-2, -2], [2, -2], [2, 2], [-2, 2]]] },
        { "type": "NavigationMesh", "characterEvasion": "None" } ] })",
        Navigation("Floor"));
    Find<PW::NavigationMesh>("Other")->ResetHoles();
    const auto route = Engine()->GetPointsArray({-3, 0, 0}, {3, 0, 0});
    EXPECT_FALSE(CrossesHole(route, {-3, 0, 0}));
    // The active floor ends at x = 4 and the other mesh begins at x = 18, so a limit of 10 tells
    // their corners apart.
    for (const host::Vec3 point : route) EXPECT_LT(point.x, 10) << "no corner of the other mesh";
}

TEST_F(PolygonNavigationTest, AnAccuracyBeyondOneStillEndsItsLineTests) {
    StartGame(holedFloor, Navigation("Floor"));
    // The accuracy is set before the reset, so that whatever the reset rebuilds sees the new
    // value. The route then has to go round the hole, which takes sight tests; a step that failed
    // to advance would hang the test rather than fail it.
    Find<PW::NavigationMesh>("Floor")->accuracy = 1.25f;
    Find<PW::NavigationMesh>("Floor")->ResetHoles();
    EXPECT_FALSE(Engine()->GetPointsArray({-3, 0, 0}, {3, 0, 0}).empty());
}

TEST_F(PolygonNavigationTest, ANearbyPointDefaultsToThePointItself) {
    StartGame(holedFloor, Navigation("Floor"));
    PW::NavigationEngine plain;
    EXPECT_EQ(plain.GetPointNear({1, 2, 0}, 1, 2), host::Vec3(1, 2, 0));
    const host::Vec3 near = Engine()->GetPointNear({-3, -3, 0}, 0.5f, 1);
    EXPECT_LT(glm::distance(near, host::Vec3(-3, -3, 0)), 1.01f);
}

TEST_F(PolygonNavigationTest, ChainedTargetsDoNotRepeatTheJoins) {
    StartGame(holedFloor, Navigation("Floor"));
    // The end of one leg is the start of the next and appears once. The repeated last target adds
    // nothing, so three targets give two points.
    const auto route =
        Engine()->GetPointsArray(host::Vec3{-3, -3, 0}, std::vector<host::Vec3>{{3, -3, 0}, {3, 3, 0}, {3, 3, 0}});
    EXPECT_EQ(route, (std::vector<host::Vec3>{{3, -3, 0}, {3, 3, 0}}));
}

TEST_F(PolygonNavigationTest, OnlyTheDefaultMeshIsOnAtTheStart) {
    StartGame(
        std::string(holedFloor) + R"(, { "name": "Other", "layer": "NavMesh", "position": [20, 0, 0], "components": [
        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-2, -2], [2, -2], [2, 2], [-2, 2]]] },
        { "type": "NavigationMesh" } ] })",
        Navigation("Floor"));
    // Both objects are authored on the NavMesh layer, so the difference comes from starting the
    // game with Floor as the default.
    EXPECT_EQ(host::Layers::NameOf(Find("Floor")->Layer()), "NavMesh");
    EXPECT_EQ(host::Layers::NameOf(Find("Other")->Layer()), "Ignore Raycast");
}

// Not valid scene text until EvadingFloor has put a number in place of both SCALE words.
constexpr std::string_view evadingFloor = R"(
    { "name": "Floor", "layer": "NavMesh", "scale": [SCALE, SCALE, 1], "components": [
        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-4, -4], [4, -4], [4, 4], [-4, 4]]] },
        { "type": "NavigationMesh", "characterEvasion": "OnlyStationaryCharacters", "characterEvasionPoints": "Eight" } ] },
    { "name": "Stander", "components": [{ "type": "NPC" }, { "type": "CircleShape2D", "radius": 0.5 }] })";

std::string EvadingFloor(std::string_view scale) {
    std::string text(evadingFloor);
    // The 5 is the length of the word SCALE. The loop ends because the text put in does not
    // contain that word itself.
    for (auto at = text.find("SCALE"); at != std::string::npos; at = text.find("SCALE")) text.replace(at, 5, scale);
    return text;
}

TEST_F(PolygonNavigationTest, RoutesGoRoundAStandingCharacter) {
    StartGame(EvadingFloor("1"), Navigation("Floor"));
    EXPECT_EQ(TakeLog("should be set to 'None' for best performance"), 2) << "one note for each reset";
    const auto route = Engine()->GetPointsArray({-3, 0, 0}, {3, 0, 0});
    ASSERT_GE(route.size(), 2U);
    // The limit lies a little under the radius of 0.5 to leave room for corners that are shifted
    // slightly. It applies to the points of the route, not to the legs between them.
    for (const host::Vec3 point : route) EXPECT_GT(glm::length(host::Vec2(point)), 0.45f) << host::ToText(point);
    EXPECT_TRUE(host::Approximately(route.back(), {3, 0, 0}));
    EXPECT_TRUE(Find<host::CircleShape2D>("Stander")->isTrigger) << "others walk round it, not into it";
}

/// Whether a point lies inside the outline by more than the sample circles that pull corners to an edge.
bool IsWellInside(const std::vector<host::Vec2>& outline, host::Vec2 point) {
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is included. An empty
    // outline skips the loop and counts as outside.
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const host::Vec2 a = outline[i], b = outline[j];
        const host::Vec2 edge = b - a;
        // Finds the nearest spot on the edge, held between its two ends. The outline must not have
        // the same corner twice in a row, since an edge without length would divide by zero.
        const float along = std::clamp(glm::dot(point - a, edge) / glm::dot(edge, edge), 0.f, 1.f);
        if (glm::distance(point, a + edge * along) < 0.02f) return false;
        // Counts the edges that a ray to the right crosses; an odd count means inside. Using > for
        // both ends counts a corner at the ray's height once and rules out level edges, which
        // would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

TEST_F(PolygonNavigationTest, AStanderBesideAnotherIsCutOutOfTheFloorThatIsLeft) {
    std::string scene = EvadingFloor("1");
    // The centres are 0.7 apart and the radii add up to 1, so the circles overlap between x = 0.2
    // and x = 0.5.
    scene += R"(, { "name": "Neighbour", "position": [0.7, 0, 0],
                    "components": [{ "type": "NPC" }, { "type": "CircleShape2D", "radius": 0.5 }] })";
    StartGame(scene, Navigation("Floor"));
    TakeLog("should be set to 'None'");
    // The route itself is not looked at; the test is about the floor's paths after it was asked
    // for.
    Engine()->GetPointsArray({-3, 0, 0}, {3, 0, 0});
    const auto floor = Find<PW::NavigationMesh>("Floor")->PolygonCollider2Ds()[0];
    // The outline is path 0, and the two standing characters account for the other two paths.
    ASSERT_EQ(floor->PathCount(), 3);
    // The second cut's corners that the first one took are pulled back to where the floor still is.
    for (const host::Vec2 corner : floor->GetPath(2))
        EXPECT_FALSE(IsWellInside(floor->GetPath(1), corner)) << host::ToText(corner);
}

TEST_F(PolygonNavigationTest, AScaledFloorCutsNoCharacterOut) {
    StartGame(EvadingFloor("2"), Navigation("Floor"));
    TakeLog("should be set to 'None'");
    const auto route = Engine()->GetPointsArray({-3, 0, 0}, {3, 0, 0});
    // The straight line runs through the character at the origin, so a route of one point shows
    // that nothing was cut out.
    EXPECT_EQ(route, (std::vector<host::Vec3>{{3, 0, 0}}));
    EXPECT_EQ(TakeLog("because it has a non-unit scale"), 1);
}

}  // namespace
}  // namespace characters_tests
