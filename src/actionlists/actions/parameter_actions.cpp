/*
 * Sets or tests one parameter of an action list, either the list that holds the action or another
 * one. AssignValues comes first: it finds the parameter and whatever it is to be copied from or
 * compared with, and keeps them in members that Run or CheckCondition then uses. The type of the
 * parameter found, rather than a setting of the action, decides which field counts and which
 * conversions are possible. If the parameter is not found, a warning is logged and nothing is set,
 * or the check is false.
 */
#include "actionlists/actions/parameter_actions.h"

#include "actionlists/global_variables.h"
#include "actionlists/local_variables.h"
#include "core/conditions.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "host/animation/animator.h"
#include "host/math/random.h"
#include "inventory/inv_item.h"
#include "persistence/constant_id.h"
#include "persistence/options.h"

namespace PW {

void ActionParamSet::Describe(host::Type<ActionParamSet>& type) {
    PW_FIELDS(type.Base<ParameterAction>(), changeOwn, setParamMethod, ownParamID, intValue, intValueMax, floatValue,
              floatValueMax, stringValue, gameobjectValue, gameObjectConstantID, engineObjectValue, vector3Value,
              variables, globalVariableID, parameterToCopyID, animator, animatorConstantID, animatorParameterID,
              animatorParameterName)
        .AnyNumber("floatValue")
        .AnyNumber("floatValueMax")
        .AnyNumber("vector3Value");
    type.About("changeOwn", "the parameter is one of its own list's, not of actionList or actionListAsset")
        .About("setParamMethod", "where the value comes from; Random takes it between the values and their Max")
        .About("ownParamID", "with EnteredHere: a parameter of its own list whose value goes instead, or -1")
        .About("intValue",
               "with EnteredHere: an integer, a Boolean's 1 or 0, or the id of an item, variable or document")
        .About("intValueMax", "with Random: the value is from intValue to this, both included")
        .About("floatValue", "with EnteredHere: the float")
        .About("floatValueMax", "with Random: the value is from floatValue to this")
        .About("stringValue", "with EnteredHere: the text")
        .About("gameobjectValue", "with EnteredHere: the object, unless gameObjectConstantID names one")
        .About("gameObjectConstantID", "with EnteredHere: the constant ID of the object, or 0")
        .About("engineObjectValue", "with EnteredHere: the engine object")
        .About("vector3Value", "with EnteredHere: the vector")
        .About("variables",
               "with EnteredHere, for ComponentVariable: the Variables component; intValue is the variable")
        .About("globalVariableID", "with CopiedFromGlobalVariable: the global variable, by its id")
        .About("parameterToCopyID", "with CopiedFromParameter: the parameter of the same list to copy, by its ID")
        .About("animator", "with CopiedFromAnimator: the animator to read")
        .About("animatorConstantID", "the constant ID of an object that sets animator instead, or 0")
        .About("animatorParameterID", "the parameter that sets animator instead, or -1")
        .About("animatorParameterName", "with CopiedFromAnimator: the animator's parameter to read");
}

// Builds an action that sets the parameter to a fixed value. The component is needed only for a
// ComponentVariable, where the value is the variable's identifier.
std::shared_ptr<ActionParamSet> ActionParamSet::CreateNew(const ParameterOwner& owner, int ID,
                                                          const EnteredValue& value, Variables* component) {
    auto action = Action::CreateNew<ActionParamSet>();
    action->changeOwn = action->AimAt(owner, ID);
    action->variables = component;
    // The value lands in the one field of exactly its own type and the others keep their defaults.
    // An int does not reach floatValue, so a Float parameter needs 2.0f and not 2.
    StoreValue(value, action->intValue, action->floatValue, action->stringValue, action->vector3Value,
               action->gameobjectValue, action->engineObjectValue);
    // No field here is a bool, so StoreValue drops one. Boolean parameters are held as integers,
    // and true becomes 1.
    if (const bool* flag = std::get_if<bool>(&value)) action->intValue = *flag ? 1 : 0;
    return action;
}

// Finds the target before anything else, because its type decides how the entered value is
// prepared. Without a target the rest is left out, and Run gives the warning.
void ActionParamSet::AssignValues(const ActionParameters* parameters) {
    // Two lists can be involved. The target and the parameter to copy belong to this one, while
    // ownParamID and animatorParameterID are looked up in the parameters of the list that runs the
    // action.
    const ActionParameters* owners = changeOwn ? parameters : OtherParameters();
    target_ = GetParameterWithID(owners, parameterID);
    toCopy_ = GetParameterWithID(owners, parameterToCopyID);
    if (!target_) return;

    // Goes before PrepareEnteredValue, which reads the constant ID that this may fill in.
    if (target_->parameterType == ParameterType::GameObject) IdentifyObjectForAsset();
    if (setParamMethod == SetParamMethod::EnteredHere) PrepareEnteredValue(parameters);
    if (setParamMethod == SetParamMethod::CopiedFromAnimator)
        runtimeAnimator = AssignFile(parameters, animatorParameterID, animatorConstantID, animator);
}

// A list file cannot hold on to an object in a scene, so an object bound for one has to be known
// by its constant ID as well. This takes the ID from the object's ConstantID component, or warns
// if it has none.
void ActionParamSet::IdentifyObjectForAsset() {
    // The value enters a file in two cases: the action sets a parameter of its own list and that
    // list is a file, or a list in the scene sets a parameter of a file.
    const bool crossesIntoAsset =
        changeOwn ? isAssetFile : actionListSource == ActionListSource::AssetFile && !isAssetFile;
    // An ID that was entered by hand is kept, and 0 is the mark for none.
    if (!crossesIntoAsset || !gameobjectValue || gameObjectConstantID != 0) return;

    if (const auto identity = gameobjectValue->GetComponent<ConstantID>()) {
        gameObjectConstantID = identity->constantID;
    } else {
        LogWarning(fmt::format("The GameObject '{}' must have a Constant ID component in order to be passed as a "
                               "parameter to an asset file.",
                               gameobjectValue->Name()),
                   gameobjectValue);
    }
}

// Gathers the value in entered_, laid out like a parameter, so that SetEntered need not know
// whether it was typed in or came from another parameter.
void ActionParamSet::PrepareEnteredValue(const ActionParameters* parameters) {
    const ParameterType type = target_->parameterType;
    const bool isVariable = type == ParameterType::GlobalVariable || type == ParameterType::LocalVariable;
    // A parameter of the target's own type is copied whole and the entered fields are ignored. If
    // ownParamID is -1 or names a parameter of another type, the steps below apply.
    if (const auto own = GetParameterWithID(parameters, ownParamID, type)) return entered_.CopyValues(*own);

    // A variable's identifier may also come from a parameter, which AssignVariableID sorts out.
    // For other types the integer is taken as entered.
    entered_.intValue = isVariable ? AssignVariableID(parameters, ownParamID, intValue) : intValue;
    entered_.floatValue = floatValue;
    entered_.stringValue = stringValue;
    entered_.vector3Value = vector3Value;
    entered_.objectValue = engineObjectValue;
    entered_.variables = variables;
    if (type == ParameterType::GameObject) {
        // Set for this type only, as SetEntered reads it for no other.
        entered_.gameObject = AssignFile(parameters, ownParamID, gameObjectConstantID, gameobjectValue);
        // The constant ID entered here belongs to the object entered here. When ownParamID names a
        // parameter, the object may be a different one, so the ID is put to 0 instead of being
        // paired with it.
        entered_.intValue = GetParameterWithID(parameters, ownParamID) ? 0 : gameObjectConstantID;
    }
}

// Works on what AssignValues found, and returns 0 in all cases, so a value that could not be set
// does not hold up the list.
float ActionParamSet::Run() {
    if (!target_) {
        LogWarning("Cannot set parameter value since it cannot be found!");
        return 0;
    }
    switch (setParamMethod) {
        case SetParamMethod::EnteredHere: SetEntered(); break;
        case SetParamMethod::Random: SetRandom(); break;
        case SetParamMethod::CopiedFromAnimator: SetFromAnimator(); break;
        case SetParamMethod::CopiedFromGlobalVariable:
            // If there is no such variable, the parameter keeps its value and nothing is logged
            // here.
            if (const auto variable = GlobalVariables::GetVariable(globalVariableID, true)) SetFromVariable(*variable);
            break;
        case SetParamMethod::CopiedFromParameter:
            if (toCopy_) {
                // Copies without comparing the types, unlike the other methods, which choose by
                // the target's type.
                target_->CopyValues(*toCopy_);
            } else {
                LogWarning("Cannot copy parameter value since it cannot be found!");
            }
    }
    return 0;
}

// Passes on the one field of entered_ that the target's type uses.
void ActionParamSet::SetEntered() {
    switch (target_->parameterType) {
        // The object goes together with its constant ID, so that a check can later match either of
        // them.
        case ParameterType::GameObject: return target_->SetValue(entered_.gameObject.Get(), entered_.intValue);
        case ParameterType::ComponentVariable: return target_->SetValue(entered_.variables.Get(), entered_.intValue);
        case ParameterType::String: target_->stringValue = entered_.stringValue; return;
        case ParameterType::Float: return target_->SetValue(entered_.floatValue);
        case ParameterType::EngineObject: return target_->SetEngineObject(entered_.objectValue);
        case ParameterType::Vector3: return target_->SetValue(entered_.vector3Value);
        // Integers, Booleans, items, documents and variables all end up here, since each is held
        // as an integer or an identifier.
        default: return target_->SetValue(entered_.intValue);
    }
}

// The variable's type matters only where the integer is to be an identifier, for documents and
// items. For the other types the variable is asked for the value in the form the parameter needs.
void ActionParamSet::SetFromVariable(const GVar& variable) {
    const bool isInteger = variable.type == VariableType::Integer;
    switch (target_->parameterType) {
        case ParameterType::GameObject: return target_->SetValue(variable.GameObjectValue().Get());
        // A variable of any type can fill a text, because GetValue gives its value as text, in the
        // current language.
        case ParameterType::String: target_->stringValue = variable.GetValue(Options::GetLanguage()); return;
        case ParameterType::Float: return target_->SetValue(variable.FloatValue());
        case ParameterType::Integer:
        case ParameterType::Boolean: return target_->SetValue(variable.IntegerValue());
        case ParameterType::EngineObject: return target_->SetEngineObject(variable.EngineObjectValue());
        case ParameterType::Vector3: return target_->SetValue(variable.Vector3Value());
        case ParameterType::Document:
            if (isInteger) return target_->SetValue(variable.IntegerValue());
            return LogWarning("Only variables of type Integer can update a Document parameter");
        case ParameterType::InventoryItem:
            // An Integer variable is taken as the item's id without looking the item up.
            if (isInteger) return target_->SetValue(variable.IntegerValue());
            if (variable.type != VariableType::String)
                return LogWarning("Only variables of type Integer or String can update an Inventory item parameter");
            if (const auto inventory = KickStarter::inventoryManager()) {
                // A String variable is taken as the item's name or text key for the lookup, and
                // the id of the item found is stored. If no item is found, the parameter keeps its
                // old value.
                if (const auto item = inventory->GetItem(variable.TextValue())) target_->SetValue(item->id);
            }
            return;
        default: return;
    }
}

// Supports Float, Integer and Boolean. Other types log a warning and keep their value.
void ActionParamSet::SetRandom() {
    // The integer range leaves out its upper end, so one is added to include intValueMax: 1 to 6
    // is asked for as 1 to 7. The largest int is not raised, as adding one to it would overflow.
    const int pastMax = intValueMax == std::numeric_limits<int>::max() ? intValueMax : intValueMax + 1;
    switch (target_->parameterType) {
        case ParameterType::Float: return target_->SetValue(host::Random::Range(floatValue, floatValueMax));
        case ParameterType::Integer: return target_->SetValue(host::Random::Range(intValue, pastMax));
        // Gives 0 or 1, as the upper end 2 is left out; the entered limits play no part.
        case ParameterType::Boolean: return target_->SetValue(host::Random::Range(0, 2));
        default:
            LogWarning(
                fmt::format("Parameters of type '{}' cannot be set randomly.", host::EnumName(target_->parameterType)));
    }
}

// Reads the animator parameter by the accessor that fits the target's type, so the two have to be
// of the same kind. A missing animator or an empty name is reported and leaves the target
// unchanged.
void ActionParamSet::SetFromAnimator() {
    if (!runtimeAnimator)
        return LogWarning(
            fmt::format("Cannot set the value of parameter {}, because no Animator was found.", target_->label));
    if (animatorParameterName.empty())
        return LogWarning("Cannot set a parameter value from Animator because no Animator parameter was named.");

    switch (target_->parameterType) {
        case ParameterType::Float: return target_->SetValue(runtimeAnimator->GetFloat(animatorParameterName));
        case ParameterType::Integer: return target_->SetValue(runtimeAnimator->GetInteger(animatorParameterName));
        case ParameterType::Boolean: return target_->SetValue(runtimeAnimator->GetBool(animatorParameterName) ? 1 : 0);
        default:
            LogWarning(fmt::format("Parameters of type '{}' cannot be set from an Animator.",
                                   host::EnumName(target_->parameterType)));
    }
}

void ActionParamCheck::Describe(host::Type<ActionParamCheck>& type) {
    PW_FIELDS(type.Base<ParameterAction>(), checkOwn, intCondition, boolCondition, vectorCondition,
              gameObjectCompareType, compareParameterID, intValue, floatValue, boolValue, stringValue, vector3Value,
              compareVariableID, compareVariables, compareObject, compareObjectConstantID, compareEngineObject)
        .AnyNumber("floatValue")
        .AnyNumber("vector3Value");
    type.About("checkOwn", "the parameter is one of its own list's, not of actionList or actionListAsset")
        .About("intCondition", "for an Integer or Float: how the parameter, on the left, compares")
        .About("boolCondition", "for a Boolean or String: equal or not")
        .About("vectorCondition", "for a Vector3: equal to vector3Value, or longer than floatValue")
        .About("gameObjectCompareType", "for a GameObject: compare the object itself, or its constant ID with intValue")
        .About("compareParameterID", "a parameter of the same list to compare with instead of the values here, or -1")
        .About("intValue", "the integer to compare with, or the constant ID with gameObjectCompareType ConstantID")
        .About("floatValue", "the float to compare with, or the length for MagnitudeGreaterThan")
        .About("boolValue", "the Boolean to compare with")
        .About("stringValue", "the text to compare with; it may hold tokens")
        .About("vector3Value", "the vector to compare with")
        .About("compareVariableID", "for an item, document or variable parameter: the id that it should hold")
        .About("compareVariables", "for a ComponentVariable: the Variables component that it should hold")
        .About("compareObject", "for a GameObject: the object that it should hold")
        .About("compareObjectConstantID",
               "the constant ID of compareObject, or of the object that carries compareVariables; 0 none")
        .About("compareEngineObject", "for an EngineObject: the engine object that it should hold");
}

// Builds a check against a fixed value. The conditions keep their defaults, and the parameter's
// type decides later which of the filled fields is read.
std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew(const ParameterOwner& owner, int ID,
                                                              const EnteredValue& value, Variables* component) {
    auto action = Action::CreateNew<ActionParamCheck>();
    action->checkOwn = action->AimAt(owner, ID);
    action->compareVariables = component;
    // Stays true if the value is not a bool, so boolValue is then True; this has no effect on
    // parameters of other types.
    bool flag = true;
    // An int goes to both intValue and compareVariableID, since the parameter's type is not known
    // yet. An Integer parameter will read the first, and an item, document or variable the second.
    StoreValue(value, flag, action->intValue, action->compareVariableID, action->floatValue, action->stringValue,
               action->vector3Value, action->compareObject, action->compareEngineObject);
    action->boolValue = flag ? BoolValue::True : BoolValue::False;
    return action;
}

// Builds a check on a vector. The same argument serves both conditions: EqualTo uses the vector,
// and the other uses its length. For (3, 4, 0), floatValue becomes 5, and only vectors longer than
// 5 pass.
std::shared_ptr<ActionParamCheck> ActionParamCheck::CreateNew(const ParameterOwner& owner, int ID, host::Vec3 value,
                                                              VectorCondition condition) {
    auto action = CreateNew(owner, ID, EnteredValue(value));
    action->vectorCondition = condition;
    action->floatValue = glm::length(value);
    return action;
}

void ActionParamCheck::AssignValues(const ActionParameters* parameters) {
    const ActionParameters* owners = checkOwn ? parameters : OtherParameters();
    tested_ = GetParameterWithID(owners, parameterID);
    // Naming the tested parameter itself counts as naming none, since it would always equal
    // itself. The values entered here are then used.
    other_ = compareParameterID != parameterID ? GetParameterWithID(owners, compareParameterID) : nullptr;
    runtimeCompareObject = AssignFile(compareObjectConstantID, compareObject);
}

// Gives the other parameter only if it has the type asked for, and null otherwise. A parameter of
// the wrong type is thus passed over in favour of the entered value, without a warning.
const ActionParameter* ActionParamCheck::Other(ParameterType type) const {
    return other_ && other_->parameterType == type ? other_.get() : nullptr;
}

bool ActionParamCheck::CheckCondition() {
    if (!tested_) {
        LogWarning("Cannot check state of variable since it cannot be found!");
        return false;
    }

    using P = ActionParameter;
    // In each comparison the other parameter, if it fits, takes the place of the entered value.
    // The tested parameter is on the left, so GreaterThan-like conditions ask about it.
    switch (const ParameterType type = tested_->parameterType) {
        case ParameterType::GameObject: return MatchesObject();
        case ParameterType::ComponentVariable: return MatchesComponentVariable();
        case ParameterType::Integer:
            return Holds(tested_->intValue, intCondition, OtherOr(type, &P::intValue, intValue));
        case ParameterType::Float:
            return Holds(tested_->floatValue, intCondition, OtherOr(type, &P::floatValue, floatValue));
        case ParameterType::Boolean:
            // Compares as integers, so the numbers behind BoolValue have to agree with the 0 and 1
            // that a Boolean parameter holds.
            return Holds(boolCondition, tested_->intValue == OtherOr(type, &P::intValue, static_cast<int>(boolValue)));
        case ParameterType::String:
            return Holds(boolCondition,
                         tested_->stringValue == OtherOr(type, &P::stringValue, PWGame::ConvertTokens(stringValue)));
        case ParameterType::EngineObject:
            return tested_->objectValue == OtherOr(type, &P::objectValue, compareEngineObject);
        case ParameterType::Vector3:
            if (vectorCondition == VectorCondition::EqualTo)
                return host::Approximately(tested_->vector3Value, OtherOr(type, &P::vector3Value, vector3Value));
            // A length is compared with a Float parameter here, not with another Vector3. The
            // comparison is strict: (3, 4, 0) has length 5 and passes for 4.9 but not for 5.
            return glm::length(tested_->vector3Value) > OtherOr(ParameterType::Float, &P::floatValue, floatValue);
        default: return MatchesIdentifier();
    }
}

// In ConstantID mode only the numbers are compared, and the other parameter has to be an Integer.
// Otherwise either the same object or the same constant ID is enough.
bool ActionParamCheck::MatchesObject() const {
    if (gameObjectCompareType == GameObjectCompareType::ConstantID)
        return tested_->intValue == OtherOr(ParameterType::Integer, &ActionParameter::intValue, intValue);

    // Object and identifier are taken from the same source, both from the other parameter or both
    // from the settings, so they describe one object.
    const host::Object* object = OtherOr(ParameterType::GameObject, &ActionParameter::gameObject, runtimeCompareObject);
    const int identifier = OtherOr(ParameterType::GameObject, &ActionParameter::intValue, compareObjectConstantID);
    // A parameter that was given an object without an identifier holds -1.
    const bool isIdentified = identifier != 0 && identifier != -1;
    // The identifier helps where the references differ, such as when one side holds no object but
    // knows its ID. Without isIdentified, two different objects that both lack an ID would match
    // on 0 or -1. If both sides hold no object, they are equal.
    return object == tested_->gameObject.Get() || (isIdentified && identifier == tested_->intValue);
}

// For parameters held as an identifier. Against another parameter of the same type, equal numbers
// are enough. Against compareVariableID, the item, document or variable must also exist, so a
// matching id that stands for nothing gives false.
bool ActionParamCheck::MatchesIdentifier() const {
    if (const ActionParameter* other = Other(tested_->parameterType)) return other->intValue == tested_->intValue;
    if (tested_->intValue != compareVariableID) return false;

    const auto inventory = KickStarter::inventoryManager();
    switch (tested_->parameterType) {
        case ParameterType::InventoryItem: return inventory && inventory->GetItem(compareVariableID);
        case ParameterType::Document: return inventory && inventory->GetDocument(compareVariableID);
        default: return tested_->GetVariable() != nullptr;
    }
}

// The same id can occur in two Variables components, so both the component and the variable have
// to match. The component is compared first, and MatchesIdentifier then handles the id.
bool ActionParamCheck::MatchesComponentVariable() const {
    const auto component = OtherOr(ParameterType::ComponentVariable, &ActionParameter::variables,
                                   AssignFile(compareObjectConstantID, compareVariables));
    return component.Get() == tested_->variables.Get() && MatchesIdentifier();
}

}  // namespace PW
