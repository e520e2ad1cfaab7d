/*
 * Checks how paths choose their next node and build their nodes, and then how a character walks
 * them. PathsTest asks path objects directly, while PathFollowingTest starts a scene with one
 * walker and advances it by frames. The walking tests hand a path to SetPath and wait for its
 * effect on the walker's path, target node or position. Listeners and node commands are set up
 * before SetPath, so that they are in place when the walk begins.
 */
#include <vector>

#include "actionlists/action_list.h"
#include "characters/npc.h"
#include "characters/paths.h"
#include "characters_fixture.h"
#include "core/event_manager.h"
#include "host/math/random.h"

namespace characters_tests {
namespace {

class PathsTest : public CharactersTest {
protected:
    // Clears the nodes first, so that the count is exact whatever a new path starts with. Node i
    // lies at x = i.
    static host::Ref<PW::Paths> PathOf(PW::PW_PathType type, int nodes) {
        const auto path = Spawn<PW::Paths>("Path");
        path->pathType = type;
        path->nodes.clear();
        for (int i = 0; i < nodes; ++i) path->nodes.push_back({static_cast<float>(i), 0, 0});
        return path;
    }

    /// The nodes visited from the first, as the walker's own rule chooses them.
    static std::vector<int> Walk(const PW::Paths& path, int start, int prev, int steps) {
        std::vector<int> visited{start};
        for (int i = 0; i < steps && start >= 0; ++i) {
            // The previous node is passed along because a ping-pong path needs it to know its
            // direction: from 1 it goes to 2 when it came from 0, and to 0 when it came from 2. A
            // result of -1 is recorded and then ends the loop.
            const int next = path.GetNextNode(start, prev, false);
            prev = start;
            start = next;
            visited.push_back(next);
        }
        return visited;
    }
};

TEST_F(PathsTest, EachTypeChoosesTheNextNodeByItsRule) {
    struct Case {
        PW::PW_PathType type;
        int start, prev;
        std::vector<int> visited;
    };
    using enum PW::PW_PathType;
    for (const Case& c : {
             Case{Loop, 0, 0, {0, 1, 2, 0, 1, 2}},
             Case{PingPong, 0, 0, {0, 1, 2, 1, 0, 1}},
             Case{ForwardOnly, 0, 0, {0, 1, 2, -1}},
             Case{ReverseOnly, 2, 0, {2, 1, 0, -1}},
         }) {
        const auto path = PathOf(c.type, 3);
        // The start is already in the list, so the number of steps is one less than the number of
        // expected nodes.
        EXPECT_EQ(Walk(*path, c.start, c.prev, static_cast<int>(c.visited.size()) - 1), c.visited)
            << host::EnumName(c.type);
    }
    EXPECT_EQ(PathOf(Loop, 1)->GetNextNode(0, 0, false), -1) << "a single node leads nowhere";
}

TEST_F(PathsTest, ARandomPathNeverPicksTheNodeItIsAt) {
    const auto path = PathOf(PW::PW_PathType::IsRandom, 3);
    // The seed makes the 50 draws repeatable. The current node runs through 0, 1 and 2 in turn,
    // and a result of -1 would fail the HasNode check.
    host::Random::Seed(7);
    for (int i = 0; i < 50; ++i) {
        const int current = i % 3;
        const int next = path->GetNextNode(current, 0, false);
        EXPECT_NE(next, current);
        EXPECT_TRUE(path->HasNode(next));
    }
}

TEST_F(PathsTest, APlayerOnALockedPathStopsAtItsEndsUnlessItLoops) {
    const auto path = PathOf(PW::PW_PathType::ForwardOnly, 3);
    EXPECT_EQ(path->GetNextNode(2, 1, true, PW::PW_PathType::ForwardOnly), -1);
    // The last argument decides what happens at an end, even against the path's own type: a
    // forward path goes on from 2 to 0 when it is Loop, and a reverse path from 0 to 2.
    EXPECT_EQ(path->GetNextNode(2, 1, true, PW::PW_PathType::Loop), 0);
    path->pathType = PW::PW_PathType::ReverseOnly;
    EXPECT_EQ(path->GetNextNode(0, 1, true, PW::PW_PathType::Loop), 2);
    EXPECT_EQ(path->GetNextNode(0, 1, true, PW::PW_PathType::ForwardOnly), -1);
}

TEST_F(PathsTest, LongLegsAreSplitEvenly) {
    // The leg of 3 units becomes four pieces of 0.75, not three of 1, so a leg that is an exact
    // multiple of the maximum still gets one piece more. The leg of 0.5 stays whole.
    const auto points = PW::Paths::SetMaxDistances({{0, 0, 0}, {3, 0, 0}, {3, 0.5f, 0}}, 1);
    const std::vector<host::Vec3> expected{{0, 0, 0},     {0.75f, 0, 0}, {1.5f, 0, 0},
                                           {2.25f, 0, 0}, {3, 0, 0},     {3, 0.5f, 0}};
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) EXPECT_TRUE(host::Approximately(points[i], expected[i])) << i;
    // A maximum of zero means no splitting, not endlessly many pieces.
    EXPECT_EQ(PW::Paths::SetMaxDistances({{0, 0, 0}, {3, 0, 0}}, 0).size(), 2U);
}

TEST_F(PathsTest, ARouteBuiltFromTheObjectSkipsAFirstPointOnIt) {
    const auto path = PathOf(PW::PW_PathType::Loop, 3);
    // The loop type and the pause are set so that the test can see BuildNavPath replace both.
    path->nodePause = 2;
    path->BuildNavPath({{0.0005f, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(path->pathType, PW::PW_PathType::ForwardOnly);
    EXPECT_EQ(path->nodePause, 0);
    // The first point is 0.0005 from the object and would make a leg of almost no length. Dropping
    // it leaves the object's own position and the target.
    ASSERT_EQ(path->NodeCount(), 2);
    EXPECT_TRUE(host::Approximately(path->nodes[1], {2, 0, 0}));
}

TEST_F(PathsTest, ARouteToTheCentreWalkedInReverseEndsThere) {
    StartGame();
    const auto path = PathOf(PW::PW_PathType::Loop, 1);
    path->GetObject().SetPosition({1, 1, 0});
    // The walker is 4 units from the centre and the maximum is 2, so there is at least one node in
    // between. As the path is walked in reverse, the list starts with the centre and ends with the
    // walker.
    path->RecalculateToCenter({5, 1, 0}, 2);
    EXPECT_EQ(path->pathType, PW::PW_PathType::ReverseOnly);
    ASSERT_GE(path->NodeCount(), 3);
    EXPECT_TRUE(host::Approximately(path->nodes.front(), {1, 1, 0})) << "the last node walked is the centre";
    EXPECT_TRUE(host::Approximately(path->nodes.back(), {5, 1, 0})) << "the walk starts where the walker is";
}

/// A character on an open 2D floor.
class PathFollowingTest : public CharactersTest {
protected:
    void SetUp() override {
        StartGame(R"({ "name": "Floor", "layer": "NavMesh", "components": [
                        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-9, -9], [9, -9], [9, 9], [-9, 9]]] },
                        { "type": "NavigationMesh", "characterEvasion": "None" } ] },)" +
                      Character("NPC", "Walker", 0, 0),
                  Navigation("Floor"));
        walker = Find<PW::NPC>("Walker");
    }

    host::Ref<PW::NPC> walker;
};

TEST_F(PathFollowingTest, ANodeAtAnotherDepthIsReachedInTwoDimensions) {
    const auto path = Spawn<PW::Paths>("Deep");
    // The second node is 5 deep, while a walker in 2D stays at its own depth. If depth counted,
    // the node would remain out of reach and the wait would run out.
    path->nodes = {{0, 0, 0}, {2, 0, 5}};
    bool ended = false;
    PW::EventManager::OnCharacterEndPath().Subscribe(
        [&](PW::Char* character, PW::Paths*) { ended |= character == walker.Get(); });
    walker->SetPath(path, PW::PathSpeed::Walk, 1, 0);
    ASSERT_TRUE(StepUntil([&] { return ended; }, 5)) << "the depth of a node does not count in 2D";
    EXPECT_EQ(TakeLog("Invalid node target"), 0);
}

TEST_F(PathFollowingTest, WalkingToWhereItStandsEndsAWalkAndLeavesAStandingCharacterAlone) {
    walker->MoveToPoint({0, 0, 0});
    EXPECT_FALSE(walker->GetPath()) << "a standing character stays";

    walker->MoveToPoint({3, 0, 0}, false, true);
    // Gets the walk going first, so that the next call meets a moving character, unlike the call
    // at the top of the test.
    Step(10);
    ASSERT_TRUE(walker->IsPathfinding());
    walker->MoveToPoint(walker->GetObject().Position(), false, true);
    EXPECT_FALSE(walker->GetPath()) << "a walk to its own place ends";
    Step(5);
    EXPECT_EQ(TakeLog("Invalid node target"), 0);
}

TEST_F(PathFollowingTest, ANodeListenerMayEndOrReplaceThePath) {
    const auto first = Spawn<PW::Paths>("First");
    first->nodes = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const auto second = Spawn<PW::Paths>("Second");
    second->nodes = {{1, 0, 0}, {1, 3, 0}};
    PW::EventManager::OnCharacterReachNode().Subscribe([&](PW::Char* character, PW::Paths* path, int node) {
        // The check for the first path keeps the listener from setting the second path again when
        // the walker reaches node 1 of that one.
        if (character == walker.Get() && path == first.Get() && node == 1)
            walker->SetPath(second, PW::PathSpeed::Walk, 1, 0);
    });
    walker->SetPath(first, PW::PathSpeed::Walk, 1, 0);
    ASSERT_TRUE(StepUntil([&] { return walker->GetPath() == second; }, 5));
    EXPECT_EQ(walker->GetTargetNode(), 1) << "the new path is not advanced past its first target";
    ASSERT_TRUE(StepUntil([&] { return !walker->GetPath(); }, 5));
    EXPECT_NEAR(walker->GetObject().Position().y, 3, 0.35f);
}

TEST_F(PathFollowingTest, ANodePauseHoldsTheWalkerThenItWalksOn) {
    const auto path = Spawn<PW::Paths>("Pausing");
    path->nodes = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    path->nodePause = 1;
    walker->SetPath(path, PW::PathSpeed::Walk, 1, 0);
    // This would also hold once the path had ended, so the check for an active path below tells a
    // pause from an end.
    ASSERT_TRUE(StepUntil([&] { return !walker->IsMovingAlongPath(); }, 5));
    EXPECT_TRUE(walker->GetPath()) << "a paused path stays active";
    // Half of the pause of 1 has gone by, so the walker must still be held.
    StepSeconds(0.5f);
    EXPECT_FALSE(walker->IsMovingAlongPath());
    ASSERT_TRUE(StepUntil([&] { return walker->GetTargetNode() == 2; }, 2));
}

TEST_F(PathFollowingTest, ANodeListWithAPauseHoldsTheWalkerUntilItEnds) {
    const auto list = Spawn<PW::Cutscene>("AtTheGate");
    Configure(*list,
              R"({ "actionListType": "RunInBackground", "actions": [{ "type": "ActionPause", "timeToPause": 1 }] })");
    // The list is put together by hand and not loaded with a scene, so its actions are linked
    // here, after Configure has created them.
    PW::LinkActions(list->actions);
    const auto path = Spawn<PW::Paths>("Gated");
    path->nodes = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    // A command belongs to the node with the same index. Two entries are enough: node 0 has an
    // empty one, and node 2 has none.
    path->nodeCommands.resize(2);
    path->nodeCommands[1].cutscene = list;
    walker->SetPath(path, PW::PathSpeed::Walk, 1, 0);
    ASSERT_TRUE(StepUntil([&] { return !walker->IsMovingAlongPath(); }, 5));
    EXPECT_TRUE(list->AreActionsRunning()) << "the node's list runs while the walker waits";
    StepSeconds(0.5f);
    EXPECT_FALSE(walker->IsMovingAlongPath());
    // The target may change before the walker moves again, so the wait asks for both.
    ASSERT_TRUE(StepUntil([&] { return walker->GetTargetNode() == 2 && walker->IsMovingAlongPath(); }, 2));
}

}  // namespace
}  // namespace characters_tests
