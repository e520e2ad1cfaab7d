/*
 * Holds one typed value for an action list and turns it into labels, plain text and save data.
 * parameterType decides which field counts, and the setters clear the other value fields first but
 * leave the type alone. GetSaveData and LoadData form a pair: LoadData parses by the current type,
 * so the type must be the one the text was saved with. Scene objects are saved by constant ID and
 * engine objects by name, while integer-based values such as items and variables are saved as
 * their number.
 */
#include "actionlists/action_parameter.h"

#include "actionlists/action_list.h"
#include "actionlists/global_variables.h"
#include "actionlists/local_variables.h"
#include "actionlists/variables.h"
#include "characters/char.h"
#include "core/identifiers.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/resource.h"
#include "host/text/strings.h"
#include "interaction/hotspot.h"
#include "inventory/document.h"
#include "inventory/inv_item.h"
#include "persistence/constant_id.h"
#include "persistence/options.h"
#include "speech_sound/runtime_languages.h"

namespace PW {
namespace {

constexpr std::string_view escapedSeparator = "*PARAM_SEP*";

// The separator is replaced last, so that one which the preparation for saving leaves or adds is
// escaped as well.
std::string Escape(std::string_view text) {
    return host::Replace(PWGame::PrepareStringForSaving(text), ActionList::parameterSeparator, escapedSeparator);
}

// Undoes Escape in the opposite order: the separators come back first, then the preparation for
// saving is reversed.
std::string Unescape(std::string_view text) {
    return PWGame::PrepareStringForLoading(host::Replace(text, escapedSeparator, ActionList::parameterSeparator));
}

// Wants exactly three parts: "1,2,3" gives (1, 2, 3), while "1,2" gives the zero vector. A part
// that is not a number becomes 0 without affecting the other two.
host::Vec3 ParseVector(std::string_view text) {
    const auto parts = host::Split(text, ',');
    if (parts.size() != 3) return host::Vec3(0);
    const auto part = [&](std::size_t i) { return host::ParseFloat(parts[i]).value_or(0); };
    return {part(0), part(1), part(2)};
}

// An object without a ConstantID component has nothing to be found by after loading, so it yields
// empty text and a warning. A null object yields empty text without a warning.
std::string ConstantIDText(const host::Object* object) {
    if (!object) return {};
    if (const auto identity = object->GetComponent<ConstantID>()) return host::ToText(identity->constantID);
    PWDebug::LogWarning(
        fmt::format("Could not save parameter data for '{}' as it has no Constant ID number.", object->Name()), object);
    return {};
}

// A hotspot's name wins over a character's when the object carries both, and the object's own name
// is the last resort.
std::string DisplayNameOf(const host::Object* object, int language) {
    if (!object) return {};
    if (const auto hotspot = object->GetComponent<Hotspot>()) return hotspot->GetName(language);
    if (const auto character = object->GetComponent<Char>()) return character->GetName(language);
    return object->Name();
}

}  // namespace

void ActionParameter::Describe(host::Type<ActionParameter>& type) {
    PW_FIELDS(type, label, description, ID, parameterType, intValue, constantID, floatValue, stringValue, gameObject,
              objectValue, vector3Value, gameObjectParameterReferences, variables)
        .AnyNumber("floatValue")
        .AnyNumber("vector3Value");
    type.About("A typed slot of an action list, that its actions read in place of their own fields.")
        .About("label", "its name, for authors and for finding it by name")
        .About("description", "a note for the author; nothing reads it")
        .About("ID", "its number, unique in the list, that actions' parameterID fields name")
        .About("parameterType", "the kind of value it holds, which says which of the fields below is read")
        .About("intValue",
               "an integer, a Boolean's 1 or 0, or the id of an object, item, variable or document; -1 none")
        .About("constantID", "with ComponentVariable: the constant ID of the object that carries variables")
        .About("floatValue", "the value of a Float")
        .About("stringValue", "the value of a String")
        .About("gameObject", "the object of a GameObject, when intValue names no object by constant ID")
        .About("objectValue", "the value of an EngineObject")
        .About("vector3Value", "the value of a Vector3")
        .About("gameObjectParameterReferences",
               "with GameObject: whether the value names a template or an object in the scene")
        .About("variables", "with ComponentVariable: the Variables component, whose variable intValue names");
}

// IDs count from 0 but default labels from 1, so ID 0 is labelled "Parameter 1".
ActionParameter::ActionParameter(int id) : label(fmt::format("Parameter {}", id + 1)), ID(id) {}

ActionParameter::ActionParameter(const std::vector<int>& usedIDs) : ActionParameter(SmallestUnusedID(usedIDs)) {}

// Label, description, ID and type are copied either way; without alsoCopyValues, just the value
// fields go back to their defaults.
ActionParameter::ActionParameter(const ActionParameter& other, bool alsoCopyValues) : ActionParameter(other) {
    if (!alsoCopyValues) Reset();
}

// Makes a new object for each element, so setting a value in a copy leaves the original alone. The
// entries must not be null, as each is dereferenced.
ActionParameters CopyParameters(const ActionParameters& parameters) {
    ActionParameters copies;
    copies.reserve(parameters.size());
    for (const auto& parameter : parameters) copies.push_back(std::make_shared<ActionParameter>(*parameter));
    return copies;
}

// GameObject is in the list because its intValue can hold the constant ID of the object.
bool ActionParameter::IsIntegerBased() const {
    using enum ParameterType;
    constexpr std::array integerBased{GameObject, InventoryItem, GlobalVariable, LocalVariable,
                                      Integer,    Boolean,       Document,       ComponentVariable};
    return std::ranges::count(integerBased, parameterType) > 0;
}

// Unlike ClearValues, this also puts gameObjectParameterReferences back to ReferencePrefab.
void ActionParameter::Reset() { CopyValues(ActionParameter()); }

void ActionParameter::ClearValues() {
    // How an object is referenced is a property of the slot, which a new value keeps.
    const auto references = gameObjectParameterReferences;
    Reset();
    gameObjectParameterReferences = references;
}

// Leaves label, description, ID and parameterType untouched. Reset and all the setters clear
// through this list, so a value field missing from it would keep its old content after each of
// them.
void ActionParameter::CopyValues(const ActionParameter& other) {
    intValue = other.intValue;
    constantID = other.constantID;
    floatValue = other.floatValue;
    stringValue = other.stringValue;
    gameObject = other.gameObject;
    objectValue = other.objectValue;
    vector3Value = other.vector3Value;
    gameObjectParameterReferences = other.gameObjectParameterReferences;
    variables = other.variables;
}

void ActionParameter::SetValue(int value) {
    ClearValues();
    intValue = value;
    // A scene reference is looked up at once, so gameObject is ready for use. A prefab reference
    // keeps just the number and leaves gameObject empty, and GetSaveData then writes that number.
    if (parameterType == ParameterType::GameObject &&
        gameObjectParameterReferences == GameObjectParameterReferences::ReferenceSceneInstance) {
        gameObject = host::ObjectOf(ConstantID::GetComponent(value));
    }
}

void ActionParameter::SetValue(float value) {
    ClearValues();
    floatValue = value;
}

void ActionParameter::SetValue(std::string_view value) {
    // Converted before clearing, because value may be a view of this parameter's own stringValue,
    // which ClearValues overwrites.
    std::string converted = PWGame::ConvertTokens(value);
    ClearValues();
    stringValue = std::move(converted);
}

void ActionParameter::SetValue(host::Vec3 value) {
    ClearValues();
    vector3Value = value;
}

// When object is set, saving reads the identifier from its ConstantID component, not from
// objectConstantID.
void ActionParameter::SetValue(host::Object* object, int objectConstantID) {
    ClearValues();
    gameObject = object;
    intValue = objectConstantID;
}

void ActionParameter::SetValue(Variables* component, int variableID) {
    ClearValues();
    variables = component;
    intValue = variableID;
}

void ActionParameter::SetEngineObject(const host::AnyRef& value) {
    host::AnyRef held = value;  // It may be this parameter's own.
    ClearValues();
    objectValue = std::move(held);
}

// Gives null for types that refer to no variable, which GetLabel relies on to move on to its other
// cases.
std::shared_ptr<GVar> ActionParameter::GetVariable() const {
    switch (parameterType) {
        case ParameterType::GlobalVariable: return GlobalVariables::GetVariable(intValue, true);
        case ParameterType::LocalVariable: return LocalVariables::GetVariable(intValue);
        case ParameterType::ComponentVariable: return variables ? variables->GetVariable(intValue) : nullptr;
        default: return nullptr;
    }
}

std::string ActionParameter::GetLabel() const {
    const int language = Options::GetLanguage();
    if (parameterType == ParameterType::GameObject) return DisplayNameOf(gameObject, language);
    if (const auto variable = GetVariable()) return variable->label;

    const auto inventory = KickStarter::inventoryManager();
    if (inventory && parameterType == ParameterType::InventoryItem) {
        if (const auto item = inventory->GetItem(intValue)) return item->GetLabel(language);
    } else if (inventory && parameterType == ParameterType::Document) {
        if (const auto document = inventory->GetDocument(intValue)) {
            const auto languages = KickStarter::runtimeLanguages();
            return languages ? languages->GetTranslation(document->title, document->titleLineID, language,
                                                         PW_TextType::Document)
                             : document->title;
        }
    }
    // Plain values end here, and so do items, documents and variables that were not found: a
    // missing item is shown as its number.
    return GetValueAsString();
}

std::string ActionParameter::GetValueAsString() const {
    switch (parameterType) {
        case ParameterType::Float: return host::ToText(floatValue);
        case ParameterType::String: return stringValue;
        case ParameterType::Vector3:
            return host::Join(
                {host::ToText(vector3Value.x), host::ToText(vector3Value.y), host::ToText(vector3Value.z)}, ",");
        case ParameterType::EngineObject: return objectValue ? objectValue->Name() : "";
        case ParameterType::GameObject: return ConstantIDText(gameObject);
        default: return host::ToText(intValue);
    }
}

// With no gameObject and an intValue of 42, the text is "42". The values 0 and -1 stand for no
// identifier, so they go through GetValueAsString and give empty text.
std::string ActionParameter::GetSaveData() const {
    // An object that an asset knows only by its identifier would otherwise be lost.
    const bool isIdentifierOnly =
        parameterType == ParameterType::GameObject && !gameObject && intValue != 0 && intValue != -1;
    return isIdentifierOnly ? host::ToText(intValue) : Escape(GetValueAsString());
}

// Writes only the fields that belong to the current type and clears no others. A Float or integer
// text that does not parse becomes 0.
void ActionParameter::LoadData(std::string_view text) {
    switch (parameterType) {
        case ParameterType::Float: floatValue = host::ParseFloat(text).value_or(0); break;
        case ParameterType::String: stringValue = Unescape(text); break;
        case ParameterType::Vector3:
            // Empty text keeps the vector as it is, whereas other text without three parts sets it
            // to zero.
            if (!text.empty()) vector3Value = ParseVector(Unescape(text));
            break;
        case ParameterType::EngineObject:
            // Empty text means that no object was held. A name that finds nothing leaves the
            // current object in place.
            if (text.empty()) {
                objectValue = nullptr;
            } else if (auto found = Resource::FindByName(Unescape(text))) {
                objectValue = std::move(found);
            }
            break;
        case ParameterType::GameObject: {
            const auto identifier = host::ParseInt(text);
            gameObject = identifier ? host::ObjectOf(ConstantID::GetComponent(*identifier)) : nullptr;
            // The identifier is kept even when no object was found for it, so the next GetSaveData
            // writes the same number again. Text that is no number, such as the empty text saved
            // for no object, gives -1.
            intValue = identifier.value_or(-1);
            break;
        }
        default: intValue = host::ParseInt(text).value_or(0);
    }
}

}  // namespace PW
