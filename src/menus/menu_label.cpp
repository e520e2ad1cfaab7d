/*
 * Fills a menu label with text that is either authored or read from the running game. PreDisplay
 * refreshes fullText through UpdateLabelText, which has ReadText ask the source that labelType
 * selects and then replaces the tokens in the answer. A source that answers with nothing leaves
 * fullText alone, so a label can go on showing its last text after the hotspot or spoken line is
 * gone. Drawing, measuring and automatic sizing work on the text from that refresh, so it has to
 * come first.
 */
#include "menus/menu_label.h"

#include "actionlists/global_variables.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "interaction/hotspot.h"
#include "interaction/player_cursor.h"
#include "interaction/player_interaction.h"
#include "inventory/document.h"
#include "inventory/inv_var.h"
#include "inventory/objective.h"
#include "inventory/runtime_documents.h"
#include "inventory/runtime_inventory.h"
#include "inventory/runtime_objectives.h"
#include "menus/menu_support.h"
#include "persistence/options.h"
#include "speech_sound/speech.h"

namespace PW {

// Each name passed to About repeats a field listed in PW_FIELDS, so renaming a field means
// changing it in both places.
void MenuLabel::Describe(host::Type<MenuLabel>& type) {
    type.About("Text in a menu: fixed, or the line being spoken, the hotspot's label and more.");
    PW_FIELDS(type.Base<LabelledElement>(), labelType, variableID, useCharacterColour, autoAdjustHeight, updateIfEmpty,
              showPendingWhileMovingToHotspot, itemPropertyID, multiplyByItemCount, inventoryPropertyType,
              selectedObjectiveLabelType);
    type.About(
            "labelType",
            "what it shows: its own text, the hotspot's label, the line being spoken, its speaker, a variable and more")
        .About("variableID", "the global variable it shows, with GlobalVariable")
        .About("useCharacterColour", "the speaker's colour, for speech")
        .About("autoAdjustHeight", "with DialogueLine and a manual size, its height fits the line")
        .About("updateIfEmpty", "it shows empty text too, rather than keeping what it last showed")
        .About("showPendingWhileMovingToHotspot", "it shows the hotspot that the player is walking to")
        .About("itemPropertyID", "the item property it shows, with InventoryProperty; below 0 for the item's count")
        .About("multiplyByItemCount", "a number property is multiplied by how many the player carries")
        .About("inventoryPropertyType",
               "which item's property it shows: the selected, the last clicked, the hovered, or one that the game's "
               "code gives")
        .About("selectedObjectiveLabelType",
               "what of the selected objective it shows: its title, description, state's label, description or type");
}

// No value from ReadText means "keep what is shown", whereas an empty string overwrites it. The
// two must not be merged.
void MenuLabel::UpdateLabelText(int language) {
    if (auto text = ReadText(language)) fullText = menu_support::ReplaceTokens(std::move(*text), language);
}

std::optional<std::string> MenuLabel::ReadText(int language) {
    // Turns an empty text into no value unless updateIfEmpty is on. Only the hotspot and speech
    // cases go through it, so an empty variable, property or objective text does blank the label.
    const auto unlessEmpty = [this](std::optional<std::string> text) {
        return text && text->empty() && !updateIfEmpty ? std::nullopt : text;
    };
    switch (labelType) {
        case PW_LabelType::Normal: return TranslateLabel(label, lineID, language);
        case PW_LabelType::Hotspot: return unlessEmpty(HotspotText());
        case PW_LabelType::DialogueLine:
        case PW_LabelType::DialogueSpeaker: return unlessEmpty(SpeechText(language));
        case PW_LabelType::GlobalVariable: return VariableText(language);
        case PW_LabelType::ActiveSaveProfile: return Options::GetProfileName();
        case PW_LabelType::InventoryProperty: return GetPropertyDisplayValue(language);
        case PW_LabelType::SelectedObjective: return ObjectiveText(language);
        case PW_LabelType::DocumentTitle:
            // The document is closed as its menu begins to fade out.
            if (const auto document = GetDocument()) return document->GetTitleText(language);
    }
    return std::nullopt;
}

// Gives no value, and so keeps the current text, while the interaction or the cursor is
// unavailable.
std::optional<std::string> MenuLabel::HotspotText() const {
    const auto interaction = KickStarter::playerInteraction();
    const auto cursor = KickStarter::playerCursor();
    if (!interaction || !cursor) return std::nullopt;

    // A menu that appears on interaction belongs to one hotspot. Once another hotspot is the last
    // or active one, the label keeps its text instead of naming the wrong one.
    const auto target =
        parentMenu && parentMenu->appearType == AppearType::OnInteraction ? parentMenu->TargetHotspot() : nullptr;
    if (target && target != interaction->GetLastOrActiveHotspot().Get()) return std::nullopt;

    // The hotspot being walked to is named only while no cursor mode and no inventory item is
    // selected. Otherwise the ordinary hotspot label is used.
    if (showPendingWhileMovingToHotspot && interaction->GetHotspotMovingTo() &&
        cursor->GetSelectedCursor() == PlayerCursor::noCursor && !menu_support::SelectedInstance() &&
        !interaction->MovingToHotspotLabel().empty()) {
        return interaction->MovingToHotspotLabel();
    }
    return KickStarter::playerMenus()->GetHotspotLabel();
}

// While the menu fades out the text is frozen, so a line that ends does not blank the label in
// view. Otherwise the latest line for this menu is fetched, unless SetSpeech has assigned one.
std::optional<std::string> MenuLabel::SpeechText(int language) {
    if (parentMenu && parentMenu->IsFadingOut()) return std::nullopt;
    if (!isDuppingSpeech) speech = menu_support::LatestSpeechFor(parentMenu);
    // Empty rather than no value, so that updateIfEmpty decides whether the last line stays on
    // show.
    if (!speech) return "";

    // The colour is stored for Display, which runs later, while an engine UI widget is coloured
    // right here.
    speechColour = speech->GetColour();
    if (useCharacterColour && uiText) uiText->color = speechColour;
    // A new line starts empty, and the narrator has no name: neither may leave the last text showing.
    if (textSource_ != speech.get()) fullText.clear();
    textSource_ = speech;
    // displayText is the part of the line shown so far; AutoSize measures FullText instead.
    return labelType == PW_LabelType::DialogueLine ? speech->displayText : speech->GetSpeaker(language);
}

// An unknown variable logs a warning and leaves the label's text as it was.
std::optional<std::string> MenuLabel::VariableText(int language) const {
    if (const auto variable = GlobalVariables::GetVariable(variableID)) return variable->GetValue(language);
    PWDebug::LogWarning(
        fmt::format("Label element '{}' cannot display Global Variable {} as it does not exist!", title, variableID));
    return std::nullopt;
}

// Returns a plain string, so with no objective selected the label goes blank. The three state
// texts are also empty while the objective has no current state.
std::string MenuLabel::ObjectiveText(int language) const {
    const auto& selected = KickStarter::runtimeObjectives()->SelectedObjective();
    const auto objective = selected ? selected->GetObjective() : nullptr;
    if (!objective) return {};

    const auto state = selected->CurrentState();
    switch (selectedObjectiveLabelType) {
        case SelectedObjectiveLabelType::Title: return objective->GetTitle(language);
        case SelectedObjectiveLabelType::Description: return objective->GetDescription(language);
        case SelectedObjectiveLabelType::StateLabel: return state ? state->GetLabel(language) : "";
        case SelectedObjectiveLabelType::StateDescription: return state ? state->GetDescription(language) : "";
        case SelectedObjectiveLabelType::StateType: return state ? host::EnumName(state->stateType) : "";
    }
    return {};
}

// May return null, which GetPropertyDisplayValue catches with IsValid before it touches the
// instance.
std::shared_ptr<InvInstance> MenuLabel::PropertyOwner() const {
    switch (inventoryPropertyType) {
        case InventoryPropertyType::SelectedItem: return menu_support::SelectedInstance();
        case InventoryPropertyType::LastClickedItem: return KickStarter::runtimeInventory()->LastClickedInstance();
        case InventoryPropertyType::MouseOverItem: return menu_support::HoverInstance();
        case InventoryPropertyType::CustomScript: return overrideInventoryInstance;
    }
    return nullptr;
}

// A negative itemPropertyID shows the item's count and needs no property. With
// multiplyByItemCount, an integer property of 5 on an item carried 3 times shows 15; types other
// than integer and float ignore the factor.
std::string MenuLabel::GetPropertyDisplayValue(int language) const {
    const auto instance = PropertyOwner();
    if (!InvInstance::IsValid(instance)) return {};
    if (itemPropertyID < 0) return host::ToText(instance->Count());

    const auto property = instance->GetProperty(itemPropertyID);
    if (!property) return {};
    const int factor = multiplyByItemCount ? instance->Count() : 1;
    switch (property->type) {
        case VariableType::Boolean: return host::ToText(property->BooleanValue());
        // Widened before the multiplication, because a product such as 1,500,000,000 * 2 does not
        // fit in 32 bits.
        case VariableType::Integer: return host::ToText(std::int64_t{property->IntegerValue()} * factor);
        case VariableType::Float: return host::ToText(property->FloatValue() * static_cast<float>(factor));
        default: return property->GetDisplayValue(language);
    }
}

// Read only when inventoryPropertyType is CustomScript. The label shares ownership of the instance
// until another one replaces it.
void MenuLabel::SetOverrideInventoryInstance(std::shared_ptr<InvInstance> instance) {
    overrideInventoryInstance = std::move(instance);
}

std::shared_ptr<Document> MenuLabel::GetDocument() { return KickStarter::runtimeDocuments()->ActiveDocument(); }

void MenuLabel::LoadEngineUI(Menu& /*menu*/, host::ui::Canvas& canvas, bool /*addEventListeners*/) {
    uiText = LinkWidget<host::ui::Text>(canvas);
}

// From here on SpeechText shows this line and no longer looks up the menu's latest one. A null
// line reads as empty text.
void MenuLabel::SetSpeech(const std::shared_ptr<Speech>& newSpeech) {
    isDuppingSpeech = true;
    speech = newSpeech;
}

// Clears the text but not the line itself, so the next refresh fills it again if SpeechText still
// has a line.
void MenuLabel::ClearSpeech() {
    if (ShowsSpeech()) fullText.clear();
}

bool MenuLabel::ShowsSpeech() const {
    return labelType == PW_LabelType::DialogueLine || labelType == PW_LabelType::DialogueSpeaker;
}

// An authored label is looked up afresh in the language asked for; other types return the text of
// the last refresh, whatever the language.
std::string MenuLabel::GetLabel(int slot, int language) const {
    return labelType == PW_LabelType::Normal ? LabelledElement::GetLabel(slot, language) : fullText;
}

// The text is updated first because both the widget and the height measurement use fullText.
void MenuLabel::PreDisplay(int /*slot*/, int language, bool /*isActive*/) {
    UpdateLabelText(language);
    if (uiText) uiText->text = fullText;
    UpdateUISelectable();
    if (autoAdjustHeight && labelType == PW_LabelType::DialogueLine && sizeType == PW_SizeType::Manual) AdjustHeight();
}

// Skipped for engine UI text, and for an empty line that updateIfEmpty does not allow, so the box
// does not collapse between lines. Dividing by the scale turns pixels into slotSize units: 54
// pixels at a scale of 10.8 give 5.
void MenuLabel::AdjustHeight() {
    if (uiText || (fullText.empty() && !updateIfEmpty)) return;
    const float height = host::MeasureTextHeight(fullText, MeasuringStyle(), relativeRect.width) / SizeScale().y;
    // Stores the new height and compares it with the old one, so the whole menu is laid out again
    // only when the height really changes.
    if (std::exchange(slotSize.y, height) != height && parentMenu) parentMenu->Recalculate();
}

// Works on a copy of the style, so the speaker's colour does not reach whatever else uses it.
void MenuLabel::Display(const host::TextStyle& style, int slot, float zoom, bool isActive) {
    host::TextStyle coloured = style;
    if (useCharacterColour && ShowsSpeech()) coloured.color = speechColour;
    LabelledElement::Display(coloured, slot, zoom, isActive);
}

// Refreshes the text first, since sizing may come before the first PreDisplay.
void MenuLabel::AutoSize() {
    UpdateLabelText(menu_support::CurrentLanguage());
    // A line gets its whole room at once, rather than growing as it scrolls in.
    AutoSizeLabel(labelType == PW_LabelType::DialogueLine && speech ? speech->FullText() : fullText);
}

}  // namespace PW
