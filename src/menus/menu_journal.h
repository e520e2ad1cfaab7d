#pragma once

#include "host/ui/graphic.h"
#include "menus/journal_page.h"
#include "menus/widget_element.h"
#include "speech_sound/translatable.h"

namespace PW {

class Document;

enum class JournalType { NewJournal = 0, DisplayExistingJournal = 1, DisplayActiveDocument = 2 };

/// Shows one page at a time: of its own, of another journal in the menu, or of the open document.
class MenuJournal : public WidgetElement, public ITranslatable {
public:
    static void Describe(host::Type<MenuJournal>& type);

    JournalType journalType = JournalType::NewJournal;
    std::vector<JournalPage> pages{JournalPage{}};
    int showPage = 1;            ///< Counts from 1; 0 once there are no pages.
    bool startFromPage = false;  ///< Whether the running menu starts at `showPage` rather than at 1.
    std::string otherJournalTitle;
    int pageOffset = 0;  ///< From the other journal's page.
    std::shared_ptr<ActionListAsset> actionListOnAddPage;

    /// An index outside the pages appends.
    void AddPage(const JournalPage& page, bool onlyAddNew, int index = -1);
    /// An index below 0 means the last page.
    void RemovePage(int index = -1);
    void RemoveAllPages();
    void Shift(PW_ShiftInventory shiftType, bool doLoop, int amount);
    /// Kept within the pages that there are.
    void SetPage(int page);
    int GetCurrentPageNumber() const { return showPage; }
    int GetTotalNumberOfPages() const { return static_cast<int>(pages.size()); }
    static std::string TranslatePage(const JournalPage& page, int language);

    void AfterCopy() override;
    void Initialise(Menu& menu) override;
    void OnMenuTurnOn(Menu& menu) override;
    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    std::string GetLabel(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    void Shift(PW_ShiftInventory shiftType, int amount) override { Shift(shiftType, false, amount); }
    bool CanBeShifted(PW_ShiftInventory shiftType) const override;
    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

private:
    void AutoSize() override;
    void AdoptDocument(bool evenIfShown);
    /// Warns when this journal only shows another's pages.
    bool RefusesChange(std::string_view change, std::string_view otherChange) const;
    const JournalPage* PageAt(int index) const;

    host::Ref<MenuJournal> otherJournal;
    host::Ref<Document> ownDocument;
    host::Ref<host::ui::Text> uiText;
    std::string fullText;
};

}  // namespace PW
