/*
 * Holds the settings of speech and looks up registered texts by identifier. A request for a file
 * path finds the line with GetLine, then goes to the override function if one is set, or else to
 * the line itself, which reads this manager's folders and switches back through KickStarter. Lists
 * that go by language run parallel to languages, with the original at index 0, and
 * SyncLanguageData evens out their lengths after loading. Which kinds of text can be translated is
 * kept as a set of bits, read from either a number or a list of names.
 */
#include "speech_sound/speech_manager.h"

#include "characters/char.h"
#include "host/content/json_form.h"
#include "host/objects/fields.h"

namespace PW {

namespace {

// "Speech" becomes "Speech/" and "Speech/" stays as it is. An empty name stays empty, since a lone
// "/" would put a slash at the front of the path.
std::string AsFolder(const std::string& name) { return name.empty() || name.ends_with('/') ? name : name + "/"; }

}  // namespace

// Anything but an array is read as a number and taken as the bits themselves, without a range
// check, so -1 sets them all. In a list, types with the values 0 and 2 give 1 | 4 = 5, a repeated
// type changes nothing, and an empty list gives 0, which makes no type translatable.
PW_TextTypeFlags PW_TextTypeFlags::FromJson(const host::Json& json) {
    if (!json.IsArray()) return {json.AsInt()};
    // Has to start from 0, because the default of ~0 already has each bit set and the loop could
    // add nothing to it.
    PW_TextTypeFlags flags{0};
    for (const auto type : host::FromJson<std::vector<PW_TextType>>(json)) {
        // Checked before the shift in BitOf, as shifting by a negative or too large amount is
        // undefined. A new type placed after Objective in the enum would be refused until this
        // bound is moved.
        if (type < PW_TextType::Speech || type > PW_TextType::Objective) throw host::ContentError("unknown text type");
        flags.bits |= BitOf(type);
    }
    return flags;
}

// A new setting has to be added to the field list and given its own text below. The texts find
// their field by a plain string, so a misspelt name passes the compiler.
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
    type.About("scrollSubtitles", "characters' lines appear a letter at a time")
        .About("scrollNarration", "narration appears a letter at a time")
        .About("textScrollSpeed", "how fast lines scroll, in letters a second times two")
        .About("textScrollCLip", "the sound played as a character's line scrolls")
        .About("narrationTextScrollCLip", "the sound played as narration scrolls")
        .About("playScrollAudioEveryCharacter",
               "the scroll sound starts with each letter, not only when the last has ended")
        .About("speechScrollAudioSource", "whether the scroll sound plays at the sound effects' or the speech's volume")
        .About("waitTimeOffset", "seconds added to every speech action's wait after its line")
        .About("displayForever", "lines that are not in the background stay until the player skips them")
        .About("displayNarrationForever", "narration stays until the player skips it")
        .About("playAnimationForever",
               "speakers move their lips for as long as the line shows, not only while its audio plays")
        .About("canSkipWithMouseClicks", "a tap skips a line, as well as the SkipSpeech input")
        .About("minimumDisplayTime", "the fewest seconds a line shows")
        .About("screenTimeFactor", "seconds a line shows for each letter, when it has no audio")
        .About("allowSpeechSkipping", "the player may skip lines")
        .About("allowGameplaySpeechSkipping", "the player may skip lines spoken in the background")
        .About("skipThresholdTime", "seconds a line shows before it can be skipped")
        .About("endScrollBeforeSkip", "a skip while a line scrolls first shows the rest of it")
        .About("ifSkipWhileScrolling",
               "what a skip does to a scrolling line: show it all, go to its next wait token, end it, or nothing")
        .About("scrollingTextFactorsLength",
               "a scrolling line without audio also shows for a time that grows with its length")
        .About("syncSubtitlesToAudio", "a line scrolls in time with its audio")
        .About("forceSubtitles", "lines without audio show their subtitles even when the options turn subtitles off")
        .About("keepTextInBuffer", "kept for older files; nothing reads it")
        .About("resetExpressionsEachLine", "a speaker's expression goes back to none at each new line")
        .About("separateLines", "each line of a speech action's text is said as its own line")
        .About("separateLinePause", "seconds between such lines; 0 for none")
        .About("useAssetBundles", "kept for older files; referenceSpeechFiles decides")
        .About("searchAudioFiles", "lines without a clip look for their audio by name in autoSpeechFolder")
        .About("autoNameSpeechFiles", "kept for editing tools; the game does not read it")
        .About("referenceSpeechFiles",
               "how a line finds its audio: on the line itself, by its name, in an asset bundle or by streaming")
        .About("autoSpeechFolder", "the folder, under resources, where audio found by name lies")
        .About("autoLipsyncFolder", "the folder, under resources, where lip-sync files found by name lie")
        .About("translateAudio", "each language has its own audio, in a folder named after it")
        .About("separateVoiceAndTextLanguages", "the options choose the speech's language apart from the text's")
        .About("fallbackAudio", "a line with no audio in the chosen language plays the original's")
        .About("relegateBackgroundSpeechAudio",
               "a new line that is not in the background stops a speaker's background audio")
        .About("usePlayerRealName", "audio files of player lines are named after the character, not Player")
        .About("separateSharedPlayerAudio", "with usePlayerRealName, each player has its own audio for shared lines")
        .About("placeAudioInSubfolders", "audio found by name lies in a folder for each speaker")
        .About("sfxDucking", "how much sound effects drop while someone speaks, from 0 to 1")
        .About("musicDucking", "how much music drops while someone speaks, from 0 to 1")
        .About("lipSyncMode", "how mouths move: not at all, from the text, or from a lip-sync file of a kind")
        .About("lipSyncOutput",
               "where mouth shapes show: on the portrait, on the portrait and the character, or on a texture")
        .About("phonemes", "the mouth shapes, each a list of sounds split by slashes; the first is the closed mouth")
        .About("lipSyncSpeed", "how fast lip-sync files are played, 1 for as written")
        .About("lines", "the lines of speech and other texts, with their identifiers and translations")
        .About("languages", "the names of the languages, the original first")
        .About("languageIsRightToLeft", "for each language, whether it is written right to left")
        .About("languageAudioAssetBundles", "for each language, the asset bundle that holds its audio")
        .About("languageLipsyncAssetBundles", "for each language, the asset bundle that holds its lip-sync files")
        .About("ignoreOriginalText", "the original language is not offered, the first translation standing in for it")
        .About("translatableTextTypes", "which kinds of text have translations, -1 for all");
    // Content may give fewer right-to-left flags or bundle names than there are languages, or
    // none. Evening them out at this point lets later code index those lists by language.
    type.AfterLoad(&SpeechManager::SyncLanguageData);
}

// Searches from the front, so the first of several lines with the same identifier wins, and each
// call costs time in proportion to the number of lines. The pointer leads into the lines vector:
// adding or removing lines can leave it dangling, so don't keep it across such a change.
const SpeechLine* SpeechManager::GetLine(int lineID) const {
    const auto found = std::ranges::find(lines, lineID, &SpeechLine::lineID);
    return found == lines.end() ? nullptr : &*found;
}

// The default mask of ~0 lets each type through. This tells whether a kind of text may have
// translations, not whether a given line has one.
bool SpeechManager::IsTextTypeTranslatable(PW_TextType textType) const {
    return (translatableTextTypes.bits & PW_TextTypeFlags::BitOf(textType)) != 0;
}

// Visemo and Outside2D are left out here though LipSyncingIsAudioBased counts them, so the two
// tests are not interchangeable. A new mode has to be considered for both, as the other one goes
// by the order of the enum.
bool SpeechManager::UseFileBasedLipSyncing() const {
    return lipSyncMode == LipSyncMode::ReadPamelaFile || lipSyncMode == LipSyncMode::ReadSapiFile ||
           lipSyncMode == LipSyncMode::ReadPapagayoFile || lipSyncMode == LipSyncMode::OutsideLipSync;
}

// SpeechLine::GetRelativePath appends the language or speaker straight after this, so the closing
// slash has to be there already.
std::string SpeechManager::AutoSpeechFolder() const { return AsFolder(autoSpeechFolder); }

// Follows the same rule as the speech folder, and is the one used when forLipsync is set.
std::string SpeechManager::AutoLipsyncFolder() const { return AsFolder(autoLipsyncFolder); }

std::string SpeechManager::GetAutoAssetPathAndName(int lineID, const Char* speaker, const std::string& language,
                                                   bool forLipsync) const {
    const auto* line = GetLine(lineID);
    if (!line) return {};
    // The override's result is returned unchanged, so it must supply the folders as well as the
    // name. It is not told who the speaker is.
    if (GetAutoAssetPathAndNameOverride) return GetAutoAssetPathAndNameOverride(*line, language, forLipsync);
    // The speaker's name replaces the owner only for shared player lines, but a non-empty one also
    // keeps customFilename from being used. A null speaker passes an empty name, which leaves both
    // to the line.
    return line->GetAutoAssetPathAndName(language, forLipsync, speaker ? speaker->Name() : "");
}

// Gives the name without folders and doesn't consult GetAutoAssetPathAndNameOverride, so with an
// override set it may differ from the end of the full path. Empty for an unknown identifier.
std::string SpeechManager::GetLineFilename(int lineID, const std::string& speakerName) const {
    const auto* line = GetLine(lineID);
    return line ? line->GetFilename(speakerName) : "";
}

// Call this again after adding or removing languages. New entries are false or empty, and surplus
// ones are cut from the end, so removing a language from the middle means erasing its entry in
// each list first, or later languages take over their neighbour's values. Index 0 is the original
// here, whereas in a line's translation lists it is language 1.
void SpeechManager::SyncLanguageData() {
    languageIsRightToLeft.resize(languages.size());
    languageAudioAssetBundles.resize(languages.size());
    languageLipsyncAssetBundles.resize(languages.size());
}

}  // namespace PW
