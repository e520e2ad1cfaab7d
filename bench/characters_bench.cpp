/*
 * Times pathfinding and walking characters on floors that are generated as JSON text. Two
 * functions write the outlines of floors, and Scene starts a game around such text, with polygon
 * navigation on the object named Floor. The benchmarks hand their work to bench::Measure and pass
 * the mean, in the unit of its target, to bench::Report. The scene is built outside the measured
 * loop, so that its start costs the figure nothing, except where opening it is the very thing
 * timed.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/figures.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_engine_polygon_collider.h"
#include "characters/navigation_manager.h"
#include "characters/navigation_mesh.h"
#include "characters/npc.h"
#include "characters/paths.h"
#include "characters/route_graph.h"
#include "characters/walkable_area.h"
#include "core/settings_manager.h"
#include "support/game_test.h"

namespace {

/// A corridor with `pairs` teeth that reach in from its top and as many from its bottom, alternately: 4 +
/// 8 × `pairs` corners, and a way from one end to the other that weaves past every tooth.
std::string ComblikeFloor(int pairs = 12) {
    std::string top, bottom;
    for (int k = 0; k < pairs; ++k) {
        // With 12 pairs the top teeth stand at x = -12, -10 and so on to 10, the bottom ones at
        // -11 to 11, each 0.4 wide. Top teeth reach down to -2 and bottom teeth up to 2, so no
        // level line gets past two neighbours.
        const float x = static_cast<float>(2 * k - pairs);
        // Goes in front of the earlier teeth, because the outline runs left to right along the
        // bottom and back right to left along the top. In the loop's own order the top edge would
        // double back over itself.
        top = fmt::format("[{}, 4], [{}, -2], [{}, -2], [{}, 4], ", x + 0.2f, x + 0.2f, x - 0.2f, x - 0.2f) + top;
        const float y = x + 1;
        bottom += fmt::format("[{}, -4], [{}, 2], [{}, 2], [{}, -4], ", y - 0.2f, y - 0.2f, y + 0.2f, y + 0.2f);
    }
    const int end = pairs + 1;
    // Each tooth ends in a comma and a space, so {1} and {3} stand directly before the next
    // corner. Doubled braces come out of fmt as single ones.
    return fmt::format(R"({{ "name": "Floor", "layer": "NavMesh", "components": [
        {{ "type": "PolygonShape2D", "isTrigger": true, "paths": [[[{0}, -4], {1}[{2}, -4], [{2}, 4], {3}[{0}, 4]]] }},
        {{ "type": "NavigationMesh", "characterEvasion": "None" }} ] }})",
                       -end, bottom, end, top);
}

/// The quay's floor, as the sample draws it, with its outline cut into about `corners` points along its
/// edges, as an outline traced from a picture has them.
std::string QuayFloor(int corners) {
    const std::vector<host::Vec2> outline{{-13.6f, -3.45f}, {13.6f, -3.45f}, {13.6f, -1.6f}, {9.0f, -1.6f},
                                          {9.0f, -1.85f},   {-9.0f, -1.85f}, {-9.0f, -1.6f}, {-13.6f, -1.6f}};
    float perimeter = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        perimeter += glm::distance(outline[i], outline[(i + 1) % outline.size()]);
    std::string points;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const host::Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        // An edge gets its share of the perimeter, which is about 58.6: of 2,000 corners the
        // bottom, 27.2 long, gets 928 and a step of 0.25 gets 9. The minimum of one keeps an
        // edge's own corner when its share rounds to nothing.
        const int pieces = std::max(1, static_cast<int>(std::lround(corners * glm::distance(from, to) / perimeter)));
        for (int k = 0; k < pieces; ++k) {
            // The fraction stops short of 1, as the edge's end is written by the next edge as its
            // start; otherwise every corner would appear twice.
            const host::Vec2 point = from + (to - from) * (static_cast<float>(k) / static_cast<float>(pieces));
            points += fmt::format("{}[{}, {}]", points.empty() ? "" : ", ", point.x, point.y);
        }
    }
    return fmt::format(R"({{ "name": "Floor", "layer": "NavMesh", "components": [
        {{ "type": "PolygonShape2D", "isTrigger": true, "paths": [[{}]] }},
        {{ "type": "NavigationMesh", "polygonColliderHoles": ["@Floor/Hole"], "characterEvasion": "None" }} ],
      "children": [{{ "name": "Hole", "layer": "NavMesh", "components": [{{ "type": "PolygonShape2D",
        "isTrigger": true, "paths": [[[1.35, -2.95], [3.85, -2.95], [3.85, -2.25], [1.35, -2.25]]] }}] }}] }})",
                       points);
}

// A game started on the given objects, one of which must be called Floor, since the scene's
// settings point to it as the navigation mesh.
struct Scene : bench::Rig<support::GameTest> {
    explicit Scene(std::string_view objects, std::string_view walkerController = {}) {
        // The floors name the NavMesh layer, and so does the area in CacheOfAHundredCorners, so
        // the game's layers list it.
        WriteFile("game.json", R"({ "name": "Bench", "layers": ["Default", "Ignore Raycast", "NavMesh"],
            "scenes": ["scenes/main.json", "scenes/second.json", "scenes/third.json", "scenes/loading.json"] })");
        Relaunch();
        Settings().movementMethod = PW::MovementMethod::PointAndClick;
        // Written before StartGame, because the walkers' Animator refers to this file. Scenes
        // without walkers leave the text empty and get no file.
        if (!walkerController.empty()) WriteFile("resources/walker.json", walkerController);
        StartGame(objects,
                  R"({ "type": "SceneSettings", "navigationMethod": "PolygonCollider", "navMesh": "@Floor" })");
    }
    using Rig::Find;
    using Rig::Step;
};

void RouteOnAHundredCorners(benchmark::State& state) {
    const Scene scene(ComblikeFloor());
    const auto engine = PW::NavigationManager::ActiveEngine();
    std::size_t nodes = 0;
    const double seconds = bench::Measure(state, [&] {
        // The start lies between the wall at -13 and the first tooth, which begins at -12.2; the
        // goal lies between the last tooth, which ends at 11.2, and the wall at 13. So the route
        // has all 24 teeth to get round.
        nodes = engine->GetPointsArray({-12.8f, -3.5f, 0}, {12.8f, 3.5f, 0}).size();
    });
    state.counters["route points"] = static_cast<double>(nodes);
    bench::Report("a route across a floor of 100 corners", seconds * 1e3, 1, "ms");
}
BENCHMARK(RouteOnAHundredCorners);

void CacheOfAHundredCorners(benchmark::State& state) {
    const Scene scene(ComblikeFloor());
    // The cast gives access to VertexData, and relies on the PolygonCollider navigation method
    // that Scene sets.
    const auto engine =
        std::dynamic_pointer_cast<PW::NavigationEngine_PolygonCollider>(PW::NavigationManager::ActiveEngine());
    const auto points = PW::RouteGraph::AddEndsToList(engine->VertexData(0), {}, {}, false);
    const auto area = PW::WalkableArea::OfLayers(host::LayerMask::Named("NavMesh"), 0.02f, 0.04f);
    // Only the weighing is timed; the points and the area are made once, beforehand.
    const double seconds =
        bench::Measure(state, [&] { benchmark::DoNotOptimize(PW::RouteGraph::PointsToWeight(points, area)); });
    bench::Report("the graph of a floor of 100 corners", seconds * 1e3, 50, "ms");
}
BENCHMARK(CacheOfAHundredCorners);

void RouteOnAThousandCorners(benchmark::State& state) {
    constexpr int pairs = 124;
    const Scene scene(ComblikeFloor(pairs));
    const auto engine = PW::NavigationManager::ActiveEngine();
    // 124.8, which is 0.2 inside the wall at 125 and beyond the outermost teeth on either side.
    const float end = pairs + 0.8f;
    std::size_t nodes = 0;
    const double seconds = bench::Measure(state, [&] {
        nodes = engine->GetPointsArray({-end, -3.5f, 0}, {end, 3.5f, 0}).size();
    });
    state.counters["route points"] = static_cast<double>(nodes);
    bench::Report("a route across a floor of 996 corners", seconds * 1e3, 5, "ms");
}
BENCHMARK(RouteOnAThousandCorners)->Unit(benchmark::kMillisecond);

void OpeningALongQuay(benchmark::State& state) {
    const std::string floor = QuayFloor(2000);
    // The scene is made and destroyed within the turn, so the figure covers closing it as well as
    // opening it, but not writing the floor's text.
    const double seconds = bench::Measure(state, [&] { const Scene scene(floor); });
    bench::Report("opening the quay with its floor cut into 2,000 points", seconds, 5, "s");
}
BENCHMARK(OpeningALongQuay)->Unit(benchmark::kMillisecond)->Iterations(1);

void FiftyWalkers(benchmark::State& state) {
    constexpr int count = 50;
    std::string objects = R"({ "name": "Floor", "layer": "NavMesh", "components": [
        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-20, -20], [20, -20], [20, 20], [-20, 20]]] },
        { "type": "NavigationMesh", "characterEvasion": "None" } ] })";
    for (int i = 0; i < count; ++i) {
        // Runs from -15 to 14.4, within the floor's 20 either way, so each walker has a level line
        // of its own, 0.6 from the next.
        const float y = -15.f + 0.6f * static_cast<float>(i);
        objects += fmt::format(R"(,
            {{ "name": "Route{0}", "position": [-15, {1}, 0], "components": [
                {{ "type": "Paths", "pathType": "PingPong", "nodes": [[-15, {1}, 0], [15, {1}, 0]] }} ] }},
            {{ "name": "Walker{0}", "position": [-15, {1}, 0], "components": [
                {{ "type": "NPC", "spriteChild": "@Walker{0}/Sprite" }} ],
              "children": [{{ "name": "Sprite", "components": [
                {{ "type": "SpriteRenderer" }}, {{ "type": "Animator", "controller": "resources/walker.json" }},
                {{ "type": "FollowSortingMap" }} ] }}] }})",
                               i, y);
    }
    std::string states;
    for (const char* suffix : {"D", "L", "R", "U"}) {
        for (const char* base : {"idle", "walk"}) states += fmt::format(R"({{ "name": "{}_{}" }},)", base, suffix);
    }
    // Each state was written with a comma after it, and JSON allows none after the last.
    states.pop_back();
    const Scene scene(objects,
                      fmt::format(R"({{ "type": "AnimatorController", "layers": [{{ "states": [{}] }}] }})", states));

    for (int i = 0; i < count; ++i) {
        const auto walker = scene.Find<PW::NPC>(fmt::format("Walker{}", i));
        walker->SetPath(scene.Find<PW::Paths>(fmt::format("Route{}", i)), PW::PathSpeed::Walk, 1, 0);
    }
    // These frames pass untimed, so that setting off is kept out of the figure.
    Scene::Step(30);
    const double walking = bench::Measure(state, [] { Scene::Step(); });
    // Shown beside the time, because characters that stand still would make the frame look cheaper
    // than one of 50 walkers.
    int walkingNow = 0;
    for (int i = 0; i < count; ++i)
        walkingNow += scene.Find<PW::NPC>(fmt::format("Walker{}", i))->charState == PW::CharState::Move ? 1 : 0;
    state.counters["walking"] = walkingNow;
    // The whole frame, the rest of the loop included, so the characters' share is less.
    bench::Report("a frame of 50 walking, animated characters", walking * 1e3, 0.2, "ms");
}
BENCHMARK(FiftyWalkers);

}  // namespace
