/*
 * Writes the state of the menus into text fields of the saved game, reads it back, and decides
 * whether saving is allowed at all. Records are separated by '|' and their fields by ':', with the
 * menu's id first, and ReadRecords handles that layout for all four kinds of data. Each Create
 * method has an Assign method that must keep to the same format. Loading goes by id, so records of
 * menus that no longer exist are skipped.
 */
#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_manager.h"
#include "core/identifiers.h"
#include "host/text/strings.h"
#include "interaction/conversation.h"
#include "menus/menu_inventory_box.h"
#include "menus/menu_journal.h"
#include "menus/menu_support.h"
#include "persistence/main_data.h"
#include "speech_sound/speech_manager.h"

namespace PW {
namespace {

using Fields = std::vector<std::string>;

// Text that cannot be read becomes 0, and false in ReadBool, so a damaged save does not stop the
// loading.
int ReadInt(const std::string& text) { return host::ParseInt(text).value_or(0); }
bool ReadBool(const std::string& text) { return host::ParseBool(text).value_or(false); }

/// Calls `read(menu, fields)` for each record that names a menu and has at least `fieldCount` fields.
template <class Read>
void ReadRecords(std::string_view data, const PlayerMenus::MenuList& menus, std::size_t fieldCount, Read read) {
    for (const std::string& record : host::Split(data, '|')) {
        const Fields fields = host::Split(record, ':');
        // Guards the indexing in the callbacks, which use fields up to fieldCount without a check
        // of their own. It also drops what comes from empty data.
        if (fields.size() < fieldCount) continue;
        if (const auto menu = FindRecord(menus, &Menu::id, ReadInt(fields[0]))) read(*menu, fields);
    }
}

// Reads a page as "12*some text", with the text in the save, or as "12", whose text is looked up
// in the speech manager. CreateMenuJournalData writes the second form.
std::optional<JournalPage> ReadPage(const std::string& text) {
    const Fields parts = host::Split(text, '*');
    const int lineID = ReadInt(parts[0]);
    if (parts.size() == 2) return JournalPage{lineID, parts[1]};

    const SpeechLine* line = parts.size() == 1 && lineID >= 0 ? KickStarter::speechManager()->GetLine(lineID) : nullptr;
    // A line that is missing or is not a journal entry gives no page, so the id is not shown with
    // unrelated text.
    if (!line || line->textType != PW_TextType::JournalEntry) return std::nullopt;
    return JournalPage{lineID, line->text};
}

void ReadJournal(MenuJournal& journal, const Fields& fields) {
    if (fields[2].empty()) {
        // An empty list is a real state only for a journal that starts out empty and is filled in
        // play. Other types keep the pages they have.
        if (journal.journalType == JournalType::NewJournal) journal.RemoveAllPages();
        return;
    }
    std::vector<JournalPage> pages;
    for (const std::string& text : host::Split(fields[2], '~')) {
        if (auto page = ReadPage(text)) pages.push_back(std::move(*page));
    }
    // If none of the pages could be read, the journal is left as it was, not emptied.
    if (pages.empty()) return;
    journal.pages = std::move(pages);
    // The page is set after the list is replaced, so that it refers to the loaded pages. Without a
    // readable number it is page 1.
    journal.SetPage(fields.size() > 3 ? host::ParseInt(fields[3]).value_or(1) : 1);
}

/// Why a conversation keeps the game from being saved; an empty reason goes without a message.
std::optional<std::string_view> ConversationLock() {
    constexpr std::string_view isActive = "Cannot save at this time - a Conversation is active.";
    const GameState gameState = menu_support::CurrentGameState();
    const auto input = KickStarter::playerInput();
    // Pausing hides the DialogOptions state, so a conversation underneath the pause has to be
    // asked for separately.
    if (gameState == GameState::Paused && input && input->IsInConversation()) return isActive;
    if (gameState != GameState::DialogOptions) return std::nullopt;
    if (!KickStarter::settingsManager()->allowGameplayDuringConversations) return isActive;

    const auto conversation = input->activeConversation;
    // The empty text still counts as a reason: IsSavingLocked returns true for it and just logs
    // nothing.
    if (conversation && conversation->HasActionListOverride()) return "";
    if (conversation && conversation->isTimed) return "Cannot save at this time - a timed Conversation is active.";
    return std::nullopt;
}

}  // namespace

bool PlayerMenus::IsSavingLocked(const Action* actionToIgnore, bool showDebug) {
    // The first lock found ends the search, so at most one of the conversation and manual lock
    // messages is logged.
    if (const auto reason = ConversationLock()) {
        if (showDebug && !reason->empty()) PWDebug::LogWarning(*reason);
        return true;
    }
    const auto lists = KickStarter::actionListManager();
    if (lists && lists->IsGameplayBlocked(actionToIgnore, showDebug)) return true;

    const auto self = KickStarter::playerMenus();
    if (!self || !self->lockSave) return false;
    if (showDebug) PWDebug::LogWarning("Cannot save at this time - saving has been manually locked.");
    return true;
}

void PlayerMenus::SaveMainData(MainData& mainData) const {
    mainData.menuLockData = CreateMenuLockData();
    mainData.menuVisibilityData = CreateMenuVisibilityData();
    mainData.menuElementVisibilityData = CreateMenuElementVisibilityData();
    mainData.menuJournalData = CreateMenuJournalData();
}

// Locks are read before visibility, so isLocked is already right when AssignMenuVisibility turns
// menus on or off. The inventory boxes are scrolled back first, as their offsets are not among the
// data loaded here.
void PlayerMenus::LoadMainData(const MainData& mainData) {
    for (const auto& menu : menus) {
        for (const auto& box : menu->ElementsOfKind<MenuInventoryBox>()) box->ResetOffset();
    }
    AssignMenuLocks(mainData.menuLockData);
    AssignMenuVisibility(mainData.menuVisibilityData);
    AssignMenuElementVisibility(mainData.menuElementVisibilityData);
    AssignMenuJournals(mainData.menuJournalData);
}

std::string PlayerMenus::CreateMenuLockData() const {
    Fields records;
    for (const auto& menu : menus) records.push_back(fmt::format("{}:{}", menu->id, host::ToText(menu->isLocked)));
    return host::Join(records, "|");
}

std::string PlayerMenus::CreateMenuVisibilityData() const {
    Fields records;
    for (const auto& menu : menus) {
        // Other menus appear by their own conditions, so their visibility is not stored.
        // AssignMenuVisibility makes the same test on loading.
        if (menu->IsManualControlled())
            records.push_back(fmt::format("{}:{}", menu->id, host::ToText(menu->IsEnabled())));
    }
    return host::Join(records, "|");
}

std::string PlayerMenus::CreateMenuElementVisibilityData() const {
    Fields records;
    for (const auto& menu : menus) {
        // Without elements the pop_back below would remove the colon that ReadRecords needs.
        if (menu->elements.empty()) continue;
        std::string& record = records.emplace_back(fmt::format("{}:", menu->id));
        for (const auto& element : menu->elements) record += element->GetVisibilitySaveData();
        // Elements are joined without a separator here because each entry ends with its own; the
        // last one is cut off. AssignMenuElementVisibility splits at '+' and then at '='.
        record.pop_back();
    }
    return host::Join(records, "|");
}

std::string PlayerMenus::CreateMenuJournalData() const {
    Fields records;
    for (const auto& menu : menus) {
        for (const auto& journal : menu->ElementsOfKind<MenuJournal>()) {
            Fields lines;
            for (const JournalPage& page : journal->pages) lines.push_back(host::ToText(page.lineID));
            records.push_back(
                fmt::format("{}:{}:{}:{}", menu->id, journal->ID, host::Join(lines, "~"), journal->showPage));
        }
    }
    return host::Join(records, "|");
}

void PlayerMenus::AssignMenuLocks(std::string_view data) {
    ReadRecords(data, menus, 2, [](Menu& menu, const Fields& fields) {
        menu.isLocked = ReadBool(fields[1]);
        if (menu.isLocked) menu.ForceOff(true);
    });
}

void PlayerMenus::AssignMenuVisibility(std::string_view data) {
    ReadRecords(data, menus, 2, [](Menu& menu, const Fields& fields) {
        if (!menu.IsManualControlled()) return;
        // Such a menu is turned off whatever the save says, since it may be the very menu that the
        // game was loaded from.
        if (menu.ShouldTurnOffWhenLoading()) {
            if (menu.IsOn() && menu.actionListOnTurnOff) {
                PWDebug::LogWarning(fmt::format(
                    "The '{}' menu's 'ActionList On Turn Off' ({}) was not run because the menu was turned off as a "
                    "result of loading.  The SavesList element's 'ActionList after loading' can be used to run the "
                    "same Actions instead.",
                    menu.title, menu.actionListOnTurnOff->name));
            }
            menu.ForceOff(true);
        } else if (ReadBool(fields[1])) {
            menu.TurnOn(false);
        } else {
            menu.TurnOff(false);
        }
    });
}

void PlayerMenus::AssignMenuElementVisibility(std::string_view data) {
    ReadRecords(data, menus, 2, [](Menu& menu, const Fields& fields) {
        for (const std::string& entry : host::Split(fields[1], '+')) {
            const Fields pair = host::Split(entry, '=');
            const auto element =
                pair.size() < 2 ? nullptr : FindRecord(menu.elements, &MenuElement::ID, ReadInt(pair[0]));
            if (element) element->SetIsVisible(ReadBool(pair[1]));
        }
        // Done once after all entries, because hiding or showing elements can change the layout of
        // the whole menu.
        menu.Recalculate();
    });
}

void PlayerMenus::AssignMenuJournals(std::string_view data) {
    ReadRecords(data, menus, 3, [](Menu& menu, const Fields& fields) {
        const auto journal = FindRecord(menu.ElementsOfKind<MenuJournal>(), &MenuJournal::ID, ReadInt(fields[1]));
        if (journal) ReadJournal(*journal, fields);
    });
}

}  // namespace PW
