/*
 * Writes a new value to a variable, taken from an entered field, a parameter, an animator, a menu
 * element, a random draw or a formula. AssignValues prepares the values while the parameters are
 * at hand, so it has to come before Run or Skip. Both of those go through Set, which branches on
 * the variable's type, writes the value, uploads it and tells the action list manager. The code
 * takes care that skipping or replaying an action doesn't add the same amount twice.
 */
#include "actionlists/actions/action_var_set.h"

#include <limits>

#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "host/animation/animator.h"
#include "host/math/random.h"
#include "host/text/strings.h"
#include "menus/menu.h"
#include "menus/menu_input.h"
#include "menus/player_menus.h"
#include "persistence/options.h"
#include "speech_sound/runtime_languages.h"

namespace PW {
namespace {

// Adds as unsigned, where overflow is defined to wrap, because overflow of a signed int is
// undefined behaviour. For example, 2147483647 + 1 gives -2147483648.
int WrappingSum(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }

int FormulaAsInteger(const std::string& formula) {
    const double result = PWGame::CalculateFormula(formula);
    // An infinite result of either sign becomes the lowest int, -2147483648, since infinity has no
    // integer value to convert to.
    return std::isinf(result) ? std::numeric_limits<int>::min() : host::ToInt(result);
}

}  // namespace

void ActionVarSet::Describe(host::Type<ActionVarSet>& type) {
    PW_FIELDS(type.Base<VariableAction>(), setVarMethod, setVarMethodString, setVarMethodIntBool, setVarMethodVector,
              setParameterID, intValue, floatValue, boolValue, stringValue, lineID, formula, vector3Value,
              gameObjectValue, engineObjectValue, menuName, elementName, slotNumber, slotNumberParameterID,
              slotAccountsForOffset, animator, parameterName)
        .AnyNumber("floatValue")
        .AnyNumber("vector3Value");
    type.About("setVarMethod",
               "for an integer, pop-up or float: set, add, pick at random below the value, or a formula")
        .About("setVarMethodString",
               "for text: the text here, a menu element's text, or the text here added to the end")
        .About("setVarMethodIntBool",
               "for a Boolean, integer or float: the value here, or the animator's parameter parameterName")
        .About("setVarMethodVector", "for a Vector3: set it to vector3Value, or add vector3Value to it")
        .About("setParameterID", "the parameter that sets the value (and the formula) instead, or -1")
        .About("intValue",
               "the integer, or the pop-up's index; for an integer with SetAsRandom, the bound it stays below")
        .About("floatValue", "the float; with SetAsRandom the most that it can be")
        .About("boolValue", "the Boolean")
        .About("stringValue", "the text; it may hold tokens")
        .About("lineID", "the translation line of stringValue, or -1")
        .About("formula", "with Formula: the sum to work out, which may hold tokens")
        .About("vector3Value", "the vector, or what to add to it")
        .About("gameObjectValue", "for a GameObject variable: the object")
        .About("engineObjectValue", "for an EngineObject variable: the engine object")
        .About("menuName", "with SetAsMenuElementText: the menu, by its title")
        .About("elementName", "with SetAsMenuElementText: the element of it whose text is taken, by its title")
        .About("slotNumber", "with SetAsMenuElementText: the element's slot whose label is taken, from 0")
        .About("slotNumberParameterID", "the parameter that sets slotNumber instead, or -1")
        .About("slotAccountsForOffset", "the element's scroll offset is taken off slotNumber, to name a slot shown")
        .About("animator", "with SetAsStatemotionParameter: the animator to read")
        .About("parameterName", "with SetAsStatemotionParameter: the animator's parameter to read");
}

std::shared_ptr<ActionVarSet> ActionVarSet::CreateNew(const VariableAddress& address, const EnteredValue& value) {
    auto action = CreateFor<ActionVarSet>(address);
    // Starts as false to agree with the default of boolValue in this class, and is turned into a
    // BoolValue after StoreValue has had its chance to change it.
    bool flag = false;
    StoreValue(value, flag, action->intValue, action->floatValue, action->stringValue, action->vector3Value,
               action->gameObjectValue, action->engineObjectValue);
    action->boolValue = flag ? BoolValue::True : BoolValue::False;
    return action;
}

void ActionVarSet::AssignValues(const ActionParameters* parameters) {
    VariableAction::AssignValues(parameters);
    intValue = AssignInteger(parameters, setParameterID, intValue);
    boolValue = AssignBoolean(parameters, setParameterID, boolValue);
    floatValue = AssignFloat(parameters, setParameterID, floatValue);
    vector3Value = AssignVector3(parameters, setParameterID, vector3Value);
    slotNumber = AssignInteger(parameters, slotNumberParameterID, slotNumber);
    // Passes 0 for the constant ID, because intValue is only ever a number in this action and must
    // not be taken for an object's ID.
    runtimeGameObjectValue = AssignFile(parameters, setParameterID, 0, gameObjectValue);
    runtimeEngineObjectValue = AssignObject(parameters, setParameterID, engineObjectValue);
    // Tokens are converted here because the parameters that they may refer to are passed to this
    // method and are not kept. The result goes to a runtime member, so stringValue keeps its
    // tokens for the next call.
    runtimeStringValue = WithTokens(AssignString(parameters, setParameterID, stringValue), parameters);
    // Uses the same parameter as the text above, so a parameter that supplies a string takes the
    // place of the formula as well.
    runtimeFormula = WithTokens(AssignString(parameters, setParameterID, formula), parameters);
}

// Text without an opening bracket can hold no token and is returned as it is, which spares the
// conversion and the search for local variables.
std::string ActionVarSet::WithTokens(const std::string& text, const ActionParameters* parameters) const {
    if (!host::Contains(text, "[")) return text;
    return PWGame::ConvertTokens(text, Options::GetLanguage(), LocalVariablesOf(ParentList()), parameters);
}

float ActionVarSet::Run() {
    Set(false);
    return 0;
}

// The flag matters only to numbers, which SetNumber can take back to a backup. Texts and vectors
// ask IsReplay instead. If no variable was found, nothing is written, uploaded or announced.
void ActionVarSet::Set(bool isSkipping) {
    const FoundVariable target = runtimeVariable;  // A listener may run this action again.
    if (!target) return;

    GVar& variable = *target.variable;
    switch (variable.type) {
        case VariableType::Boolean:
            // A reading from the animator counts as true unless it is exactly 0, so a missing
            // animator gives false.
            variable.SetBooleanValue(ReadsAnimator() ? AnimatorValue() != 0 : boolValue == BoolValue::True);
            break;
        case VariableType::Integer:
        case VariableType::PopUp:
        case VariableType::Float: SetNumber(variable, isSkipping); break;
        case VariableType::GameObject: variable.SetGameObjectValue(runtimeGameObjectValue); break;
        case VariableType::EngineObject: variable.SetEngineObjectValue(runtimeEngineObjectValue); break;
        // Texts and vectors have no backup to replay from.
        case VariableType::String:
            // Adding to the end is the one text method that builds on the present value: adding
            // "c" to "ab" twice would give "abcc". It is left out on a replay, while the other
            // methods simply overwrite and can be repeated.
            if (setVarMethodString != SetVarMethodString::CombinedWithOtherString || !IsReplay())
                variable.SetStringValue(NextText(variable), lineID);
            break;
        case VariableType::Vector3:
            // Setting the vector gives the same result however often it runs, but adding to it
            // does not, so only the addition is left out on a replay.
            if (setVarMethodVector == SetVarMethodVector::SetValue) {
                variable.SetVector3Value(vector3Value);
            } else if (!IsReplay()) {
                variable.SetVector3Value(variable.Vector3Value() + vector3Value);
            }
    }
    // Comes after the write, so that the new value is what gets uploaded. Both calls are also made
    // when a replay has left a text or vector as it was.
    target.Upload();
    KickStarter::actionListManager()->VariableChanged();
}

void ActionVarSet::SetNumber(GVar& variable, bool isSkipping) {
    // A pop-up ignores the animator setting and follows setVarMethod. For an integer or float,
    // reading the animator overrides setVarMethod, so the method is forced to SetValue and no
    // backup is restored below.
    const bool isCopied = ReadsAnimator() && variable.type != VariableType::PopUp;
    const SetVarMethod method = isCopied ? SetVarMethod::SetValue : setVarMethod;
    // Has to come before the new value is worked out, since that reads the variable. If the backup
    // is 5 and a run has already added 2 to make 7, skipping goes back to 5 and arrives at 7
    // again, not 9.
    if (isSkipping && method == SetVarMethod::IncreaseByValue) variable.RestoreBackupValue();

    if (variable.type == VariableType::Float) {
        variable.SetFloatValue(isCopied ? AnimatorValue() : NextFloat(variable, method));
    } else {
        variable.SetIntegerValue(isCopied ? host::ToInt(AnimatorValue()) : NextInteger(variable, method));
    }
    // Taken after the write, so the next skipped increase starts from this result.
    if (isSkipping) variable.BackupValue();
}

int ActionVarSet::NextInteger(const GVar& variable, SetVarMethod method) const {
    const bool isPopUp = variable.type == VariableType::PopUp;
    // Keeps a pop-up's value within its list: with three entries, 5 becomes 2. The inner max keeps
    // the upper limit at 0 for an empty list, where it would otherwise be -1 and lie below the
    // lower one.
    const int amount = isPopUp ? host::Clamp(intValue, 0, std::max(variable.GetNumPopUpValues() - 1, 0)) : intValue;
    switch (method) {
        case SetVarMethod::SetValue: break;
        case SetVarMethod::IncreaseByValue: return WrappingSum(variable.IntegerValue(), amount);
        // The upper bound is left out of the draw, so a pop-up passes its number of entries: three
        // entries give 0, 1 or 2. Passing the clamped amount would tie the draw to intValue.
        case SetVarMethod::SetAsRandom: return host::Random::Range(0, isPopUp ? variable.GetNumPopUpValues() : amount);
        case SetVarMethod::Formula: return FormulaAsInteger(runtimeFormula);
    }
    return amount;
}

float ActionVarSet::NextFloat(const GVar& variable, SetVarMethod method) const {
    switch (method) {
        case SetVarMethod::SetValue: break;
        case SetVarMethod::IncreaseByValue: return variable.FloatValue() + floatValue;
        // Unlike the draw for integers, this one can reach floatValue itself.
        case SetVarMethod::SetAsRandom: return host::Random::Range(0.f, floatValue);
        case SetVarMethod::Formula: return static_cast<float>(PWGame::CalculateFormula(runtimeFormula));
    }
    return floatValue;
}

std::string ActionVarSet::NextText(const GVar& variable) const {
    switch (setVarMethodString) {
        case SetVarMethodString::EnteredHere: break;
        // The variable's present text comes first and the entered text follows it.
        case SetVarMethodString::CombinedWithOtherString: return variable.TextValue() + runtimeStringValue;
        case SetVarMethodString::SetAsMenuElementText: return MenuElementText();
    }
    // AssignValues has already converted the text once with the parameters. Any bracket still in
    // it gets a second pass here, without them.
    return WithTokens(runtimeStringValue);
}

// Returns an empty text with a warning if the element isn't found, and Set still writes that, so
// the variable's former text is lost.
std::string ActionVarSet::MenuElementText() const {
    const auto element = PlayerMenus::GetElementWithName(menuName, elementName);
    if (!element) {
        LogWarning(fmt::format("Could not find MenuInput '{}' in Menu '{}'", elementName, menuName));
        return {};
    }

    const int language = Options::GetLanguage();
    // An input box gives what it contains, so neither the slot nor the menu's layout matters to
    // it.
    if (const auto* input = dynamic_cast<const MenuInput*>(element.get())) {
        const auto languages = KickStarter::runtimeLanguages();
        const bool isMirrored = languages && languages->LanguageReadsRightToLeft(language);
        // For a language read from right to left the contents are turned round, so "abc" becomes
        // "cba". With no language component the text is left as it is.
        return isMirrored ? host::Reversed(input->GetContents()) : input->GetContents();
    }

    PlayerMenus::GetMenuWithName(menuName)->Recalculate();
    // With slotAccountsForOffset, a slotNumber of 5 and an offset of 2 give slot 3; without it,
    // slot 5 is used directly.
    const int slot = slotNumber - (slotAccountsForOffset ? element->GetOffset() : 0);
    // The element is prepared for the very slot and language whose label is read next, so the two
    // calls have to stay in step.
    element->PreDisplay(slot, language, false);
    return element->GetLabel(slot, language);
}

// Gives 0 when there is no animator or no parameter name, which sets a number to 0 and a Boolean
// to false.
float ActionVarSet::AnimatorValue() const {
    return animator && !parameterName.empty() ? animator->GetFloat(parameterName) : 0;
}

}  // namespace PW
