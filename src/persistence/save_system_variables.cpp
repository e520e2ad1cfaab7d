/*
 * Turns lists of variables into text for saved games and options, and sets variables from that
 * text again. CreateVariablesData writes one entry per variable, id first and value after it;
 * UnloadVariablesData splits the text and passes each entry to a ValueReader, which sets the
 * variable with that id. How a value is written depends on its type, so ValueText and
 * ValueReader::Read must change together. AssignVariables applies a record to the live global
 * variables and then uploads them.
 */
#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "actionlists/runtime_variables.h"
#include "core/asset_loader.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/content/content.h"
#include "persistence/constant_id.h"
#include "persistence/level_storage.h"
#include "persistence/save_system.h"

namespace PW {

namespace {

// A variable's own textVal takes precedence over the object's name. No object gives empty text,
// which the reader takes as "set to null" for global GameObject variables and for engine objects.
std::string SafeNameOf(const GVar& variable, const host::Entity* value) {
    if (!value) return {};
    return PWGame::PrepareStringForSaving(variable.textVal.empty() ? value->Name() : variable.textVal);
}

// Writes one of two forms: a name, for global variables and prefab references, or the Constant ID
// number, for objects in a scene. ReadGameObject chooses by the same conditions, so a change to
// one needs the same change in the other. Empty text stands both for no object and for an object
// without a Constant ID.
std::string GameObjectText(const GVar& variable, VariableLocation location) {
    const auto object = variable.GameObjectValue();
    if (!object || location == VariableLocation::Global) return SafeNameOf(variable, object);
    if (variable.SavePrefabReference()) return PWGame::PrepareStringForSaving(object->Name());
    if (const auto identifier = object->GetComponent<ConstantID>()) return host::ToText(identifier->constantID);
    PWDebug::LogWarning(fmt::format("Cannot save the value of {} GameObject variable {}, because the assigned object, "
                                    "'{}', has no Constant ID value.",
                                    host::EnumName(location), variable.label, object->Name()),
                        object);
    return {};
}

std::string ValueText(const GVar& variable, VariableLocation location) {
    const auto vector = variable.Vector3Value();
    switch (variable.type) {
        case VariableType::String:
            // A string takes two fields, text and line ID, so its whole entry has three: id 7,
            // text Hello and line ID 12 give 7:Hello:12. The reader splits at the colon, so a bare
            // colon within the text would shift the fields.
            return fmt::format("{}:{}", PWGame::PrepareStringForSaving(variable.TextValue()), variable.textValLineID);
        case VariableType::Float: return host::ToText(variable.FloatValue());
        case VariableType::Vector3:
            return host::Join({host::ToText(vector.x), host::ToText(vector.y), host::ToText(vector.z)}, ",");
        case VariableType::GameObject: return GameObjectText(variable, location);
        case VariableType::EngineObject: return SafeNameOf(variable, variable.EngineObjectValue().Get());
        // The remaining types are stored as whole numbers; the default case of Read expects the
        // same.
        default: return host::ToText(variable.IntegerValue());
    }
}

// Text that is not a number counts as 0, so the variable is still set.
float ToFloat(std::string_view text) { return host::ParseFloat(text).value_or(0); }

// Needs exactly three parts. "1,2,3" gives (1, 2, 3), "1,x,3" gives (1, 0, 3), and "1,2" gives the
// zero vector.
host::Vec3 ToVector(std::string_view text) {
    const auto parts = host::Split(text, ',');
    return parts.size() == 3 ? host::Vec3(ToFloat(parts[0]), ToFloat(parts[1]), ToFloat(parts[2])) : host::Vec3(0);
}

/// Gives variables the values of their entries, listing the resources at most once.
class ValueReader {
public:
    // Tells whether a listing was made, even one that came back empty, because the optionals are
    // tested and not their contents.
    bool HasLoadedResources() const { return templates_ || resources_; }

    // parts[0] is the id, already matched by the caller; parts[1] must exist, which the caller
    // checks too.
    void Read(GVar& variable, bool isGlobal, const std::vector<std::string>& parts) {
        const auto text = PWGame::PrepareStringForLoading(parts[1]);
        switch (variable.type) {
            case VariableType::String:
                // An entry without a readable third field gets line ID -1.
                return variable.SetStringValue(text, parts.size() > 2 ? host::ParseInt(parts[2]).value_or(-1) : -1);
            case VariableType::Float: return variable.SetFloatValue(ToFloat(text));
            case VariableType::Vector3: return variable.SetVector3Value(ToVector(text));
            case VariableType::GameObject: return ReadGameObject(variable, isGlobal, text);
            case VariableType::EngineObject: return ReadEngineObject(variable, text);
            default: return variable.SetIntegerValue(host::ParseInt(text).value_or(0));
        }
    }

private:
    template <class Handle>
    static Handle LastNamed(const std::vector<Handle>& candidates, const std::string& name) {
        // Searches from the back, so of several candidates with one name the last listed wins.
        const auto found = std::find_if(candidates.rbegin(), candidates.rend(),
                                        [&](const Handle& candidate) { return candidate->Name() == name; });
        return found == candidates.rend() ? nullptr : *found;
    }

    void ReadGameObject(GVar& variable, bool isGlobal, const std::string& text) {
        // Elsewhere an empty text may also be an object that could not be saved.
        if (text.empty() && isGlobal) return variable.SetGameObjectValue(nullptr);
        // The variable keeps the value it has, since the text does not tell "none" from "could not
        // be saved".
        if (text.empty()) return;
        if (isGlobal || variable.SavePrefabReference()) return ReadTemplate(variable, text);

        const int identifier = host::ParseInt(text).value_or(0);
        // Text that is not a number also ends up here as 0, and leaves the variable as it was
        // without a warning.
        if (identifier == 0) return;
        if (const auto found = ConstantID::GetComponent(identifier))
            return variable.SetGameObjectValue(&found->GetObject());
        PWDebug::LogWarning(
            fmt::format("Could not find GameObject with ID {} - cannot restore GameObject variable {} value",
                        identifier, variable.label));
    }

    void ReadTemplate(GVar& variable, const std::string& name) {
        // Listed at the first entry that needs it and reused for the later ones.
        if (!templates_) templates_ = LevelStorage::LoadSaveableTemplates();
        if (const auto found = LastNamed(*templates_, name)) return variable.SetGameObjectValue(found);
        PWDebug::LogWarning(
            fmt::format("Could not find Resources prefab with ID {}- cannot restore GameObject variable {} value.  Is "
                        "it placed in a Resources folder?",
                        name, variable.label));
    }

    void ReadEngineObject(GVar& variable, const std::string& name) {
        if (name.empty()) return variable.SetEngineObjectValue(nullptr);
        const auto& current = variable.EngineObjectValue();
        // A match with the current object spares the costly listing of all resources below.
        if (current && current->Name() == name) return;

        if (!resources_) {
            resources_.emplace();
            // Assets are added after objects, so LastNamed prefers an asset to an object of the
            // same name.
            for (const auto& object : host::Resources::LoadAll<host::Object>("")) resources_->emplace_back(object);
            for (const auto& asset : host::Resources::LoadAll<host::Asset>("")) resources_->emplace_back(asset);
        }
        if (const auto found = LastNamed(*resources_, name)) return variable.SetEngineObjectValue(found);
        PWDebug::LogWarning(
            fmt::format("Could not find Resources object with ID {}- cannot restore Engine Object variable {} value.  "
                        "Is it placed in a Resources folder?",
                        name, variable.label));
    }

    std::optional<std::vector<host::Ref<host::Object>>> templates_;
    std::optional<std::vector<host::AnyRef>> resources_;
};

// Null entries stay as nulls, so a copy has the same index as its original. UnloadVariablesData
// relies on that when it looks up both lists with one index.
VariableList RuntimeCopies(const VariableList& variables) {
    VariableList copies;
    for (const auto& variable : variables) {
        copies.push_back(variable ? std::make_shared<GVar>(*variable) : nullptr);
        if (variable) copies.back()->CreateRuntimeTranslations();
    }
    return copies;
}

}  // namespace

std::string SaveSystem::CreateVariablesData(const GVars& vars, bool isOptionsData, VariableLocation location) {
    std::vector<std::string> entries;
    for (const auto& variable : vars) {
        if (!variable) continue;
        // Options variables are split off only for global variables; for other locations
        // isOptionsData has no effect.
        if (location == VariableLocation::Global && (variable->link == VarLink::OptionsData) != isOptionsData) continue;
        entries.push_back(fmt::format("{}:{}", variable->id, ValueText(*variable, location)));
    }
    return host::Join(entries, pipe);
}

// With updateExistingVars the targets share their variables with the caller's list, so the values
// change in place. Otherwise the caller's variables stay untouched and the returned copies carry
// the values. Variables without an entry in the data keep what they had.
SaveSystem::GVars SaveSystem::UnloadVariablesData(std::string_view data, bool updateExistingVars,
                                                  const GVars& existingVars, bool fromOptions) {
    // A listener to a variable's change may rebuild the list that was passed.
    const GVars originals = existingVars;
    GVars targets = updateExistingVars ? originals : RuntimeCopies(originals);
    ValueReader reader;
    for (const auto& entry : host::Split(data, pipe)) {
        const auto parts = host::Split(entry, colon);
        // An entry without a value is skipped, and the rest are still read.
        if (parts.size() < 2) continue;
        const int id = host::ParseInt(parts[0]).value_or(0);
        // The search goes on after a match, so every variable that has this id and the right link
        // kind is set.
        for (std::size_t index = 0; index < targets.size(); ++index) {
            const auto& variable = targets[index];
            if (!variable || variable->id != id || (variable->link == VarLink::OptionsData) != fromOptions) continue;
            const bool holdsObject = variable->type == VariableType::GameObject;
            reader.Read(*variable, holdsObject && originals[index]->IsGlobalVariable(), parts);
        }
    }
    // Waits until the last entry is read, because the listings serve all entries, and is skipped
    // if none was needed.
    if (reader.HasLoadedResources()) AssetLoader::UnloadAssets();
    return targets;
}

// Without a record or runtime variables nothing is touched, not even the speech log.
void SaveSystem::AssignVariables(const std::optional<std::string>& runtimeVariablesData, bool fromOptions) {
    const auto runtimeVariables = KickStarter::runtimeVariables();
    if (!runtimeVariablesData || !runtimeVariables) return;
    runtimeVariables->ClearSpeechLog();
    UnloadVariablesData(*runtimeVariablesData, true, runtimeVariables->globalVars, fromOptions);
    // Comes after the reading, so that the upload sees the restored values.
    GlobalVariables::UploadAll();
}

}  // namespace PW
