/*
 * Finds the text, voice clip and lip-sync file of a line in a given language. TransferFromManager
 * copies the language lists from the speech manager, and LoadAssetBundle fills the table of lines,
 * on which the text lookups and the directly referenced files depend, and loads asset bundles if
 * the settings use them. Language 0 is the original, so language n has its translation at n - 1.
 * Languages imported while the game runs extend the same lists and lines. The class also remembers
 * which lines may be spoken only once.
 */
#include "speech_sound/runtime_languages.h"

#include "core/csv_reader.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "host/platform/asset_bundle.h"
#include "host/text/strings.h"
#include "persistence/main_data.h"
#include "persistence/options.h"
#include "speech_sound/speech_manager.h"

namespace PW {

namespace {

/// An empty value for an index outside the list.
template <class T>
T EntryOf(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : T();
}

void LogUnregistered(const std::string& text) {
    PWDebug::Log(fmt::format(
        "Cannot find translation for '{}' because the text has not been added to the Speech Manager.", text));
}

bool IsTranslatable(PW_TextType textType) {
    const auto speech = KickStarter::speechManager();
    // Without a speech manager, nothing rules a type out, so it counts as translatable.
    return !speech || speech->IsTextTypeTranslatable(textType);
}

// Language 0 is answered first, without asking the speech manager.
bool TranslatesAudio(int language) { return language > 0 && KickStarter::speechManager()->translateAudio; }

/// How the two kinds of file are looked up, and named in warnings.
template <class T>
struct VoiceFile;

template <>
struct VoiceFile<host::AudioClip> {
    static constexpr bool isLipsync = false;
    static constexpr std::string_view kind = "audio", title = "Audio", typeName = "";
    // A pointer to the member that finds a directly referenced file, so FindVoiceFile can serve
    // both kinds with one body.
    static constexpr auto custom = &RuntimeLanguages::GetLineCustomAudioClip;
};

template <>
struct VoiceFile<host::TextAsset> {
    static constexpr bool isLipsync = true;
    static constexpr std::string_view kind = "lipsync", title = "Lipsync", typeName = " (TextAsset)";
    static constexpr auto custom = &RuntimeLanguages::GetLineCustomLipsyncFile;
};

}  // namespace

void RuntimeLanguages::Describe(host::Type<RuntimeLanguages>& type) {
    type.About("Finds each line's text, voice and lip-sync file in the player's language.");
    type.Operation("LoadAssetBundle", &RuntimeLanguages::LoadAssetBundle);
}

void RuntimeLanguages::OnInitPersistentEngine() {
    spokenOnceSpeechLineIDs.clear();
    TransferFromManager();
}

void RuntimeLanguages::TransferFromManager() {
    const auto speech = KickStarter::speechManager();
    if (!speech) return;
    // Comes before the copying, so that the lists are taken as the synchronisation leaves them.
    speech->SyncLanguageData();
    // These are copies: CreateLanguage extends them without touching the speech manager's lists,
    // and another transfer drops what it added.
    languages = speech->languages;
    languageAudioAssetBundles = speech->languageAudioAssetBundles;
    languageLipsyncAssetBundles = speech->languageLipsyncAssetBundles;
    languageIsRightToLeft.clear();
    for (const auto flag : speech->languageIsRightToLeft) languageIsRightToLeft.push_back(flag.value);
}

bool RuntimeLanguages::LanguageReadsRightToLeft(int languageIndex) const {
    const bool isListed = languageIndex >= 0 && languageIndex < std::ssize(languageIsRightToLeft);
    // An index without a flag takes the direction of language 0; with no flags at all, the answer
    // is left to right.
    return EntryOf(languageIsRightToLeft, isListed ? languageIndex : 0);
}

bool RuntimeLanguages::LanguageReadsRightToLeft(const std::string& languageName) const {
    // An unknown name gives the size of the list, one past the last language. As long as there are
    // no more flags than languages, the other overload then answers for language 0.
    const auto index = std::ranges::find(languages, languageName) - languages.begin();
    return LanguageReadsRightToLeft(languageName.empty() ? 0 : static_cast<int>(index));
}

// Texts

std::shared_ptr<SpeechLine> RuntimeLanguages::FindLine(int lineID) const {
    const auto found = speechLinesDictionary.find(lineID);
    return found == speechLinesDictionary.end() ? nullptr : found->second;
}

std::string RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID, int language) const {
    if (language == 0 || originalText.empty()) return originalText;
    if (language < 0 || lineID == -1) {
        LogUnregistered(originalText);
        return originalText;
    }
    // The table is asked before the speech manager because runtime translations are written to its
    // lines.
    if (const auto line = FindLine(lineID)) return line->GetTranslation("", language);

    const auto speech = KickStarter::speechManager();
    // Warns only if the speech manager does not know the line either: BuildTable leaves out lines
    // of untranslatable types, which are no mistake. The search is skipped when warnings are not
    // displayed.
    if (PWDebug::CanDisplay(DebugLogType::Warning) && !(speech && speech->GetLine(lineID))) {
        PWDebug::LogWarning(fmt::format(
            "Cannot find translation for '{}' because it's Line ID ({}) was not found in the Speech Manager.",
            originalText, lineID));
    }
    return originalText;
}

std::string RuntimeLanguages::GetTranslation(const std::string& originalText, int lineID, int language,
                                             PW_TextType textType) const {
    return IsTranslatable(textType) ? GetTranslation(originalText, lineID, language) : originalText;
}

std::shared_ptr<SpeechLine> RuntimeLanguages::GetSpeechLine(const std::string& originalText, int lineID, int language,
                                                            PW_TextType textType) const {
    // These cases need no translation and give null without a log entry; a negative language or an
    // ID of -1 is logged below.
    if (language == 0 || !IsTranslatable(textType) || originalText.empty()) return nullptr;
    if (language > 0 && lineID != -1) return FindLine(lineID);
    LogUnregistered(originalText);
    return nullptr;
}

std::string RuntimeLanguages::GetCurrentLanguageText(int lineID) const {
    const int language = Options::GetLanguage();
    if (lineID < 0 || language < 0) return {};
    // The caller passes no original text here, so language 0 is answered from the line itself, and
    // an unknown line can only give an empty string.
    if (const auto line = FindLine(lineID)) return language == 0 ? line->text : line->GetTranslation("", language);
    PWDebug::LogWarning(
        fmt::format("Cannot find translation for line ID {} because it was not found in the Speech Manager.", lineID));
    return {};
}

std::optional<std::vector<std::string>> RuntimeLanguages::GetTranslations(int lineID) const {
    const auto line = lineID == -1 ? nullptr : FindLine(lineID);
    // A copy of the list, whose first entry belongs to language 1; empty when the line is not in
    // the table.
    return line ? std::optional(*line->translationText) : std::nullopt;
}

std::string RuntimeLanguages::GetTranslatableText(const ITranslatable& translatable, int index) const {
    return GetTranslation(translatable.GetTranslatableString(index), translatable.GetTranslationID(index),
                          Options::GetLanguage());
}

// Voices

void RuntimeLanguages::LoadAssetBundle(int language) {
    const auto speech = KickStarter::speechManager();
    if (!speech) return;
    // Direct references have the table rebuilt on each call, as its lines are made for one voice
    // language. The other ways build it once and keep it.
    if (speech->referenceSpeechFiles == ReferenceSpeechFiles::ByDirectReference || speechLinesDictionary.empty())
        BuildTable(language);
    if (speech->referenceSpeechFiles != ReferenceSpeechFiles::ByAssetBundle) return;
    // An earlier load is stopped first, so that two routines do not fill the same bundle slots in
    // turn.
    bundleLoading_.Stop();
    // If audio is not translated, the bundles of language 0 serve every language.
    bundleLoading_ = StartRoutine(LoadBundles(speech->translateAudio ? language : 0));
}

void RuntimeLanguages::BuildTable(int voiceLanguage) {
    speechLinesDictionary.clear();
    for (const auto& line : KickStarter::speechManager()->lines) {
        if (!IsTranslatable(line.textType)) continue;
        // The first line with an ID stays; try_emplace leaves the table unchanged for a second
        // one, which is reported below.
        if (speechLinesDictionary.try_emplace(line.lineID, std::make_shared<SpeechLine>(line, voiceLanguage)).second)
            continue;
        PWDebug::LogError(
            fmt::format("The Speech Manager has several lines with the ID {} - only the first is used.", line.lineID));
    }
}

host::Routine RuntimeLanguages::LoadBundles(int index) {
    // While this is set, FindInBundle refuses to look, so no file is taken from the former
    // language's bundle.
    isLoadingBundle = true;
    const auto audioName = EntryOf(languageAudioAssetBundles, index);
    const auto lipsyncName = EntryOf(languageLipsyncAssetBundles, index);
    // The audio goes first and is awaited: if both names are the same, the second LoadBundle finds
    // the bundle already in the audio slot and shares it.
    co_await LoadBundle(audioName, &currentAudioAssetBundle);
    if (KickStarter::speechManager()->UseFileBasedLipSyncing())
        co_await LoadBundle(lipsyncName, &currentLipsyncAssetBundle);
    // Cleared before the event, so that its listeners can already fetch files.
    isLoadingBundle = false;
    EventManager::Call_OnLoadSpeechAssetBundle(index);
}

// `name` is taken by value because a coroutine keeps its own copy across the wait; `slot` points
// at a member, so this object must outlive the routine.
host::Routine RuntimeLanguages::LoadBundle(std::string name, std::shared_ptr<host::AssetBundle>* slot) {
    std::shared_ptr<host::AssetBundle> bundle;
    if (currentAudioAssetBundle && currentAudioAssetBundle->Name() == name) bundle = currentAudioAssetBundle;
    if (currentLipsyncAssetBundle && currentLipsyncAssetBundle->Name() == name) bundle = currentLipsyncAssetBundle;
    // With an empty name or a failed load, `bundle` stays null and the slot is emptied, so the
    // former language's bundle is not used by mistake.
    if (!bundle && !name.empty()) {
        co_await host::AssetBundle::LoadAsync(name, &bundle);
        if (!bundle)
            PWDebug::LogWarning(fmt::format("Failed to load AssetBundle '{}'", host::AssetBundle::PathOf(name)));
    }
    *slot = std::move(bundle);
}

std::shared_ptr<host::AudioClip> RuntimeLanguages::GetLineCustomAudioClip(int lineID, int language) const {
    const auto line = FindLine(lineID);
    if (!line) return nullptr;
    // Language 2 reads entry 1, as the original has a field of its own. A missing entry gives
    // null, which lets FindVoiceFile fall back.
    return TranslatesAudio(language) ? EntryOf(line->customTranslationAudioClips, language - 1) : line->customAudioClip;
}

std::shared_ptr<host::TextAsset> RuntimeLanguages::GetLineCustomLipsyncFile(int lineID, int language) const {
    const auto line = FindLine(lineID);
    if (!line) return nullptr;
    return TranslatesAudio(language) ? EntryOf(line->customTranslationLipsyncFiles, language - 1)
                                     : line->customLipsyncFile;
}

template <class T>
std::shared_ptr<T> RuntimeLanguages::FindInBundle(const std::string& path) const {
    using File = VoiceFile<T>;
    if (isLoadingBundle) {
        PWDebug::LogWarning(
            fmt::format("Cannot load {} file from AssetBundle as the AssetBundle is still being loaded.", File::kind));
        return nullptr;
    }
    // Files are looked up by bare name: "Speech/French/Hero12" becomes "Hero12". Without a slash,
    // rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    const auto name = path.substr(path.rfind('/') + 1);
    const auto& bundle = File::isLipsync ? currentLipsyncAssetBundle : currentAudioAssetBundle;
    if (!bundle) {
        PWDebug::LogWarning(fmt::format(
            "Cannot load {} file '{}' from AssetBundle as no AssetBundle is currently loaded.", File::kind, name));
        return nullptr;
    }
    if (name.empty()) return nullptr;
    auto file = bundle->template Load<T>(name);
    if (!file)
        PWDebug::LogWarning(fmt::format("{} file '{}'{} not found in Asset Bundle '{}'.", File::title, name,
                                        File::typeName, bundle->Name()));
    return file;
}

template <class T>
std::shared_ptr<T> RuntimeLanguages::FindVoiceFile(int lineID, const Char* speaker) const {
    using File = VoiceFile<T>;
    const auto speech = KickStarter::speechManager();
    if (!speech || !speech->IsTextTypeTranslatable(PW_TextType::Speech)) return nullptr;
    // The voice language is an option apart from the text language that the text lookups use.
    const int language = Options::GetVoiceLanguage();
    // Falling back means trying language 0, so it has no use when that is the language already.
    const bool mayFallBack = language > 0 && speech->fallbackAudio;
    const auto pathIn = [&](int index) {
        // Language 0 is passed as an empty name, whatever the list calls it.
        return speech->GetAutoAssetPathAndName(lineID, speaker, index > 0 ? EntryOf(languages, index) : "",
                                               File::isLipsync);
    };

    switch (speech->referenceSpeechFiles) {
        case ReferenceSpeechFiles::ByDirectReference: {
            const auto file = (this->*File::custom)(lineID, language);
            return !file && mayFallBack ? (this->*File::custom)(lineID, 0) : file;
        }
        case ReferenceSpeechFiles::ByNamingConvention: {
            const auto path = pathIn(language);
            if (path.empty()) return nullptr;
            auto file = host::Resources::Load<T>(path);
            // The original is tried only after the translated file was not found; a warning then
            // names the translated path, the one first looked for.
            if (!file && mayFallBack) file = host::Resources::Load<T>(pathIn(0));
            if (!file)
                PWDebug::LogWarning(fmt::format("{} file 'Resources/{}'{} not found in Resources folder.", File::title,
                                                path, File::typeName));
            return file;
        }
        // The fallback does not apply here, since the bundle that is loaded belongs to one
        // language.
        case ReferenceSpeechFiles::ByAssetBundle: return FindInBundle<T>(pathIn(language));
        case ReferenceSpeechFiles::ByStreamable: break;
    }
    return nullptr;
}

std::shared_ptr<host::AudioClip> RuntimeLanguages::GetSpeechAudioClip(int lineID, Char* speaker) {
    return FindVoiceFile<host::AudioClip>(lineID, speaker);
}

std::shared_ptr<host::TextAsset> RuntimeLanguages::GetSpeechLipsyncFile(int lineID, Char* speaker) {
    return FindVoiceFile<host::TextAsset>(lineID, speaker);
}

// Translations made while the game runs

void RuntimeLanguages::ImportRuntimeTranslation(const host::TextAsset* textAsset, const std::string& languageName,
                                                int newTextColumn, bool ignoreEmptyCells, bool isRTL) {
    if (!textAsset || textAsset->text.empty()) return;
    if (newTextColumn <= 0) {
        return PWDebug::LogWarning(
            fmt::format("Error importing language from {} - newTextColumn must be greater than zero, as the first "
                        "column is reserved for ID numbers.",
                        textAsset->Name()));
    }
    const auto grid = CSVReader::SplitCsvGrid(textAsset->text);
    // The grid is a list of columns, and its last one is not counted: 4 columns give 3, so the
    // highest newTextColumn accepted is 2. The signed size makes an empty grid -1 instead of a
    // huge number.
    const auto columnsOfData = std::ssize(grid) - 1;
    if (columnsOfData <= newTextColumn) {
        return PWDebug::LogWarning(fmt::format(
            "Cannot import translation file, as it does not have enough columns - searching for column index {}",
            newTextColumn));
    }

    const auto existing = std::ranges::find(languages, languageName);
    // Kept for the closing message, since by then the list holds the name in either case.
    const bool isNew = existing == languages.end();
    if (isNew) {
        CreateLanguage(languageName, isRTL);
    } else {
        languageIsRightToLeft[static_cast<std::size_t>(existing - languages.begin())] = isRTL;
    }
    // Searched again, because adding a language can move the list's storage and leave `existing`
    // invalid.
    const auto index = std::ranges::find(languages, languageName) - languages.begin();
    ProcessTranslationFile(static_cast<int>(index), grid, newTextColumn, ignoreEmptyCells);
    PWDebug::Log(fmt::format("{} language {}", isNew ? "Created new" : "Updated", languageName));
}

void RuntimeLanguages::ProcessTranslationFile(int languageIndex, const CSVGrid& grid, int newTextColumn,
                                              bool ignoreEmptyCells) {
    const auto& identifiers = grid.front();
    const auto& texts = grid[static_cast<std::size_t>(newTextColumn)];
    // Row 0 holds the headings. A bad row is skipped or reported by itself, and the rows after it
    // are still imported.
    for (std::size_t row = 1; row < identifiers.size(); ++row) {
        if (identifiers[row].empty()) continue;
        const auto lineID = host::ParseInt(identifiers[row]);
        if (!lineID) {
            PWDebug::LogWarning(fmt::format("Error importing translation (ID:{}) on row #{}.", identifiers[row], row));
        } else if (!texts[row].empty() || !ignoreEmptyCells) {
            UpdateRuntimeTranslation(*lineID, languageIndex, AddLineBreaks(texts[row]));
        }
    }
}

void RuntimeLanguages::CreateLanguage(const std::string& name, bool isRTL) {
    // Index 0 is the original language, whether or not the settings name it.
    if (languages.empty()) languages.emplace_back("Original");
    languages.push_back(name);
    // The flags and bundle names run parallel to `languages`, so all must grow together. The new
    // language has empty bundle names, for which LoadBundle loads nothing.
    languageIsRightToLeft.resize(languages.size());
    languageIsRightToLeft.back() = isRTL;
    languageAudioAssetBundles.resize(languages.size());
    languageLipsyncAssetBundles.resize(languages.size());

    for (const auto& [lineID, line] : speechLinesDictionary) {
        // With 3 languages each line needs 2 translations. Gaps are filled with the original text,
        // so a line that the import leaves out still shows something.
        line->translationText->resize(languages.size() - 1, line->text);
        // Resizing sets only new entries, so the last one is written here in case it was there
        // before.
        line->translationText->back() = line->text;
    }
}

void RuntimeLanguages::UpdateRuntimeTranslation(int lineID, int languageIndex, const std::string& translationText) {
    // Language 0 is the line's own text and has no entry among the translations.
    if (languageIndex <= 0) return PWDebug::LogWarning("The language index must be greater than zero.");
    const auto line = FindLine(lineID);
    if (!line || languageIndex >= std::ssize(languages)) return;
    auto& translations = *line->translationText;
    const auto count = static_cast<std::size_t>(languageIndex);
    // For language 3 and a line with 1 translation, the list grows to 3: entry 1 gets the original
    // text, and entry 2 the new one.
    if (translations.size() < count) translations.resize(count, line->text);
    translations[count - 1] = translationText;
}

// Lets a table cell mark a line break without containing one: "one[break]two" is shown on two
// lines.
std::string RuntimeLanguages::AddLineBreaks(const std::string& text) { return host::Replace(text, "[break]", "\n"); }

// Lines that are spoken once a game

bool RuntimeLanguages::MarkLineAsSpoken(int lineID) {
    // The result says whether the line may be spoken. Lines without an ID cannot be remembered, so
    // they always may.
    if (lineID < 0) return true;
    if (std::ranges::find(spokenOnceSpeechLineIDs, lineID) != spokenOnceSpeechLineIDs.end()) return false;
    if (const auto line = FindLine(lineID); line && line->onlyPlaySpeechOnce) spokenOnceSpeechLineIDs.push_back(lineID);
    return true;
}

void RuntimeLanguages::SaveMainData(MainData& mainData) const {
    // The IDs 4, 12 and 7 are saved as "4:12:7", which LoadMainData splits at the same sign.
    mainData.spokenLinesData = fmt::format("{}", fmt::join(spokenOnceSpeechLineIDs, ":"));
}

void RuntimeLanguages::LoadMainData(const MainData& mainData) {
    // The loaded game replaces the list instead of adding to it; otherwise lines spoken before
    // loading would stay barred.
    spokenOnceSpeechLineIDs.clear();
    for (const auto& piece : host::Split(mainData.spokenLinesData, ':')) {
        // A piece that is no number turns into -1 and is dropped together with negative IDs, which
        // MarkLineAsSpoken never records.
        if (const int lineID = host::ParseInt(piece).value_or(-1); lineID >= 0)
            spokenOnceSpeechLineIDs.push_back(lineID);
    }
}

}  // namespace PW
