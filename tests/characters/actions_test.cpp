/*
 * Runs character actions from cutscenes in a small walkable room, then checks where the character
 * stands, which way it faces and whether the list still counts as running. Scenes are put together
 * as JSON text: the shared `room` objects, a character, and usually an object that holds the
 * actions. Once the scene has started, a test looks its objects up by name, starts the list with
 * Interact and advances frames until the result can be read. The tests for direct and drag control
 * steer the player without a list, and their fixtures choose the movement method before any scene
 * starts.
 */
#include <algorithm>

#include "actionlists/action_list.h"
#include "characters/navigation_engine.h"
#include "characters/npc.h"
#include "characters/player.h"
#include "characters_fixture.h"
#include "core/kick_starter.h"

namespace characters_tests {
namespace {

// The floor spans x from -6 to 6 and y from -4 to 4, so the marks and nodes used by the tests lie
// on it. The text is a bare run of objects without a trailing comma, so whatever is appended has
// to begin with one.
constexpr std::string_view room = R"(
    { "name": "Floor", "layer": "NavMesh", "components": [
        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-6, -4], [6, -4], [6, 4], [-6, 4]]] },
        { "type": "NavigationMesh", "characterEvasion": "None" } ] },
    { "name": "Spot", "position": [4, 2, 0], "rotation": [0, 0, 90], "components": [{ "type": "Marker" }] },
    { "name": "Stop", "position": [3, 0, 0], "components": [{ "type": "Paths", "nodes": [[3, 0, 0]] }] })";

class ActionsTest : public CharactersTest {
protected:
    /// Runs the actions on a list of the scene's, so that they can name its objects.
    void StartRoom(std::string_view actions) {
        // The walker starts at (-4, -2), which puts "Spot" 8 units to its right and 4 above it.
        // `actions` is pasted between the list's brackets, so it may hold several objects
        // separated by commas.
        StartGame(std::string(room) + ",\n" + Character("NPC", "Walker", -4, -2) +
                      R"(, { "name": "Orders", "components": [{ "type": "Cutscene", "actions": [)" +
                      std::string(actions) + "] }] }",
                  Navigation("Floor"));
        walker = Find<PW::NPC>("Walker");
        orders = Find<PW::ActionList>("Orders");
    }

    // Both are filled by StartRoom. A test that calls StartGame itself has to look them up again
    // before using them.
    host::Ref<PW::NPC> walker;
    host::Ref<PW::ActionList> orders;
};

TEST_F(ActionsTest, MoveToPointWalksThereAndFacesTheMarker) {
    StartRoom(R"({ "type": "ActionCharPathFind", "charToMove": "@Walker", "marker": "@Spot", "faceAfter": true,
                   "willWait": true })");
    orders->Interact();
    ASSERT_TRUE(StepUntil([&] { return !orders->AreActionsRunning(); }, 10));
    // A normal walk may stop a little short of the marker, hence the wide tolerance; the skipped
    // walks are held to the exact spot.
    EXPECT_NEAR(glm::distance(walker->GetObject().Position(), host::Vec3(4, 2, 0)), 0, 0.35f);
    // The marker's up axis, turned 90° about z, points to the left of the screen.
    EXPECT_EQ(walker->GetSpriteDirectionSuffix(true), "L");
}

TEST_F(ActionsTest, SkippingMoveToPointPutsTheWalkerAtTheEnd) {
    StartRoom(R"({ "type": "ActionCharPathFind", "charToMove": "@Walker", "marker": "@Spot", "willWait": true })");
    orders->Interact();
    // One frame runs first, so that the skip meets a walk that is under way.
    Step();
    orders->Skip();
    Step();
    EXPECT_TRUE(host::Approximately(walker->GetObject().Position(), {4, 2, 0}));
    // A path left behind could set the walker moving again from the mark.
    EXPECT_FALSE(walker->GetPath());
}

TEST_F(ActionsTest, AWalkCutShortStandsStillOnItsMark) {
    // With `faceAfter` the walker ends with the marker's facing, "L". Without it the direction of
    // travel stays: from (-4, -2) to (4, 2) is 8 right and 4 up, nearest to "R", and the track
    // runs straight to the right.
    const struct {
        const char* name;
        std::string action;
        bool skips;  ///< Else the time limit ends it.
        host::Vec3 mark;
        const char* facing;
    } cases[] = {
        {"move to point, skipped",
         R"({ "type": "ActionCharPathFind", "charToMove": "@Walker", "marker": "@Spot", "faceAfter": true })",
         true,
         {4, 2, 0},
         "L"},
        {"move to point, out of time",
         R"({ "type": "ActionCharPathFind", "charToMove": "@Walker", "marker": "@Spot", "doTimeLimit": true,
              "maxTime": 1 })",
         false,
         {4, 2, 0},
         "R"},
        {"move along a path, skipped",
         R"({ "type": "ActionCharMove", "charToMove": "@Walker", "movePath": "@Track" })",
         true,
         {4, -2, 0},
         "R"},
    };
    for (const auto& c : cases) {
        // The last character of each action, its closing brace, is cut off so that `willWait` can
        // be added before a new one. An action text must therefore end exactly in `}`. The wait
        // keeps the list running until the walk is over, which the loop below relies on.
        StartGame(std::string(room) + R"(, { "name": "Track", "components": [
                      { "type": "Paths", "nodes": [[-4, -2, 0], [0, -2, 0], [4, -2, 0]] }] },)" +
                      Character("NPC", "Walker", -4, -2) + R"(, { "name": "Orders", "components": [{ "type": "Cutscene",
                      "actions": [)" +
                      c.action.substr(0, c.action.size() - 1) + R"(, "willWait": true }] }] })",
                  Navigation("Floor"));
        walker = Find<PW::NPC>("Walker");
        orders = Find<PW::ActionList>("Orders");
        orders->Interact();
        // Half a second brings the walker up to speed yet stays inside the one-second limit of the
        // second case, so each case is cut short in full motion.
        StepSeconds(0.5f);
        ASSERT_TRUE(walker->GetPath()) << c.name << ": walking at full speed";
        if (c.skips) orders->Skip();
        ASSERT_TRUE(StepUntil([&] { return !orders->AreActionsRunning(); }, 2)) << c.name;
        // Ten more frames give any leftover speed time to carry the walker off its mark, which the
        // tight distance check would then catch.
        Step(10);
        EXPECT_LT(glm::distance(walker->GetObject().Position(), c.mark), 1e-4f) << c.name << ": no slide past it";
        EXPECT_EQ(walker->charState, PW::CharState::Idle) << c.name;
        EXPECT_EQ(walker->GetSpriteDirectionSuffix(true), c.facing) << c.name;
    }
}

TEST_F(ActionsTest, SkippingAlongAPathOfOneNodeKeepsTheFacing) {
    StartRoom(R"({ "type": "ActionCharMove", "charToMove": "@Walker", "movePath": "@Stop", "willWait": true })");
    // From (-4, -2) to the node at (3, 0) the jump goes to the right. Looking left beforehand
    // shows that the facing is kept and not taken from the jump, as a single node has no direction
    // of its own.
    walker->SetLookDirection({-1, 0, 0}, true);
    orders->Interact();
    orders->Skip();
    Step();
    EXPECT_TRUE(host::Approximately(walker->GetObject().Position(), {3, 0, 0}));
    EXPECT_EQ(walker->GetSpriteDirectionSuffix(true), "L");
}

TEST_F(ActionsTest, ALoopingPathIsNotWaitedFor) {
    StartGame(std::string(room) + R"(, { "name": "Loop", "components": [
                  { "type": "Paths", "pathType": "Loop", "nodes": [[0, 0, 0], [2, 0, 0]] }] },)" +
                  Character("NPC", "Walker", 0, 0) + R"(, { "name": "Orders", "components": [{ "type": "Cutscene",
                  "actions": [{ "type": "ActionCharMove", "charToMove": "@Walker", "movePath": "@Loop", "willWait": true }] }] })",
              Navigation("Floor"));
    Find<PW::ActionList>("Orders")->Interact();
    Step(2);
    // A loop has no end, so waiting for it would hold the list forever. The list finishes in spite
    // of `willWait`, logs one message about it, and the walker stays on its path.
    EXPECT_FALSE(Find<PW::ActionList>("Orders")->AreActionsRunning());
    EXPECT_EQ(TakeLog("indefinite cutscene"), 1);
    EXPECT_TRUE(Find<PW::NPC>("Walker")->GetPath());
}

TEST_F(ActionsTest, ChangeRenderingLocksScaleAndDirection) {
    StartRoom(R"({ "type": "ActionCharRender", "_char": "@Walker", "renderLock_scale": "Set", "scale": 80,
                   "renderLock_direction": "Set", "direction": "Up" })");
    orders->Interact();
    Step(2);
    EXPECT_TRUE(walker->lockScale);
    // The action's scale is a percentage: 80 becomes a local scale of 0.8.
    EXPECT_NEAR(walker->GetObject().LocalScale().x, 0.8f, 1e-4f);
    EXPECT_TRUE(walker->lockDirection);
    EXPECT_EQ(walker->GetSpriteDirectionSuffix(), "U");
}

TEST_F(ActionsTest, ConstrainInPointAndClickLocksEveryDirectionWithTheUpOne) {
    StartGame(std::string(room) + ",\n" + Character("Player", "Player", 0, 0) +
                  R"(, { "name": "Orders", "components": [{ "type": "Cutscene", "actions": [
                        { "type": "ActionPlayerLock", "doUpLock": "Disabled" },
                        { "type": "ActionPlayerLockPath", "movePath": "@Stop" } ] }] })",
              Navigation("Floor"));
    // The fixture's movement method is point-and-click. There, disabling up alone counts as
    // locking every direction, while the lock to a path is refused with a message.
    Find<PW::ActionList>("Orders")->Interact();
    Step(2);
    const auto player = PW::KickStarter::player();
    EXPECT_TRUE(player->AllDirectionsLocked());
    EXPECT_EQ(TakeLog("only be locked to a Path when using Direct"), 1);
    EXPECT_FALSE(player->IsLockedToPath());
}

class DirectControlTest : public CharactersTest {
protected:
    // Runs after the base constructor, which sets point-and-click, and so replaces that choice
    // before StartGame is called.
    DirectControlTest() { Settings().movementMethod = PW::MovementMethod::Direct; }
};

TEST_F(DirectControlTest, APlayerLockedAtTheLastNodeOfAPathTargetsThatNode) {
    StartGame(std::string(room) + R"(, { "name": "Track", "components": [
                  { "type": "Paths", "nodes": [[0, 0, 0], [2, 0, 0], [4, 0, 0]] }] },)" +
                  Character("Player", "Player", 4, 0),
              Navigation("Floor"));
    const auto player = PW::KickStarter::player();
    // Index 2 is the last of three nodes and the player already stands on it. The target has to
    // stay 2, since moving on to 3 would run off the path and log a message during the ten frames.
    player->SetLockedPath(Find<PW::Paths>("Track"), false, PW::PathSnapping::SnapToNode, 2);
    EXPECT_TRUE(player->IsLockedToPath());
    EXPECT_EQ(player->GetTargetNode(), 2);
    Step(10);
    EXPECT_EQ(TakeLog("Invalid node target"), 0);

    // The path has nodes 0 to 2, so 7 is reported once.
    player->SetLockedPath(Find<PW::Paths>("Track"), false, PW::PathSnapping::SnapToNode, 7);
    EXPECT_EQ(TakeLog("invalid node index 7"), 1);
}

class DragControlTest : public CharactersTest {
protected:
    DragControlTest() { Settings().movementMethod = PW::MovementMethod::Drag; }
};

TEST_F(DragControlTest, DraggingFromThePlayerWalksItThatWay) {
    StartGame(std::string(room) + ",\n" + Character("Player", "Player", -2, 0), Navigation("Floor"));
    const auto player = PW::KickStarter::player();
    StepSeconds(0.5f);
    const host::Vec2 from = ScreenPoint(player->GetObject());
    FingerDown(from);
    // The finger moves 4 units a frame for 20 frames, up to 80, and is then held there for 20
    // more. Holding must keep the player walking just as moving does.
    for (int i = 1; i <= 40; ++i) {
        FingerMove(from + host::Vec2(4.f * static_cast<float>(std::min(i, 20)), 0));
        Step();
    }
    EXPECT_GT(player->GetObject().Position().x, -1.5f);
    EXPECT_EQ(player->GetSpriteDirectionSuffix(true), "R");
    // Lifted at the same offset of 80 where it was held, so the release adds no movement of its
    // own.
    FingerUp(from + host::Vec2(80, 0));
    ASSERT_TRUE(StepUntil([&] { return player->charState == PW::CharState::Idle; }, 2)) << "letting go stops it";
}

}  // namespace
}  // namespace characters_tests
