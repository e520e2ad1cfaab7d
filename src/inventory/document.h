#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/type.h"
#include "host/render/texture.h"
#include "menus/journal_page.h"
#include "speech_sound/translatable.h"

namespace PW {

/// A letter, a note or a book that the player collects and reads.
class Document : public host::Record, public ITranslatable {
public:
    static void Describe(host::Type<Document>& type);
    /// The inventory manager's document, or null.
    static std::shared_ptr<Document> Find(int documentID);

    Document() = default;
    explicit Document(int id) : ID(id) {}
    explicit Document(const std::vector<int>& usedIDs);

    int ID = 0;
    std::string title;
    int titleLineID = -1;
    bool rememberLastOpenPage = false;
    bool carryOnStart = false;
    std::shared_ptr<host::Texture> texture;
    std::vector<JournalPage> pages;
    int binID = 0;

    std::string Title() const { return title.empty() ? "(Untitled)" : title; }
    std::string GetTitleText(int language = 0) const;
    /// `pageIndex` counts from 0.
    std::string GetPageText(int pageIndex, int language = 0) const;

    /// Index 0 is the title, and the pages follow.
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
};

}  // namespace PW
