/*
 * Exercises player switching: how entries get identifiers, how control passes between characters,
 * and what is recorded about a player who is not active. The fixture writes two player templates
 * and registers them in the settings before a scene starts, so a test can still alter an entry
 * before calling StartGame. Switches are made by running action lists, and results are read from
 * the live player, from the save system's record for a player ID, or from a saved and reloaded
 * game.
 */
#include "actionlists/action_list.h"
#include "characters/npc.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "characters_fixture.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "host/animation/animator.h"
#include "host/content/content.h"
#include "persistence/npc_data.h"
#include "persistence/player_data.h"
#include "persistence/save_system.h"

namespace characters_tests {
namespace {

class SwitchingTest : public CharactersTest {
protected:
    // Hero becomes entry 0 and Heroine entry 1. The ConstantID is 70 plus the number of entries
    // already there, so Hero gets 70 and Heroine 71.
    SwitchingTest() {
        Settings().playerSwitching = PW::PlayerSwitching::Allow;
        // The players have identities of their own, by which characters can follow them.
        for (const char* name : {"Hero", "Heroine"}) {
            WriteFile(std::string("templates/") + name + ".json",
                      fmt::format(R"({{ "name": "{}", "components": [{{ "type": "Player" }},
                                      {{ "type": "ConstantID", "constantID": {} }}] }})",
                                  name, 70 + Settings().players.size()));
            // The entry is built from the IDs in use before it is added to the list: none give it
            // 0, and then {0} gives 1. Adding it first would put its own ID among those to avoid.
            auto entry = std::make_shared<PW::PlayerPrefab>(Settings().GetPlayerIDArray());
            entry->playerOb =
                host::Content::LoadTemplate(std::string("templates/") + name + ".json")->GetComponent<PW::Player>();
            Settings().players.push_back(entry);
        }
    }
};

// The list given to PlayerPrefab need not be sorted. With {2, 0, 1} there is no gap, so the result
// is 3, while {0, 2} leaves a gap at 1, which is filled before going past the end.
TEST_F(SwitchingTest, ANewEntryTakesTheSmallestFreeIdentifier) {
    EXPECT_EQ(Settings().players[0]->ID, 0);
    EXPECT_TRUE(Settings().players[0]->isDefault);
    EXPECT_EQ(Settings().players[1]->ID, 1);
    EXPECT_EQ(PW::PlayerPrefab(std::vector<int>{2, 0, 1}).ID, 3);
    EXPECT_EQ(PW::PlayerPrefab(std::vector<int>{0, 2}).ID, 1);
    EXPECT_EQ(Settings().players[0]->StartingSceneIndex(), -1) << "the default starts wherever the game does";
    EXPECT_EQ(Settings().players[0]->StartingSceneName(), "");
}

TEST_F(SwitchingTest, SwitchingHandsControlToAnotherPlayerInTheScene) {
    StartGame(R"({ "name": "Orders", "components": [{ "type": "Cutscene", "actions": [
                    { "type": "ActionPlayerSwitch", "playerID": 0 }, { "type": "ActionPlayerSwitch", "playerID": 1 } ] }] })");
    const auto first = PW::KickStarter::player();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ID(), 0);
    // The first action names player 0, who is already active, so it only logs a message. The list
    // still goes on to its second action, which switches to player 1.
    Find<PW::ActionList>("Orders")->Interact();
    Step(3);
    EXPECT_EQ(TakeLog("already controlling the desired character"), 1);
    ASSERT_TRUE(PW::KickStarter::player());
    EXPECT_EQ(PW::KickStarter::player()->ID(), 1);
    EXPECT_NE(PW::KickStarter::player().Get(), first.Get());
}

TEST_F(SwitchingTest, APlayerPlacedWithAnEntrysIdentifierIsThatEntrysInstance) {
    // The scene already holds a player with ID 1, while player 0, the default, has to be spawned.
    // The orders then switch to 1 and back to 0 in one list.
    StartGame(R"({ "name": "Placed", "position": [3, 1, 0], "components": [{ "type": "Player", "id": 1 }] },
                 { "name": "Orders", "components": [{ "type": "Cutscene", "actions": [
                    { "type": "ActionPlayerSwitch", "playerID": 1 }, { "type": "ActionPlayerSwitch", "playerID": 0 } ] }] })");
    const auto placed = Find<PW::Player>("Placed");
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->ID(), 1);
    ASSERT_TRUE(PW::KickStarter::player());
    EXPECT_EQ(PW::KickStarter::player()->ID(), 0) << "the default entry starts the game";

    Find<PW::ActionList>("Orders")->Interact();
    Step(3);
    // Two players are the placed one and the spawned default. Had the switch to ID 1 made its own
    // instance, there would be three.
    EXPECT_EQ(host::FindAll<PW::Player>().size(), 2U) << "no second instance of the placed player is spawned";
    EXPECT_EQ(placed->GetObject().Position(), host::Vec3(3, 1, 0));
    // The record for ID 1 is looked up after control has gone back to player 0, so its position
    // must have been stored when the placed player was left.
    const auto record = PW::KickStarter::saveSystem()->FindPlayerData(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->PlayerPosition(), host::Vec3(3, 1, 0)) << "handing control back records where it stood";
}

TEST_F(SwitchingTest, ASpawnedSpritePlayerWalksWithItsOwnAnimations) {
    WriteFile("resources/sprite.json", R"({ "type": "AnimatorController", "layers": [{ "states": [
        { "name": "idle_D" }, { "name": "idle_R" }, { "name": "walk_D" }, { "name": "walk_R" } ] }] })");
    WriteFile("templates/Walker.json",
              R"({ "name": "Walker", "components": [{ "type": "Player", "spriteChild": "@Sprite",
        "idleAnimSprite": "idle", "walkAnimSprite": "walk", "turnSpeed": -1 }],
        "children": [{ "name": "Sprite", "components": [
            { "type": "SpriteRenderer" }, { "type": "Animator", "controller": "resources/sprite.json" } ] }] })");
    // The template must be in entry 0 before StartGame, because the default player is spawned from
    // that entry. The player in the scene is then an instance, distinct from the template that
    // playerOb refers to.
    Settings().players[0]->playerOb = host::Content::LoadTemplate("templates/Walker.json")->GetComponent<PW::Player>();
    StartGame();
    const auto walker = PW::KickStarter::player();
    ASSERT_TRUE(walker);
    ASSERT_NE(walker.Get(), Settings().players[0]->playerOb.Get());
    EXPECT_EQ(walker->walkAnimSprite, "walk") << "its record, made from the template, gives it back its clips";

    // The target lies five units to the right, far enough to be still walking after ten steps. The
    // clip name is the walkAnimSprite prefix with the direction suffix added: "walk" and "R" give
    // "walk_R".
    walker->MoveToPoint(walker->GetObject().Position() + host::Vec3(5, 0, 0), false, false);
    Step(10);
    EXPECT_TRUE(Find<host::Animator>("Walker/Sprite")->CurrentState(0).IsName("walk_R"));
}

TEST_F(SwitchingTest, AnInactivePlayerCanBeSentToASceneByName) {
    StartGame(R"({ "name": "Orders", "components": [{ "type": "Cutscene", "actions": [
                    { "type": "ActionPlayerTeleportInactive", "playerID": 1, "moveToCurrentScene": false,
                      "chooseSceneBy": "Name", "newSceneName": "second", "teleportPlayerStartMethod": "EnteredHere",
                      "newTransformConstantID": 5 } ] }] })");
    Find<PW::ActionList>("Orders")->Interact();
    Step();
    // Player 0 remains the active one, so the outcome for player 1 is read from its record. The
    // name "second" has been turned into scene number 1, and the constant ID 5 is held as
    // tempPlayerStart.
    const auto record = PW::KickStarter::saveSystem()->FindPlayerData(1);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->currentScene, 1) << "these settings keep scenes by number";
    EXPECT_EQ(record->tempTeleportPlayerStartMethod, PW::TeleportPlayerStartMethod::EnteredHere);
    EXPECT_EQ(record->tempPlayerStart, 5);
}

// One told to follow "the player" follows that character still when another takes over.
TEST_F(SwitchingTest, ACharacterFollowsThePlayerItWasGivenAfterASwitchAndALoad) {
    StartGame(R"({ "name": "Dog", "components": [{ "type": "NPC" }, { "type": "RememberNPC", "constantID": 60 }] })");
    const auto hero = PW::KickStarter::player();
    const auto dog = Find<PW::NPC>("Dog");
    // No character is passed; the true flag says that the target is the player, which at this
    // moment is Hero.
    dog->FollowAssign(nullptr, true, 1, 1, 3);
    ASSERT_EQ(dog->GetFollowTarget().Get(), hero.Get());
    RunActions(R"({ "type": "ActionPlayerSwitch", "playerID": 1 })");
    Step();
    ASSERT_NE(PW::KickStarter::player().Get(), hero.Get());
    ASSERT_EQ(dog->GetFollowTarget().Get(), hero.Get());

    // The callbacks hold the counter by shared ownership, so it stays valid for as long as they
    // do, even beyond the test body. It reads 1 once saving has finished and 2 once loading has.
    const auto reports = std::make_shared<int>(0);
    PW::EventManager::OnFinishSaving().Subscribe([reports](const PW::SaveFile*) { ++*reports; });
    PW::EventManager::OnFinishLoading().Subscribe([reports] { ++*reports; });
    ASSERT_TRUE(PW::SaveSystem::SaveGame(1));
    ASSERT_TRUE(StepUntil([&] { return *reports == 1; }, 5));
    // Following is stopped after the save, so a target found after loading can only have come from
    // the saved data.
    dog->StopFollowing();
    ASSERT_TRUE(PW::SaveSystem::LoadGame(1));
    ASSERT_TRUE(StepUntil([&] { return *reports == 2; }, 5));
    Step(2);

    // The dog is looked up afresh, so the checks hold even if loading has rebuilt the scene's
    // objects.
    const auto loadedDog = Find<PW::NPC>("Dog");
    ASSERT_TRUE(loadedDog);
    ASSERT_TRUE(loadedDog->GetFollowTarget());
    EXPECT_EQ(loadedDog->GetFollowTarget()->GetObject().Name(), "Hero");
    EXPECT_EQ(PW::KickStarter::player()->GetObject().Name(), "Heroine");

    // And when the player it was given is active again, it follows whoever is active, as it did before.
    RunActions(R"({ "type": "ActionPlayerSwitch", "playerID": 0 })");
    Step();
    // With Hero active again, the record marks the target as the player and holds ID 0, not Hero's
    // ConstantID of 70.
    PW::NPCData record;
    loadedDog->SaveData(record);
    EXPECT_EQ(record.followTargetID, 0);
    EXPECT_TRUE(record.followTargetIsPlayer);
}

}  // namespace
}  // namespace characters_tests
