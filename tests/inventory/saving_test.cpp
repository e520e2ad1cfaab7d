/*
 * Saves a running game, wipes its state in memory, loads it again and compares. Saving and loading
 * finish some frames after they are asked for, so the fixture counts the finish events and the
 * test steps until the count moves.
 */
#include "core/event_manager.h"
#include "inventory/container.h"
#include "inventory/inv_var.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_objectives.h"
#include "inventory_fixture.h"
#include "persistence/save_system.h"

namespace inventory_tests {
namespace {

/// A chest of two slots that its remember component saves.
constexpr std::string_view room = R"({ "name": "Chest", "components": [
    { "type": "Container", "maxSlots": 2, "items": [{ "linkedID": 6, "count": 4 }] },
    { "type": "RememberContainer", "constantID": 8 }] })";

class SavingTest : public InventoryTest {
protected:
    SavingTest() {
        StartGame(room);
        PW::EventManager::OnFinishSaving().Subscribe([this](const PW::SaveFile*) { ++saves; });
        PW::EventManager::OnFinishLoading().Subscribe([this] { ++loads; });
    }

    // Looked up by name at each call, since a reference kept from before loading might not be the
    // restored chest.
    PW::Container& Chest() const { return *Find<PW::Container>("Chest"); }
    static PW::RuntimeDocuments& Documents() { return *PW::KickStarter::runtimeDocuments(); }
    static PW::RuntimeObjectives& Objectives() { return *PW::KickStarter::runtimeObjectives(); }

    // Set to zero before the constructor's body runs, so the subscriptions made there start from a
    // clean count.
    int saves = 0;
    int loads = 0;
};

TEST_F(SavingTest, ASavedGameBringsBackItemsSelectionChestDocumentsAndObjectives) {
    Inventory().Add(Coin, 7);
    // The text holds colons, bars, hashes and underscores, which must not be taken for separators
    // when it is read back.
    Carried().GetFirstInstance(Coin)->GetProperty(1)->textVal = "owed: 3|paid #2_";
    Inventory().SelectItemByID(Key);
    // The chest starts with a stack of 4, so these 2 coins fill its second and last slot.
    Chest().Add(Coin, 2);
    Documents().AddToCollection(Managers().inventoryManager->GetDocument(0).get());
    Documents().SetLastOpenPage(Managers().inventoryManager->GetDocument(0).get(), 2);
    Objectives().SetObjectiveState(1, 2);
    ASSERT_TRUE(PW::SaveSystem::SaveGame(1));
    ASSERT_TRUE(StepUntil([&] { return saves == 1; }, 5));

    // Everything that was saved is emptied, so the checks below cannot pass on leftovers.
    Inventory().RemoveAll();
    Inventory().SetNull();
    Chest().RemoveAll();
    Documents().ClearCollection();
    Objectives().ClearAll();
    PW::SaveSystem::LoadGame(1);
    ASSERT_TRUE(StepUntil([&] { return loads == 1; }, 5));
    Step(2);

    // The key comes first, then 7 coins as a stack of 5 and one of 2.
    EXPECT_EQ(Counts(Carried()), "1 5 2");
    EXPECT_EQ(Carried().GetFirstInstance(Coin)->GetProperty(1)->textVal, "owed: 3|paid #2_");
    ASSERT_TRUE(Inventory().HasSelection());
    EXPECT_EQ(Inventory().SelectedItem()->id, Key);
    const auto& chest = *Find<PW::Container>("Chest");
    EXPECT_EQ(Counts(*chest.GetInvCollection()), "4 2");
    EXPECT_EQ(chest.GetInvCollection()->MaxSlots(), 2) << "the restored chest keeps its limit";
    EXPECT_TRUE(Documents().DocumentIsInCollection(0));
    EXPECT_EQ(Documents().GetLastOpenPage(Managers().inventoryManager->GetDocument(0).get()), 2);
    ASSERT_TRUE(Objectives().GetObjectiveState(1));
    EXPECT_EQ(Objectives().GetObjectiveState(1)->ID, 2);
}

}  // namespace
}  // namespace inventory_tests
