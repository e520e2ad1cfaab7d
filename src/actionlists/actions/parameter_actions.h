/*
 * Lets an action set or test a single parameter of an action list. ParameterAction is a template
 * over the kind of action, so that a setter, which has Run, and a check, which answers through
 * CheckCondition, name their parameter in the same way: a source, a list or asset, and an ID.
 * AimAt fills in that address for an action built in code, and OtherParameters follows it back to
 * the parameters it points at. The public fields hold what was entered, while the private members
 * with a trailing underscore or a runtime prefix hold working state.
 */
#pragma once

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "actionlists/actions/entered_value.h"
#include "actionlists/variables.h"

namespace host {
// Forward declared because this header only holds references to an Animator; a source file that
// calls into one needs the full definition.
class Animator;
}

namespace PW {

/// Whose parameter an action built in code means: its own list's, a scene list's or an asset's.
using ParameterOwner = std::variant<std::monostate, host::Ref<ActionList>, std::shared_ptr<ActionListAsset>>;

/// An action on one parameter of its own list, or of another.
template <std::derived_from<Action> Kind>
class ParameterAction : public Kind {
public:
    static void Describe(host::Type<ParameterAction>& type) {
        // The `template` keyword is needed because the type of `type` depends on Kind; without it
        // the compiler reads the following `<` as less-than.
        PW_FIELDS(type.template Base<Kind>(), actionListSource, actionList, actionListConstantID, actionListAsset,
                  parameterID);
        type.About("An action on one parameter of its own list, or of another list in the scene or a file.")
            .About("actionListSource", "unless it is its own list's: whether the list is one in the scene or a file")
            .About("actionList", "with InScene: the list whose parameter it is")
            .About("actionListConstantID",
                   "with InScene: the constant ID of an object that sets actionList instead, or 0")
            .About("actionListAsset", "with AssetFile: the list file whose parameter it is")
            .About("parameterID", "the parameter, by its ID in that list");
    }

    ActionListSource actionListSource = ActionListSource::InScene;
    host::Ref<ActionList> actionList;
    int actionListConstantID = 0;
    std::shared_ptr<ActionListAsset> actionListAsset;
    // Starts at -1, whereas the constant ID above starts at 0: the two kinds of ID have different
    // values for "none".
    int parameterID = -1;

protected:
    // Kind must have a constructor that takes a category, a title and a description. Whatever Kind
    // is, the action is filed under ActionList.
    ParameterAction(std::string actionTitle, std::string actionDescription)
        : Kind(ActionCategory::ActionList, std::move(actionTitle), std::move(actionDescription)) {}

    /// Says whether it is the action's own list.
    bool AimAt(const ParameterOwner& owner, int ID) {
        // The ID is stored for every kind of owner, and at most one of the two tests below
        // matches. For a scene list the source is left alone, which is right for a new action
        // because it starts as InScene. For the action's own list nothing but the ID is stored, so
        // the caller has to act on the returned true or that choice is lost.
        parameterID = ID;
        if (const auto* list = std::get_if<host::Ref<ActionList>>(&owner)) actionList = *list;
        if (const auto* asset = std::get_if<std::shared_ptr<ActionListAsset>>(&owner)) {
            actionListSource = ActionListSource::AssetFile;
            actionListAsset = *asset;
        }
        return std::holds_alternative<std::monostate>(owner);
    }

    // Gives null when the asset is unset or no list is found, so callers must test the result. It
    // is a plain pointer and keeps neither the list nor the asset alive.
    const ActionParameters* OtherParameters() const {
        if (actionListSource == ActionListSource::AssetFile)
            return actionListAsset ? actionListAsset->GetParameters() : nullptr;
        // The result goes into a local, so the actionList field keeps its entered value. The call
        // names Action because Kind is a dependent base, in which an unqualified AssignFile would
        // not be looked up.
        const auto list = Action::AssignFile(actionListConstantID, actionList);
        return list ? list->GetParameters() : nullptr;
    }
};

// The values count from 0 in this order, so a new one put in the middle renumbers those after it:
// one placed before Random would move Random from 2 to 3.
enum class SetParamMethod { EnteredHere, CopiedFromGlobalVariable, Random, CopiedFromParameter, CopiedFromAnimator };

class ActionParamSet : public ParameterAction<Action> {
public:
    ActionParamSet() : ParameterAction("Set parameter", "Sets the value of a parameter in an ActionList.") {}
    static void Describe(host::Type<ActionParamSet>& type);
    /// With `component`, the value is the identifier of one of its variables.
    static std::shared_ptr<ActionParamSet> CreateNew(const ParameterOwner& owner, int ID, const EnteredValue& value,
                                                     Variables* component = nullptr);

    // Starts false, while checkOwn in ActionParamCheck starts true, so code that builds either
    // action should set the flag and not count on a common default.
    bool changeOwn = false;
    SetParamMethod setParamMethod = SetParamMethod::EnteredHere;

    int ownParamID = -1;  ///< A parameter of its own list that takes the place of the entered value.
    int intValue = 0;     ///< Also a Boolean's 0 or 1, and any identifier.
    int intValueMax = 0;
    float floatValue = 0;
    float floatValueMax = 0;
    std::string stringValue;
    host::Ref<host::Object> gameobjectValue;
    int gameObjectConstantID = 0;
    host::AnyRef engineObjectValue;
    host::Vec3 vector3Value{0};
    host::Ref<Variables> variables;

    int globalVariableID = 0;
    int parameterToCopyID = -1;
    host::Ref<host::Animator> animator;
    int animatorConstantID = 0;
    int animatorParameterID = -1;
    std::string animatorParameterName;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    void IdentifyObjectForAsset();
    void PrepareEnteredValue(const ActionParameters* parameters);
    void SetEntered();
    void SetFromVariable(const GVar& variable);
    void SetRandom();
    void SetFromAnimator();

    std::shared_ptr<ActionParameter> target_;
    std::shared_ptr<ActionParameter> toCopy_;
    // Held by value, unlike the two pointers above, so writing to it never changes a parameter of
    // any list.
    ActionParameter entered_;
    host::Ref<host::Animator> runtimeAnimator;
};

enum class GameObjectCompareType { GameObject, ConstantID };

class ActionParamCheck : public ParameterAction<ActionCheck> {
public:
    ActionParamCheck()
        : ParameterAction("Check parameter", "Queries the value of parameters defined in the parent ActionList.") {}
    static void Describe(host::Type<ActionParamCheck>& type);
    /// With `component`, the value is the identifier of one of its variables.
    static std::shared_ptr<ActionParamCheck> CreateNew(const ParameterOwner& owner, int ID, const EnteredValue& value,
                                                       Variables* component = nullptr);
    // The fourth argument tells the overloads apart, and it has no default here, so a call with
    // three arguments goes to the one above.
    static std::shared_ptr<ActionParamCheck> CreateNew(const ParameterOwner& owner, int ID, host::Vec3 value,
                                                       VectorCondition condition);

    bool checkOwn = true;
    // All three conditions start at EqualTo. The overload of CreateNew that takes an EnteredValue
    // has no argument for them.
    IntCondition intCondition = IntCondition::EqualTo;
    BoolCondition boolCondition = BoolCondition::EqualTo;
    VectorCondition vectorCondition = VectorCondition::EqualTo;
    GameObjectCompareType gameObjectCompareType = GameObjectCompareType::GameObject;

    int compareParameterID = -1;  ///< A parameter of the same list that takes the place of the entered value.
    int intValue = 0;
    float floatValue = 0;
    BoolValue boolValue = BoolValue::True;
    std::string stringValue;
    host::Vec3 vector3Value{0};
    int compareVariableID = 0;  ///< Of the variable, item or document.
    host::Ref<Variables> compareVariables;
    host::Ref<host::Object> compareObject;
    int compareObjectConstantID = 0;  ///< Of `compareObject`, or of the object that carries `compareVariables`.
    host::AnyRef compareEngineObject;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    /// The compare parameter if it has that type.
    const ActionParameter* Other(ParameterType type) const;
    // Picks the compare parameter's field if its type fits, else the entered value. With
    // `&ActionParameter::intValue`, an entered 5 and a fitting parameter that holds 8, it gives 8;
    // with no fitting parameter it gives 5. Value is deduced from both the member and the entered
    // value, so the two must have exactly the same type.
    template <class Value>
    Value OtherOr(ParameterType type, Value ActionParameter::*value, Value entered) const {
        return Other(type) ? Other(type)->*value : entered;
    }
    bool MatchesObject() const;
    bool MatchesIdentifier() const;
    bool MatchesComponentVariable() const;

    std::shared_ptr<ActionParameter> tested_;
    std::shared_ptr<ActionParameter> other_;
    host::Ref<host::Object> runtimeCompareObject;
};

}  // namespace PW
