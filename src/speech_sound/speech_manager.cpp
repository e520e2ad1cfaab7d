#include "speech_sound/speech_manager.h"

#include "characters/char.h"
#include "host/content/json_form.h"
#include "host/objects/fields.h"

namespace PW {

namespace {

std::string AsFolder(const std::string& name) { return name.empty() || name.ends_with('/') ? name : name + "/"; }

}  // namespace

PW_TextTypeFlags PW_TextTypeFlags::FromJson(const host::Json& json) {
    if (!json.IsArray()) return {json.AsInt()};
    PW_TextTypeFlags flags{0};
    for (const auto type : host::FromJson<std::vector<PW_TextType>>(json)) {
        if (type < PW_TextType::Speech || type > PW_TextType::Objective) throw host::ContentError("unknown text type");
        flags.bits |= BitOf(type);
    }
    return flags;
}

void SpeechManager::Describe(host::Type<SpeechManager>& type) {
    type.About("The languages, the lines of speech and their translations, and how subtitles show.");
    PW_FIELDS(
        type, scrollSubtitles, scrollNarration, textScrollSpeed, textScrollCLip, narrationTextScrollCLip,
        playScrollAudioEveryCharacter, speechScrollAudioSource, waitTimeOffset, displayForever, displayNarrationForever,
        playAnimationForever, canSkipWithMouseClicks, minimumDisplayTime, screenTimeFactor, allowSpeechSkipping,
        allowGameplaySpeechSkipping, skipThresholdTime, endScrollBeforeSkip, ifSkipWhileScrolling,
        scrollingTextFactorsLength, syncSubtitlesToAudio, forceSubtitles, keepTextInBuffer, resetExpressionsEachLine,
        separateLines, separateLinePause, useAssetBundles, searchAudioFiles, autoNameSpeechFiles, referenceSpeechFiles,
        autoSpeechFolder, autoLipsyncFolder, translateAudio, separateVoiceAndTextLanguages, fallbackAudio,
        relegateBackgroundSpeechAudio, usePlayerRealName, separateSharedPlayerAudio, placeAudioInSubfolders, sfxDucking,
        musicDucking, lipSyncMode, lipSyncOutput, phonemes, lipSyncSpeed, lines, languages, languageIsRightToLeft,
        languageAudioAssetBundles, languageLipsyncAssetBundles, ignoreOriginalText, translatableTextTypes);
    type.AfterLoad(&SpeechManager::SyncLanguageData);
}

const SpeechLine* SpeechManager::GetLine(int lineID) const {
    const auto found = std::ranges::find(lines, lineID, &SpeechLine::lineID);
    return found == lines.end() ? nullptr : &*found;
}

bool SpeechManager::IsTextTypeTranslatable(PW_TextType textType) const {
    return (translatableTextTypes.bits & PW_TextTypeFlags::BitOf(textType)) != 0;
}

bool SpeechManager::UseFileBasedLipSyncing() const {
    return lipSyncMode == LipSyncMode::ReadPamelaFile || lipSyncMode == LipSyncMode::ReadSapiFile ||
           lipSyncMode == LipSyncMode::ReadPapagayoFile || lipSyncMode == LipSyncMode::OutsideLipSync;
}

std::string SpeechManager::AutoSpeechFolder() const { return AsFolder(autoSpeechFolder); }

std::string SpeechManager::AutoLipsyncFolder() const { return AsFolder(autoLipsyncFolder); }

std::string SpeechManager::GetAutoAssetPathAndName(int lineID, const Char* speaker, const std::string& language,
                                                   bool forLipsync) const {
    const auto* line = GetLine(lineID);
    if (!line) return {};
    if (GetAutoAssetPathAndNameOverride) return GetAutoAssetPathAndNameOverride(*line, language, forLipsync);
    return line->GetAutoAssetPathAndName(language, forLipsync, speaker ? speaker->Name() : "");
}

std::string SpeechManager::GetLineFilename(int lineID, const std::string& speakerName) const {
    const auto* line = GetLine(lineID);
    return line ? line->GetFilename(speakerName) : "";
}

void SpeechManager::SyncLanguageData() {
    languageIsRightToLeft.resize(languages.size());
    languageAudioAssetBundles.resize(languages.size());
    languageLipsyncAssetBundles.resize(languages.size());
}

}  // namespace PW
