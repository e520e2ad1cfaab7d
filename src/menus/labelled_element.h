#pragma once

#include "menus/widget_element.h"
#include "speech_sound/translatable.h"

namespace PW {

/// An element of one slot with an authored, translatable text.
class LabelledElement : public WidgetElement, public ITranslatable {
public:
    static void Describe(host::Type<LabelledElement>& type);

    std::string label;

    /// The text on show as of the last `PreDisplay`, with its tokens replaced.
    const std::string& FullText() const { return fullText; }

    std::string GetLabel(int slot, int language) const override;
    void PreDisplay(int slot, int language, bool isActive) override;
    void Display(const host::TextStyle& style, int slot, float zoom, bool isActive) override;
    std::string GetTranslatableString(int /*index*/) const override { return label; }
    int GetTranslationID(int /*index*/) const override { return lineID; }

protected:
    explicit LabelledElement(std::string defaultLabel) : label(std::move(defaultLabel)) {}

    void AutoSize() override;
    /// Links the text on or under the widget, which `PreDisplay` then fills.
    void LinkText(const host::Component* widget);

    host::Ref<host::ui::Text> uiText;
    std::string fullText;
};

}  // namespace PW
