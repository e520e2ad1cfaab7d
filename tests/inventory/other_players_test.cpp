#include "characters/player_prefab.h"
#include "core/kick_starter.h"
#include "inventory/inv_item.h"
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
        }
        const auto hook = PW::InvItem::Find(Hook);
        hook->carryOnStart = true;
        hook->carryOnStartNotDefault = true;
        hook->carryOnStartIDs = {1};
        Managers().inventoryManager->GetObjective(1)->perPlayer = true;
        StartGame();
    }

    static std::shared_ptr<PW::InvCollection> ItemsOf(int playerID) {
        return PW::KickStarter::saveSystem()->GetItemsFromPlayer(playerID);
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
    ASSERT_EQ(objectives.GetObjectives().size(), 1U);
    EXPECT_EQ(objectives.GetObjectiveState(1)->ID, 0) << "the active player's own";
}

}  // namespace
}  // namespace inventory_tests
