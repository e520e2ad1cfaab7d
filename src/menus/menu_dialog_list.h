#pragma once

#include <optional>

#include "interaction/cursor_icon.h"
#include "menus/slot_list_element.h"

namespace PW {

class ButtonDialog;
class Conversation;

enum class ElementSlotMapping { List = 0, FixedSlotIndex = 1, FixedOptionID = 2 };
enum class IndexPrefixDisplay { None = 0, GlobalOrder = 1, DisplayOrder = 2 };

/// What a slot shows of a dialogue option.
struct DialogueOptionReference {
    std::string Label;
    CursorIconBase Icon;
    bool Chosen = false;
};

/// Lists the options of the running conversation.
class MenuDialogList : public SlotListElement {
public:
    static void Describe(host::Type<MenuDialogList>& type);

    MenuDialogList();

    ElementSlotMapping elementSlotMapping = ElementSlotMapping::List;
    int optionToShow = 1;  ///< A position from 1, or an option's identifier.
    int maxSlots = 10;
    ConversationDisplayType displayType = ConversationDisplayType::TextOnly;
    std::shared_ptr<host::Texture> testIcon;  ///< Gives icons their automatic size.
    IndexPrefixDisplay indexPrefixDisplay = IndexPrefixDisplay::None;
    bool markAlreadyChosen = false;
    host::Color alreadyChosenFontColour;
    host::Color alreadyChosenFontHighlightedColour;
    bool resetOffsetWhenRestart = true;
    bool limitMaxScroll = true;
    bool fixedOption = false;       ///< An older form of `elementSlotMapping`.
    bool showIndexNumbers = false;  ///< An older form of `indexPrefixDisplay`.

    /// Shown in place of the active conversation, from the next time the menu turns on.
    void SetOverrideConversation(Conversation* conversation);
    std::string AddIndexNumber(const std::string& label, int number) const;
    std::shared_ptr<ButtonDialog> GetDialogueOption(int slot) const;
    void Upgrade();

    void AfterCopy() override { Upgrade(); }
    void OnMenuTurnOn(Menu& menu) override;
    void LoadEngineUI(Menu& menu, host::ui::Canvas& canvas, bool addEventListeners) override;
    bool ProcessClick(Menu& menu, int slot, MouseState mouseState) override;
    std::string GetLabel(int slot, int language) const override;
    std::string GetHotspotLabelOverride(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    int MaxSlotsForOffset() override { return static_cast<int>(optionReferences.size()); }
    void Shift(PW_ShiftInventory shiftType, int amount) override;
    bool CanBeShifted(PW_ShiftInventory shiftType) const override;
    void RecalculateSize(MenuSource source) override;

private:
    void AutoSize() override;
    int PageSize() const { return std::max(maxSlots, 1); }
    bool HasReference(int slot) const;
    std::optional<DialogueOptionReference> OptionAt(int position) const;
    std::optional<DialogueOptionReference> FixedOption() const;
    void ListOptions();
    void AddExtraNulls();
    void MarkChosenSlots();
    void RunOption(int slot) const;

    host::Ref<Conversation> linkedConversation;
    host::Ref<Conversation> overrideConversation;
    int numOptions = 0;
    std::vector<std::optional<DialogueOptionReference>> optionReferences;  ///< By slot, and as long as the whole list.
};

}  // namespace PW
