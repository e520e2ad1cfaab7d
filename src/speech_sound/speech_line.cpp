/*
 * Works out what a registered text says in a given language and where its voice and lip-sync files
 * are named. Language 0 is the original, and language n reads entry n - 1 of the translation
 * lists. For a path, GetAutoAssetPathAndName joins GetRelativePath and GetFilename, which both
 * take the speaker's name from GetSubfolderPath. The speech manager's settings are looked up anew
 * on each call, so the same line can give a different name once they change. Copies of a line
 * share one list of translated texts but hold their own lists of clips.
 */
#include "speech_sound/speech_line.h"

#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "host/content/json_form.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "persistence/options.h"
#include "speech_sound/speech_manager.h"

namespace PW {

namespace {

constexpr std::u32string_view badChars = U"/`'!@£$%^&*(){}:;.|<,>?#-=+";
constexpr char32_t speechMark = U'"';

// Gives false when there is no speech manager, so a negated test such as !IsSet(...) then holds.
bool IsSet(bool SpeechManager::*setting) {
    const auto speech = KickStarter::speechManager();
    return speech && (*speech).*setting;
}

// Entries are blanked, not erased, so the rest keep their index. With three entries and language
// 2, index 1 stays and 0 and 2 become null; language 0 looks for index -1 and so clears them all.
template <class T>
void KeepOnly(std::vector<T>& translations, int language) {
    for (std::size_t index = 0; index < translations.size(); ++index) {
        if (static_cast<int>(index) != language - 1) translations[index] = nullptr;
    }
}

}  // namespace

// Fills the list that the new object has just made, so each line read from content starts with a
// list of its own.
SharedTexts SharedTexts::FromJson(const host::Json& json) {
    SharedTexts texts;
    *texts = host::FromJson<std::vector<std::string>>(json);
    return texts;
}

host::Json SharedTexts::ToJson() const { return host::ToJson(*texts_); }

// The field names given to About are plain strings that the compiler doesn't check, so renaming a
// field means changing them here as well as in the list.
void SpeechLine::Describe(host::Type<SpeechLine>& type) {
    type.About("One registered text, with its translations and voice files.");
    PW_FIELDS(type, isPlayer, lineID, scene, owner, text, description, textType, translationText, customAudioClip,
              customLipsyncFile, customTranslationAudioClips, customTranslationLipsyncFiles, tagID, onlyPlaySpeechOnce,
              alwaysRetainInSpeechManager, customFilename, gotCommentFromDescription);
    type.About("isPlayer", "the line is the player's")
        .About("lineID", "its identifier, by which actions and translations find it")
        .About("scene", "the scene it belongs to, for editing tools")
        .About("owner", "who says it, or what it names")
        .About("text", "its text in the original language")
        .About("description", "a note for translators and voice actors")
        .About("textType", "what kind of text it is: speech, a hotspot's name, an option, an item and so on")
        .About("translationText", "its text in each other language, in order")
        .About("customAudioClip", "its voice clip, when lines find their audio on themselves")
        .About("customLipsyncFile", "its lip-sync file, likewise")
        .About("customTranslationAudioClips", "its voice clip in each other language")
        .About("customTranslationLipsyncFiles", "its lip-sync file in each other language")
        .About("tagID", "kept for editing tools; the game does not read it")
        .About("onlyPlaySpeechOnce", "kept with the line; nothing reads it")
        .About("alwaysRetainInSpeechManager", "kept for editing tools; the game does not read it")
        .About("customFilename", "the name of its audio file, in place of the generated one")
        .About("gotCommentFromDescription", "set once description has been taken from the action's comment");
}

// The delegated copy still shares translationText with the source line, so an edit to a
// translation shows in both. The clip lists are separate vectors, and blanking entries here leaves
// the source line's clips in place.
SpeechLine::SpeechLine(const SpeechLine& line, int voiceLanguage) : SpeechLine(line) {
    KeepOnly(customTranslationAudioClips, voiceLanguage);
    KeepOnly(customTranslationLipsyncFiles, voiceLanguage);
    // The original's files go only when another language is voiced and may not fall back to them.
    // With translateAudio off, or without a manager, they stay, because the original recording
    // serves each language.
    if (voiceLanguage > 0 && IsSet(&SpeechManager::translateAudio) && !IsSet(&SpeechManager::fallbackAudio)) {
        customAudioClip = nullptr;
        customLipsyncFile = nullptr;
    }
}

SpeechLine::SpeechLine(int id, std::string sceneName, std::string ownerName, std::string originalText, int numLanguages,
                       PW_TextType type, bool spokenByPlayer)
    : isPlayer(spokenByPlayer),
      lineID(id),
      scene(std::move(sceneName)),
      owner(std::move(ownerName)),
      text(std::move(originalText)),
      textType(type) {
    // Copies from the text member because originalText has already been moved from. The clamp
    // keeps a negative count from turning into a huge size.
    translationText->assign(static_cast<std::size_t>(std::max(numLanguages, 0)), text);
}

// With two translations, language 2 returns index 1, while language 3 logs a warning and returns
// originalText. A translation that exists but is empty is returned as it is.
std::string SpeechLine::GetTranslation(const std::string& originalText, int language) const {
    if (language <= 0) return originalText;
    if (language <= std::ssize(*translationText)) return (*translationText)[static_cast<std::size_t>(language - 1)];
    PWDebug::LogWarning("A translation is being requested that does not exist!");
    return originalText;
}

// The literal "Player" lets player lines share one name whatever their owner, until
// usePlayerRealName is on.
std::string SpeechLine::GetSpeakerName() const {
    return isPlayer && !IsSet(&SpeechManager::usePlayerRealName) ? "Player" : owner;
}

// Applies to lines owned by "Player" itself, not to player lines owned by a named character. It
// also needs player switching to be allowed, and is false when either manager is absent.
bool SpeechLine::SeparatePlayerAudio() const {
    const auto settings = KickStarter::settingsManager();
    return isPlayer && textType == PW_TextType::Speech && owner == "Player" &&
           IsSet(&SpeechManager::usePlayerRealName) && IsSet(&SpeechManager::separateSharedPlayerAudio) && settings &&
           settings->playerSwitching == PlayerSwitching::Allow;
}

// An empty owner gives "Narrator", even for a player's line. overrideName counts only where
// SeparatePlayerAudio holds and is ignored for other lines, so callers may pass the speaker's name
// every time.
std::string SpeechLine::GetSubfolderPath(const std::string& overrideName) const {
    std::string name = textType == PW_TextType::Speech ? GetSpeakerName() : owner;
    if (owner.empty()) name = "Narrator";
    if (SeparatePlayerAudio() && !overrideName.empty()) name = overrideName;

    // Decoded first so that a sign of several bytes, such as £, is compared and replaced as one
    // character. "Jean-Luc" becomes "Jean_Luc", and a slash in a name can't add a folder level.
    auto characters = host::DecodeUtf8(name);
    std::ranges::replace_if(
        characters, [](char32_t c) { return c == speechMark || badChars.find(c) != badChars.npos; }, U'_');
    return host::EncodeUtf8(characters);
}

std::string SpeechLine::GetFilename(const std::string& overrideName) const {
    const auto speech = KickStarter::speechManager();
    const auto method = speech ? speech->referenceSpeechFiles : ReferenceSpeechFiles::ByDirectReference;
    const bool goesByName =
        method == ReferenceSpeechFiles::ByNamingConvention || method == ReferenceSpeechFiles::ByAssetBundle;
    // A hand-given name is returned as written, with no identifier or language added. A non-empty
    // overrideName passes it by.
    if (goesByName && !customFilename.empty() && overrideName.empty()) return customFilename;

    // Owner "Anna" with lineID 12 gives "Anna12", or "Anna12_French" when streaming with French
    // chosen. The test of method comes first because ByStreamable implies that speech is not null,
    // which the next operand relies on.
    auto filename = GetSubfolderPath(overrideName) + host::ToText(lineID);
    if (method == ReferenceSpeechFiles::ByStreamable && speech->translateAudio && Options::GetLanguage() > 0) {
        filename += "_" + Options::GetLanguageName();
    }
    return filename;
}

// The parts run folder, language, speaker, each ending in "/", as in "Speech/French/Anna/". The
// language comes from the argument here, whereas GetFilename reads the current one from the
// options.
std::string SpeechLine::GetRelativePath(const std::string& language, bool forLipsync,
                                        const std::string& overrideName) const {
    const auto speech = KickStarter::speechManager();
    if (!speech) return {};
    auto path = forLipsync ? speech->AutoLipsyncFolder() : speech->AutoSpeechFolder();
    if (!language.empty() && speech->translateAudio) path += language + "/";
    if (speech->placeAudioInSubfolders) path += GetSubfolderPath(overrideName) + "/";
    return path;
}

std::string SpeechLine::GetAutoAssetPathAndName(const std::string& language, bool forLipsync,
                                                const std::string& overrideName) const {
    return GetRelativePath(language, forLipsync, overrideName) + GetFilename(overrideName);
}

// Scene, description and isPlayer don't count, so the same words by the same owner in two scenes
// match once identifiers are ignored.
bool SpeechLine::IsMatch(const SpeechLine& newLine, bool ignoreID) const {
    return text == newLine.text && textType == newLine.textType && owner == newLine.owner &&
           (ignoreID || lineID == newLine.lineID);
}

// A comment replaces whatever description there was, while the object's name fills in only an
// empty one. With no comment and a description in place, nothing changes, the flag included.
void SpeechLine::TransferActionComment(const std::string& comment, const std::string& objectName) {
    if (!comment.empty()) {
        description = comment;
        gotCommentFromDescription = true;
    } else if (description.empty() && !objectName.empty()) {
        description = "From: " + objectName;
        gotCommentFromDescription = false;
    }
}

// Text, owner, type and identifier stay as they are on this line. Afterwards translationText is
// the backup's own list, shared by both.
void SpeechLine::RestoreBackup(const SpeechLine& backup) {
    translationText = backup.translationText;
    customAudioClip = backup.customAudioClip;
    customLipsyncFile = backup.customLipsyncFile;
    customTranslationAudioClips = backup.customTranslationAudioClips;
    customTranslationLipsyncFiles = backup.customTranslationLipsyncFiles;
    customFilename = backup.customFilename;
    onlyPlaySpeechOnce = backup.onlyPlaySpeechOnce;
    tagID = backup.tagID;
    // A description just taken from an action's comment is newer than the backup's, so
    // TransferActionComment has to run before this to have effect.
    if (!gotCommentFromDescription) description = backup.description;
}

// Growing adds null entries and shrinking drops those of the last languages. The translated texts
// keep their own length.
void SpeechLine::SetCustomArraySizes(int count) {
    const auto size = static_cast<std::size_t>(std::max(count, 0));
    customTranslationAudioClips.resize(size);
    customTranslationLipsyncFiles.resize(size);
}

// The new ID is worked out from idArray alone, so it has to list the identifiers already in use.
SpeechTag::SpeechTag(const std::vector<int>& idArray) : ID(SmallestUnusedID(idArray)) {}

}  // namespace PW
