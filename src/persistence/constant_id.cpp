/*
 * Enters each component in the manager's registry when it is enabled and again at its start, and
 * takes it out when it is disabled. The static look-ups ask that registry; while there is no state
 * handler, some of them search the loaded objects instead and the others find nothing. The rest
 * checks a scene for numbers used twice, and turns lists into text joined by "|" and back.
 */
#include "persistence/constant_id.h"

#include <map>

#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/state_handler.h"
#include "host/content/game_file.h"
#include "host/objects/fields.h"
#include "host/objects/scene.h"

namespace PW {

namespace {

// The element type follows from what `parse` returns, so one body serves the four readers below.
// Pieces keep their places: read as integers, "4|x|9" gives 4, 0, 9.
template <class Parse>
auto ParsePieces(std::string_view text, Parse parse) {
    std::optional<std::vector<std::invoke_result_t<Parse, const std::string&>>> values;
    if (text.empty()) return values;
    values.emplace();
    for (const auto& piece : host::Split(text, '|')) values->push_back(parse(piece));
    return values;
}

}  // namespace

void ConstantID::Describe(host::Type<ConstantID>& type) {
    type.About("Gives an object a number that saves and lists use to find it again: give each a different one.");
    PW_FIELDS(type, constantID, retainInPrefab, autoManual);
    type.About("constantID",
               "the number by which saves and actions find its object; 0 for none, and it is then never saved or found")
        .About("retainInPrefab", "the number holds for copies of a template too")
        .About("autoManual", "kept for editing tools; the game does not read it");
}

void ConstantID::OnEnable() {
    if (auto* registry = Registry()) registry->Register(this);
}

// Repeats the call of `OnEnable`: the state handler may have been missing then, and a menu
// component whose canvas has become persistent since moves to the menu set.
void ConstantID::OnStart() {
    if (auto* registry = Registry()) registry->Register(this);
}

void ConstantID::OnDisable() {
    if (auto* registry = Registry()) registry->Unregister(this);
}

ConstantIDManager* ConstantID::Registry() {
    const auto stateHandler = KickStarter::stateHandler();
    return stateHandler ? &stateHandler->GetConstantIDManager() : nullptr;
}

std::vector<host::Ref<ConstantID>> ConstantID::SearchScenes(int constantIDValue) {
    // Without this check, every component that has no number would match.
    if (constantIDValue == 0) return {};
    auto matches = host::FindAll<ConstantID>();
    std::erase_if(matches, [&](const auto& candidate) { return candidate->constantID != constantIDValue; });
    return matches;
}

// With no registry, the first match in the order of `FindAll` wins, which need not be the order of
// registration.
host::Ref<ConstantID> ConstantID::GetComponent(int constantIDValue) {
    if (const auto* registry = Registry()) return registry->GetConstantID(constantIDValue);
    const auto matches = SearchScenes(constantIDValue);
    return matches.empty() ? nullptr : matches.front();
}

host::Ref<ConstantID> ConstantID::GetComponent(int constantIDValue, const host::Scene& scene,
                                               bool sceneOnlyPrioritises) {
    const auto* registry = Registry();
    return registry ? registry->GetConstantID(constantIDValue, scene, sceneOnlyPrioritises) : nullptr;
}

void ConstantID::WarnOfSharedIdentities(const host::Scene& scene) {
    const auto& files = host::GameFile::Current().scenes;
    const std::string file =
        scene.BuildIndex() >= 0 && scene.BuildIndex() < std::ssize(files) ? files[scene.BuildIndex()] : scene.Name();
    std::map<int, const host::Object*> owners;
    for (const auto& root : scene.RootObjects()) {
        for (const auto& identity : root->GetComponentsInChildren<ConstantID>(true)) {
            if (identity->constantID == 0) continue;
            // `emplace` keeps the first owner, so later objects are compared with that one: if A,
            // B and C all have 7, the warnings name A with B and A with C.
            const auto [owner, isFirst] = owners.emplace(identity->constantID, &identity->GetObject());
            if (isFirst || owner->second == &identity->GetObject()) continue;
            PWDebug::LogWarning(
                fmt::format("{}: the objects '{}' and '{}' have the same Constant ID, {}, by which "
                            "saved games tell them apart",
                            file, owner->second->Path(), identity->GetObject().Path(), identity->constantID));
        }
    }
}

// Each element passes through `PrepareStringForSaving`, numbers included, as the template overload
// ends here; `StringToStringArray` applies the loading counterpart to each piece.
std::string ConstantID::ArrayToString(const std::vector<std::string>& list) {
    std::vector<std::string> pieces;
    pieces.reserve(list.size());
    for (const auto& element : list) pieces.push_back(PWGame::PrepareStringForSaving(element));
    return host::Join(pieces, "|");
}

std::optional<std::vector<int>> ConstantID::StringToIntArray(std::string_view text) {
    return ParsePieces(text, [](std::string_view piece) { return host::ParseInt(piece).value_or(0); });
}

std::optional<std::vector<float>> ConstantID::StringToFloatArray(std::string_view text) {
    return ParsePieces(text, [](std::string_view piece) { return host::ParseFloat(piece).value_or(0); });
}

std::optional<std::vector<std::string>> ConstantID::StringToStringArray(std::string_view text) {
    return ParsePieces(text, &PWGame::PrepareStringForLoading);
}

// Just the exact text "False" is false: "True|False|false" gives true, false, true.
std::optional<std::vector<bool>> ConstantID::StringToBoolArray(std::string_view text) {
    return ParsePieces(text, [](std::string_view piece) { return piece != "False"; });
}

}  // namespace PW
