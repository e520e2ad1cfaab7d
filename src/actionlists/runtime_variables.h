#pragma once

#include <string_view>

#include "actionlists/g_var.h"
#include "actionlists/var_preset.h"

namespace PW {

struct MainData;
struct SpeechLog;

/// The text that takes the place of "[token:ID]".
struct CustomToken {
    int ID = 0;
    std::string replacementText;

    std::string GetSafeReplacementText() const;
    void SetSafeReplacementText(std::string_view safeText);
};

/// The persistent home of the live global variables, the custom tokens and the speech log.
class RuntimeVariables : public host::Component {
public:
    static void Describe(host::Type<RuntimeVariables>& type);

    RuntimeVariables();
    ~RuntimeVariables() override;

    VariableList globalVars;
    std::vector<std::string>
        textEventTokenKeys;  ///< Each "[key:value]" is replaced through `OnRequestTextTokenReplacement`.

    /// Rebuilds the globals from the variables manager.
    void TransferFromManager();
    void OnInitPersistentEngine();
    void AssignOptionsLinkedVariables();
    void LinkAllValues();
    void SaveMainData(MainData& mainData);

    std::shared_ptr<VarPreset> GetPreset(int id) const;
    void AssignFromPreset(const VarPreset& preset, bool ignoreOptionLinked = false);
    void AssignFromPreset(int presetID, bool ignoreOptionLinked = false);

    void SetCustomToken(int ID, std::string replacementText);
    void ClearCustomTokens() { customTokens.clear(); }
    std::string ConvertCustomTokens(std::string text) const;
    std::string GetCustomTokensAsString() const;
    void AssignCustomTokensFromString(std::string_view text);

    /// A line that has an identifier is logged once only, where it was last spoken.
    void AddToSpeechLog(const SpeechLog& line);
    const std::vector<SpeechLog>& GetSpeechLog() const { return speechLines; }
    void ClearSpeechLog();

private:
    std::vector<CustomToken> customTokens;
    std::vector<SpeechLog> speechLines;
};

}  // namespace PW
