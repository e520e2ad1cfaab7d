/*
 * Declares the menu actions and checks, which hold their inputs in public fields and reach menus
 * by title only when they run. A field may have a partner ending in ParameterID; AssignValues uses
 * it to replace the field's value before Run or CheckCondition reads it. The state action and the
 * state check put resolved titles into private copies, while the other classes write them back
 * into the public fields. Factories set what one use needs and leave the rest at the defaults
 * given here.
 */
#pragma once

#include <memory>
#include <string>

#include "actionlists/action.h"
#include "core/enums.h"
#include "speech_sound/translatable.h"

namespace PW {

// Declaring the names is enough here, as this header uses them only through references and
// host::Ref; the source file includes the full types.
class LocalVariables;
class Menu;

// The explicit values keep each number fixed when entries are moved or inserted. Only the on, off
// and lock changes can involve a transition; the rest take effect at once.
enum class MenuChangeType {
    TurnOnMenu = 0,
    TurnOffMenu = 1,
    HideMenuElement = 2,
    ShowMenuElement = 3,
    LockMenu = 4,
    UnlockMenu = 5,
    AddJournalPage = 6,
    RemoveJournalPage = 7,
};
enum class RemoveJournalPageMethod { RemoveSinglePage = 0, RemoveAllPages = 1 };

/// Turns a menu on or off, locks it, shows or hides an element, or changes a journal's pages.
class ActionMenuState : public Action, public ITranslatable {
public:
    using Pointer = std::shared_ptr<ActionMenuState>;

    ActionMenuState();
    static void Describe(host::Type<ActionMenuState>& type);

    // This factory and the next fade by default, whereas doFade itself starts as false, so an
    // action filled in field by field changes the menu at once unless told otherwise.
    static Pointer CreateNew_TurnOnMenu(std::string menu, bool unlockMenu = false, bool doTransition = true,
                                        bool waitUntilFinish = false);
    static Pointer CreateNew_TurnOffMenu(std::string menu, bool lockMenu = false, bool doTransition = true,
                                         bool waitUntilFinish = false);
    static Pointer CreateNew_SetElementVisibility(std::string menu, std::string element, bool makeVisible);
    // Avoids duplicates by default, the opposite of the default of onlyAddNewJournal.
    static Pointer CreateNew_AddJournalPage(std::string menu, std::string journal, std::string text,
                                            int translationID = -1, int pageIndexToInsertInto = -1,
                                            bool avoidDuplicates = true);
    static Pointer CreateNew_RemoveJournalPage(std::string menu, std::string journal, RemoveJournalPageMethod method,
                                               int pageIndexToRemove = -1);

    MenuChangeType changeType = MenuChangeType::TurnOnMenu;
    std::string menuToChange;
    int menuToChangeParameterID = -1;
    std::string elementToChange;
    int elementToChangeParameterID = -1;
    // Makes the list wait only together with willWait and a menu fadeSpeed above 0.
    bool doFade = false;
    std::string journalText;
    int lineID = -1;
    bool onlyAddNewJournal = false;
    int journalPageIndex = -1;  ///< -1 for the end.
    int journalPageIndexParameterID = -1;
    RemoveJournalPageMethod removeJournalPageMethod = RemoveJournalPageMethod::RemoveSinglePage;

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;
    // The page text is the one string to translate, so the index is ignored here and in
    // GetTranslationID, and both describe the same line.
    std::string GetTranslatableString(int /*index*/) const override { return journalText; }
    int GetTranslationID(int /*index*/) const override { return lineID; }

private:
    static Pointer Create(MenuChangeType change, std::string menu, std::string element);
    /// Whether a transition may have begun.
    bool Switch(Menu& menu) const;
    // Expects the kinds that need no transition; any kind it does not recognise is treated as a
    // journal change.
    void RunInstant(Menu& menu) const;
    void SetElementVisibility(Menu& menu) const;
    void ChangeJournal(Menu& menu) const;

    // The titles after parameters and tokens, valid once AssignValues has run. The lookups use
    // these and not the public fields.
    std::string runtimeMenuToChange;
    std::string runtimeElementToChange;
    // Set by AssignParentList and read by AssignValues when it replaces tokens.
    host::Ref<LocalVariables> localVariables;
};

enum class MenuCheckType { MenuIsVisible = 0, MenuIsLocked = 1, ElementIsVisible = 2 };

// Tests whether a menu is on or locked, or whether one of its elements is visible. Anything that
// cannot be found makes the check false.
class ActionMenuCheck : public ActionCheck {
public:
    using Pointer = std::shared_ptr<ActionMenuCheck>;

    ActionMenuCheck();
    static void Describe(host::Type<ActionMenuCheck>& type);

    static Pointer CreateNew_MenuIsOn(std::string menu);
    static Pointer CreateNew_MenuIsLocked(std::string menu);
    static Pointer CreateNew_ElementIsVisible(std::string menu, std::string element);

    MenuCheckType checkType = MenuCheckType::MenuIsVisible;
    std::string menuToCheck;
    int menuToCheckParameterID = -1;
    std::string elementToCheck;
    int elementToCheckParameterID = -1;

    void AssignParentList(ActionList* actionList) override;
    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    static Pointer Create(MenuCheckType check, std::string menu, std::string element);

    // Filled by AssignValues and empty until then, so a check made earlier finds no menu and is
    // false.
    std::string _menuToCheck;
    std::string _elementToCheck;
    host::Ref<LocalVariables> localVariables;
};

// Compares the number of slots on an element with a given number. Its titles may come from
// parameters but are not searched for tokens.
class ActionMenuSlotCheck : public ActionCheck {
public:
    ActionMenuSlotCheck();
    static void Describe(host::Type<ActionMenuSlotCheck>& type);
    static std::shared_ptr<ActionMenuSlotCheck> CreateNew(std::string menu, std::string element, int numSlots,
                                                          IntCondition condition = IntCondition::EqualTo);

    std::string menuToCheck;
    int menuToCheckParameterID = -1;
    std::string elementToCheck;
    int elementToCheckParameterID = -1;
    int numToCheck = 0;
    int numToCheckParameterID = -1;
    IntCondition intCondition = IntCondition::EqualTo;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;
};

enum class SetJournalPage { FirstPage = 0, LastPage = 1, SetHere = 2 };

// Opens a page of a journal. The factory opens the last page by default, while an action filled in
// by its fields starts with the first.
class ActionMenuJournal : public Action {
public:
    ActionMenuJournal();
    static void Describe(host::Type<ActionMenuJournal>& type);
    /// 0 is the first page, and -1 the last.
    static std::shared_ptr<ActionMenuJournal> CreateNew(std::string menu, std::string journal,
                                                        int pageIndexNumber = -1);

    std::string menuToChange;
    int menuToChangeParameterID = -1;
    std::string elementToChange;
    int elementToChangeParameterID = -1;
    SetJournalPage setJournalPage = SetJournalPage::FirstPage;
    int pageNumber = 0;  ///< Counts from 1.
    int pageNumberParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
};

// Selects an element of a menu, either by title and slot or as the first one visible.
class ActionMenuSelect : public Action {
public:
    ActionMenuSelect();
    static void Describe(host::Type<ActionMenuSelect>& type);
    /// Without an element, the first visible one is selected.
    static std::shared_ptr<ActionMenuSelect> CreateNew(std::string menu, std::string element = "", int slot = 0);

    std::string menuName;
    int menuNameParameterID = -1;
    std::string elementName;
    int elementNameParameterID = -1;
    int slotIndex = 0;
    int slotIndexParameterID = -1;
    // Takes precedence over elementName: when it is set, the title and the slot are ignored.
    bool selectFirstVisible = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
};

enum class SetMenuInputBoxSource { EnteredHere = 0, FromGlobalVariable = 1 };

// Replaces the text of an input box with entered text or a global string variable's value, read at
// the moment the action runs.
class ActionMenuSetInputBox : public Action {
public:
    using Pointer = std::shared_ptr<ActionMenuSetInputBox>;

    ActionMenuSetInputBox();
    static void Describe(host::Type<ActionMenuSetInputBox>& type);
    static Pointer CreateNew_SetDirectly(std::string menu, std::string inputBox, std::string newText);
    static Pointer CreateNew_SetFromVariable(std::string menu, std::string inputBox, int globalStringVariableID);

    std::string menuName;
    int menuNameParameterID = -1;
    std::string elementName;
    int elementNameParameterID = -1;
    SetMenuInputBoxSource setMenuInputBoxSource = SetMenuInputBoxSource::EnteredHere;
    std::string newLabel;
    int newLabelParameterID = -1;
    int varID = 0;
    int varParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
};

}  // namespace PW
