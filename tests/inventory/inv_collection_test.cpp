/*
 * Checks how stacks of items are added, inserted, swapped, moved between collections, saved and
 * loaded. Collections are mostly built from save strings, and Counts turns them back into text:
 * one number for each stack and a dash for an empty slot. A move takes units out of the instance
 * it is given, so the tests look at both sides. The canReorderItems setting decides whether gaps
 * are kept. The last test makes random moves and checks that the total number of units never
 * changes.
 */
#include <random>

#include "core/event_manager.h"
#include "inventory/container.h"
#include "inventory/inv_var.h"
#include "inventory_fixture.h"

namespace inventory_tests {
namespace {

using PW::InvCollection;
using PW::InvInstance;
using PW::OccupiedSlotBehaviour;

class CollectionTest : public InventoryTest {
protected:
    CollectionTest() { StartGame(); }

    // Adds up units, not stacks: a collection that reads 5 2 gives 7, where GetCount(false) gives
    // 2.
    static int Units(const InvCollection& collection) { return collection.GetCount(true); }
};

TEST_F(CollectionTest, AddTopsUpOneStackAndTheCallersThatAddUnitsPlaceThemAll) {
    const auto held = Holding("2:4");
    const auto source = Holding("2:3");
    // A stack holds at most five coins, so the four take one more and the other two stay in the
    // source.
    held->Add(source->GetInstanceAtIndex(0).get());
    EXPECT_EQ(Counts(*held), "5");
    EXPECT_EQ(Counts(*source), "2") << "one Add moves only what the stack has room for";

    const auto more = Holding("2:4");
    const auto newcomer = Stack(Coin, 3);
    // AddUnits carries on after the first stack is full: one coin tops up the 4 and the other two
    // start a new stack. It returns the number placed.
    EXPECT_EQ(more->AddUnits(newcomer.get(), 3), 3);
    EXPECT_EQ(Counts(*more), "5 2") << "the rest of a new instance is not lost";

    const auto container = Spawn<PW::Container>("Chest");
    container->Add(Coin, 13);
    EXPECT_EQ(Counts(*container->GetInvCollection()), "5 5 3");
}

TEST_F(CollectionTest, AGapBeforeAStackWithRoomIsFilledFirst) {
    Settings().canReorderItems = true;
    const auto held = std::make_shared<InvCollection>();
    // Inserting past the end of an empty collection leaves slot 0 as a gap.
    held->Insert(Stack(Coin, 4).get(), 1);
    ASSERT_EQ(Counts(*held), "- 4");
    held->Add(Stack(Coin, 1).get());
    EXPECT_EQ(Counts(*held), "1 4");
}

TEST_F(CollectionTest, ASingleItemAlreadyHeldIsRefusedAndTheFailureIsAnnounced) {
    std::vector<PW::Container*> failed;
    PW::EventManager::OnContainerRemoveFail().Subscribe(
        [&](PW::Container* container, InvInstance*) { failed.push_back(container); });
    const auto chest = Spawn<PW::Container>("Chest");
    chest->Add(Key, 1);
    ASSERT_TRUE(Carried().Contains(Key)) << "carried on start";
    const auto key = chest->GetInvCollection()->GetFirstInstance(Key);
    EXPECT_EQ(Carried().Add(key.get()), nullptr);
    EXPECT_EQ(Carried().Insert(key.get(), 0, OccupiedSlotBehaviour::Overwrite), nullptr);
    // Both refusals are announced, so the chest is listed twice.
    EXPECT_EQ(failed, std::vector<PW::Container*>(2, chest.Get()));
    EXPECT_EQ(Counts(*chest->GetInvCollection()), "1");
    EXPECT_EQ(Carried().GetCount(Key), 1);
}

TEST_F(CollectionTest, AFullCollectionRefusesAnAppendAndSwapsWithTheSource) {
    const auto held = Holding("3:1|4:1");
    held->SetMaxSlots(2);
    Inventory().Add(Grapple);
    const auto grapple = Carried().GetFirstInstance(Grapple);
    // Index 5 lies past the end and so asks for an append. Both slots are taken, and the grapple
    // must stay with the player.
    EXPECT_EQ(held->Insert(grapple.get(), 5), nullptr);
    EXPECT_EQ(Carried().GetCount(Grapple), 1);

    // A swap needs no free slot. The rope goes to where the grapple came from, slot 1 of the
    // player's collection.
    const auto placed = held->Insert(grapple.get(), 0, OccupiedSlotBehaviour::SwapItems);
    ASSERT_TRUE(placed);
    EXPECT_EQ(held->GetInstanceAtIndex(0)->ItemID(), Grapple);
    EXPECT_EQ(held->GetInstanceAtIndex(1)->ItemID(), Hook);
    EXPECT_EQ(Carried().GetInstanceAtIndex(1)->ItemID(), Rope) << "the displaced one takes the grapple's slot";
}

TEST_F(CollectionTest, ASwapRefusesWhenTheDisplacedInstanceHasNowhereToGo) {
    const auto held = Holding("3:1");
    // This stack is in no collection, so the rope would have no slot to go back to. Both must stay
    // as they are.
    const auto loose = Stack(Hook);
    EXPECT_EQ(held->Insert(loose.get(), 0, OccupiedSlotBehaviour::SwapItems), nullptr);
    EXPECT_EQ(held->GetInstanceAtIndex(0)->ItemID(), Rope);
    EXPECT_EQ(loose->Count(), 1);
}

TEST_F(CollectionTest, CleanKeepsGapsOnlyWhenItemsCanBeReordered) {
    for (const bool reorder : {false, true}) {
        Settings().canReorderItems = reorder;
        const auto held = std::make_shared<InvCollection>();
        held->Insert(Stack(Key).get(), 0);
        held->Insert(Stack(Rope).get(), 2);
        held->Insert(Stack(Hook).get(), 4);
        // Looked up rather than addressed by number, since its index may depend on the setting.
        held->GetInstanceAtIndex(held->IndexOf(held->GetFirstInstance(Hook).get()))->SetCount(0);
        held->Clean();
        // The gap in the middle stays when items can be reordered, but the empty slots at the end
        // go in both cases.
        EXPECT_EQ(Counts(*held), reorder ? "1 - 1" : "1 1") << reorder;
    }
}

TEST_F(CollectionTest, ALimitedReorderableCollectionNeverPushesAnInstanceOut) {
    Settings().canReorderItems = true;
    const auto held = std::make_shared<InvCollection>();
    held->SetMaxSlots(3);
    held->Insert(Stack(Key).get(), 0);
    held->Insert(Stack(Rope).get(), 2);
    EXPECT_EQ(Counts(*held), "1 - 1");

    // Shifting at the front moves the key along into the gap rather than the rope off the end.
    ASSERT_TRUE(held->Insert(Stack(Hook).get(), 0));
    EXPECT_EQ(held->GetCount(false), 3);
    EXPECT_TRUE(held->Contains(Rope));
    EXPECT_EQ(held->Insert(Stack(Grapple).get(), 0), nullptr) << "a full one refuses";
    EXPECT_EQ(held->Insert(Stack(Grapple).get(), 7), nullptr);
    EXPECT_EQ(held->GetCount(false), 3);

    const auto padded = std::make_shared<InvCollection>();
    padded->SetMaxSlots(2);
    padded->Insert(Stack(Key).get(), 0);
    ASSERT_TRUE(padded->Insert(Stack(Rope).get(), 6)) << "padding past the limit takes the free slot";
    EXPECT_EQ(Counts(*padded), "1 1");
}

TEST_F(CollectionTest, AnAmountOfNothingDeletesAndMovesNothing) {
    const auto held = Holding("2:4|1:1");
    const auto coins = held->GetInstanceAtIndex(0);
    const auto other = std::make_shared<InvCollection>();
    // Zero and negative amounts must do nothing in any of the four calls; in particular, neither
    // may be read as the whole stack.
    for (const int amount : {0, -1}) {
        held->Delete(coins.get(), amount);
        held->Delete(Coin, amount);
        held->DeleteAtIndex(0, amount);
        other->Transfer(Coin, *held, amount);
        EXPECT_EQ(Counts(*held), "4 1") << amount;
        EXPECT_EQ(Counts(*other), "") << amount;
    }
    held->DeleteAtIndex(0, 1);
    EXPECT_EQ(Counts(*held), "3 1");
    // Asking for more than is held removes what there is, here 3.
    held->Delete(Coin, 10);
    EXPECT_EQ(Counts(*held), "1");
}

TEST_F(CollectionTest, ATransferMovesWholeStacksWhateverWasChosenBefore) {
    const auto from = Holding("2:5|2:2|1:1");
    // A transfer count left over from an earlier choice must not limit the transfer, which moves
    // all 5.
    from->GetInstanceAtIndex(0)->SetTransferCount(1);
    const auto to = std::make_shared<InvCollection>();
    to->Transfer(Coin, *from);
    EXPECT_EQ(Counts(*to), "5 2");
    EXPECT_EQ(Counts(*from), "1");

    to->Transfer(Coin, *from, 3);
    EXPECT_EQ(Counts(*to), "5 2") << "nothing is left to move";
    // The units go from the argument to the object it is called on, so this brings the coins back,
    // placed after the key.
    from->TransferAll(*to);
    EXPECT_EQ(Counts(*from), "1 5 2");
    EXPECT_EQ(Counts(*to), "");
}

TEST_F(CollectionTest, StartCountsSplitIntoStacksAndNoLimitMeansOneStack) {
    const InvCollection fromItems({PW::InvItem::Find(Coin), PW::InvItem::Find(Gem), PW::InvItem::Find(Key)});
    // The 7 coins split at the stack limit of 5. Gems have no limit, so their 7 stay together.
    EXPECT_EQ(Counts(fromItems), "5 2 7 1");
}

TEST_F(CollectionTest, TheSaveStringWritesGapsAndLoadingDropsThem) {
    Settings().canReorderItems = true;
    const auto held = std::make_shared<InvCollection>();
    held->Insert(Stack(Gem).get(), 0);
    held->Insert(Stack(Coin, 3).get(), 2);
    held->GetInstanceAtIndex(2)->GetProperty(0)->val = 7;
    // Slots are separated by bars, and a gap is written as -1:0. The coin's third field lists its
    // properties as ID and value with an underscore, joined by a hash sign; a lone underscore
    // stands for an empty field.
    EXPECT_EQ(held->GetSaveData(), "6:1:_:_:_|-1:0:_:_:_|2:3:0_7#1_:_:_");

    // The two records added at the end, one with an ID that is no number and one with an unknown
    // ID, are dropped. The gap goes too, although reordering is on, so the coins move from index 2
    // to 1.
    const auto loaded = InvCollection::LoadData(held->GetSaveData() + "|x:1|-5:1");
    EXPECT_EQ(Counts(*loaded), "1 3");
    EXPECT_EQ(loaded->GetInstanceAtIndex(1)->GetProperty(0)->val, 7);
    EXPECT_EQ(Counts(*InvCollection::LoadData("")), "");
}

TEST_F(CollectionTest, ADamagedSaveStringLoadsWhatItCan) {
    // A count above the limit is cut to it, so 99999 coins become 5. A count that is negative or
    // absent gives nothing, a second single item is ignored, an unknown item is passed over, and
    // broken properties do not cost the item itself.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"|||", ""},
        {"::::", ""},
        {"2:-5", ""},
        {"2:99999", "5"},
        {"abc|1:1", "1"},
        {"2", ""},
        {"2:3:0_x#9_4#_:#:", "3"},
        {"1:1|1:1", "1"},
        {"6:2:::::::", "2"},
        {"99:1|4:1", "1"},
    };
    for (const auto& [text, counts] : cases) {
        const auto loaded = InvCollection::LoadData(text);
        EXPECT_EQ(Counts(*loaded), counts) << text;
    }
    EXPECT_EQ(InvCollection::LoadData("2:3:0_x:_:_")->GetInstanceAtIndex(0)->GetProperty(0)->val, 2)
        << "an unparsable value keeps the default";
}

TEST_F(CollectionTest, FreeTextInAPropertySurvivesTheSaveString) {
    // The texts contain the characters that separate parts of the save string. Written as they
    // are, they would cut the record short or spill into the next one, so the key behind the coins
    // and the neighbouring property are checked as well.
    for (const std::string_view text : {"", "a_b", "#", "a:b|c", "_#:|", "Zoë"}) {
        const auto held = Holding("2:3|1:1");
        held->GetInstanceAtIndex(0)->GetProperty(1)->textVal = text;
        const auto loaded = InvCollection::LoadData(held->GetSaveData());
        ASSERT_EQ(Counts(*loaded), "3 1") << text;
        EXPECT_EQ(loaded->GetInstanceAtIndex(0)->GetProperty(1)->textVal, text);
        EXPECT_EQ(loaded->GetInstanceAtIndex(0)->GetProperty(0)->val, 2) << text;
    }
}

TEST_F(CollectionTest, ARestoredContainerKeepsItsLimits) {
    const auto chest = Spawn<PW::Container>("Chest");
    chest->maxSlots = 2;
    chest->limitToCategory = true;
    chest->categoryIDs = {1};
    // The limits come from the chest, not from the loaded string, and are passed on to the
    // collection it is given. The coin is refused by category, and the gem joins the 2 already
    // there.
    chest->SetInvCollection(InvCollection::LoadData("6:2"));
    EXPECT_EQ(chest->GetInvCollection()->MaxSlots(), 2);
    chest->Add(Coin, 1);
    chest->Add(Gem, 1);
    EXPECT_EQ(Counts(*chest->GetInvCollection()), "3") << "coins are not treasure";
}

// Units only ever move: whatever is added, inserted, swapped or transferred between limited
// collections, the total of the units in them and outside them stays the same.
TEST_F(CollectionTest, RandomMovesBetweenLimitedCollectionsNeitherMakeNorLoseUnits) {
    Settings().canReorderItems = true;
    // A fixed seed makes each run take the same moves, so a failure at a given step can be
    // repeated.
    std::mt19937 random(20261229);
    const auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    // Containers and the player's inventory, so that every instance knows where it comes from.
    std::vector<std::shared_ptr<InvCollection>> collections;
    for (int i = 0; i < 3; ++i) {
        const auto chest = Spawn<PW::Container>("Chest");
        // Limits of 2, 3 and 4 slots, set before SetInvCollection, which passes them on.
        chest->maxSlots = 2 + i;
        chest->SetInvCollection(nullptr);
        collections.push_back(chest->GetInvCollection());
    }
    const auto pool = Inventory().PlayerInvCollection();
    for (const int count : {5, 5, 3}) pool->Insert(Stack(Coin, count).get(), -1);
    pool->Insert(Stack(Gem, 9).get(), -1);
    pool->Insert(Stack(Rope).get(), -1);
    collections.push_back(pool);
    const auto total = [&] {
        int units = 0;
        for (const auto& collection : collections) units += Units(*collection);
        return units;
    };
    const int expected = total();

    for (int step = 0; step < 2000; ++step) {
        // Both may pick the same collection, so moves from a collection into itself are covered
        // too.
        auto& from = *collections[pick(4)];
        auto& to = *collections[pick(4)];
        const auto& slots = from.InvInstances();
        if (slots.empty()) continue;
        const auto instance = from.GetInstanceAtIndex(pick(static_cast<int>(slots.size())));
        // An empty slot has nothing to move.
        if (!instance) continue;
        // From -1 up to the full count: a stack of 5 gives -1 to 5, so out-of-range and zero
        // choices come up as well.
        instance->SetTransferCount(pick(instance->Count() + 2) - 1);
        const auto behaviour = static_cast<OccupiedSlotBehaviour>(pick(3));
        switch (pick(5)) {
            case 0: to.Add(instance.get()); break;
            // The index runs from -1, which appends, to 4, which can lie past the limit of a small
            // chest.
            case 1: to.Insert(instance.get(), pick(6) - 1, behaviour); break;
            case 2: to.Transfer(instance->ItemID(), from, pick(6)); break;
            case 3: to.AddUnits(instance.get(), pick(6)); break;
            case 4: to.TransferAll(from); break;
        }
        // Cleared so that the choice made for this step does not carry over to a later one.
        instance->SetTransferCount(0);
        ASSERT_EQ(total(), expected) << "step " << step;
        for (const auto& collection : collections) {
            // The player's collection is among the four, so one without a limit, where MaxSlots is
            // not above zero, skips this check.
            if (collection->MaxSlots() > 0) {
                ASSERT_LE(collection->GetCount(false), collection->MaxSlots());
            }
            // Saving and loading may drop gaps but no units, so only the totals are compared.
            const auto reloaded = InvCollection::LoadData(collection->GetSaveData());
            ASSERT_EQ(Units(*reloaded), Units(*collection)) << "step " << step;
        }
    }
}

}  // namespace
}  // namespace inventory_tests
