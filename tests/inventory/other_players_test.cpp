/*
 * Exercises a game with two players whose inventories are kept apart, and checks that items,
 * documents and objectives end up with the right one. Player 0 is active from the start, so
 * `Inventory()` and `Carried()` speak of that player until a switch, while player 1 is reached
 * through the save system or by a player ID. Action lists need frames to run, so the tests step
 * the game before they look at the results.
 */
#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/kick_starter.h"
#include "host/content/content.h"
#include "inventory/inv_item.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_objectives.h"
#include "inventory_fixture.h"
#include "persistence/save_system.h"

namespace inventory_tests {
namespace {

/// Two players, 0 (the default, and active) and 1, each with an inventory of their own. The hook
/// is carried on start by player 1 only, and the objective "Mend the boat" is each player's own.
class OtherPlayersTest : public InventoryTest {
protected:
    OtherPlayersTest() {
        Settings().playerSwitching = PW::PlayerSwitching::Allow;
        Settings().shareInventory = false;
        for (const int id : {0, 1}) {
            const auto& entry = Settings().players.emplace_back(std::make_shared<PW::PlayerPrefab>());
            entry->ID = id;
            entry->isDefault = id == 0;
            // The template has to be on disk before `LoadTemplate` reads it by the same path.
            // Doubled braces in the format string come out as single ones.
            const auto file = fmt::format("templates/player{}.json", id);
            WriteFile(file, fmt::format(R"({{ "name": "Player{}", "components": [{{ "type": "Player" }}] }})", id));
            entry->playerOb = host::Content::LoadTemplate(file)->GetComponent<PW::Player>();
        }
        const auto hook = PW::InvItem::Find(Hook);
        // The three fields together give the hook to player 1 alone: it is carried on start, by a
        // player who is not the default, and whose ID is listed.
        hook->carryOnStart = true;
        hook->carryOnStartNotDefault = true;
        hook->carryOnStartIDs = {1};
        Managers().inventoryManager->GetObjective(1)->perPlayer = true;
        // Comes last, since the start items are handed out by the settings made above.
        StartGame();
    }

    // Asked here for the player who is not active at the time: player 1 before a switch, player 0
    // after it.
    static std::shared_ptr<PW::InvCollection> ItemsOf(int playerID) {
        return PW::KickStarter::saveSystem()->GetItemsFromPlayer(playerID);
    }

    /// Plays a cutscene that switches to player 1 and gives her an item, a document and objectives, one
    /// of them after a wait; and checks what it leaves. A skip replays it from its start, switch and
    /// all, without giving again what was given, so it must leave the same.
    void PlayTheSwitchingCutscene(bool skipDuringTheWait) {
        const auto cutscene = Spawn<PW::Cutscene>("Scene");
        Configure(*cutscene, R"({ "actions": [
            { "type": "ActionPlayerSwitch", "playerID": 1 },
            { "type": "ActionInventorySet", "invID": 6 },
            { "type": "ActionDocumentCollection", "documentID": 0 },
            { "type": "ActionObjectiveSet", "objectiveID": 1, "newStateID": 2 },
            { "type": "ActionPause", "timeToPause": 5 },
            { "type": "ActionObjectiveSet", "objectiveID": 0, "newStateID": 1 } ] })");
        PW::LinkActions(cutscene->actions);
        cutscene->Interact();
        // Takes the list into its five-second pause, with the switch, the gem, the document and
        // the first objective behind it.
        Step(2);
        if (skipDuringTheWait) {
            ASSERT_TRUE(PW::KickStarter::actionListManager()->IsInSkippableCutscene());
            PW::KickStarter::actionListManager()->EndCutscene();
            Step(2);
        } else {
            // Six seconds outlast the pause of five, so the last objective is set too.
            StepSeconds(6);
        }

        ASSERT_TRUE(PW::KickStarter::player());
        EXPECT_EQ(PW::KickStarter::player()->ID(), 1);
        // Had the replay given the gem again, the count would be 2.
        EXPECT_EQ(PW::KickStarter::runtimeInventory()->GetCount(Gem), 1) << "once";
        EXPECT_EQ(ItemsOf(0)->GetCount(Gem), 0);
        EXPECT_TRUE(PW::KickStarter::runtimeDocuments()->DocumentIsInCollection(0));
        const auto& objectives = *PW::KickStarter::runtimeObjectives();
        ASSERT_TRUE(objectives.GetObjectiveState(1));
        EXPECT_EQ(objectives.GetObjectiveState(1)->ID, 2);
        EXPECT_FALSE(objectives.GetObjectiveState(1, 0)) << "not the first player's";
        ASSERT_TRUE(objectives.GetObjectiveState(0));
        EXPECT_EQ(objectives.GetObjectiveState(0)->ID, 1);
    }
};

TEST_F(OtherPlayersTest, EachPlayerStartsWithTheirOwnItemsAndTheDefaultOneWithTheShared) {
    EXPECT_EQ(Counts(Carried()), "1");
    EXPECT_TRUE(Carried().Contains(Key));
    EXPECT_TRUE(Inventory().GetItemsOnStart(0)->Contains(Key)) << "the default player's record has the key";
    const auto second = ItemsOf(1);
    EXPECT_TRUE(second->Contains(Hook));
    EXPECT_FALSE(second->Contains(Key));
}

TEST_F(OtherPlayersTest, ItemsAreGivenToAndTakenFromAnotherPlayer) {
    RunActions(R"({ "type": "ActionInventorySet", "invID": 2, "setAmount": true, "amount": 7, "setPlayer": true,
                    "playerID": 1 })");
    Step();
    EXPECT_EQ(ItemsOf(1)->GetCount(Coin), 7);
    EXPECT_EQ(Inventory().GetCount(Coin), 0);
    EXPECT_EQ(Inventory().GetCountFromAllPlayers(Coin), 7);

    Inventory().RemoveFromOtherPlayer(Coin, 3, 1);
    EXPECT_EQ(ItemsOf(1)->GetCount(Coin), 4);
    // Player 0 has no coins and player 1 has 7 - 3 = 4, so the check finds its 4 only by looking
    // beyond the active player. If it failed, the list would stop and `Runs()` would stay 0.
    RunActions(R"({ "type": "ActionInventoryCheck", "invID": 2, "doCount": true, "intValue": 4,
                    "playerToCheck": "Any", "endings": ["Continue", "Stop"] }, )" +
               std::string(countRun));
    Step();
    EXPECT_EQ(Runs(), 1);
}

TEST_F(OtherPlayersTest, AnotherPlayersObjectiveIsKeptInTheirRecord) {
    auto& objectives = *PW::KickStarter::runtimeObjectives();
    RunActions(R"({ "type": "ActionObjectiveSet", "objectiveID": 1, "newStateID": 2, "setPlayer": true,
                    "playerID": 1 })");
    Step();
    EXPECT_FALSE(objectives.GetObjective(1)) << "not the active player's";
    ASSERT_TRUE(objectives.GetObjectiveState(1, 1));
    EXPECT_EQ(objectives.GetObjectiveState(1, 1)->ID, 2);

    objectives.SetObjectiveState(1, 1, 1);
    EXPECT_EQ(objectives.GetObjectiveState(1, 1)->ID, 1);
    objectives.SetObjectiveState(1, 0, false);
    // One entry, although player 1 has a state for the same objective: the list is that of the
    // active player.
    ASSERT_EQ(objectives.GetObjectives().size(), 1U);
    EXPECT_EQ(objectives.GetObjectiveState(1)->ID, 0) << "the active player's own";
}

// A failed `ASSERT_TRUE` returns from the helper and not from the test, so the helper must be void
// and nothing after this call may rely on it.
TEST_F(OtherPlayersTest, ACutsceneThatSwitchesPlayerGivesTheNewOneWhatItGives) { PlayTheSwitchingCutscene(false); }

TEST_F(OtherPlayersTest, SkippingACutsceneThatSwitchedPlayerLeavesWhatWatchingItLeaves) {
    PlayTheSwitchingCutscene(true);
}

}  // namespace
}  // namespace inventory_tests
