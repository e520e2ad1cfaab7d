#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "host/objects/object.h"

namespace PW {

class GVar;
class Variables;

enum class ParameterType {
    GameObject,
    InventoryItem,
    GlobalVariable,
    LocalVariable,
    String,
    Float,
    Integer,
    Boolean,
    EngineObject,
    Vector3,
    Document,
    ComponentVariable,
};

/// A typed slot of a list, which its actions can read in place of their own fields.
class ActionParameter : public host::Record {
public:
    static void Describe(host::Type<ActionParameter>& type);

    ActionParameter() = default;
    explicit ActionParameter(int id);
    explicit ActionParameter(const std::vector<int>& usedIDs);
    ActionParameter(const ActionParameter& other, bool alsoCopyValues);

    std::string label;
    std::string description;
    int ID = 0;
    ParameterType parameterType = ParameterType::GameObject;

    int intValue = -1;  ///< An integer, a Boolean's 0 or 1, or the identifier of an object, item, variable or document.
    int constantID = 0;  ///< Of the object that carries `variables`.
    float floatValue = 0;
    std::string stringValue;
    host::Ref<host::Object> gameObject;
    host::AnyRef objectValue;
    host::Vec3 vector3Value{0};
    GameObjectParameterReferences gameObjectParameterReferences = GameObjectParameterReferences::ReferencePrefab;
    host::Ref<Variables> variables;

    /// Whether the value lives in `intValue`.
    bool IsIntegerBased() const;
    void Reset();
    void CopyValues(const ActionParameter& other);

    // Each clears the other values.
    void SetValue(int value);
    void SetValue(float value);
    /// Tokens are replaced.
    void SetValue(std::string_view value);
    void SetValue(host::Vec3 value);
    void SetValue(host::Object* object, int objectConstantID = -1);
    void SetValue(Variables* component, int variableID);
    void SetEngineObject(const host::AnyRef& value);

    /// The variable that it refers to, if it is of such a type.
    std::shared_ptr<GVar> GetVariable() const;
    /// A name for the value that the player would know it by.
    std::string GetLabel() const;
    std::string GetValueAsString() const;
    std::string GetSaveData() const;
    void LoadData(std::string_view text);

private:
    void ClearValues();
};

using ActionParameters = std::vector<std::shared_ptr<ActionParameter>>;

/// New parameters with the same values.
ActionParameters CopyParameters(const ActionParameters& parameters);

}  // namespace PW
