/*
 * Looks up readable documents and supplies their title and page texts in a given language.
 * Translation goes through one numbering, in which the title comes first and the pages follow, so
 * page positions shift by one between the two kinds of index.
 */
#include "inventory/document.h"

#include "core/identifiers.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "host/objects/fields.h"
#include "speech_sound/translate.h"

namespace PW {

void Document::Describe(host::Type<Document>& type) {
    PW_FIELDS(type, ID, title, titleLineID, rememberLastOpenPage, carryOnStart, texture, pages, binID);
    type.About("A readable item, such as a letter or a note, that the player collects and opens page by page.")
        .About("ID", "its id, by which actions and menus name it")
        .About("title", "its title; \"(Untitled)\" when empty")
        .About("titleLineID", "the line of its title, for translation; -1 for none")
        .About("rememberLastOpenPage", "it opens again at the page last read, not the first")
        .About("carryOnStart", "the player holds it from the start")
        .About("texture", "its picture, shown in inventory boxes and graphics of documents")
        .About("pages", "its pages, each a text with its line for translation")
        .About("binID", "its category, by id, by which inventory boxes of documents may filter them");
}

Document::Document(const std::vector<int>& usedIDs) : ID(SmallestUnusedID(usedIDs)) {}

// Also null when there is no inventory manager.
std::shared_ptr<Document> Document::Find(int documentID) {
    const auto manager = KickStarter::inventoryManager();
    return manager ? manager->GetDocument(documentID) : nullptr;
}

std::string Document::GetTitleText(int language) const {
    // Passes Title() rather than the field, so an empty title becomes "(Untitled)".
    return Translate(Title(), titleLineID, language, PW_TextType::Document);
}

std::string Document::GetPageText(int pageIndex, int language) const {
    // A page out of range gives an empty text, which GetTranslatableString relies on for its own
    // bad indices.
    if (pageIndex < 0 || pageIndex >= std::ssize(pages)) return {};
    return Translate(pages[pageIndex].text, pages[pageIndex].lineID, language, PW_TextType::Document);
}

// The raw title, so an empty one stays empty here.
std::string Document::GetTranslatableString(int index) const { return index == 0 ? title : GetPageText(index - 1); }

int Document::GetTranslationID(int index) const {
    if (index == 0) return titleLineID;
    // With three pages, index 3 is the last page, pages[2], and index 4 gives -1.
    return index > 0 && index <= std::ssize(pages) ? pages[index - 1].lineID : -1;
}

}  // namespace PW
