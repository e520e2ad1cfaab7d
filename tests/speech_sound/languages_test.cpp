/*
 * Checks how a line ID and a language index lead to a text, a voice clip, a file name or a bundle
 * entry. The fixture configures the lines before any game runs and leaves StartGame to each test,
 * so a test may change the speech settings first and have them registered at the start.
 * Translation tables go in through Import, come back through GetTranslation or French, and the
 * messages they cause are counted with TakeLog. A message that has been counted is not counted
 * again.
 */
#include <memory>
#include <string>

#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "host/platform/asset_bundle.h"
#include "persistence/main_data.h"
#include "persistence/options.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/speech_manager.h"
#include "support/game_test.h"

namespace speech_sound_tests {
namespace {

/// Three lines in English with a French translation each, of which line 12 is spoken once a game and
/// line 40 has no translation yet.
class LanguagesTest : public support::GameTest {
protected:
    LanguagesTest() {
        WriteTone("audio/hello.wav", 0.2f);
        WriteTone("audio/bonjour.wav", 0.2f);
        // Language 0 is the original text, so the translation lists start at language 1: entry 0
        // of translationText and of customTranslationAudioClips is French.
        Configure(*Managers().speechManager, R"({ "languages": ["English", "Français"], "lines": [
            { "lineID": 1, "owner": "Wren", "text": "Hello", "translationText": ["Bonjour"],
              "customAudioClip": "audio/hello.wav", "customTranslationAudioClips": ["audio/bonjour.wav"] },
            { "lineID": 12, "text": "The sea is calm.", "translationText": ["La mer est calme."],
              "onlyPlaySpeechOnce": true },
            { "lineID": 40, "owner": "Wren", "text": "Goodbye", "onlyPlaySpeechOnce": true }] })");
    }

    // Looked up on each call and not held, so a check made after a restart asks the object that
    // the restarted game uses.
    static PW::RuntimeLanguages& Languages() { return *PW::KickStarter::runtimeLanguages(); }
    static PW::SpeechManager& Speech() { return *Managers().speechManager; }

    // Columns count from zero and the ID is column 0, so in a table headed ID|English|French the
    // French text is column 2. The asset lives only for this call.
    static void Import(const std::string& text, const std::string& language, int column, bool ignoreEmpty = false) {
        host::TextAsset file;
        file.text = text;
        Languages().ImportRuntimeTranslation(&file, language, column, ignoreEmpty);
    }
    // The fallback is a text that no line has, so a "?" in a result would mean that the lookup
    // gave back its own argument.
    static std::string French(int lineID) { return Languages().GetTranslation("?", lineID, 1); }
};

TEST_F(LanguagesTest, TextsAreFoundByLineAndLanguage) {
    StartGame();
    EXPECT_EQ(Languages().GetTranslation("Hello", 1, 0), "Hello");
    EXPECT_EQ(Languages().GetTranslation("Hello", 99, 0), "Hello") << "language 0 asks nothing";
    EXPECT_EQ(Languages().GetTranslation("Hello", 1, 1), "Bonjour");

    // A text with the ID -1 belongs to no line, so it comes back as it was given, with one
    // message.
    EXPECT_EQ(Languages().GetTranslation("Loose", -1, 1), "Loose");
    EXPECT_EQ(TakeLog("because the text has not been added to the Speech Manager."), 1);

    // The two levels differ on a missing translation: the runtime table gives an empty text, while
    // the line itself falls back to the original. Both log the same message, hence the count of 2
    // below.
    EXPECT_EQ(Languages().GetTranslation("Goodbye", 40, 1), "") << "registered, but not translated";
    EXPECT_EQ(Speech().GetLine(40)->GetTranslation("Goodbye", 1), "Goodbye");
    EXPECT_EQ(TakeLog("A translation is being requested that does not exist!"), 2);

    EXPECT_EQ(Languages().GetTranslation("Unknown", 77, 1), "Unknown");
    EXPECT_EQ(TakeLog("because it's Line ID (77) was not found in the Speech Manager."), 1);

    PW::Options::SetLanguage(1);
    EXPECT_EQ(Languages().GetCurrentLanguageText(12), "La mer est calme.");
    EXPECT_EQ(Languages().GetCurrentLanguageText(-1), "");
}

// The result says whether the line may be spoken now, and asking also records it, so the call is
// not a plain query. Lines that are not once-only, and the ID -1, are accepted again and again.
TEST_F(LanguagesTest, AOnceOnlyLineIsRefusedAfterItsFirstTimeUntilTheGameRestarts) {
    StartGame();
    EXPECT_TRUE(Languages().MarkLineAsSpoken(12));
    EXPECT_FALSE(Languages().MarkLineAsSpoken(12));
    EXPECT_TRUE(Languages().MarkLineAsSpoken(1)) << "not once-only";
    EXPECT_TRUE(Languages().MarkLineAsSpoken(1));
    EXPECT_TRUE(Languages().MarkLineAsSpoken(-1));

    PW::KickStarter::RestartGame(false, "main");
    Step(3);
    EXPECT_TRUE(Languages().MarkLineAsSpoken(12)) << "a new game";
}

// The IDs are written in the order they were spoken, 40 before 12, and not sorted.
TEST_F(LanguagesTest, TheSpokenLinesAreSavedAsTheirNumbers) {
    StartGame();
    Languages().MarkLineAsSpoken(40);
    Languages().MarkLineAsSpoken(12);
    PW::MainData saved;
    Languages().SaveMainData(saved);
    EXPECT_EQ(saved.spokenLinesData, "40:12");

    for (const auto& [field, refused] : {std::pair("12:40", true), {"12:x:-3:7", true}, {"", false}}) {
        PW::MainData data;
        data.spokenLinesData = field;
        Languages().LoadMainData(data);
        EXPECT_EQ(!Languages().MarkLineAsSpoken(12), refused) << field;
        EXPECT_EQ(!Languages().MarkLineAsSpoken(40), refused && field == std::string("12:40")) << field;
    }
}

TEST_F(LanguagesTest, AnImportUpdatesALanguageOrCreatesOne) {
    StartGame();
    Import("ID|English|French\n1|Hello|Salut[break]toi\n12|The sea is calm.|\n", "Français", 2, true);
    EXPECT_EQ(French(1), "Salut\ntoi");
    EXPECT_EQ(French(12), "La mer est calme.") << "an empty cell is left alone";
    EXPECT_EQ(TakeLog("Updated language Français"), 1);

    Import("ID|English|Dansk\n1|Hello|Hej\n", "Dansk", 2);
    ASSERT_EQ(Languages().Languages().size(), 3u);
    EXPECT_EQ(Languages().GetTranslation("?", 1, 2), "Hej");
    EXPECT_EQ(Languages().GetTranslation("?", 12, 2), "The sea is calm.") << "a copy of the original";
    // A list shorter than the languages is padded, so that the new text lands at its own index.
    EXPECT_EQ(Languages().GetTranslation("?", 40, 2), "Goodbye");
    EXPECT_EQ(Languages().GetTranslation("?", 40, 1), "Goodbye");
    EXPECT_EQ(TakeLog("Created new language Dansk"), 1);

    PW::Options::SetLanguage(2);
    EXPECT_EQ(Languages().GetSpeechAudioClip(1, nullptr), nullptr) << "no Danish voice";
    EXPECT_EQ(TakeLog("Created new language"), 0);
}

TEST_F(LanguagesTest, ADamagedTranslationFileWarnsAndTheGameGoesOn) {
    StartGame();
    // Two columns of data: a third, one past them, is refused before anything changes.
    Import("ID|English\n1|Hello\n", "Français", 2);
    // The data row has cells 0 and 1, so column index 2 does not exist.
    EXPECT_EQ(TakeLog("does not have enough columns - searching for column index 2"), 1);
    // The fragment would match an update as well as a creation, so zero rules out both.
    EXPECT_EQ(TakeLog("language Français"), 0);
    EXPECT_EQ(French(1), "Bonjour");

    Import("ID|English|French\nfirst|Hello|Salut\n12|The sea|La mer\n\n", "Français", 2);
    EXPECT_EQ(TakeLog("Error importing translation (ID:first) on row #1."), 1);
    EXPECT_EQ(French(1), "Bonjour");
    EXPECT_EQ(French(12), "La mer");

    // Column 0 holds the IDs and cannot be a text column.
    Import("ID|English|French\n1|Hello|Salut\n", "Français", 0);
    EXPECT_EQ(TakeLog("newTextColumn must be greater than zero"), 1);
    Step(5);
    EXPECT_EQ(French(1), "Bonjour");
}

TEST_F(LanguagesTest, VoicesFollowTheVoiceLanguage) {
    StartGame();
    const auto clip = [] { return Languages().GetSpeechAudioClip(1, nullptr); };
    EXPECT_EQ(clip(), Speech().GetLine(1)->customAudioClip);
    PW::Options::SetLanguage(1);
    // Language 1 reads entry 0, as the original recording is kept apart from the translated ones.
    EXPECT_EQ(clip(), Speech().GetLine(1)->customTranslationAudioClips[0]);
    EXPECT_EQ(Languages().GetSpeechAudioClip(40, nullptr), nullptr) << "no French voice, and no fall-back";

    // One voice for every language: the original recording must survive the table for French.
    Speech().translateAudio = false;
    // Loads the voices for French again under the changed setting, so that the next lookup
    // reflects it.
    Languages().LoadAssetBundle(1);
    EXPECT_EQ(clip(), Speech().GetLine(1)->customAudioClip);

    // Clears the Speech bit alone and leaves the other text types as they were.
    Speech().translatableTextTypes.bits &= ~PW::PW_TextTypeFlags::BitOf(PW::PW_TextType::Speech);
    EXPECT_EQ(clip(), nullptr);
}

TEST_F(LanguagesTest, ARepeatedLineIDKeepsTheFirstAndTheRest) {
    // Only the lines are replaced; the two languages of the fixture stay, so index 1 is still
    // valid.
    Configure(Speech(), R"({ "lines": [{ "lineID": 1, "text": "A" }, { "lineID": 1, "text": "B" },
                                        { "lineID": 2, "text": "C", "translationText": ["Ç"] }] })");
    StartGame();
    EXPECT_EQ(TakeLog("several lines with the ID 1"), 1);
    EXPECT_EQ(Languages().GetTranslation("C", 2, 1), "Ç") << "registered after the repeat";
}

TEST_F(LanguagesTest, VoiceFilesAreNamedAfterTheSpeakerTheLineAndTheLanguage) {
    Configure(Speech(), R"({ "placeAudioInSubfolders": true, "referenceSpeechFiles": "ByNamingConvention" })");
    StartGame();
    const auto& narration = *Speech().GetLine(12);
    EXPECT_EQ(narration.GetAutoAssetPathAndName("French"), "Speech/French/Narrator/Narrator12");
    EXPECT_EQ(narration.GetAutoAssetPathAndName("French", true), "Lipsync/French/Narrator/Narrator12");

    PW::SpeechLine player(5, "main", "Mr. O'Neil!", "Aye", 1, PW::PW_TextType::Speech, true);
    // An empty language adds no folder, and the owner's name is ignored until usePlayerRealName is
    // set.
    EXPECT_EQ(player.GetAutoAssetPathAndName(""), "Speech/Player/Player5");
    Speech().usePlayerRealName = true;
    // The full stop, the apostrophe and the exclamation mark each become an underscore, while the
    // space stays.
    EXPECT_EQ(player.GetAutoAssetPathAndName(""), "Speech/Mr_ O_Neil_/Mr_ O_Neil_5");
    // A custom name replaces the file part, ID included, but not the speaker's folder.
    player.customFilename = "aye_aye";
    EXPECT_EQ(player.GetAutoAssetPathAndName(""), "Speech/Mr_ O_Neil_/aye_aye");

    Speech().placeAudioInSubfolders = false;
    EXPECT_EQ(Languages().GetSpeechAudioClip(12, nullptr), nullptr);
    EXPECT_EQ(TakeLog("Audio file 'Resources/Speech/Narrator12' not found in Resources folder."), 1);
}

TEST_F(LanguagesTest, BundlesAreSharedBetweenVoicesAndMouthsAndSwappedWithTheLanguage) {
    // The two recordings share a name and differ in length, so the length heard tells which bundle
    // a clip came from.
    WriteTone("bundles/a/Wren1.wav", 0.1f);
    WriteTone("bundles/b/Wren1.wav", 0.2f);
    WriteFile("bundles/c/Wren1.txt", "1 rest");
    // Voices use a then b, mouths b then c, so b is wanted by both sides across the switch.
    Configure(Speech(), R"({ "referenceSpeechFiles": "ByAssetBundle", "lipSyncMode": "ReadPapagayoFile",
        "languageAudioAssetBundles": ["a", "b"], "languageLipsyncAssetBundles": ["b", "c"] })");
    StartGame();
    int loads = 0;
    PW::EventManager::OnLoadSpeechAssetBundle().Subscribe([&](int) { ++loads; });
    // Dereferences both bundles, so it may be called only once both are loaded.
    const auto bundleNames = [] {
        return Languages().CurrentAudioAssetBundle()->Name() + "+" + Languages().CurrentLipsyncAssetBundle()->Name();
    };
    ASSERT_TRUE(StepUntil([] { return !Languages().IsLoadingBundle() && Languages().CurrentLipsyncAssetBundle(); }));
    EXPECT_EQ(bundleNames(), "a+b");
    EXPECT_NEAR(Languages().GetSpeechAudioClip(1, nullptr)->Length(), 0.1f, 0.01f);

    // The switch starts a load that takes some frames; a clip asked for in between is refused with
    // a message instead of coming from the old bundle.
    PW::Options::SetLanguage(1);
    EXPECT_EQ(Languages().GetSpeechAudioClip(1, nullptr), nullptr);
    EXPECT_EQ(TakeLog("Cannot load audio file from AssetBundle as the AssetBundle is still being loaded."), 1);
    ASSERT_TRUE(StepUntil([&] { return loads == 1; }));
    EXPECT_EQ(bundleNames(), "b+c") << "the voices take over the bundle that the mouths had";
    EXPECT_NEAR(Languages().GetSpeechAudioClip(1, nullptr)->Length(), 0.2f, 0.01f);
    EXPECT_NE(Languages().GetSpeechLipsyncFile(1, nullptr), nullptr);
    EXPECT_EQ(Languages().GetSpeechAudioClip(12, nullptr), nullptr);
    EXPECT_EQ(TakeLog("Audio file 'Narrator12' not found in Asset Bundle 'b'."), 1);
}

}  // namespace
}  // namespace speech_sound_tests
