/*
 * Checks the documents and objectives a player gathers: how they are opened, collected and
 * updated, which changes raise events, and how they are written to and read from save strings.
 * Each fixture starts a game, then records the IDs its events carry, so a test can tell a change
 * from a request that did nothing. Damaged records and unknown IDs are fed in as well, to show
 * that the good ones still load. The last tests of each part go through action lists, where a
 * counter shows which branch ran.
 */
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "inventory/actions/document_actions.h"
#include "inventory/document.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_objectives.h"
#include "inventory_fixture.h"
#include "persistence/main_data.h"
#include "persistence/player_data.h"

namespace inventory_tests {
namespace {

class DocumentsTest : public InventoryTest {
protected:
    DocumentsTest() {
        StartGame();
        // Subscribed after StartGame, so nothing raised while the game starts is recorded.
        PW::EventManager::OnOpenDocument().Subscribe(
            [this](PW::Document* document) { opened.push_back(document->ID); });
        PW::EventManager::OnCloseDocument().Subscribe(
            [this](PW::Document* document) { closed.push_back(document->ID); });
    }

    static PW::RuntimeDocuments& Documents() { return *PW::KickStarter::runtimeDocuments(); }
    static PW::Document* Letter() { return Managers().inventoryManager->GetDocument(0).get(); }

    std::vector<int> opened;
    std::vector<int> closed;
};

TEST_F(DocumentsTest, TheStartingDocumentsAreCollectedOnceEvenAfterARestart) {
    EXPECT_EQ(Documents().GetCollectedDocumentIDs(), std::vector{1});
    Documents().AddToCollection(Letter());
    // Starting again rebuilds the collection: the letter just added is gone, and the map, with ID
    // 1, is there once, not twice.
    Documents().OnInitPersistentEngine();
    EXPECT_EQ(Documents().GetCollectedDocumentIDs(), std::vector{1});
    EXPECT_EQ(Documents().GetCollectedDocumentIDs({1}), std::vector<int>()) << "the map is of category 0";
}

TEST_F(DocumentsTest, OpeningAnOpenDocumentRaisesNothing) {
    Documents().OpenDocument(0);
    // The letter is open already, so this must not be recorded as a second opening.
    Documents().OpenDocument(0);
    EXPECT_EQ(opened, std::vector{0});
    // Only one document is open at a time, so opening the map raises a close for the letter first.
    Documents().OpenDocument(1);
    EXPECT_EQ(closed, std::vector{0}) << "the letter closes first";
    Documents().CloseDocument();
    Documents().CloseDocument();
    EXPECT_EQ(closed, (std::vector{0, 1}));
    EXPECT_FALSE(Documents().ActiveDocument());
}

TEST_F(DocumentsTest, TheLetterIsReadPageByPageAndItsPageIsRemembered) {
    EXPECT_EQ(Letter()->GetTitleText(), "Letter");
    EXPECT_EQ(Letter()->GetPageText(0), "Dear Ada,");
    EXPECT_EQ(Letter()->GetPageText(1), "Come at once.");
    // The letter has two pages, and an index past the last one gives empty text.
    EXPECT_EQ(Letter()->GetPageText(2), "");
    // Remembered pages count from 1, while GetPageText counts from 0, so 1 here means the first
    // page.
    EXPECT_EQ(Documents().GetLastOpenPage(Letter()), 1);
    Documents().SetLastOpenPage(Letter(), 2);
    EXPECT_EQ(Documents().GetLastOpenPage(Letter()), 2);
    const auto map = Managers().inventoryManager->GetDocument(1);
    Documents().SetLastOpenPage(map.get(), 3);
    EXPECT_EQ(Documents().GetLastOpenPage(map.get()), 1) << "the map does not remember";
    EXPECT_EQ(PW::Document().Title(), "(Untitled)");
}

TEST_F(DocumentsTest, ThePlayerRecordRoundTripsAndSkipsWhatDoesNotParse) {
    Documents().ClearCollection();
    for (const int id : {3, 7, 12})
        Managers().inventoryManager->documents.push_back(std::make_shared<PW::Document>(id));
    for (const int id : {3, 7, 12}) Documents().AddToCollection(Managers().inventoryManager->GetDocument(id).get());
    Documents().SetLastOpenPage(Letter(), 2);
    Documents().OpenDocument(0);
    PW::PlayerData record;
    Documents().SavePlayerDocuments(record);
    // IDs are joined with a bar, and each remembered page is written as the document's ID, a colon
    // and the page.
    EXPECT_EQ(record.collectedDocumentData, "3|7|12");
    EXPECT_EQ(record.lastOpenDocumentPagesData, "0:2");
    EXPECT_EQ(record.activeDocumentID, 0);

    // Only 3 and 7 can be used: x is no number, and no document has the ID -2.
    record.collectedDocumentData = "3|x|7|-2";
    // The first record names a first page, which is the default anyway; the others have a page or
    // an ID that is no number. Reading page 1 afterwards also shows that the 2 set earlier was
    // dropped by the load.
    record.lastOpenDocumentPagesData = "0:1|5:x|y:4";
    record.activeDocumentID = -1;
    Documents().AssignPlayerDocuments(record);
    EXPECT_EQ(Documents().GetCollectedDocumentIDs(), (std::vector{3, 7}));
    EXPECT_EQ(Documents().GetLastOpenPage(Letter()), 1) << "a first page is never stored";
    EXPECT_FALSE(Documents().ActiveDocument()) << "what was open before loading closes";
}

TEST_F(DocumentsTest, TheActionsCollectCheckAndOpenUntilTheReaderClosesIt) {
    // The check takes its first ending for a document that is held and its second for one that is
    // not. The letter has not been collected yet, so the list goes on to open it.
    RunActions(R"({ "type": "ActionDocumentCheck", "documentID": 0, "endings": ["Stop", "Continue"] },
        { "type": "ActionDocumentOpen", "documentID": 0, "addToCollection": true, "willWait": true },
        )" + std::string(countRun));
    Step(3);
    EXPECT_TRUE(Documents().DocumentIsInCollection(0));
    EXPECT_EQ(Documents().ActiveDocument().get(), Letter());
    EXPECT_EQ(Runs(), 0) << "waiting for the reader";
    Documents().CloseDocument();
    Step(3);
    EXPECT_EQ(Runs(), 1);

    // The counter still holds the 1 from the first list. Removing the map lets the check continue,
    // the unknown document 9 must not stop the list on the way, and Clear empties the collection
    // whatever ID it is given.
    RunActions(R"({ "type": "ActionDocumentCollection", "documentID": 1, "documentCollectionMethod": "Remove" },
        { "type": "ActionDocumentCollection", "documentID": 9 },
        { "type": "ActionDocumentCheck", "documentID": 1, "endings": ["Stop", "Continue"] }, )" +
               std::string(countRun) + R"(,
        { "type": "ActionDocumentCollection", "documentID": 5, "documentCollectionMethod": "Clear" })");
    Step();
    EXPECT_EQ(Runs(), 2);
    EXPECT_TRUE(Documents().GetCollectedDocumentIDs().empty());
}

// Skipping has to leave things as if the list had been played. An open that waits ends with the
// reader closing the document, so it is collected but not left open; an open that does not wait
// leaves it on show.
TEST_F(DocumentsTest, SkippingAnOpenThatWaitsLeavesTheDocumentClosed) {
    const auto waiting = PW::ActionDocumentOpen::CreateNew(0, true, true);
    waiting->AssignValues(nullptr);
    waiting->Skip();
    EXPECT_TRUE(Documents().DocumentIsInCollection(0));
    EXPECT_FALSE(Documents().ActiveDocument());

    Documents().OpenDocument(0);
    waiting->Skip();
    EXPECT_FALSE(Documents().ActiveDocument()) << "the reader would have closed it";

    const auto glance = PW::ActionDocumentOpen::CreateNew(1);
    glance->AssignValues(nullptr);
    glance->Skip();
    EXPECT_EQ(Documents().ActiveDocument()->ID, 1);
}

class ObjectivesTest : public InventoryTest {
protected:
    ObjectivesTest() {
        StartGame();
        PW::EventManager::OnObjectiveUpdate().Subscribe(
            [this](PW::Objective* objective, const PW::ObjectiveState*) { updated.push_back(objective->ID); });
    }

    static PW::RuntimeObjectives& Objectives() { return *PW::KickStarter::runtimeObjectives(); }
    // Gives -1 for an objective that has no state yet, which keeps it apart from state 0.
    static int StateOf(int objectiveID) {
        const auto state = Objectives().GetObjectiveState(objectiveID);
        return state ? state->ID : -1;
    }

    std::vector<int> updated;
};

TEST_F(ObjectivesTest, AnObjectiveCompletesOnceAndThenStaysLocked) {
    Objectives().SetObjectiveState(0, 1);
    // Asking for the state it already has is not an update, so there is no second event and no
    // message about the lock.
    Objectives().SetObjectiveState(0, 1);
    EXPECT_EQ(updated, std::vector{0});
    EXPECT_EQ(Objectives().GetObjectives(PW::ObjectiveStateType::Complete).size(), 1U);
    EXPECT_EQ(TakeLog("Cannot update the state"), 0);

    Objectives().SetObjectiveState(0, 0);
    EXPECT_EQ(TakeLog("Cannot update the state of completed Objective Find the key as it is locked."), 1);
    EXPECT_EQ(StateOf(0), 1);

    Objectives().SetObjectiveState(1, 1);
    // State 1 completes this objective without locking it, so it can still fail. Failing does lock
    // it, and the step back to 0 is refused.
    Objectives().SetObjectiveState(1, 3);
    Objectives().SetObjectiveState(1, 0);
    EXPECT_EQ(TakeLog("Cannot update the state of failed Objective Mend the boat as it is locked."), 1);
    EXPECT_EQ(StateOf(1), 3) << "unlocked when complete, locked when failed";
}

TEST_F(ObjectivesTest, AStateThatDoesNotExistIsRefused) {
    Objectives().SetObjectiveState(1, 9);
    EXPECT_EQ(TakeLog("Cannot set the state of objective 1 to 9 because it does not exist!"), 1);
    // A refused state must not start the objective either.
    EXPECT_FALSE(Objectives().GetObjective(1));
    Objectives().SetObjectiveState(0, 0);
    Objectives().SetObjectiveState(0, 9);
    EXPECT_EQ(TakeLog("Cannot set the state of objective 0 to 9 because it does not exist!"), 1);
    EXPECT_EQ(StateOf(0), 0);
    // An unknown objective raises no event. In the whole test only the one valid change, objective
    // 0 to state 0, is recorded.
    Objectives().SetObjectiveState(42, 0);
    EXPECT_TRUE(updated == std::vector{0});
}

TEST_F(ObjectivesTest, SettingByTypeTakesTheLastMatchingState) {
    // The state is chosen by type, and 2 is the last active one. The true also makes it the
    // selected objective.
    Objectives().SetObjectiveState(1, PW::ObjectiveStateType::Active, true);
    EXPECT_EQ(StateOf(1), 2);
    ASSERT_TRUE(Objectives().SelectedObjective());
    EXPECT_EQ(Objectives().SelectedObjective()->GetObjective()->ID, 1);
}

TEST_F(ObjectivesTest, TheSaveStringsRoundTripAndSkipBadRecords) {
    // The constructor is handed the IDs in use, and the new objective gets the next one, 4.
    Managers().inventoryManager->objectives.push_back(std::make_shared<PW::Objective>(std::vector{0, 1, 2, 3}));
    Objectives().SetObjectiveState(4, 1);
    Objectives().SetObjectiveState(0, 0);
    PW::MainData record;
    Objectives().SaveGlobalObjectives(record);
    // Written in the order in which the objectives were started, not by ID.
    EXPECT_EQ(record.globalObjectivesData, "4:1|0:0");

    // Dropped are x, which has no state, 1:2:3, which has a part too many, and 8:1, whose
    // objective does not exist. The state y is no number, yet objective 0 comes out in state 0.
    record.globalObjectivesData = "4:1|x|1:2:3|8:1|0:y";
    Objectives().AssignGlobalObjectives(record);
    Objectives().SaveGlobalObjectives(record);
    EXPECT_EQ(record.globalObjectivesData, "4:1|0:0");

    record.globalObjectivesData = "1:7";
    Objectives().AssignGlobalObjectives(record);
    EXPECT_EQ(Objectives().GetObjectives(PW::ObjectiveDisplayType::All).size(), 0U)
        << "a state that is gone matches no type";
    Objectives().SetObjectiveState(1, 0);
    EXPECT_EQ(StateOf(1), 0) << "and is not locked";
}

TEST_F(ObjectivesTest, TheChecksBranchOnTheStateAndItsType) {
    // The first ending is for an objective not started, the others for states 0 to 3 in order.
    // Each branch adds its own amount, 100 or 1 to 4, and then stops, so the total names the
    // branch taken.
    const std::string checks = R"({ "type": "ActionObjectiveCheck", "objectiveID": 1, "numSockets": 5,
        "endings": ["Continue", "s0", "s1", "s2", "s3"] },
        { "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 100,
          "endings": ["Stop"] },
        { "step": "s0", "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 1,
          "endings": ["Stop"] },
        { "step": "s1", "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 2,
          "endings": ["Stop"] },
        { "step": "s2", "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 3,
          "endings": ["Stop"] },
        { "step": "s3", "type": "ActionVarSet", "variableID": 1, "setVarMethod": "IncreaseByValue", "intValue": 4,
          "endings": ["Stop"] })";
    RunActions(checks);
    Step();
    EXPECT_EQ(Runs(), 100) << "not started";
    RunActions(R"({ "type": "ActionObjectiveSet", "objectiveID": 1, "newStateID": 2 }, )" + checks);
    Step();
    // The 100 from the first list plus 3 for state 2.
    EXPECT_EQ(Runs(), 103) << "the third state";

    // Here the endings stand for state types. Only the second, for an active state, leads on to
    // the counting action, which makes 104.
    RunActions(R"({ "type": "ActionObjectiveCheckType", "objectiveID": 1,
        "endings": ["Stop", "Continue", "Stop", "Stop"] }, )" +
               std::string(countRun));
    Step();
    EXPECT_EQ(Runs(), 104) << "an active state";
}

}  // namespace
}  // namespace inventory_tests
