/*
 * Tracks the documents a player has collected, the one that is open and the last page read in
 * each. Opening closes the previous document first, and both steps are announced through the event
 * manager, whose listeners may call back in here. Changes to the collection make the menus rebuild
 * their inventory boxes. Saving turns the three pieces of state into an id and two lists of text,
 * and assigning reads them back in an order that keeps restored pages intact.
 */
#include "inventory/runtime_documents.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/event_manager.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "host/text/strings.h"
#include "inventory/document.h"
#include "menus/player_menus.h"
#include "persistence/player_data.h"

namespace PW {

void RuntimeDocuments::Describe(host::Type<RuntimeDocuments>& type) {
    type.About("Which documents the player holds, which one is open, and the page each was left at.");
    // The lambda picks the overload that takes an id, as OpenDocument alone would be ambiguous.
    type.Operation("OpenDocument", [](RuntimeDocuments& self, int documentID) { self.OpenDocument(documentID); })
        .Operation("CloseDocument", &RuntimeDocuments::CloseDocument)
        .Operation("ClearCollection", &RuntimeDocuments::ClearCollection);
}

void RuntimeDocuments::OnInitPersistentEngine() {
    // The open document is dropped directly, so no closing event is raised. The lists are emptied
    // before GetDocumentsOnStart, which appends without looking for duplicates.
    activeDocument = nullptr;
    collectedDocuments.clear();
    lastOpenPages.clear();
    GetDocumentsOnStart();
}

void RuntimeDocuments::GetDocumentsOnStart() {
    const auto manager = KickStarter::inventoryManager();
    if (!manager) {
        PWDebug::LogError("No Inventory Manager found - please use the Plotwright window to create one.");
        return;
    }
    for (const auto& document : manager->documents) {
        if (document && document->carryOnStart) collectedDocuments.push_back(document->ID);
    }
}

void RuntimeDocuments::OpenDocument(Document* document) {
    // Opening the document that is already open does nothing, so its listeners are not told twice.
    if (!document || document == activeDocument.get()) return;
    CloseDocument();
    activeDocument = host::Share(document);
    EventManager::Call_OnHandleDocument(document, true);
}

// The pointer returned by Find lives until this call ends, and the other overload takes its own
// share before then. A null result leaves the open document as it is.
void RuntimeDocuments::OpenDocument(int documentID) { OpenDocument(Document::Find(documentID).get()); }

void RuntimeDocuments::CloseDocument() {
    // Listeners still see the document as open, and one of them, the menu that shows it, closes it in turn.
    if (!activeDocument || closing_ == activeDocument.get()) return;
    // The local share keeps the document alive through the event. If a listener opens B while A is
    // closing, the nested close returns at once and B becomes active; the last test then sees that
    // A is no longer active and leaves B open. The previous closing_ is put back so that nested
    // closes of different documents unwind in order.
    const auto document = activeDocument;
    const auto outer = std::exchange(closing_, document);
    EventManager::Call_OnHandleDocument(document.get(), false);
    closing_ = outer;
    if (activeDocument == document) activeDocument = nullptr;
}

bool RuntimeDocuments::DocumentIsInCollection(int documentID) const {
    return std::ranges::count(collectedDocuments, documentID) > 0;
}

void RuntimeDocuments::AddToCollection(const Document* document) {
    // Ids stay unique in the collection, and adding one again does not reset the menus.
    if (!document || DocumentIsInCollection(document->ID)) return;
    collectedDocuments.push_back(document->ID);
    PlayerMenus::ResetInventoryBoxes();
}

void RuntimeDocuments::RemoveFromCollection(const Document* document) {
    if (document && std::erase(collectedDocuments, document->ID) > 0) PlayerMenus::ResetInventoryBoxes();
}

void RuntimeDocuments::ClearCollection() {
    collectedDocuments.clear();
    PlayerMenus::ResetInventoryBoxes();
}

std::vector<int> RuntimeDocuments::GetCollectedDocumentIDs(const std::vector<int>& categoryIDs) const {
    auto ids = collectedDocuments;
    if (categoryIDs.empty()) return ids;
    std::erase_if(ids, [&](int id) {
        const auto document = Document::Find(id);
        // With a filter, an id whose document no longer exists is dropped. Without one, the list
        // is returned unchecked.
        return !document || std::ranges::count(categoryIDs, document->binID) == 0;
    });
    return ids;
}

int RuntimeDocuments::GetLastOpenPage(const Document* document) const {
    // Page 1 is the answer for a null document, for one that does not remember its page and for
    // one with no bookmark.
    if (!document || !document->rememberLastOpenPage) return 1;
    const auto bookmark = std::ranges::find(lastOpenPages, document->ID, &Bookmark::documentID);
    return bookmark == lastOpenPages.end() ? 1 : bookmark->page;
}

void RuntimeDocuments::SetLastOpenPage(const Document* document, int page) {
    if (document && document->rememberLastOpenPage) StorePage(document->ID, page);
}

void RuntimeDocuments::StorePage(int documentID, int page) {
    const auto bookmark = std::ranges::find(lastOpenPages, documentID, &Bookmark::documentID);
    if (bookmark == lastOpenPages.end()) {
        lastOpenPages.push_back({documentID, page});
    } else {
        // An existing bookmark keeps its place in the list, so saves keep the order of first
        // reading.
        bookmark->page = page;
    }
}

void RuntimeDocuments::SavePlayerDocuments(PlayerData& playerData) const {
    std::vector<std::string> bookmarks;
    // Documents 4 and 7 with 4 left at page 3 are saved as "4|7" and "4:3". No open document is
    // saved as -1.
    for (const auto& [documentID, page] : lastOpenPages) bookmarks.push_back(fmt::format("{}:{}", documentID, page));
    playerData.activeDocumentID = activeDocument ? activeDocument->ID : -1;
    playerData.collectedDocumentData = fmt::format("{}", fmt::join(collectedDocuments, "|"));
    playerData.lastOpenDocumentPagesData = host::Join(bookmarks, "|");
}

void RuntimeDocuments::AssignPlayerDocuments(const PlayerData& playerData) {
    // Closed first, so that the page it was left on cannot overwrite a restored one.
    if (activeDocument && activeDocument->ID != playerData.activeDocumentID) CloseDocument();

    collectedDocuments.clear();
    for (const auto& piece : host::Split(playerData.collectedDocumentData, '|')) {
        // Pieces that do not parse become -1 and are skipped along with negative ids.
        if (const int id = host::ParseInt(piece).value_or(-1); id >= 0) collectedDocuments.push_back(id);
    }

    lastOpenPages.clear();
    for (const auto& entry : host::Split(playerData.lastOpenDocumentPagesData, '|')) {
        const auto fields = host::Split(entry, ':');
        const int id = host::ParseInt(fields[0]).value_or(-1);
        const int page = fields.size() > 1 ? host::ParseInt(fields[1]).value_or(1) : 1;
        // "4:3" restores page 3, while "4:1" or a bare "4" stores nothing, since a missing
        // bookmark already means page 1. StorePage is used directly, so the document is not looked
        // up here.
        if (id >= 0 && page > 1) StorePage(id, page);
    }

    // If the saved document was open all along, it was not closed above and this call returns
    // early, so no event is raised for it.
    OpenDocument(playerData.activeDocumentID);
}

}  // namespace PW
