#include "core/kick_starter.h"
#include "interaction/hotspot.h"
#include "interaction/player_interaction.h"
#include "inventory/container.h"
#include "inventory/document.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_objectives.h"
#include "inventory_fixture.h"

namespace inventory_tests {
namespace {

// A shed with a rope to pick up, a hook on a shelf, a locked door and a chest: the road that the
// inventory exists for, played with a finger.
constexpr std::string_view shed = R"(
    { "name": "Rope", "position": [-3, 0, 0], "components": [
        { "type": "BoxShape2D", "size": [1, 1] },
        { "type": "Hotspot", "hotspotName": "Rope", "useButtons": [{ "interaction": "@Rope/Take" }] }],
      "children": [{ "name": "Take", "components": [{ "type": "Interaction", "actions": [
        { "type": "ActionInventorySet", "invID": 3 },
        { "type": "ActionInventorySet", "invID": 4 },
        { "type": "ActionHotspotEnable", "hotspot": "@Rope", "changeType": "Disable" } ] }] }] },
    { "name": "Door", "position": [3, 0, 0], "components": [
        { "type": "BoxShape2D", "size": [1, 2] },
        { "type": "Hotspot", "hotspotName": "Door", "provideInvInteraction": true,
          "invButtons": [{ "invID": 1, "interaction": "@Door/Unlock" }] }],
      "children": [{ "name": "Unlock", "components": [{ "type": "Interaction", "actions": [
        { "type": "ActionObjectiveSet", "objectiveID": 0, "newStateID": 1 },
        { "type": "ActionInventorySet", "invAction": "Remove", "invID": 1 } ] }] }] },
    { "name": "Chest", "position": [0, 3, 0], "components": [{ "type": "Container", "maxSlots": 2 }] })";

class TourTest : public InventoryTest {
protected:
    /// Taps an object twice, as double-tap mode asks: once to select it, once to use it. The taps
    /// keep clear of the lock-out that follows each click.
    void TapTwice(std::string_view name) const {
        for (int tap = 0; tap < 2; ++tap) {
            StepSeconds(0.3f);
            Tap(ScreenPoint(*Find(name)));
        }
    }
};

TEST_F(TourTest, AnItemIsTakenUsedCombinedCraftedAndStoredAndALetterAndAnObjectiveFollow) {
    Settings().inputMethod = PW::InputMethod::TouchScreen;
    StartGame(shed);
    auto& objectives = *PW::KickStarter::runtimeObjectives();
    objectives.SetObjectiveState(0, 0);

    TapTwice("Rope");
    ASSERT_TRUE(StepUntil([] { return Inventory().IsCarryingItem(Hook); }, 3));
    EXPECT_TRUE(Inventory().IsCarryingItem(Rope));

    // The key, selected and then used on the door, opens it and completes the objective.
    Carried().GetFirstInstance(Key)->Select();
    ASSERT_EQ(Inventory().SelectedItem()->id, Key);
    TapTwice("Door");
    ASSERT_TRUE(StepUntil([] { return !Inventory().IsCarryingItem(Key); }, 3));
    EXPECT_EQ(objectives.GetObjectiveState(0)->stateType, PW::ObjectiveStateType::Complete);

    // Rope and hook: combined, they run their list; in the crafting area, they make a grapple.
    const auto rope = Carried().GetFirstInstance(Rope);
    const auto hook = Carried().GetFirstInstance(Hook);
    hook->Combine(rope.get());
    ASSERT_TRUE(StepUntil([] { return Runs() == 1; }, 1));
    Inventory().CraftingInvCollection()->Add(rope.get());
    Inventory().CraftingInvCollection()->Add(hook.get());
    EXPECT_FALSE(Inventory().IsCarryingItem(Rope)) << "the rope left the inventory for the crafting area";
    const auto recipe = Inventory().CalculateRecipe();
    ASSERT_TRUE(recipe);
    Inventory().PerformCrafting(recipe.get(), false);
    EXPECT_TRUE(Inventory().IsCarryingItem(Grapple));

    // Kept in the chest, and taken back.
    auto& chest = *Find<PW::Container>("Chest");
    chest.Add(Carried().GetFirstInstance(Grapple).get());
    EXPECT_FALSE(Inventory().IsCarryingItem(Grapple));
    EXPECT_EQ(chest.GetCount(Grapple), 1);
    Carried().Transfer(Grapple, *chest.GetInvCollection());
    EXPECT_TRUE(Inventory().IsCarryingItem(Grapple));
    EXPECT_EQ(chest.Count(), 0);

    // The letter, read page by page.
    auto& documents = *PW::KickStarter::runtimeDocuments();
    const auto letter = Managers().inventoryManager->GetDocument(0);
    documents.AddToCollection(letter.get());
    documents.OpenDocument(letter.get());
    std::vector<std::string> read;
    for (int page = documents.GetLastOpenPage(letter.get()); page <= std::ssize(letter->pages); ++page) {
        read.push_back(letter->GetPageText(page - 1));
        documents.SetLastOpenPage(letter.get(), page);
    }
    documents.CloseDocument();
    EXPECT_EQ(read, (std::vector<std::string>{"Dear Ada,", "Come at once."}));
    EXPECT_EQ(documents.GetLastOpenPage(letter.get()), 2);
}

}  // namespace
}  // namespace inventory_tests
