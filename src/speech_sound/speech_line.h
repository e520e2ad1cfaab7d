#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/audio/audio_clip.h"
#include "host/content/content.h"
#include "speech_sound/translatable.h"

namespace PW {

/// A list of texts that its copies share.
class SharedTexts {
public:
    static SharedTexts FromJson(const host::Json& json);
    host::Json ToJson() const;

    std::vector<std::string>& operator*() const { return *texts_; }
    std::vector<std::string>* operator->() const { return texts_.get(); }

private:
    std::shared_ptr<std::vector<std::string>> texts_ = std::make_shared<std::vector<std::string>>();
};

/// One registered text, with its translations and voice files. In each list, entry i is language i + 1.
struct SpeechLine {
    static void Describe(host::Type<SpeechLine>& type);

    SpeechLine() = default;
    /// A run-time copy, which keeps only the files that the voice language needs.
    SpeechLine(const SpeechLine& line, int voiceLanguage);
    /// Each translation starts as the original text.
    SpeechLine(int id, std::string sceneName, std::string ownerName, std::string originalText, int numLanguages,
               PW_TextType type, bool spokenByPlayer = false);

    bool isPlayer = false;
    int lineID = -1;
    std::string scene;
    std::string owner;
    std::string text;
    std::string description;
    PW_TextType textType = PW_TextType::Speech;
    SharedTexts translationText;
    std::shared_ptr<host::AudioClip> customAudioClip;
    std::shared_ptr<host::TextAsset> customLipsyncFile;
    std::vector<std::shared_ptr<host::AudioClip>> customTranslationAudioClips;
    std::vector<std::shared_ptr<host::TextAsset>> customTranslationLipsyncFiles;
    int tagID = -1;
    bool onlyPlaySpeechOnce = false;
    bool alwaysRetainInSpeechManager = false;
    std::string customFilename;  ///< In place of the generated one.
    bool gotCommentFromDescription = false;

    /// The original text when there is no such translation.
    std::string GetTranslation(const std::string& originalText, int language) const;
    std::string GetSpeakerName() const;
    /// Whether each player character has a recording of its own.
    bool SeparatePlayerAudio() const;

    // File names, without extension

    std::string GetSubfolderPath(const std::string& overrideName = "") const;
    std::string GetFilename(const std::string& overrideName = "") const;
    std::string GetRelativePath(const std::string& language, bool forLipsync = false,
                                const std::string& overrideName = "") const;
    std::string GetAutoAssetPathAndName(const std::string& language, bool forLipsync = false,
                                        const std::string& overrideName = "") const;

    // For tools that gather a game's texts

    bool IsMatch(const SpeechLine& newLine, bool ignoreID = false) const;
    void CopyValues(const SpeechLine& line) { *this = line; }
    void TransferActionComment(const std::string& comment, const std::string& objectName);
    void RestoreBackup(const SpeechLine& backup);
    void SetCustomArraySizes(int count);
};

/// A label by which lines are grouped.
struct SpeechTag {
    SpeechTag() = default;
    explicit SpeechTag(const std::vector<int>& idArray);

    int ID = 0;
    std::string label;
};

}  // namespace PW
