/*
 * Shows one page of text at a time from the journal's own pages, a linked journal or the active
 * document. showPage counts from 1 and the vector from 0, so reads go through PageAt(showPage -
 * 1), and SetPage() keeps the number in range after each change. A document's pages are copied in,
 * while a linked journal is read afresh for each label and cannot be changed from here.
 * PreDisplay() must run before Display(), which draws the text it has prepared.
 */
#include "menus/menu_journal.h"

#include "actionlists/action_list_asset.h"
#include "host/objects/fields.h"
#include "inventory/document.h"
#include "inventory/runtime_documents.h"
#include "menus/menu_support.h"
#include "speech_sound/runtime_languages.h"

namespace PW {

void JournalPage::Describe(host::Type<JournalPage>& type) {
    type.About("One page of a journal: its text, with the line that translates it.");
    PW_FIELDS(type, lineID, text).Shorthand("text");
    type.About("lineID", "the page's line for translation and saves; -1 for none").About("text", "what the page says");
}

void MenuJournal::Describe(host::Type<MenuJournal>& type) {
    type.About("Pages shown one at a time: its own, another journal's, or the open document's.");
    PW_FIELDS(type.Base<WidgetElement>(), journalType, pages, showPage, startFromPage, otherJournalTitle, pageOffset,
              actionListOnAddPage);
    type.About("journalType", "whether it has its own pages, shows another journal's, or the open document's")
        .About("pages", "its own pages, each a text with its line for translation")
        .About("showPage", "the page shown, counting from 1; 0 once there are no pages")
        .About("startFromPage", "the running menu starts at showPage rather than at 1")
        .About("otherJournalTitle", "the journal in the same menu whose pages it shows")
        .About("pageOffset", "how many pages on from the other journal's page it shows")
        .About("actionListOnAddPage", "the list file run when a page is added");
}

// SetPage() also corrects a starting page that is out of range: 9 of 4 pages becomes 4.
void MenuJournal::AfterCopy() { SetPage(startFromPage ? showPage : 1); }

void MenuJournal::Initialise(Menu& menu) {
    MenuElement::Initialise(menu);
    if (journalType != JournalType::DisplayExistingJournal) return;
    // Null if the element found is not a journal, and GetLabel() then falls back on this journal's
    // own pages.
    otherJournal = std::dynamic_pointer_cast<MenuJournal>(menu.GetElementWithName(otherJournalTitle));
}

void MenuJournal::OnMenuTurnOn(Menu& menu) {
    MenuElement::OnMenuTurnOn(menu);
    // Forced on opening, so that the pages and the last open page are fetched again even for the
    // same document.
    AdoptDocument(true);
}

void MenuJournal::AdoptDocument(bool evenIfShown) {
    if (journalType != JournalType::DisplayActiveDocument) return;
    const auto documents = KickStarter::runtimeDocuments();
    const auto& document = documents->ActiveDocument();
    // Without an active document the earlier pages stay. The same document is skipped while the
    // menu is shown, which saves a copy on each PreDisplay().
    if (!document || (ownDocument == document.get() && !evenIfShown)) return;
    ownDocument = document;
    pages = document->pages;
    // Must follow the copy, because SetPage() limits the number to the pages now held.
    SetPage(documents->GetLastOpenPage(document.get()));
}

void MenuJournal::LoadEngineUI(Menu& /*menu*/, host::ui::Canvas& canvas, bool /*addEventListeners*/) {
    uiText = LinkWidget<host::ui::Text>(canvas);
}

// With 3 pages, 5 becomes 3 and 0 becomes 1. No pages gives 0, which also keeps Clamp() from
// getting a maximum below its minimum.
void MenuJournal::SetPage(int page) { showPage = pages.empty() ? 0 : host::Clamp(page, 1, GetTotalNumberOfPages()); }

// The pointer leads into the vector, so it must not be kept across an insert or erase.
const JournalPage* MenuJournal::PageAt(int index) const {
    return index >= 0 && index < GetTotalNumberOfPages() ? &pages[index] : nullptr;
}

bool MenuJournal::RefusesChange(std::string_view change, std::string_view otherChange) const {
    if (journalType != JournalType::DisplayExistingJournal) return false;
    PWDebug::LogWarning(
        fmt::format("The journal '{}' cannot be {} - instead its linked journal ({}) must be {} instead.", title,
                    change, otherJournalTitle, otherChange));
    return true;
}

void MenuJournal::AddPage(const JournalPage& page, bool onlyAddNew, int index) {
    if (RefusesChange("added to", "modified")) return;
    if (journalType == JournalType::DisplayActiveDocument) {
        PWDebug::LogWarning(fmt::format("The journal '{}' cannot be added to.", title));
        return;
    }
    // Only pages with a line ID can be recognised as duplicates; one with -1 is added each time.
    if (onlyAddNew && page.lineID >= 0 && std::ranges::count(pages, page.lineID, &JournalPage::lineID) > 0) return;

    // Copied because the argument may be an element of this vector, which the insert could move.
    const JournalPage added = page;
    // An index outside the pages, such as -1, appends.
    const int position = PageAt(index) ? index : GetTotalNumberOfPages();
    pages.insert(pages.begin() + position, added);
    // Keeps the same text in view: on page 2, an insert at index 1 moves it to page 3, while one
    // at index 2 leaves the number alone. The first page of an empty journal takes showPage from 0
    // to 1.
    SetPage(position < showPage ? showPage + 1 : showPage);
    EventManager::Call_OnModifyJournalPage(this, &added, position, true);
    if (actionListOnAddPage) PWGame::RunActionListAsset(actionListOnAddPage);
}

void MenuJournal::RemovePage(int index) {
    if (RefusesChange("modified", "modified") || pages.empty()) return;
    // A negative index removes the last page.
    if (index < 0) index = GetTotalNumberOfPages() - 1;
    if (!PageAt(index)) {
        PWDebug::LogWarning(fmt::format("The journal '{}' cannot have it's {} page removed, as it only has {} pages!",
                                        title, index, pages.size()));
        return;
    }

    // Copied before the erase, since the event still needs the page.
    const JournalPage removed = pages[index];
    if (removed.lineID == -1) {
        PWDebug::LogWarning(
            "The removed Journal page has no ID number, and the change will not be included in save game files - this "
            "can be corrected by clicking 'Gather text' in the Speech Manager.");
    }
    pages.erase(pages.begin() + index);
    // On page 3, removing index 0 gives page 2 with the same text; removing index 2, the page in
    // view, shows the one before it. If the first page is removed while shown, the next one takes
    // its place.
    SetPage(index < showPage ? showPage - 1 : showPage);
    EventManager::Call_OnModifyJournalPage(this, &removed, index, false);
}

void MenuJournal::RemoveAllPages() {
    if (RefusesChange("modified", "modified")) return;
    pages.clear();
    showPage = 0;
}

void MenuJournal::Shift(PW_ShiftInventory shiftType, bool doLoop, int amount) {
    if (RefusesChange("shifted", "shifted")) return;
    int page = showPage + (shiftType == PW_ShiftInventory::ShiftNext ? amount : -amount);
    // Looping goes to the far end and does not carry the remainder over: from page 4 of 5, a shift
    // of 3 lands on page 1. Without looping, SetPage() stops at the last page.
    if (doLoop && !PageAt(page - 1)) page = page < 1 ? GetTotalNumberOfPages() : 1;
    SetPage(page);
    // Remembered for each document, so AdoptDocument() can return to this page.
    if (ownDocument) KickStarter::runtimeDocuments()->SetLastOpenPage(ownDocument, showPage);
    EventManager::Call_OnMenuElementShift(this, shiftType);
}

bool MenuJournal::CanBeShifted(PW_ShiftInventory shiftType) const {
    if (journalType == JournalType::DisplayExistingJournal || pages.empty()) return false;
    return shiftType == PW_ShiftInventory::ShiftNext ? showPage < GetTotalNumberOfPages() : showPage != 1;
}

std::string MenuJournal::TranslatePage(const JournalPage& page, int language) {
    // Language 0 is the text as written and needs no lookup.
    if (language == 0) return page.text;
    return KickStarter::runtimeLanguages()->GetTranslation(page.text, page.lineID, language, PW_TextType::JournalEntry);
}

std::string MenuJournal::GetLabel(int /*slot*/, int language) const {
    // Counts on from the other journal's current page: with that on 3 and an offset of 1, index 3
    // is read, its fourth page. Past its last page the label is empty.
    const JournalPage* page =
        otherJournal ? otherJournal->PageAt(otherJournal->showPage + pageOffset - 1) : PageAt(showPage - 1);
    return page ? TranslatePage(*page, language) : std::string();
}

void MenuJournal::PreDisplay(int slot, int language, bool /*isActive*/) {
    AdoptDocument(false);
    fullText = menu_support::ReplaceTokens(GetLabel(slot, language), language);
    if (uiText) uiText->text = fullText;
    UpdateUISelectable();
}

void MenuJournal::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    MenuElement::Display(style, slot, zoom, isActive);
    DrawText(style, relativeRect, fullText, zoom);
}

void MenuJournal::AutoSize() {
    const int language = menu_support::CurrentLanguage();
    // Builds the label itself instead of using fullText, so the size does not depend on
    // PreDisplay() having run.
    AutoSizeLabel(menu_support::ReplaceTokens(GetLabel(0, language), language));
}

std::string MenuJournal::GetTranslatableString(int index) const { return PageAt(index) ? pages[index].text : ""; }

// An index out of range gives -1, the same value as a page without a line.
int MenuJournal::GetTranslationID(int index) const { return PageAt(index) ? pages[index].lineID : -1; }

}  // namespace PW
