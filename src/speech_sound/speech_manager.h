#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/type.h"
#include "speech_sound/speech_line.h"

namespace PW {

class Char;

enum class ReferenceSpeechFiles { ByDirectReference, ByNamingConvention, ByAssetBundle, ByStreamable };
enum class LipSyncMode {
    Off,
    FromSpeechText,
    ReadPamelaFile,
    ReadSapiFile,
    ReadPapagayoFile,
    Visemo,
    Outside2D,
    OutsideLipSync,
};
enum class LipSyncOutput { Portrait, PortraitAndGameObject, GameObjectTexture };
enum class IfSkipWhileScrolling { DisplayFullText, SkipToNextWaitToken, EndLine, DoNothing };
enum class SpeechScrollAudioSource { SFX, Speech };

/// A set of text types, one bit for each. Content gives a list of their names, or the bits as a number.
struct PW_TextTypeFlags {
    static PW_TextTypeFlags FromJson(const host::Json& json);
    host::Json ToJson() const { return bits; }

    static constexpr int BitOf(PW_TextType type) { return 1 << static_cast<int>(type); }

    int bits = ~0;
};

/// The manager asset of speech: how lines are shown, skipped and voiced, and every translatable text.
class SpeechManager : public host::Asset {
public:
    /// A Boolean that can be an element of an authored list.
    struct Flag {
        static Flag FromJson(const host::Json& json) { return {json.AsBool()}; }
        host::Json ToJson() const { return value; }

        bool value = false;
    };

    static void Describe(host::Type<SpeechManager>& type);

    // Subtitles
    bool scrollSubtitles = true;
    bool scrollNarration = false;
    float textScrollSpeed = 50;  ///< Half this many characters appear each second.
    std::shared_ptr<host::AudioClip> textScrollCLip;
    std::shared_ptr<host::AudioClip> narrationTextScrollCLip;
    bool playScrollAudioEveryCharacter = true;
    SpeechScrollAudioSource speechScrollAudioSource = SpeechScrollAudioSource::SFX;
    float waitTimeOffset = 0;  ///< Seconds that a speech action waits after its line.
    bool displayForever = false;
    bool displayNarrationForever = false;
    bool playAnimationForever = true;
    bool canSkipWithMouseClicks = true;
    float minimumDisplayTime = 1;
    float screenTimeFactor = 0.1f;  ///< Seconds on screen for each character.
    bool allowSpeechSkipping = false;
    bool allowGameplaySpeechSkipping = false;
    float skipThresholdTime = 0;  ///< Seconds before a line can be skipped.
    bool endScrollBeforeSkip = false;
    IfSkipWhileScrolling ifSkipWhileScrolling = IfSkipWhileScrolling::DisplayFullText;
    bool scrollingTextFactorsLength = false;
    bool syncSubtitlesToAudio = false;
    bool forceSubtitles = true;  ///< For a line without a voice.
    bool keepTextInBuffer = false;
    bool resetExpressionsEachLine = true;
    bool separateLines = false;  ///< A line break in an action's text starts a new line of speech.
    float separateLinePause = 1;

    // Voices
    bool useAssetBundles = false;
    bool searchAudioFiles = true;
    bool autoNameSpeechFiles = true;
    ReferenceSpeechFiles referenceSpeechFiles = ReferenceSpeechFiles::ByDirectReference;
    std::string autoSpeechFolder = "Speech";
    std::string autoLipsyncFolder = "Lipsync";
    bool translateAudio = true;
    bool separateVoiceAndTextLanguages = false;
    bool fallbackAudio = false;
    bool relegateBackgroundSpeechAudio = false;
    bool usePlayerRealName = false;
    bool separateSharedPlayerAudio = false;
    bool placeAudioInSubfolders = false;
    float sfxDucking = 0;  ///< The share of their volume that effects lose under a voice.
    float musicDucking = 0;

    // Lip sync
    LipSyncMode lipSyncMode = LipSyncMode::Off;
    LipSyncOutput lipSyncOutput = LipSyncOutput::Portrait;
    std::vector<std::string> phonemes;  ///< For each mouth frame, its letter groups joined by "/".
    float lipSyncSpeed = 1;

    // Languages; 0 is the original
    std::vector<SpeechLine> lines;
    std::vector<std::string> languages;
    std::vector<Flag> languageIsRightToLeft;
    std::vector<std::string> languageAudioAssetBundles;
    std::vector<std::string> languageLipsyncAssetBundles;
    bool ignoreOriginalText = false;
    PW_TextTypeFlags translatableTextTypes;

    /// Replaces the generated path of a voice or lip-sync file.
    std::function<std::string(const SpeechLine& line, const std::string& language, bool forLipsync)>
        GetAutoAssetPathAndNameOverride;

    /// Null for an unknown ID.
    const SpeechLine* GetLine(int lineID) const;
    bool IsTextTypeTranslatable(PW_TextType textType) const;
    bool UseFileBasedLipSyncing() const;
    bool LipSyncingIsAudioBased() const { return lipSyncMode > LipSyncMode::FromSpeechText; }
    /// Empty, or ending in "/".
    std::string AutoSpeechFolder() const;
    std::string AutoLipsyncFolder() const;
    std::string GetAutoAssetPathAndName(int lineID, const Char* speaker, const std::string& language,
                                        bool forLipsync = false) const;
    std::string GetLineFilename(int lineID, const std::string& speakerName = "") const;
    /// Makes the lists that go by language as long as `languages`.
    void SyncLanguageData();
};

}  // namespace PW
