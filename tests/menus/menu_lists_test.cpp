/*
 * Checks the menu elements that show a list (conversation options, journal pages, saves and
 * profiles) against a running game. Each test describes its menus as JSON, starts the game and
 * steps it, then reads labels or clicks a slot and looks at what changed in the conversation, the
 * save system or the profiles. Menus are configured before the game starts, and a dialogue, save
 * or profile list whose fields or source change later gets a Recalculate before it is read again.
 * Slots and offsets count from 0, while shown pages and fixed options count from 1.
 */
#include "core/event_manager.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "interaction/conversation.h"
#include "interaction/input_states.h"
#include "inventory/document.h"
#include "inventory/runtime_documents.h"
#include "menu_fixture.h"
#include "menus/menu_dialog_list.h"
#include "menus/menu_journal.h"
#include "menus/menu_profiles_list.h"
#include "menus/menu_saves_list.h"
#include "persistence/options.h"
#include "persistence/save_system.h"

namespace menus_tests {
namespace {

/// A conversation "Chat" of the options "Ask" (1), "Tell" (2) and "Leave" (3), each of which adds one to "Clicks".
class DialogListTest : public MenuTest {
protected:
    // One loop builds both the options and the child objects, so that a reference such as
    // "@Chat/Ask" finds a child of that name holding the actions. Empty listFields also drops the
    // comma in front of it, since a trailing comma would be invalid JSON. The two steps after
    // Interact let the "Talk" menu, which appears during a conversation, come on before a test
    // reads it.
    void StartChat(std::string_view listFields) {
        Menus(fmt::format(R"({{ "menus": [{{ "id": 0, "title": "Talk", "appearType": "DuringConversation", "elements": [
            {{ "type": "MenuDialogList", "title": "Options" {}{} }}] }}] }})",
                          listFields.empty() ? "" : ", ", listFields));
        std::string options, children;
        for (const auto [id, name] : {std::pair(1, "Ask"), {2, "Tell"}, {3, "Leave"}}) {
            options += fmt::format(
                R"({}{{ "label": "{}", "ID": {}, "conversationAction": "Stop", "dialogueOption": "@Chat/{}" }})",
                options.empty() ? "" : ",", name, id, name);
            children +=
                fmt::format(R"({}{{ "name": "{}", "components": [{{ "type": "DialogueOption", "actions": [{}] }}] }})",
                            children.empty() ? "" : ",", name, Adds(1));
        }
        StartGame(fmt::format(R"({{ "name": "Chat", "components": [{{ "type": "Conversation", "options": [{}] }}],
                                  "children": [{}] }})",
                              options, children));
        Chat().Interact();
        Step(2);
    }
    PW::Conversation& Chat() const { return *Find<PW::Conversation>("Chat"); }
    static std::shared_ptr<PW::MenuDialogList> Options() { return ElementOf<PW::MenuDialogList>("Talk", "Options"); }
};

// With three options in two slots, an offset of 1 shows "Tell" and "Leave". Once "Ask" goes, the
// two that remain fit without scrolling, so the offset must fall back to 0 while the slots keep
// their labels.
TEST_F(DialogListTest, AScrolledListThatShrinksShowsAndRunsTheSameOption) {
    StartChat(R"("maxSlots": 2)");
    ASSERT_TRUE(Menu("Talk")->IsOn());
    Options()->Shift(PW::PW_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(Options()->GetLabel(0, 0), "Tell");

    Chat().TurnOptionOff(1);
    Menu("Talk")->Recalculate();
    EXPECT_EQ(Options()->GetOffset(), 0);
    EXPECT_EQ(Options()->GetLabel(0, 0), "Tell");
    EXPECT_EQ(Options()->GetLabel(1, 0), "Leave");
    // Slot 1 now stands for the second remaining option, "Leave" with ID 3. An offset left at 1
    // would point past the end of the list, so the click shows whether the label and the action
    // use the same index.
    EXPECT_TRUE(Options()->ProcessClick(*Menu("Talk"), 1, PW::MouseState::SingleClick));
    StepSeconds(0.5f);
    EXPECT_TRUE(Chat().OptionWithIDHasBeenChosen(3)) << "the option that the slot showed";
}

// Fixed options count from 1, so with three of them 0 and -2 lie below the range and 4 lies above
// it. Each must give a list of no slots, and asking for the label of slot 0 must still return an
// empty string.
TEST_F(DialogListTest, FixedSlotsOutsideTheOptionsShowNothing) {
    for (const int optionToShow : {0, -2, 4}) {
        StartChat(fmt::format(R"("elementSlotMapping": "FixedSlotIndex", "optionToShow": {})", optionToShow));
        EXPECT_EQ(Options()->numSlots, 0) << optionToShow;
        EXPECT_EQ(Options()->GetLabel(0, 0), "") << optionToShow;
        // Each pass needs a game of its own, because the list fields are read from the menu JSON
        // at the start. The variable is configured again after the relaunch, as the options of the
        // next StartChat add to it.
        Chat().TurnOff();
        Relaunch();
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 1, "label": "Clicks", "variableType": "Integer" }] })");
    }
}

// At offset 1 the first slot holds the second option. The global order gives offset 1 + slot 0 + 1
// = "2.", while the display order leaves the offset out and gives "1.".
TEST_F(DialogListTest, IndexNumbersCountGloballyOrOnTheShownPage) {
    StartChat(R"("maxSlots": 2, "indexPrefixDisplay": "GlobalOrder")");
    Options()->Shift(PW::PW_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(Options()->GetLabel(0, 0), "2. Tell");
    Options()->indexPrefixDisplay = PW::IndexPrefixDisplay::DisplayOrder;
    Menu("Talk")->Recalculate();
    EXPECT_EQ(Options()->GetLabel(0, 0), "1. Tell");
}

// The menu element outlives the conversation, so a click can still reach it. The result must be
// false, as there is no running conversation to choose an option from.
TEST_F(DialogListTest, AClickOutsideAConversationIsRefused) {
    StartChat({});
    Chat().TurnOff();
    Step();
    EXPECT_FALSE(Options()->ProcessClick(*Menu("Talk"), 0, PW::MouseState::SingleClick));
}

/// A journal of three pages in a menu "Book", and a document of two pages.
class JournalTest : public MenuTest {
protected:
    JournalTest() {
        Configure(*Managers().inventoryManager, R"({ "documents": [{ "ID": 0, "title": "Letter",
            "pages": [{ "lineID": 5, "text": "Dear" }, { "lineID": 6, "text": "Yours" }] }] })");
        Menus(R"({ "menus": [{ "id": 0, "title": "Book", "elements": [
            { "type": "MenuJournal", "title": "Diary",
              "pages": [{ "lineID": 1, "text": "One" }, { "lineID": 2, "text": "Two" }, { "lineID": 3, "text": "Three" }] }] },
            { "id": 1, "title": "Reader", "appearType": "OnViewDocument", "elements": [
            { "type": "MenuJournal", "title": "Page", "journalType": "DisplayActiveDocument" }] }] })");
    }
    static std::shared_ptr<PW::MenuJournal> Diary() { return ElementOf<PW::MenuJournal>("Book", "Diary"); }
};

// Pages run from 1 to 3. Without looping a shift stops at the end it has reached; with looping, 3
// goes on to 1 and 1 goes back to 3. The last case is an ordinary step, from 2 to 3.
TEST_F(JournalTest, TurningPagesStopsOrLoopsAtTheEnds) {
    StartGame();
    const auto diary = Diary();
    const struct {
        int from;
        PW::PW_ShiftInventory way;
        bool loop;
        int to;
    } cases[] = {{3, PW::PW_ShiftInventory::ShiftNext, false, 3},
                 {3, PW::PW_ShiftInventory::ShiftNext, true, 1},
                 {1, PW::PW_ShiftInventory::ShiftPrevious, true, 3},
                 {1, PW::PW_ShiftInventory::ShiftPrevious, false, 1},
                 {2, PW::PW_ShiftInventory::ShiftNext, false, 3}};
    for (const auto& c : cases) {
        diary->showPage = c.from;
        diary->Shift(c.way, c.loop, 1);
        EXPECT_EQ(diary->showPage, c.to) << c.from << (c.loop ? " looping" : "");
    }
}

// showPage is a number from 1, but AddPage and RemovePage take an index from 0. A change in front
// of the shown page must move the number along with it, so that the reader stays on the same text.
TEST_F(JournalTest, AddingAndRemovingPagesKeepsTheShownPage) {
    StartGame();
    const auto diary = Diary();
    diary->showPage = 2;
    // Inserting at index 0 pushes "Two" from page 2 to page 3, and showPage follows it.
    diary->AddPage({4, "Zero"}, false, 0);
    EXPECT_EQ(diary->showPage, 3);
    diary->AddPage({1, "Again"}, true, -1);
    EXPECT_EQ(diary->GetTotalNumberOfPages(), 4) << "only new lines";
    diary->RemovePage(0);
    EXPECT_EQ(diary->showPage, 2);

    diary->showPage = 1;
    diary->RemovePage(0);
    EXPECT_EQ(diary->showPage, 1) << "the next page takes its place";
    // An empty journal has showPage 0, the one value that stands for no page. The first page added
    // must raise it to 1, and removing the last page must bring it back to 0.
    diary->RemoveAllPages();
    EXPECT_EQ(diary->showPage, 0);
    diary->AddPage({9, "Fresh"}, false, 0);
    EXPECT_EQ(diary->showPage, 1) << "an empty journal shows its first page";
    diary->RemovePage(0);
    EXPECT_EQ(diary->showPage, 0);
    // An index beyond the pages, here in an empty journal, is ignored.
    diary->RemovePage(5);
    EXPECT_EQ(diary->GetTotalNumberOfPages(), 0);
}

// A view shows the page of "Diary" plus its own offset. With the Diary on page 1 of 2, "Before"
// asks for page 0 and is blank, and "After" shows page 2. With the Diary on page 2, "Before" shows
// page 1, and "After" asks for page 3 and is blank.
TEST_F(JournalTest, AViewOfAnotherJournalShowsNothingOutsideItsPages) {
    Menus(R"({ "menus": [{ "id": 0, "title": "Book", "elements": [
        { "type": "MenuJournal", "title": "Diary", "pages": [{ "lineID": 1, "text": "One" }, { "lineID": 2, "text": "Two" }] },
        { "type": "MenuJournal", "title": "Before", "journalType": "DisplayExistingJournal", "otherJournalTitle": "Diary",
          "pageOffset": -1 },
        { "type": "MenuJournal", "title": "After", "journalType": "DisplayExistingJournal", "otherJournalTitle": "Diary",
          "pageOffset": 1 }] }] })");
    StartGame();
    Menu("Book")->TurnOn(false);
    Step();
    EXPECT_EQ(Element("Book", "Before")->GetLabel(0, 0), "");
    EXPECT_EQ(Element("Book", "After")->GetLabel(0, 0), "Two");
    Diary()->showPage = 2;
    Step();
    EXPECT_EQ(Element("Book", "Before")->GetLabel(0, 0), "One");
    EXPECT_EQ(Element("Book", "After")->GetLabel(0, 0), "");
    // A view takes its page from the Diary, so shifting the view itself only logs a message that
    // the other journal must be shifted.
    ElementOf<PW::MenuJournal>("Book", "After")->Shift(PW::PW_ShiftInventory::ShiftNext, false, 1);
    EXPECT_EQ(TakeLog("must be shifted instead."), 1);
}

// The element fills its pages from the open document. Clearing them must leave both the
// inventory's document and the active one at two pages, which would fail if the element shared
// their list.
TEST_F(JournalTest, ADocumentJournalChangesOnlyItsOwnPages) {
    StartGame();
    PW::KickStarter::runtimeDocuments()->OpenDocument(0);
    Step(2);
    ASSERT_TRUE(Menu("Reader")->IsOn());
    const auto page = ElementOf<PW::MenuJournal>("Reader", "Page");
    EXPECT_EQ(page->GetLabel(0, 0), "Dear");
    page->pages.clear();
    EXPECT_EQ(Managers().inventoryManager->documents[0]->pages.size(), 2);
    EXPECT_EQ(PW::KickStarter::runtimeDocuments()->ActiveDocument()->pages.size(), 2);
}

/// A Save list and a Load list.
class SavesListTest : public MenuTest {
protected:
    // An empty saveFields drops its comma, but the comma before loadFields is fixed, so loadFields
    // must hold at least one field. The limit of 10 saves is set before the game starts and leaves
    // room for the new saves the tests make.
    void StartWithLists(std::string_view saveFields,
                        std::string_view loadFields = "\"fixedOption\": true, \"optionToShow\": 3") {
        Settings().maxSaves = 10;
        Menus(fmt::format(R"({{ "menus": [{{ "id": 0, "title": "Saves", "elements": [
            {{ "type": "MenuSavesList", "title": "Save", "maxSlots": 5 {}{} }},
            {{ "type": "MenuSavesList", "title": "Load", "saveListType": "Load", {} }}] }}] }})",
                          saveFields.empty() ? "" : ", ", saveFields, loadFields));
        StartGame();
        Menu("Saves")->TurnOn(false);
        Step();
    }
    static std::shared_ptr<PW::MenuSavesList> List(std::string_view name) {
        return ElementOf<PW::MenuSavesList>("Saves", name);
    }
    // Saving goes on after the call that starts it, so tests step until this is false before they
    // look for the result.
    static bool Saving() { return PW::KickStarter::saveSystem()->IsSaving(); }
};

// The fixed slot is slot 0 of its list but stands for save 3. Save 1 must not appear, as it would
// if the slot index or the first free number were used.
TEST_F(SavesListTest, AFixedSlotSavesUnderItsOwnIdentifierAndLoadsBack) {
    StartWithLists(R"("fixedOption": true, "optionToShow": 3)");
    PW::GlobalVariables::SetIntegerValue(1, 7);
    EXPECT_TRUE(List("Save")->ProcessClick(*Menu("Saves"), 0, PW::MouseState::SingleClick));
    ASSERT_TRUE(StepUntil([] { return !Saving(); }));
    Step(2);
    EXPECT_TRUE(PW::SaveSystem::DoesSaveExist(3));
    EXPECT_FALSE(PW::SaveSystem::DoesSaveExist(1));

    // Setting the variable to 0 makes sure that a later 7 can only come from the loaded save.
    // Recalculate lets the Load list, built before any save existed, take in save 3.
    PW::GlobalVariables::SetIntegerValue(1, 0);
    Menu("Saves")->TurnOn(false);
    Menu("Saves")->Recalculate();
    EXPECT_TRUE(List("Load")->ProcessClick(*Menu("Saves"), 0, PW::MouseState::SingleClick));
    ASSERT_TRUE(StepUntil([] { return Value(1) == 7; }));
    Step(2);
    EXPECT_TRUE(Menu("Saves")->IsOff()) << "a load closes the list's menu";
}

// Two saves fill slots 0 and 1, and the "New save" entry follows at slot 2, which makes three
// slots. Clicking it must add a third save and not overwrite one of the two.
TEST_F(SavesListTest, ANewSaveSlotFollowsTheSaves) {
    StartWithLists({});
    for (const int id : {1, 2}) {
        PW::SaveSystem::SaveGame(id);
        ASSERT_TRUE(StepUntil([] { return !Saving(); }));
    }
    Menu("Saves")->Recalculate();
    const auto save = List("Save");
    EXPECT_EQ(save->numSlots, 3);
    EXPECT_EQ(save->GetLabel(2, 0), "New save");
    EXPECT_TRUE(save->ProcessClick(*Menu("Saves"), 2, PW::MouseState::SingleClick));
    ASSERT_TRUE(StepUntil([] { return !Saving(); }));
    Step(2);
    EXPECT_EQ(PW::KickStarter::saveSystem()->GetNumSaves(false), 3);
}

// No save 4 exists, so the slot shows the configured empty text in place of a save's label.
TEST_F(SavesListTest, AFixedLoadSlotOfAMissingSaveIsEmpty) {
    StartWithLists({}, R"("fixedOption": true, "optionToShow": 4, "emptySlotText": "Nothing yet")");
    EXPECT_EQ(List("Load")->GetLabel(0, 0), "Nothing yet");
}

// A created profile becomes the active one, so after "Second" (1) and "Third" (2) the active ID is
// 2. The list leaves it out and pages through 0 and 1, one at a time.
TEST_F(MenuTest, AProfilesListWithoutTheActiveOnePagesThroughTheOthers) {
    Settings().useProfiles = true;
    Menus(R"({ "menus": [{ "id": 0, "title": "Who", "elements": [
        { "type": "MenuProfilesList", "title": "Profiles", "showActive": false, "maxSlots": 1,
          "actionListOnClick": )" +
          ListThatAdds(1) + R"( }] }] })");
    StartGame();
    PW::Options::CreateProfile("Second");
    PW::Options::CreateProfile("Third");
    Menu("Who")->TurnOn(false);
    Step();
    const auto profiles = ElementOf<PW::MenuProfilesList>("Who", "Profiles");
    ASSERT_EQ(PW::Options::GetActiveProfileID(), 2);
    EXPECT_EQ(profiles->numSlots, 1);
    EXPECT_EQ(profiles->GetLabel(0, 0), PW::Options::GetProfileIDName(0)) << "the active one is left out";
    ASSERT_TRUE(profiles->CanBeShifted(PW::PW_ShiftInventory::ShiftNext));
    profiles->Shift(PW::PW_ShiftInventory::ShiftNext, 1);
    EXPECT_EQ(profiles->GetLabel(0, 0), "Second");
    EXPECT_FALSE(profiles->CanBeShifted(PW::PW_ShiftInventory::ShiftNext)) << "two others, one a page";

    // Slot 0 at offset 1 must resolve to profile 1, so the click has to count the offset in just
    // as the label does.
    EXPECT_TRUE(profiles->ProcessClick(*Menu("Who"), 0, PW::MouseState::SingleClick));
    EXPECT_EQ(PW::Options::GetActiveProfileID(), 1);
    Step(2);
    EXPECT_EQ(Value(1), 1) << "a switch runs the list";

    // Profile 1 is now the active one, which leaves 0 and 2. Both fit in five slots, so there is
    // nothing left to shift to.
    profiles->maxSlots = 5;
    Menu("Who")->Recalculate();
    EXPECT_EQ(profiles->numSlots, 2);
    EXPECT_FALSE(profiles->CanBeShifted(PW::PW_ShiftInventory::ShiftNext));
}

}  // namespace
}  // namespace menus_tests
