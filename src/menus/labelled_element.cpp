/*
 * Turns an authored label into the text on show. PreDisplay translates it, replaces its tokens and
 * keeps the result in fullText, also copying it to a linked engine text; Display draws what was
 * kept, so PreDisplay has to run before it.
 */
#include "menus/labelled_element.h"

#include "host/objects/fields.h"
#include "host/ui/graphic.h"
#include "menus/menu_support.h"

namespace PW {

void LabelledElement::Describe(host::Type<LabelledElement>& type) {
    type.About("What elements of one slot with an authored, translatable text share.");
    PW_FIELDS(type.Base<WidgetElement>(), label);
    type.About("label", "its text");
}

std::string LabelledElement::GetLabel(int /*slot*/, int language) const {
    return TranslateLabel(label, lineID, language);
}

void LabelledElement::PreDisplay(int slot, int language, bool /*isActive*/) {
    fullText = menu_support::ReplaceTokens(GetLabel(slot, language), language);
    if (uiText) uiText->text = fullText;
    UpdateUISelectable();
}

void LabelledElement::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    MenuElement::Display(style, slot, zoom, isActive);
    DrawText(style, relativeRect, fullText, zoom);
}

void LabelledElement::AutoSize() {
    const int language = menu_support::CurrentLanguage();
    // Measures the text after its tokens are replaced, since a token and its value can differ in
    // length.
    AutoSizeLabel(menu_support::ReplaceTokens(GetLabel(0, language), language));
}

void LabelledElement::LinkText(const host::Component* widget) {
    // A null widget clears the link, after which PreDisplay fills only fullText.
    uiText = widget ? widget->GetComponentInChildren<host::ui::Text>(true) : nullptr;
}

}  // namespace PW
