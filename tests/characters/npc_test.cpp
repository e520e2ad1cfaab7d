/*
 * Runs NPCs in a started scene to check patrolling, following, making way for the player, and
 * saving and loading, along with the player's hotspot detector. Tests build their scene from text,
 * start the game and then advance it by frames until a condition holds or a time limit runs out.
 * StartYard fills in the guard and dog references, so tests that use them call it first. Expected
 * complaints are read back from the log with TakeLog.
 */
#include <cmath>
#include <vector>

#include "actionlists/action_list.h"
#include "characters/npc.h"
#include "characters_fixture.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "interaction/detect_hotspots.h"
#include "interaction/hotspot.h"
#include "interaction/player_input.h"
#include "persistence/npc_data.h"

namespace characters_tests {
namespace {

// Evasion is off, so characters standing on the floor do not change the routes of others.
constexpr std::string_view yard = R"(
    { "name": "Floor", "layer": "NavMesh", "components": [
        { "type": "PolygonShape2D", "isTrigger": true, "paths": [[[-8, -4], [8, -4], [8, 4], [-8, 4]]] },
        { "type": "NavigationMesh", "characterEvasion": "None" } ] })";

// The actions refer to Guard and Dog by name, so those two objects must be in the same scene;
// StartYard adds them.
constexpr std::string_view patrol = R"(
    { "name": "Patrol", "position": [-4, -2, 0], "components": [
        { "type": "Paths", "pathType": "Loop", "nodes": [[-4, -2, 0], [4, -2, 0], [4, 2, 0], [-4, 2, 0]] } ] },
    { "name": "Orders", "components": [{ "type": "Cutscene", "actionListType": "RunInBackground", "actions": [
        { "type": "ActionCharMove", "charToMove": "@Guard", "movePath": "@Patrol" },
        { "type": "ActionCharFollow", "npcToMove": "@Dog", "charToFollow": "@Guard", "updateFrequency": 0.25,
          "followDistance": 1.5, "followDistanceMax": 4 } ] }] })";

class NPCTest : public CharactersTest {
protected:
    // The guard starts on the patrol's first node. The dog starts about 11.2 units away from it,
    // well beyond the follow maximum of 4.
    void StartYard() {
        StartGame(std::string(yard) + "," + std::string(patrol) + ",\n" + Character("NPC", "Guard", -4, -2) + ",\n" +
                      Character("NPC", "Dog", 6, 3),
                  Navigation("Floor"));
        guard = Find<PW::NPC>("Guard");
        dog = Find<PW::NPC>("Dog");
    }

    host::Ref<PW::NPC> guard, dog;
};

TEST_F(NPCTest, AGuardPatrolsItsLoopAndADogFollowsIt) {
    StartYard();
    std::vector<int> reached;
    // Subscribes before the orders start, because the first node is reached at once and would be
    // missed. The event also fires for other characters, hence the check for the guard.
    PW::EventManager::OnCharacterReachNode().Subscribe([&](PW::Char* character, PW::Paths*, int node) {
        if (character == guard.Get()) reached.push_back(node);
    });
    Find<PW::ActionList>("Orders")->Interact();
    Step();
    EXPECT_EQ(dog->GetFollowTarget().Get(), guard.Get());

    bool ranToCatchUp = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            // Running may stop again before the loop is complete, so it is noted frame by frame
            // instead of being checked at the end.
            ranToCatchUp |= dog->isRunning && dog->charState == PW::CharState::Move;
            return reached.size() >= 5;
        },
        30));
    // It starts on the path's first node, which it reaches at once.
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3, 0}));
    EXPECT_TRUE(ranToCatchUp) << "the dog started beyond the maximum distance";
    // Allows one unit more than the follow maximum of 4, since the guard walks on between two
    // updates of the dog's route.
    EXPECT_LT(glm::distance(dog->GetObject().Position(), guard->GetObject().Position()), 5.f);
    EXPECT_TRUE(guard->GetPath()) << "a loop never ends";
}

TEST_F(NPCTest, FollowingRefusesAMissingSetting) {
    StartYard();
    struct Case {
        float frequency, distance, maxDistance;
        std::string_view complaint;
    };
    // The first case has a frequency and a distance of zero and must still name the frequency, so
    // that setting is looked at first.
    for (const Case& c : {Case{0, 0, 1, "frequency was zero"}, Case{1, 0, 1, "distance was zero"},
                          Case{1, 1, 0, "max distance was zero"}}) {
        dog->FollowAssign(guard, false, c.frequency, c.distance, c.maxDistance);
        EXPECT_FALSE(dog->GetFollowTarget()) << c.complaint;
        EXPECT_EQ(TakeLog(c.complaint), 1) << c.complaint;
    }
    dog->FollowAssign(nullptr, false, 1, 1, 1);
    EXPECT_EQ(TakeLog("no target was set"), 1);
}

TEST_F(NPCTest, AnNPCKeepsOutOfThePlayersWay) {
    StartGame(std::string(yard) + ",\n" + Character("Player", "Player", 0, 0) + ",\n" +
                  Character("NPC", "Shy", 0.5f, 0, R"("moveOutOfPlayersWay": true, "minPlayerDistance": 2)"),
              Navigation("Floor"));
    const auto shy = Find<PW::NPC>("Shy");
    ASSERT_TRUE(StepUntil(
        [&] {
            // The distance has to be part of the condition: before it reacts, the NPC is also idle
            // and without a path.
            return !shy->GetPath() && shy->charState == PW::CharState::Idle &&
                   glm::distance(shy->GetObject().Position(), host::Vec3(0)) > 1.5f;
        },
        5));
    EXPECT_GT(shy->GetObject().Position().x, 1.5f) << "it walked straight away from the player";
    EXPECT_NEAR(shy->GetObject().Position().y, 0, 0.1f);
}

TEST_F(NPCTest, WithNoRoomBehindItAnNPCStepsAsideOnTheFloor) {
    // Two units away from the player at x = 7 would be x = 9, but the floor ends at 8.
    StartGame(std::string(yard) + ",\n" + Character("Player", "Player", 7, 0) + ",\n" +
                  Character("NPC", "Shy", 7.8f, 0, R"("moveOutOfPlayersWay": true, "minPlayerDistance": 2)"),
              Navigation("Floor"));
    const auto shy = Find<PW::NPC>("Shy");
    ASSERT_TRUE(StepUntil([&] { return std::abs(shy->GetObject().Position().y) > 0.5f; }, 3))
        << "the wall is behind it, so it goes up or down the screen";
    EXPECT_NEAR(shy->GetObject().Position().z, 0, 1e-4f) << "in 2D it keeps its depth";
}

TEST_F(NPCTest, ARecordBringsBackAWalkAFollowAndTheLooks) {
    StartYard();
    guard->MoveToPoint({4, 3, 0}, true);
    dog->FollowAssign(guard, false, 1, 1, 3, true);
    dog->SetSpriteDirection(PW::CharDirection::UpLeft);
    // Lets the walk get under way, so that the records are taken in the middle of it.
    Step(10);
    PW::NPCData guardRecord, dogRecord;
    guard->SaveData(guardRecord);
    dog->SaveData(dogRecord);

    // Undoes what was set up, so that the checks below can pass only through what the records
    // bring back.
    guard->Halt();
    dog->StopFollowing();
    dog->lockDirection = false;
    guard->LoadData(guardRecord);
    dog->LoadData(dogRecord);

    ASSERT_TRUE(guard->IsPathfinding());
    EXPECT_TRUE(host::Approximately(guard->GetPath()->Destination(), {4, 3, 0}));
    EXPECT_TRUE(guard->isRunning);
    EXPECT_EQ(dog->GetFollowTarget().Get(), nullptr) << "a target without a constant identifier is not saved";
    EXPECT_EQ(TakeLog("has no ID"), 1);
    EXPECT_TRUE(dog->lockDirection);
    EXPECT_EQ(dog->GetSpriteDirectionSuffix(), "UL");
}

TEST_F(NPCTest, ThePlayersHotspotDetectorCyclesInThePlayersFrameAlone) {
    // Set before the game starts, so that the detector begins in this mode.
    Settings().hotspotsInVicinity = PW::HotspotsInVicinity::CycleMultiple;
    StartGame(R"({ "name": "Player", "components": [{ "type": "Player" }], "children": [
            { "name": "Detector", "components": [{ "type": "Body3D", "isKinematic": true },
                { "type": "SphereShape3D", "radius": 3, "isTrigger": true }, { "type": "DetectHotspots" }] }] },
        { "name": "Door", "position": [1, 0, 0], "components": [{ "type": "BoxShape3D" }, { "type": "Hotspot" }] },
        { "name": "Bell", "position": [2, 0, 0], "components": [{ "type": "BoxShape3D" }, { "type": "Hotspot" }] })");
    // Gives the physics time to report both hotspots, which lie 1 and 2 units away, inside the
    // sphere of radius 3.
    StepSeconds(0.1f);
    auto& detector = *Find<PW::DetectHotspots>("Detector");
    ASSERT_EQ(detector.GetAllDetectedHotspots().size(), 2U);
    // The button counts as pressed in each frame that asks. With two hotspots a second step would
    // lead back to the first, so the test advances one frame at a time.
    PW::KickStarter::playerInput()->InputGetButtonDownDelegate = [](std::string_view button) {
        return button == "CycleHotspotsRight";
    };
    const auto first = detector.GetSelected();

    PW::KickStarter::stateHandler()->SetPlayerSystem(false);
    Step();
    EXPECT_EQ(detector.GetSelected(), first) << "the player's frame is off, and the detector's with it";
    PW::KickStarter::stateHandler()->SetPlayerSystem(true);
    Step();
    EXPECT_NE(detector.GetSelected(), first);
}

}  // namespace
}  // namespace characters_tests
