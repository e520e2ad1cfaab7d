/*
 * Replaces bracketed tokens such as "[var:3]" in a text with their current values. Text without a
 * '[' is returned unchanged; otherwise a TokenConverter first asks event handlers about the
 * registered keys, then runs passes over the built-in kinds, and lastly applies the custom tokens.
 * FindToken locates a token, a lookup method finds its value, and Replace puts it in. An inserted
 * value may hold tokens itself, so both the number of passes and the growth in Replace are
 * limited.
 */
#include "actionlists/action.h"
#include "actionlists/global_variables.h"
#include "actionlists/local_variables.h"
#include "actionlists/runtime_variables.h"
#include "actionlists/variables.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "host/text/strings.h"
#include "persistence/constant_id.h"
#include "persistence/options.h"
#include "speech_sound/runtime_languages.h"

namespace PW {
namespace {

// A value can hold its own token, since players type into variables.
constexpr int maxNesting = 32;
// Measured from the original length: a text of 100 characters may grow to 65636 through Replace.
constexpr std::size_t maxGrowth = 65536;

/// The first token of one kind in a text.
struct Token {
    // For "[var:12]", whole is the full token and argument is "12".
    std::string whole;
    std::string argument;
};

std::optional<Token> FindToken(std::string_view text, std::string_view opening) {
    const std::size_t start = text.find(opening);
    if (start == std::string_view::npos) return std::nullopt;
    const std::size_t argument = start + opening.size();
    const std::size_t end = text.find(']', argument);
    // An unclosed token or one with an empty argument counts as not found. In "Hi [var:12]!" start
    // is 3, argument 8 and end 10, which gives the 8 characters "[var:12]" and the argument "12".
    if (end == std::string_view::npos || end == argument) return std::nullopt;
    return Token{std::string(text.substr(start, end + 1 - start)), std::string(text.substr(argument, end - argument))};
}

class TokenConverter {
public:
    TokenConverter(std::string_view text, int language, LocalVariables* localVariables,
                   const ActionParameters* parameters)
        : text_(text),
          maxLength_(text.size() + maxGrowth),
          language_(language),
          localVariables_(localVariables),
          parameters_(parameters) {}

    // Callable only on a temporary or moved converter, because it moves text_ out at the end.
    std::string Convert() && {
        const auto runtime = KickStarter::runtimeVariables();
        if (runtime && KickStarter::eventManager()) ReplaceEventTokens(runtime->textEventTokenKeys);

        // A pass handles one token of each kind.
        auto passes = std::ranges::count(text_, '[') + maxNesting;
        // Stops at the first pass that replaces nothing. The count ends the case where a value
        // contains its own token: "[var:1]" whose value is "[var:1]" gets 1 + 32 = 33 passes and
        // is then left as it stands.
        while (passes-- > 0 && RunPass()) {
        }
        // Coming last, this also converts custom tokens brought in by variables, lines or
        // handlers. Built-in tokens inside a custom token's replacement text are not converted, as
        // the passes are over.
        return runtime ? runtime->ConvertCustomTokens(std::move(text_)) : std::move(text_);
    }

private:
    using Value = std::optional<std::string>;

    // The keys are taken by value, so a handler that changes textEventTokenKeys during the call
    // can't upset this loop.
    void ReplaceEventTokens(std::vector<std::string> keys) {
        for (const std::string& key : keys) {
            const auto token = key.empty() ? std::nullopt : FindToken(text_, "[" + key + ":");
            if (token) Replace(*token, EventManager::Call_OnRequestTextTokenReplacement(key, token->argument));
        }
    }

    bool RunPass() {
        using Lookup = Value (TokenConverter::*)(int) const;
        // Searched in this order on the text as changed so far, so a variable token inside a
        // "[line:" text can be filled in the same pass. The search is case-sensitive, hence the
        // two spellings for globals.
        static constexpr std::pair<std::string_view, Lookup> kinds[] = {
            {"[line:", &TokenConverter::Line},
            {"[param:", &TokenConverter::Parameter},
            {"[paramval:", &TokenConverter::ParameterValue},
            {"[paramlabel:", &TokenConverter::ParameterLabel},
            {"[var:", &TokenConverter::Global},
            {"[Var:", &TokenConverter::Global},
            {"[localvar:", &TokenConverter::Local},
        };

        bool hasReplaced = false;
        for (const auto& [opening, lookup] : kinds) {
            const auto token = FindToken(text_, opening);
            const auto id = token ? host::ParseInt(token->argument) : std::nullopt;
            // A token whose argument isn't a number stays in the text. The |= still calls Replace
            // after an earlier success, where || would skip it.
            if (id) hasReplaced |= Replace(*token, (this->*lookup)(*id));
        }
        // Handled outside the table because its argument is two numbers, not one.
        if (const auto token = FindToken(text_, "[compvar:"))
            hasReplaced |= Replace(*token, OfComponent(token->argument));
        return hasReplaced;
    }

    bool Replace(const Token& token, const Value& value) {
        if (!value) return false;
        // Splitting at the whole token replaces all its identical copies in one go; the same kind
        // with another argument waits for a later pass.
        const auto pieces = host::Split(text_, token.whole);
        const std::size_t count = pieces.size() - 1;
        // The new length is computed before the text is built: "[var:1][var:1]" with the value
        // "Bob" gives 14 - 2 * 7 + 2 * 3 = 6. A replacement that would be too long is refused and
        // counts as no replacement, so it can't keep the passes going.
        if (text_.size() - count * token.whole.size() + count * value->size() > maxLength_) return false;
        text_ = host::Join(pieces, *value);
        return true;
    }

    Value Display(const std::shared_ptr<GVar>& variable) const {
        return variable ? Value(variable->GetValue(language_)) : std::nullopt;
    }

    Value Line(int id) const {
        const auto languages = KickStarter::runtimeLanguages();
        std::string line = languages ? languages->GetCurrentLanguageText(id) : "";
        // An empty line counts as missing, so its token stays visible in the text instead of
        // vanishing.
        return line.empty() ? std::nullopt : Value(std::move(line));
    }

    Value Parameter(int id) const {
        const auto parameter = Action::GetParameterWithID(parameters_, id);
        return parameter ? Value(parameter->GetValueAsString()) : std::nullopt;
    }

    Value ParameterValue(int id) const {
        const auto parameter = Action::GetParameterWithID(parameters_, id);
        const auto variable = parameter ? parameter->GetVariable() : nullptr;
        // If the parameter refers to a variable, that variable's value is shown; otherwise the
        // result is the same as for "[param:".
        return variable ? Display(variable) : Parameter(id);
    }

    Value ParameterLabel(int id) const {
        const auto parameter = Action::GetParameterWithID(parameters_, id);
        return parameter ? Value(parameter->GetLabel()) : std::nullopt;
    }

    Value Global(int id) const { return Display(GlobalVariables::GetVariable(id, true)); }
    Value Local(int id) const { return Display(LocalVariables::GetVariable(id, localVariables_)); }

    Value OfComponent(std::string_view argument) const {
        const auto numbers = host::Split(argument, ':');
        // Expects "constantID:variableID": "[compvar:1234:2]" reads variable 2 of the Variables
        // component with ID 1234. Any other number of parts leaves the token in place.
        if (numbers.size() != 2) return std::nullopt;
        const auto component = ConstantID::GetComponent<Variables>(host::ParseInt(numbers[0]).value_or(0));
        const auto id = host::ParseInt(numbers[1]);
        return component && id ? Display(component->GetVariable(*id)) : std::nullopt;
    }

    std::string text_;
    std::size_t maxLength_;
    int language_;
    LocalVariables* localVariables_;
    const ActionParameters* parameters_;
};

}  // namespace

std::string PWGame::ConvertTokens(std::string_view text) {
    // The current language is asked for only when there is a '[' to convert.
    return host::Contains(text, "[") ? ConvertTokens(text, Options::GetLanguage()) : std::string(text);
}

std::string PWGame::ConvertTokens(std::string_view text, int languageNumber, LocalVariables* localVariables,
                                  const ActionParameters* parameters) {
    if (!host::Contains(text, "[")) return std::string(text);
    return TokenConverter(text, languageNumber, localVariables, parameters).Convert();
}

}  // namespace PW
