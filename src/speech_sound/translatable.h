#pragma once

#include <string>

namespace PW {

/// The kinds of translatable text.
enum class PW_TextType {
    Speech,
    Hotspot,
    DialogueOption,
    InventoryItem,
    CursorIcon,
    MenuElement,
    HotspotPrefix,
    JournalEntry,
    InventoryItemProperty,
    Variable,
    Character,
    Document,
    Custom,
    Objective,
};

/// Anything that holds numbered translatable texts.
class ITranslatable {
public:
    virtual ~ITranslatable() = default;

    /// In the original language.
    virtual std::string GetTranslatableString(int index) const = 0;
    /// -1 for a text that is not registered.
    virtual int GetTranslationID(int index) const = 0;
};

}  // namespace PW
