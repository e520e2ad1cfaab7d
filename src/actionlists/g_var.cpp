#include "actionlists/g_var.h"

#include "actionlists/global_variables.h"
#include "actionlists/var_preset.h"
#include "actionlists/variables.h"
#include "core/event_manager.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/variables_manager.h"
#include "host/objects/fields.h"
#include "host/objects/world.h"
#include "host/text/strings.h"
#include "persistence/options.h"
#include "speech_sound/runtime_languages.h"

namespace PW {
namespace {

std::string EntryOf(const std::vector<std::string>& labels, int index) {
    return index >= 0 && index < std::ssize(labels) ? labels[index] : "";
}

std::string NameOf(const host::Entity* entity) { return entity ? entity->Name() : ""; }

/// Nothing for a variable that holds no number.
std::optional<double> NumberOf(const GVar& variable) {
    switch (variable.type) {
        case VariableType::Boolean:
        case VariableType::Integer:
        case VariableType::PopUp: return variable.val;
        case VariableType::Float: return variable.floatVal;
        case VariableType::String:
            if (const auto flag = host::ParseBool(variable.textVal)) return *flag ? 1 : 0;
            return host::ParseDouble(variable.textVal).value_or(0);
        default: return std::nullopt;
    }
}

}  // namespace

void PopUpLabelData::Describe(host::Type<PopUpLabelData>& type) {
    PW_FIELDS(type, id, labels, lineID, canTranslate);
    type.About("A set of pop-up labels that several variables share, by its id.")
        .About("id", "the number by which a variable's popUpID names it, from 1")
        .About("labels", "the pop-up's values, in order: a variable's value is an index into them")
        .About("lineID", "the translation line of the labels, or -1")
        .About("canTranslate", "the labels may be translated");
}

PopUpLabelData::PopUpLabelData(const std::vector<int>& usedIDs) : id(SmallestUnusedID(usedIDs, 1)) {}

std::string PopUpLabelData::GetPopUpsString() const { return host::Join(labels, "]"); }

std::string PopUpLabelData::GetValue(int index) const { return EntryOf(labels, index); }

bool PopUpLabelData::CanTranslate() const { return canTranslate && !GetPopUpsString().empty(); }

void GVar::Describe(host::Type<GVar>& type) {
    type.About("One variable: its identifier, label, type and starting value.");
    type.Field("variableType", &GVar::type);
    PW_FIELDS(type, label, id, val, floatVal, textVal, gameObjectVal, gameObjectSaveReferences, objectVal, popUps,
              vector3Val, link, linkedVarName, updateLinkOnStart, canTranslate, popUpID, textValLineID, popUpsLineID)
        .AnyNumber("floatVal")
        .AnyNumber("vector3Val");
    type.About("id", "the number by which lists refer to it")
        .About("label", "its name, shown and used by playtest and puzzles")
        .About("variableType", "Boolean, Integer, String, Float, PopUp, Vector3, GameObject or EngineObject")
        .About("val", "the starting value of an Integer, a Boolean (1 true) or a PopUp");
    type.About("floatVal", "the value of a number variable")
        .About("textVal", "the value of a text variable, or the name of the object that it holds")
        .About("gameObjectVal", "the value of an object variable")
        .About("gameObjectSaveReferences",
               "whether saves keep an object variable as a template or as the object in the scene")
        .About("objectVal", "the value of a variable that holds an asset or a component")
        .About("popUps", "the labels of a pop-up variable's values, in order")
        .About("vector3Val", "the value of a vector variable")
        .About("link", "what it is kept in step with: nothing, a graph variable, the options data, or the game's code")
        .About("linkedVarName", "the name of what it is linked to")
        .About("updateLinkOnStart", "at the start it reads the link rather than writing to it")
        .About("canTranslate", "its text or labels have translations")
        .About("popUpID", "above 0, the shared pop-up labels that take the place of popUps")
        .About("textValLineID", "the line of its text value, for translation; -1 for none")
        .About("popUpsLineID", "the line of its pop-up labels, for translation; -1 for none");
}

GVar::GVar(const std::vector<int>& usedIDs) : id(SmallestUnusedID(usedIDs)) {
    label = fmt::format("Variable {}", id + 1);
}

GVar::GVar(const GVar& other) : host::Record(other) {
    *this = other;
    BackupValue();
    if (type == VariableType::GameObject) textVal = NameOf(gameObjectVal);
    if (type == VariableType::EngineObject) textVal = NameOf(objectVal.Get());
}

const GVar& FoundOrEmpty(const GVar* variable, int id) {
    if (variable) return *variable;
    PWDebug::LogWarning(fmt::format("Variable with ID={} not found!", id));
    struct Empty : GVar {
        Empty() { type = VariableType::String; }
    };
    return host::PerRun<Empty>();
}

// The value

void GVar::SetBooleanValue(bool value) {
    if (std::exchange(val, value ? 1 : 0) != (value ? 1 : 0)) EventManager::Call_OnVariableChange(this);
}

void GVar::SetIntegerValue(int value) {
    if (type == VariableType::PopUp) value = std::clamp(value, 0, std::max(GetNumPopUpValues() - 1, 0));
    if (std::exchange(val, value) != value) EventManager::Call_OnVariableChange(this);
}

void GVar::SetFloatValue(float value) {
    if (!host::Approximately(std::exchange(floatVal, value), value)) EventManager::Call_OnVariableChange(this);
}

void GVar::SetTextValue(std::string value) {
    if (textVal == value) return;
    textVal = std::move(value);
    EventManager::Call_OnVariableChange(this);
}

void GVar::SetVector3Value(host::Vec3 value) {
    if (!host::Approximately(std::exchange(vector3Val, value), value)) EventManager::Call_OnVariableChange(this);
}

void GVar::SetGameObjectValue(host::Object* value) {
    textVal = NameOf(value);
    if (std::exchange(gameObjectVal, value).Get() != value) EventManager::Call_OnVariableChange(this);
}

void GVar::SetEngineObjectValue(const host::AnyRef& value) {
    textVal = NameOf(value.Get());
    if (objectVal == value) return;
    objectVal = value;
    EventManager::Call_OnVariableChange(this);
}

void GVar::SetStringValue(std::string text, int lineID) {
    if (lineID >= 0 && type == VariableType::String) {
        textValLineID = lineID;
        CreateRuntimeTranslations();
    }
    SetTextValue(std::move(text));
}

void GVar::AssignPreset(const PresetValue& presetValue) {
    switch (type) {
        case VariableType::EngineObject: return SetEngineObjectValue(presetValue.objectVal);
        case VariableType::Float: return SetFloatValue(presetValue.floatVal);
        case VariableType::Vector3: return SetVector3Value(presetValue.vector3Val);
        case VariableType::GameObject: return SetGameObjectValue(presetValue.gameObjectVal);
        case VariableType::String: return SetTextValue(presetValue.textVal);
        default: return SetIntegerValue(presetValue.val);
    }
}

void GVar::CopyFromVariable(GVar& oldVar, VariableLocation oldLocation, Variables* oldVariables) {
    oldVar.Download(oldLocation, oldVariables);

    if (type == VariableType::String) {
        // The translations go with the text.
        const bool isString = oldVar.type == VariableType::String;
        textValLineID = isString ? oldVar.textValLineID : -1;
        CreateRuntimeTranslations();
        return SetTextValue(oldVar.GetValue());
    }
    if (type == oldVar.type) return AssignPreset(PresetValue(oldVar));

    const auto number = NumberOf(oldVar);
    if (!number) return;
    if (type == VariableType::Boolean) SetBooleanValue(host::ToInt(*number) != 0);
    if (type == VariableType::Integer || type == VariableType::PopUp) SetIntegerValue(host::ToInt(*number));
    if (type == VariableType::Float) SetFloatValue(static_cast<float>(*number));
}

void GVar::BackupValue() {
    backupVal = val;
    backupFloatVal = floatVal;
}

void GVar::RestoreBackupValue() {
    val = backupVal;
    floatVal = backupFloatVal;
}

// Display

std::string GVar::GetValue(int language) const {
    switch (type) {
        case VariableType::Boolean: return host::ToText(BooleanValue());
        case VariableType::Integer: return host::ToText(val);
        case VariableType::Float: return host::ToText(floatVal);
        case VariableType::PopUp: return GetPopUpForIndex(val, language);
        case VariableType::GameObject: return NameOf(gameObjectVal);
        case VariableType::EngineObject: return NameOf(objectVal.Get());
        case VariableType::Vector3:
            return fmt::format("({}, {}, {})", host::ToText(vector3Val.x), host::ToText(vector3Val.y),
                               host::ToText(vector3Val.z));
        case VariableType::String: break;
    }
    const std::string_view translation = Translation(language);
    return translation.empty() ? textVal : std::string(translation);
}

std::string_view GVar::Translation(int language) const {
    if (!canTranslate || language <= 0 || language > std::ssize(runtimeTranslations)) return {};
    return runtimeTranslations[language - 1];
}

std::shared_ptr<PopUpLabelData> GVar::SharedLabels() const {
    const auto manager = popUpID > 0 ? KickStarter::variablesManager() : nullptr;
    return manager ? manager->GetPopUpLabelData(popUpID) : nullptr;
}

const std::vector<std::string>& GVar::Labels() const {
    const auto shared = SharedLabels();
    return shared ? shared->labels : popUps;
}

std::string GVar::GetPopUpForIndex(int index, int language) const {
    if (const std::string_view translation = Translation(language); !translation.empty()) {
        const auto labels = host::Split(translation, ']');
        if (index < std::ssize(labels)) return EntryOf(labels, index);
    }
    return EntryOf(Labels(), index);
}

int GVar::GetNumPopUpValues() const { return static_cast<int>(Labels().size()); }

std::string GVar::GetPopUpsString() const { return host::Join(Labels(), "]"); }

void GVar::CreateRuntimeTranslations() {
    const auto languages = KickStarter::runtimeLanguages();
    if (!languages) return;

    int lineID = -1;
    if (type == VariableType::String) lineID = textValLineID;
    if (type == VariableType::PopUp) {
        const auto shared = SharedLabels();
        if (!shared) lineID = popUpsLineID;
        if (shared && shared->CanTranslate()) lineID = shared->lineID;
    }

    runtimeTranslations.clear();
    if (!canTranslate || lineID < 0) return;
    if (auto translations = languages->GetTranslations(lineID)) runtimeTranslations = std::move(*translations);
}

// Links

void GVar::Upload(VariableLocation location, Variables* variablesComponent) {
    if (location == VariableLocation::Local) return;
    if (link == VarLink::CustomScript) EventManager::Call_OnUploadVariable(this, variablesComponent);
    if (link == VarLink::OptionsData) Options::SavePrefs();
}

void GVar::Download(VariableLocation location, Variables* variablesComponent) {
    if (location == VariableLocation::Local || link != VarLink::CustomScript || isDownloading_) return;
    // A listener may well look the variable up, which downloads it.
    isDownloading_ = true;
    host::Guarded(variablesComponent, [&] { EventManager::Call_OnDownloadVariable(this, variablesComponent); });
    isDownloading_ = false;
}

void GVar::StartLink(VariableLocation location, Variables* variablesComponent) {
    if (updateLinkOnStart) return Download(location, variablesComponent);
    Upload(location, variablesComponent);
}

bool GVar::IsGlobalVariable() const { return IndexOfRecord(GlobalVariables::GetAllVars(), this) >= 0; }

bool GVar::SavePrefabReference() const {
    return type == VariableType::GameObject &&
           gameObjectSaveReferences == GameObjectParameterReferences::ReferencePrefab;
}

}  // namespace PW
