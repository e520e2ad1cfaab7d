/*
 * Holds the state that the running game changes: copies of the global variables, the custom tokens
 * and the speech log. TransferFromManager fills the globals from the definitions, and
 * OnInitPersistentEngine then gives the options-linked ones their stored values and starts the
 * links of the others. Presets overwrite values in place and upload them at once. For saving,
 * SaveMainData first downloads linked values, then turns the globals and the custom tokens into
 * strings; AssignCustomTokensFromString reads the token string back.
 */
#include "actionlists/runtime_variables.h"

#include <fmt/format.h>

#include "actionlists/global_variables.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "core/variables_manager.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "persistence/main_data.h"
#include "persistence/options.h"
#include "persistence/options_data.h"
#include "persistence/save_system.h"
#include "speech_sound/speech_log.h"

namespace PW {

// The saved string is cut at '|' and ':', so replacement text goes through this conversion on its
// way out and through SetSafeReplacementText on its way back, and is never written raw.
std::string CustomToken::GetSafeReplacementText() const { return PWGame::PrepareStringForSaving(replacementText); }

void CustomToken::SetSafeReplacementText(std::string_view safeText) {
    replacementText = PWGame::PrepareStringForLoading(safeText);
}

void RuntimeVariables::Describe(host::Type<RuntimeVariables>& type) {
    type.About("The live global variables, the custom tokens and the speech log.");
    PW_FIELDS(type, textEventTokenKeys)
        .About("textEventTokenKeys", "keys k of tokens \"[k:value]\" in texts, that the game's code replaces")
        .Operation("ClearCustomTokens", &RuntimeVariables::ClearCustomTokens)
        .Operation("ClearSpeechLog", &RuntimeVariables::ClearSpeechLog);
}

// Constructor and destructor are defined here because the header only forward-declares SpeechLog,
// and a vector of it needs the full type to be destroyed.
RuntimeVariables::RuntimeVariables() = default;
RuntimeVariables::~RuntimeVariables() = default;

void RuntimeVariables::TransferFromManager() {
    const auto manager = KickStarter::variablesManager();
    // Without a manager the present globals stay as they are; the list is cleared only once there
    // is something to refill it from.
    if (!manager) return;

    globalVars.clear();
    for (const auto& definition : manager->vars) {
        // Each entry is a new GVar copied from the definition, so a pointer taken from the list
        // before a transfer no longer refers to a live global after it.
        globalVars.emplace_back(std::make_shared<GVar>(*definition))->CreateRuntimeTranslations();
    }
}

void RuntimeVariables::OnInitPersistentEngine() {
    AssignOptionsLinkedVariables();
    LinkAllValues();
}

void RuntimeVariables::AssignOptionsLinkedVariables() {
    const auto options = Options::optionsData();
    if (options && !options->linkedVariables.empty()) SaveSystem::AssignVariables(options->linkedVariables, true);
}

void RuntimeVariables::LinkAllValues() {
    for (const auto& variable : VariableList(globalVars)) {
        // Variables linked to the options data get their values from AssignOptionsLinkedVariables
        // instead, so no link is started for them here.
        if (variable->link != VarLink::OptionsData) variable->StartLink(VariableLocation::Global, nullptr);
    }
}

void RuntimeVariables::SaveMainData(MainData& mainData) {
    // Linked variables fetch their outside values before the snapshot is made; in the other order
    // the save would hold the values from before the download.
    GlobalVariables::DownloadAll();
    mainData.runtimeVariablesData = SaveSystem::CreateVariablesData(globalVars, false, VariableLocation::Global);
    mainData.customTokenData = GetCustomTokensAsString();
}

// Presets

std::shared_ptr<VarPreset> RuntimeVariables::GetPreset(int id) const {
    const auto manager = KickStarter::variablesManager();
    return manager ? FindRecord(manager->varPresets, &VarPreset::ID, id) : nullptr;
}

void RuntimeVariables::AssignFromPreset(const VarPreset& preset, bool ignoreOptionLinked) {
    for (const auto& variable : VariableList(globalVars)) {
        const PresetValue* value = preset.GetPresetValue(variable->id);
        // A variable that the preset doesn't name keeps its value, and so does an options-linked
        // one when the caller asks for that.
        if (!value || (ignoreOptionLinked && variable->link == VarLink::OptionsData)) continue;
        variable->AssignPreset(*value);
        // Sends the new value to the other end of the link, which would otherwise still hold the
        // old one and could bring it back at the next download.
        variable->Upload();
    }
}

void RuntimeVariables::AssignFromPreset(int presetID, bool ignoreOptionLinked) {
    if (const auto preset = GetPreset(presetID)) AssignFromPreset(*preset, ignoreOptionLinked);
}

// Custom tokens

void RuntimeVariables::SetCustomToken(int ID, std::string replacementText) {
    // Removing the old entry first keeps one token per ID and moves a changed token to the end:
    // with tokens 1 and 2, setting 1 again gives the order 2, 1. ConvertCustomTokens works in that
    // order.
    std::erase_if(customTokens, [&](const CustomToken& token) { return token.ID == ID; });
    customTokens.push_back({ID, std::move(replacementText)});
}

std::string RuntimeVariables::ConvertCustomTokens(std::string text) const {
    if (!host::Contains(text, "[token:")) return text;
    // Each replacement works on the result of the one before, so a text that itself contains
    // "[token:2]" is converted only if token 2 comes later in the list. A token with an unknown ID
    // stays in the text as written.
    for (const CustomToken& token : customTokens)
        text = host::Replace(text, fmt::format("[token:{}]", token.ID), token.replacementText);
    return text;
}

std::string RuntimeVariables::GetCustomTokensAsString() const {
    // Records are "ID:text" joined by '|': tokens 3 and 5 with the texts red and blue give
    // "3:red|5:blue", provided the conversion for saving leaves those words unchanged.
    std::vector<std::string> records;
    for (const CustomToken& token : customTokens)
        records.push_back(fmt::format("{}:{}", token.ID, token.GetSafeReplacementText()));
    return host::Join(records, "|");
}

void RuntimeVariables::AssignCustomTokensFromString(std::string_view text) {
    // Loading replaces the tokens rather than adding to them, so an empty string leaves none.
    customTokens.clear();
    for (const std::string& record : host::Split(text, '|')) {
        const auto fields = host::Split(record, ':');
        // A record without ':' is skipped, which also covers the empty piece that an empty string
        // may yield.
        if (fields.size() < 2) continue;
        CustomToken& token = customTokens.emplace_back();
        // An ID that isn't a number becomes 0, and the token is still added.
        token.ID = host::ParseInt(fields[0]).value_or(0);
        token.SetSafeReplacementText(fields[1]);
    }
}

// The speech log

void RuntimeVariables::AddToSpeechLog(const SpeechLog& line) {
    // A negative lineID doesn't identify a line, so such lines are all kept, repeats included.
    if (line.lineID >= 0)
        std::erase_if(speechLines, [&](const SpeechLog& logged) { return logged.lineID == line.lineID; });
    speechLines.push_back(line);
}

void RuntimeVariables::ClearSpeechLog() { speechLines.clear(); }

}  // namespace PW
