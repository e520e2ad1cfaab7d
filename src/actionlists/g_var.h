#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "host/objects/object.h"

namespace PW {

class Variables;
struct PresetValue;

/// The outside value that a variable is read from before use, and written to after a change.
enum class VarLink { None, GraphixVariable, OptionsData, CustomScript };

/// Pop-up labels that several variables share.
class PopUpLabelData : public host::Record {
public:
    static void Describe(host::Type<PopUpLabelData>& type);

    PopUpLabelData() = default;
    explicit PopUpLabelData(const std::vector<int>& usedIDs);

    int id = 1;  ///< From 1.
    std::vector<std::string> labels;
    int lineID = -1;
    bool canTranslate = false;

    std::string GetPopUpsString() const;
    std::string GetValue(int index) const;
    bool CanTranslate() const;
};

/// One global, local or component variable. Content gives its kind as "variableType", since "type"
/// names a class, and its value as "val", "floatVal", "textVal" and so on.
class GVar : public host::Record {
public:
    static void Describe(host::Type<GVar>& type);

    GVar() = default;
    /// A new variable, with an identifier and a label of its own.
    explicit GVar(const std::vector<int>& usedIDs);
    /// The copy's backup is the copied value.
    GVar(const GVar& other);
    GVar& operator=(const GVar&) = default;

    std::string label;
    int id = 0;
    VariableType type = VariableType::Boolean;
    int val = 0;  ///< A Boolean's 0 or 1, an integer, or a pop-up's index.
    float floatVal = 0;
    std::string textVal;  ///< A string, or the name of the object that the variable holds.
    host::Ref<host::Object> gameObjectVal;
    GameObjectParameterReferences gameObjectSaveReferences = GameObjectParameterReferences::ReferenceSceneInstance;
    host::AnyRef objectVal;
    std::vector<std::string> popUps;
    host::Vec3 vector3Val{0};
    VarLink link = VarLink::None;
    std::string linkedVarName;
    bool updateLinkOnStart = false;  ///< At the start, read the link rather than write to it.
    bool canTranslate = true;
    int popUpID = 0;  ///< Above 0, the shared labels that take the place of `popUps`.
    int textValLineID = -1;
    int popUpsLineID = -1;

    // The value. A setter raises `OnVariableChange` when it really changes it.

    bool BooleanValue() const { return val == 1; }
    void SetBooleanValue(bool value);
    int IntegerValue() const { return val; }
    /// A pop-up's index is clamped to its labels.
    void SetIntegerValue(int value);
    float FloatValue() const { return floatVal; }
    void SetFloatValue(float value);
    const std::string& TextValue() const { return textVal; }
    void SetTextValue(std::string value);
    host::Vec3 Vector3Value() const { return vector3Val; }
    void SetVector3Value(host::Vec3 value);
    host::Ref<host::Object> GameObjectValue() const { return gameObjectVal; }
    void SetGameObjectValue(host::Object* value);
    const host::AnyRef& EngineObjectValue() const { return objectVal; }
    void SetEngineObjectValue(const host::AnyRef& value);
    /// Sets the text along with its translation line, unless that is negative.
    void SetStringValue(std::string text, int lineID = -1);

    /// As the player sees it; language 0 is the original.
    std::string GetValue(int language = 0) const;
    std::string GetPopUpForIndex(int index, int language = 0) const;
    int GetNumPopUpValues() const;
    std::string GetPopUpsString() const;
    void CreateRuntimeTranslations();

    /// The backup is where a skipped cutscene replays its increases from.
    void BackupValue();
    void RestoreBackupValue();
    void Upload(VariableLocation location = VariableLocation::Global, Variables* variablesComponent = nullptr);
    void Download(VariableLocation location = VariableLocation::Global, Variables* variablesComponent = nullptr);
    /// Downloads or uploads, as `updateLinkOnStart` says.
    void StartLink(VariableLocation location, Variables* variablesComponent);

    void AssignPreset(const PresetValue& presetValue);
    /// Takes another variable's value, converted to this one's type.
    void CopyFromVariable(GVar& oldVar, VariableLocation oldLocation, Variables* oldVariables = nullptr);
    bool IsGlobalVariable() const;
    bool SavePrefabReference() const;

private:
    std::shared_ptr<PopUpLabelData> SharedLabels() const;
    const std::vector<std::string>& Labels() const;
    /// Empty when there is none.
    std::string_view Translation(int language) const;

    float backupFloatVal = 0;
    int backupVal = 0;
    bool isDownloading_ = false;
    std::vector<std::string> runtimeTranslations;  ///< From language 1 on.
};

using VariableList = std::vector<std::shared_ptr<GVar>>;

/// For the typed getters: a missing variable gives a warning, and one whose every value is empty.
const GVar& FoundOrEmpty(const GVar* variable, int id);

}  // namespace PW
