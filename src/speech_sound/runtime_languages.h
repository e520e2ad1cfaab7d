#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/objects/object.h"
#include "speech_sound/speech_line.h"

namespace host {
class AssetBundle;
}

namespace PW {

class Char;
struct MainData;

/// Finds the text, voice clip and lip-sync file of a line in the player's language. Language 0 is the original.
class RuntimeLanguages : public host::Component {
public:
    static void Describe(host::Type<RuntimeLanguages>& type);

    void OnInitPersistentEngine();
    const std::vector<std::string>& Languages() const { return languages; }
    bool LanguageReadsRightToLeft(int languageIndex) const;
    bool LanguageReadsRightToLeft(const std::string& languageName) const;

    // Texts

    /// The text itself when it is not registered; empty when it is, but lacks that translation.
    std::string GetTranslation(const std::string& originalText, int lineID, int language) const;
    std::string GetTranslation(const std::string& originalText, int lineID, int language, PW_TextType textType) const;
    /// Null when there is nothing to translate.
    std::shared_ptr<SpeechLine> GetSpeechLine(const std::string& originalText, int lineID, int language,
                                              PW_TextType textType) const;
    std::string GetCurrentLanguageText(int lineID) const;
    std::optional<std::vector<std::string>> GetTranslations(int lineID) const;
    std::string GetTranslatableText(const ITranslatable& translatable, int index = 0) const;

    // Voices

    /// Builds the table of lines for a voice language, and starts to load its bundles.
    virtual void LoadAssetBundle(int language);
    virtual std::shared_ptr<host::AudioClip> GetSpeechAudioClip(int lineID, Char* speaker);
    virtual std::shared_ptr<host::TextAsset> GetSpeechLipsyncFile(int lineID, Char* speaker);
    std::shared_ptr<host::AudioClip> GetLineCustomAudioClip(int lineID, int language = 0) const;
    std::shared_ptr<host::TextAsset> GetLineCustomLipsyncFile(int lineID, int language = 0) const;

    /// A bundle is unloaded once it is neither of the two.
    const std::shared_ptr<host::AssetBundle>& CurrentAudioAssetBundle() const { return currentAudioAssetBundle; }
    const std::shared_ptr<host::AssetBundle>& CurrentLipsyncAssetBundle() const { return currentLipsyncAssetBundle; }
    void SetCurrentAudioAssetBundle(std::shared_ptr<host::AssetBundle> bundle) {
        currentAudioAssetBundle = std::move(bundle);
    }
    void SetCurrentLipsyncAssetBundle(std::shared_ptr<host::AssetBundle> bundle) {
        currentLipsyncAssetBundle = std::move(bundle);
    }
    bool IsLoadingBundle() const { return isLoadingBundle; }

    // Translations made while the game runs

    /// Rows are "ID|text|text", after one of headings.
    void ImportRuntimeTranslation(const host::TextAsset* textAsset, const std::string& languageName, int newTextColumn,
                                  bool ignoreEmptyCells = false, bool isRTL = false);
    /// The new language starts as a copy of the original.
    void CreateLanguage(const std::string& name, bool isRTL);
    void UpdateRuntimeTranslation(int lineID, int languageIndex, const std::string& translationText);
    static std::string AddLineBreaks(const std::string& text);

    // Lines that are spoken once a game

    /// False when the line must not be spoken again.
    bool MarkLineAsSpoken(int lineID);
    void SaveMainData(MainData& mainData) const;
    void LoadMainData(const MainData& mainData);

private:
    void TransferFromManager();
    std::shared_ptr<SpeechLine> FindLine(int lineID) const;
    void BuildTable(int voiceLanguage);
    host::Routine LoadBundles(int index);
    host::Routine LoadBundle(std::string name, std::shared_ptr<host::AssetBundle>* slot);
    template <class T>
    std::shared_ptr<T> FindVoiceFile(int lineID, const Char* speaker) const;
    template <class T>
    std::shared_ptr<T> FindInBundle(const std::string& path) const;
    void ProcessTranslationFile(int languageIndex, const std::vector<std::vector<std::string>>& grid, int newTextColumn,
                                bool ignoreEmptyCells);

    std::unordered_map<int, std::shared_ptr<SpeechLine>> speechLinesDictionary;
    std::vector<std::string> languages;
    std::vector<bool> languageIsRightToLeft;
    std::vector<std::string> languageAudioAssetBundles;
    std::vector<std::string> languageLipsyncAssetBundles;
    std::shared_ptr<host::AssetBundle> currentAudioAssetBundle;
    std::shared_ptr<host::AssetBundle> currentLipsyncAssetBundle;
    bool isLoadingBundle = false;
    host::RoutineHandle bundleLoading_;
    std::vector<int> spokenOnceSpeechLineIDs;
};

}  // namespace PW
