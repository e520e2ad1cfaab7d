/*
 * Implements what actions share: turning older output fields into endings, replacing an action's
 * fields with values from its list's parameters, and logging with the action's place in its list.
 * When a list runs, AssignValues is where an action calls the Assign functions, and Upgrade
 * follows before Run, so that an ending exists by the time the next step is chosen. Nearly all the
 * Assign functions rest on one lookup by identifier and type, which hands back the action's own
 * field when no parameter fits. Finding scene objects has its own path, since a parameter, a
 * constant identifier and a direct reference can each name one.
 */
#include "actionlists/action.h"

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset.h"
#include "actionlists/actions_manager.h"
#include "actionlists/variables.h"
#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/settings_manager.h"
#include "persistence/constant_id.h"
#include "persistence/options.h"

namespace PW {
namespace {

// Picks one member of the parameter through a pointer to member, so each Assign function need only
// name a type and a field. A null list, a negative or unknown identifier and a parameter of
// another type all end in field. With field 5 and an Integer parameter holding 9 the result is 9;
// were that parameter a String, it would be 5.
template <class Value>
Value ValueOr(const ActionParameters* parameters, int parameterID, ParameterType type, Value ActionParameter::*value,
              const Value& field) {
    const auto parameter = Action::GetParameterWithID(parameters, parameterID, type);
    return parameter ? (*parameter).*value : field;
}

// Tries the first object with the identifier, then all that share it, and returns null if none
// suits. If a plain prop and a hotspot both carry 12 and the caller needs a Hotspot, the prop is
// passed over and the hotspot is returned.
host::Object* FindByConstantID(int constantID, bool (*suits)(host::Object*)) {
    const auto first = ConstantID::GetComponent(constantID);
    if (!first) return nullptr;
    if (suits(&first->GetObject())) return &first->GetObject();

    // Objects may share an identifier.
    for (const auto& other : ConstantID::GetComponents<ConstantID>(constantID)) {
        if (suits(&other->GetObject())) return &other->GetObject();
    }
    return nullptr;
}

ActionEnd MakeEnd(ResultAction result, int skipIndex, Action* skipTarget, Cutscene* cutscene,
                  std::shared_ptr<ActionListAsset> asset) {
    ActionEnd end(skipIndex);
    end.resultAction = result;
    end.skipActionActual = skipTarget;
    end.linkedCutscene = cutscene;
    end.linkedAsset = std::move(asset);
    return end;
}

}  // namespace

// The older output fields are registered beside endings so that content written either way can be
// read. The -99 in the text for skipAction is the value of the constant upgraded, so the two must
// change together.
void Action::Describe(host::Type<Action>& type) {
    PW_FIELDS(type, id, step, comment, showComment, willWait, isEnabled, endings);
    PW_FIELDS(type, endAction, skipAction, skipActionActual, linkedCutscene, linkedAsset);
    PW_FIELDS(type, isDisplayed, isMarked, isBreakPoint);
    type.About("One step of a list: it runs, and its endings say where the list goes next.")
        .About("id", "a number for editing tools; the list does not read it")
        .About("step", "a name for this action, that other actions' endings can go to")
        .About("comment", "a note for the author; the list does not read it")
        .About("endings",
               "where the list goes next, one ending for each outcome (a check has two): \"Continue\", \"Stop\", or a "
               "step's name")
        .About("isEnabled", "a disabled action is passed over")
        .About("willWait", "the list waits for what the action starts, where it can wait")
        .About("showComment", "with the settings' actionCommentLogging OnlyIfVisible: the comment is logged as it runs")
        .About("endAction", "the older form of a single ending, used while endings is empty: what comes next")
        .About("skipAction", "the older form: the index to go to with Skip, unless skipActionActual; -99 once moved")
        .About("skipActionActual", "the older form: the action to go to with Skip")
        .About("linkedCutscene", "the older form: the scene list to run with RunCutscene")
        .About("linkedAsset", "the older form: the list file to run with RunCutscene, over linkedCutscene")
        .About("isDisplayed", "for editing tools: shown open; the list does not read it")
        .About("isMarked", "for editing tools: marked; the list does not read it")
        .About("isBreakPoint", "for editing tools: a break point; the list does not read it");
}

Action::Action(ActionCategory actionCategory, std::string actionTitle, std::string actionDescription)
    : category(actionCategory), title(std::move(actionTitle)), description(std::move(actionDescription)) {}

std::shared_ptr<Action> Action::CreateNew(std::string_view className) {
    return host::Types().Create<Action>(className);
}

// Explicit endings win over the older fields, which are then left untouched. Otherwise the old
// index is copied into the new ending before the mark overwrites it: a skipAction of 4 becomes an
// ending that holds 4, and then skipAction is -99. Because of the mark, a later call does nothing,
// even if endings has been emptied since.
void Action::Upgrade() {
    if (skipAction == upgraded || !endings.empty()) return;
    endings.push_back(MakeEnd(endAction, skipAction, skipActionActual, linkedCutscene, linkedAsset));
    skipAction = upgraded;
}

// Surplus endings are stored all the same, and the warning is the only consequence: three given to
// a check are all kept, though its GetNextOutputIndex picks only 0 or 1. Too few endings give no
// warning.
void Action::SetOutputs(const std::vector<ActionEnd>& ends) {
    endings = ends;
    if (std::ssize(ends) > NumSockets()) {
        LogWarning(fmt::format("Ending mismatch - setting {} outputs for Action, but only {} are supported",
                               ends.size(), NumSockets()));
    }
}

ActionEnd Action::GenerateActionEnd(ResultAction resultAction, std::shared_ptr<ActionListAsset> asset,
                                    Cutscene* cutscene, int skipIndex, Action* skipTarget, const Actions& actions) {
    ActionEnd end = MakeEnd(resultAction, skipIndex, skipTarget, cutscene, std::move(asset));
    // Only a Skip ending has its index worked out against the given actions. For other results the
    // index stays as it was passed in.
    if (resultAction == ResultAction::Skip) end.skipAction = SkipTargetOf(end, actions);
    return end;
}

// Whether the comment should be shown is for the caller to decide, as neither showComment nor the
// settings are looked at here. Tokens are converted with the list's own parameters, so the logged
// text shows their current values. A given asset is named as the source in place of the list.
void Action::PrintComment(ActionList* actionList, const ActionListAsset* asset) const {
    const auto manager = KickStarter::actionsManager();
    if (!actionList || comment.empty() || !manager) return;

    const std::string text = PWGame::ConvertTokens(comment, Options::GetLanguage(), nullptr, &actionList->parameters);
    const std::string place =
        asset ? fmt::format("ActionList asset '{}'", asset->name) : fmt::format("ActionList '{}'", actionList->Name());
    PWDebug::Log(fmt::format("{}\n(From Action '({}) {}' in {})", text, IndexOfRecord(actionList->actions, this),
                             manager->GetActionTypeLabel(this), place),
                 actionList);
}

void Action::Log(std::string_view message, const host::Entity* context) const {
    PWDebug::Log(message, parentList_, this, context);
}

void Action::LogWarning(std::string_view message, const host::Entity* context) const {
    PWDebug::LogWarning(message, parentList_, this, context);
}

void Action::LogError(std::string_view message, const host::Entity* context) const {
    PWDebug::LogError(message, parentList_, this, context);
}

// A negative identifier means that no parameter is linked, which is why actions use -1 as their
// default. The match is on the parameter's ID, not on its position in the list.
std::shared_ptr<ActionParameter> Action::GetParameterWithID(const ActionParameters* parameters, int parameterID) {
    return parameters && parameterID >= 0 ? FindRecord(*parameters, &ActionParameter::ID, parameterID) : nullptr;
}

std::shared_ptr<ActionParameter> Action::GetParameterWithID(const ActionParameters* parameters, int parameterID,
                                                            ParameterType type) {
    auto parameter = GetParameterWithID(parameters, parameterID);
    return parameter && parameter->parameterType == type ? parameter : nullptr;
}

std::string Action::AssignString(const ActionParameters* parameters, int parameterID, const std::string& field) {
    return ValueOr(parameters, parameterID, ParameterType::String, &ActionParameter::stringValue, field);
}

int Action::AssignInteger(const ActionParameters* parameters, int parameterID, int field) {
    return ValueOr(parameters, parameterID, ParameterType::Integer, &ActionParameter::intValue, field);
}

// Booleans are kept in the parameter's intValue, and only 1 counts as true, so 0 and 2 both give
// false. The fallback is turned into 1 or 0 first so that it passes through the same comparison.
bool Action::AssignBoolean(const ActionParameters* parameters, int parameterID, bool field) {
    return ValueOr(parameters, parameterID, ParameterType::Boolean, &ActionParameter::intValue, field ? 1 : 0) == 1;
}

BoolValue Action::AssignBoolean(const ActionParameters* parameters, int parameterID, BoolValue field) {
    return AssignBoolean(parameters, parameterID, field == BoolValue::True) ? BoolValue::True : BoolValue::False;
}

float Action::AssignFloat(const ActionParameters* parameters, int parameterID, float field) {
    return ValueOr(parameters, parameterID, ParameterType::Float, &ActionParameter::floatValue, field);
}

host::Vec3 Action::AssignVector3(const ActionParameters* parameters, int parameterID, host::Vec3 field) {
    return ValueOr(parameters, parameterID, ParameterType::Vector3, &ActionParameter::vector3Value, field);
}

// The first result is the fallback of the second lookup. A parameter has a single type, so at most
// one of the two replaces the value: with field 3 and a LocalVariable parameter holding 8, the
// first lookup keeps 3 and the second gives 8. The result does not tell which kind of variable it
// was.
int Action::AssignVariableID(const ActionParameters* parameters, int parameterID, int field) {
    field = ValueOr(parameters, parameterID, ParameterType::GlobalVariable, &ActionParameter::intValue, field);
    return ValueOr(parameters, parameterID, ParameterType::LocalVariable, &ActionParameter::intValue, field);
}

// Once a component variable parameter is found, the result of GetVariable is returned as it is,
// even when null. The fallback applies only when there is no such parameter.
std::shared_ptr<GVar> Action::AssignVariable(const ActionParameters* parameters, int parameterID,
                                             std::shared_ptr<GVar> field) {
    const auto parameter = GetParameterWithID(parameters, parameterID, ParameterType::ComponentVariable);
    return parameter ? parameter->GetVariable() : std::move(field);
}

host::Ref<Variables> Action::AssignVariablesComponent(const ActionParameters* parameters, int parameterID,
                                                      const host::Ref<Variables>& field) {
    return ValueOr(parameters, parameterID, ParameterType::ComponentVariable, &ActionParameter::variables, field);
}

int Action::AssignInvItemID(const ActionParameters* parameters, int parameterID, int field) {
    return ValueOr(parameters, parameterID, ParameterType::InventoryItem, &ActionParameter::intValue, field);
}

int Action::AssignDocumentID(const ActionParameters* parameters, int parameterID, int field) {
    return ValueOr(parameters, parameterID, ParameterType::Document, &ActionParameter::intValue, field);
}

// An EngineObject parameter that holds nothing still replaces field here. The typed overload in
// the header differs: it passes an empty fallback and returns its own field whenever no asset of
// the wanted type comes back.
host::AnyRef Action::AssignObject(const ActionParameters* parameters, int parameterID, const host::AnyRef& field) {
    return ValueOr(parameters, parameterID, ParameterType::EngineObject, &ActionParameter::objectValue, field);
}

// The result has three states, and AssignFile depends on the difference. No value makes it keep
// the action's field, a pointer makes it use that object, and a null pointer makes the result null
// without trying the field.
std::optional<host::Object*> Action::FindObject(const ActionParameters* parameters, int parameterID, int constantID,
                                                bool (*suits)(host::Object*)) {
    const auto parameter = GetParameterWithID(parameters, parameterID);
    if (!parameter) {
        // Zero stands for no constant identifier, so it is never searched for.
        host::Object* identified = constantID != 0 ? FindByConstantID(constantID, suits) : nullptr;
        return identified ? std::optional(identified) : std::nullopt;
    }
    if (parameter->parameterType == ParameterType::ComponentVariable) {
        // The object is the one that carries the Variables component. With no component set, there
        // is no value and the caller keeps its field.
        return parameter->variables ? std::optional(&parameter->variables->GetObject()) : std::nullopt;
    }
    host::Object* identified = FindByConstantID(parameter->intValue, suits);
    // An object found by identifier comes before the direct reference. The reference is returned
    // even when null, as a value and not as nothing, so a linked parameter that names no object
    // overrides the action's field. It is not tested with suits; AssignFile yields null if the
    // wanted component is absent.
    return identified ? identified : parameter->gameObject.Get();
}

// An Integer parameter can replace the identifier before the rules apply, so a parameter holding
// -1 selects the active player.
host::Ref<Player> Action::AssignPlayer(int playerID, const ActionParameters* parameters, int parameterID) const {
    playerID = AssignInteger(parameters, parameterID, playerID);
    const auto settings = KickStarter::settingsManager();
    if (settings->playerSwitching == PlayerSwitching::DoNotAllow || playerID < 0) return KickStarter::player();

    const auto entry = settings->GetPlayerPrefab(playerID);
    const host::Ref<Player> found = entry ? entry->GetSceneInstance() : nullptr;
    // This covers both an identifier without an entry and an entry without an instance in the
    // scene. The result is then null, with no return to the active player, so callers have to
    // handle null.
    if (!found) LogWarning(fmt::format("No Player prefab found with ID = {}", playerID));
    return found;
}

// The single-output fields of Action are registered through the base as well, but the Upgrade of a
// check does not read them; only the True and Fail sets count.
void ActionCheck::Describe(host::Type<ActionCheck>& type) {
    type.Base<Action>();
    PW_FIELDS(type, resultActionTrue, skipActionTrue, skipActionTrueActual, linkedCutsceneTrue, linkedAssetTrue);
    PW_FIELDS(type, resultActionFail, skipActionFail, skipActionFailActual, linkedCutsceneFail, linkedAssetFail);
    type.About("An action with two endings, the first taken when its condition holds and the second when not.")
        .About("resultActionTrue", "the older form of the true ending, used while endings is empty: what comes next")
        .About("skipActionTrue",
               "the older form: the index to go to when true, unless skipActionTrueActual; -99 once moved")
        .About("skipActionTrueActual", "the older form: the action to go to when true, with Skip")
        .About("linkedCutsceneTrue", "the older form: the scene list to run when true, with RunCutscene")
        .About("linkedAssetTrue", "the older form: the list file to run when true, over linkedCutsceneTrue")
        .About("resultActionFail", "the older form of the false ending, used while endings is empty")
        .About("skipActionFail", "the older form: the index to go to when false, unless skipActionFailActual")
        .About("skipActionFailActual", "the older form: the action to go to when false, with Skip")
        .About("linkedCutsceneFail", "the older form: the scene list to run when false, with RunCutscene")
        .About("linkedAssetFail", "the older form: the list file to run when false, over linkedCutsceneFail");
}

// One mark in skipActionTrue stands for both outputs, and skipActionFail keeps its old value. The
// true ending must come first, because GetNextOutputIndex returns 0 when the condition holds and 1
// when it does not. With the default fields a check therefore continues on success and stops on
// failure.
void ActionCheck::Upgrade() {
    if (skipActionTrue == upgraded || !endings.empty()) return;
    SetOutputs(MakeEnd(resultActionTrue, skipActionTrue, skipActionTrueActual, linkedCutsceneTrue, linkedAssetTrue),
               MakeEnd(resultActionFail, skipActionFail, skipActionFailActual, linkedCutsceneFail, linkedAssetFail));
    skipActionTrue = upgraded;
}

void ActionCheckMultiple::Describe(host::Type<ActionCheckMultiple>& type) {
    // NumSockets returns this field, so it sets the number above which SetOutputs warns. Upgrade
    // is inherited from Action and makes a single ending from the older fields, at index 0,
    // whatever numSockets says.
    PW_FIELDS(type.Base<Action>(), numSockets);
    type.About("An action with a number of endings, of which it picks one.")
        .About("numSockets", "how many endings it has, one for each outcome");
}

}  // namespace PW
