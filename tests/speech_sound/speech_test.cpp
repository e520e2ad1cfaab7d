/*
 * Speaks lines through the game's dialog system and checks what text is shown, when a line ends
 * and which events it raises. The fixture sets the speech options; a test then applies any start
 * settings of its own and calls Start, which begins the game with the speaker in the scene. Lines
 * begin directly through the dialog, through action lists or through a timeline. A plain line that
 * does not scroll stays a tenth of a second per character here, which is the base for the times
 * stepped.
 */
#include <string>

#include "characters/npc.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/timeline/director.h"
#include "persistence/options.h"
#include "speech_sound/dialog.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/speech.h"
#include "speech_sound/speech_manager.h"
#include "support/game_test.h"

namespace speech_sound_tests {
namespace {

/// The character "Wren", with a voice of her own, and speech settings in which lines do not scroll
/// and stay no longer than their text asks.
class SpeechTest : public support::GameTest {
protected:
    SpeechTest() {
        Configure(*Managers().speechManager, R"({ "scrollSubtitles": false, "minimumDisplayTime": 0,
            "languages": ["English", "Hebrew"], "languageIsRightToLeft": [false, true] })");
    }

    // Starts the game with the speaker as an NPC and keeps a reference to her, which Say depends
    // on, so this call comes first. The argument is spliced into the NPC's JSON object as further
    // fields; it must not begin with a comma, since one is added when it is not empty. Action
    // lists address her by constant ID 5.
    void Start(std::string_view wrenFields = {}) {
        StartGame(std::string(R"({ "name": "Wren", "components": [{ "type": "AudioSource", "playOnWake": false },
            { "type": "ConstantID", "constantID": 5 },
            { "type": "NPC", "speechAudioSource": "@Wren", "spriteChild": "@Wren/Sprite")") +
                  (wrenFields.empty() ? "" : ", ") + std::string(wrenFields) +
                  R"( }], "children": [{ "name": "Sprite", "components": [{ "type": "SpriteRenderer" }] }] })");
        wren = Find<PW::NPC>("Wren");
    }

    static PW::SpeechManager& Speech() { return *Managers().speechManager; }
    static PW::Dialog& Dialog() { return *PW::KickStarter::dialog(); }
    std::shared_ptr<PW::Speech> Say(const std::string& text, int lineID = -1) const {
        return Dialog().StartDialog(wren.Get(), text, false, lineID);
    }
    static void Cutscene(bool on) { PW::KickStarter::stateHandler()->SetEnforceCutsceneMode(on); }
    static void SkipInput() { Tap({5, 5}); }

    host::Ref<PW::NPC> wren;
};

TEST_F(SpeechTest, ATimedWaitShowsTheTextInTwoStretches) {
    Start();
    const auto line = Say("Hello[wait:2] there");
    Step();
    EXPECT_EQ(line->displayText, "Hello");
    EXPECT_EQ(line->FullText(), "Hello there");
    StepSeconds(1.9f);
    EXPECT_EQ(line->displayText, "Hello");
    StepSeconds(0.2f);
    EXPECT_EQ(line->displayText, "Hello there");
    // Eleven characters less the two seconds, at a tenth of a second each.
    StepSeconds(0.6f);
    // The two seconds are taken off the character count: (11 - 2) times 0.1 gives 0.9 seconds
    // after the gap, and the checks fall at about 0.7 and 1.0.
    EXPECT_TRUE(line->isAlive);
    StepSeconds(0.3f);
    EXPECT_FALSE(line->isAlive);
    EXPECT_FALSE(Dialog().CharacterIsSpeaking(wren.Get()));
}

TEST_F(SpeechTest, ALineThatDoesNotScrollKeepsItsTagsWhereItsGapsAre) {
    Start();
    const auto line = Say("<b>Hello[wait:2]</b> there");
    Step();
    EXPECT_EQ(line->displayText, "<b>Hello");
    // Three characters for the opening tag and five for the word make 8, so the index points into
    // the text with its markup.
    EXPECT_EQ(line->CurrentCharIndex(), 8) << "the tag counts";
    EXPECT_EQ(line->FullText(), "<b>Hello</b> there");
    StepSeconds(2.1f);
    EXPECT_EQ(line->displayText, "<b>Hello</b> there");
    // Its time still counts the eleven visible characters, less the two seconds.
    StepSeconds(0.6f);
    EXPECT_TRUE(line->isAlive);
    StepSeconds(0.3f);
    EXPECT_FALSE(line->isAlive);
}

TEST_F(SpeechTest, AnIndefiniteWaitEndsOnlyBySkippingEvenWhereSkippingIsOff) {
    Start();
    const auto line = Say("Look[wait] there![wait:x]");
    StepSeconds(3);
    EXPECT_EQ(line->displayText, "Look");
    SkipInput();
    Step();
    EXPECT_EQ(line->displayText, "Look there!") << "an unreadable wait lasts 0 s";
    ASSERT_TRUE(StepUntil([&] { return !line->isAlive; }, 2));
}

TEST_F(SpeechTest, ALineOfMarkupAloneStaysForATenthOfASecond) {
    Start();
    const auto line = Say("[wait:0.05]");
    Step(3);
    EXPECT_TRUE(line->isAlive);
    StepSeconds(0.15f);
    EXPECT_FALSE(line->isAlive);
}

TEST_F(SpeechTest, AHeldLineNeverEndsByItself) {
    Start();
    const auto line = Say("Wait for me[hold]");
    StepSeconds(5);
    EXPECT_TRUE(line->isAlive);
    // On a held line this call does not end the speech but leaves it pending; it takes the
    // dialog's KillDialog to finish it.
    line->EndMessage();
    EXPECT_TRUE(line->isAlive);
    EXPECT_EQ(line->continueState, PW::ContinueState::Pending);
    Dialog().KillDialog(line.get());
    EXPECT_FALSE(line->isAlive);
}

TEST_F(SpeechTest, ANormalLineIsSkippedOnlyInACutscene) {
    Configure(Speech(), R"({ "allowSpeechSkipping": true })");
    Start();
    const auto free = Say("Free gameplay makes this background speech.");
    EXPECT_TRUE(free->isBackground);

    Cutscene(true);
    // Begun in a cutscene, this line is not background speech, and it keeps that state when the
    // cutscene ends. Its 28 characters last about 2.8 seconds, longer than the steps up to the
    // second tap, so its end there can be put down to the skip.
    const auto line = Say("One two three four five six.");
    EXPECT_FALSE(line->isBackground);
    EXPECT_FALSE(free->isAlive) << "a second line of the same speaker ends the first";
    Cutscene(false);
    StepSeconds(0.5f);  // input takes no click straight after a cutscene
    SkipInput();
    Step();
    EXPECT_TRUE(line->isAlive);
    EXPECT_EQ(TakeLog("because it is not background speech but the gameState is not a Cutscene!"), 1);

    Cutscene(true);
    StepSeconds(0.5f);
    int skips = 0;
    PW::EventManager::OnSkipSpeech().Subscribe([&](PW::Speech*, bool) { ++skips; });
    SkipInput();
    Step();
    EXPECT_FALSE(line->isAlive);
    EXPECT_EQ(skips, 1);
}

TEST_F(SpeechTest, ScrollingCountsCharactersAndKeepsRichTextWhole) {
    Configure(Speech(), R"({ "scrollSubtitles": true, "textScrollSpeed": 20 })");
    Start();
    // Ten characters a second; "Zoë" is three of them.
    const auto line = Say("<b>Zoë</b> sails");
    // With scrolling on, FullText drops the rich text tags, whereas a line that does not scroll
    // keeps them.
    EXPECT_EQ(line->FullText(), "Zoë sails");
    StepSeconds(0.25f);
    // At 0.25 seconds two characters are due, and the bold tag is closed after them although the
    // bold text goes on. At 0.55 five are due: three of the name, the space and the s.
    EXPECT_EQ(line->displayText, "<b>Zo</b>");
    StepSeconds(0.3f);
    EXPECT_EQ(line->displayText, "<b>Zoë</b> s");
    int completed = 0;
    PW::EventManager::OnCompleteSpeechScroll_Alt().Subscribe([&](PW::Speech*) { ++completed; });
    StepSeconds(0.5f);
    EXPECT_EQ(line->displayText, "<b>Zoë</b> sails");
    EXPECT_EQ(completed, 1);
}

TEST_F(SpeechTest, ASkipWhileScrollingDoesWhatTheSettingsSay) {
    Configure(Speech(), R"({ "scrollSubtitles": true, "textScrollSpeed": 20, "endScrollBeforeSkip": true,
                             "allowGameplaySpeechSkipping": true })");
    Start();
    struct Case {
        std::string_view mode;
        // What displayText must begin with after the tap. A prefix is compared because scrolling
        // may go on during the frames that the tap takes; an empty one matches any text.
        std::string_view shown;
        bool alive;
    };
    // One character is out at 0.15 seconds, when the tap comes. Showing the full text runs past
    // the wait token, while skipping to the token stops at Hello and still counts as scrolling,
    // since the rest is to come.
    for (const auto& [mode, shown, alive] :
         {Case{"DisplayFullText", "Hello world", true}, Case{"SkipToNextWaitToken", "Hello", true},
          Case{"EndLine", "", false}, Case{"DoNothing", "H", true}}) {
        Speech().ifSkipWhileScrolling = host::ParseEnum<PW::IfSkipWhileScrolling>(mode).value();
        const auto line = Say("Hello[wait] world");
        StepSeconds(0.15f);
        SkipInput();
        EXPECT_EQ(line->isAlive, alive) << mode;
        EXPECT_EQ(line->displayText.substr(0, shown.size()), shown) << mode;
        EXPECT_EQ(line->IsScrolling(), mode == "SkipToNextWaitToken" || mode == "DoNothing") << mode;
        Dialog().KillDialog(true, true);
        StepSeconds(0.5f);
    }
}

TEST_F(SpeechTest, ARightToLeftLanguageScrollsFromTheEnd) {
    Configure(Speech(), R"({ "scrollSubtitles": true, "textScrollSpeed": 20 })");
    Start();
    // Index 1 is the right-to-left language from the fixture's settings, which the Configure call
    // above leaves in place. Three characters are due at 0.3 seconds, and they are the last three
    // of the text.
    PW::Options::SetLanguage(1);
    const auto line = Say("abcdefghij");
    StepSeconds(0.3f);
    EXPECT_EQ(line->displayText, "hij");
}

TEST_F(SpeechTest, WithoutAScrollSpeedTheWholeTextShowsAtOnce) {
    Configure(Speech(), R"({ "scrollSubtitles": true, "textScrollSpeed": 0 })");
    Start();
    const auto line = Say("Hurry");
    EXPECT_EQ(TakeLog("Text Scroll Speed must be greater than zero"), 1);
    Step();
    EXPECT_EQ(line->displayText, "Hurry");
    ASSERT_TRUE(StepUntil([&] { return !line->isAlive; }, 2)) << "the line ends, and its list goes on";
}

TEST_F(SpeechTest, TokensRaiseEventsAndTheirReplacementsAreNotExpandedAgain) {
    Start();
    Dialog().SetSpeechEventTokenKeys({"name"});
    std::vector<std::string> tokens;
    PW::EventManager::OnSpeechToken_Alt().Subscribe(
        [&](PW::Speech*, const std::string& key, const std::string& value) { tokens.push_back(key + "=" + value); });
    // The replacement is itself a token with a watched key, so expanding the result again would
    // raise further events. The list of events must therefore hold a single entry.
    PW::EventManager::OnRequestSpeechTokenReplacement().Subscribe(
        [](PW::Speech*, const std::string&, const std::string& value) { return "[name:" + value + "]"; });
    const auto line = Say("Ahoy [name:Marit], [unclosed");
    EXPECT_EQ(line->FullText(), "Ahoy [name:Marit], [unclosed");
    Step();
    EXPECT_EQ(tokens, std::vector<std::string>{"name=Marit"});
}

TEST_F(SpeechTest, ExpressionsChangeAtTheirPlaceInTheLine) {
    Start(R"("useExpressions": true,
              "expressions": [{ "ID": 0, "label": "Calm" }, { "ID": 1, "label": "Happy" }, { "ID": 2 }])");
    const auto line = Say("Well[wait:1][expression:Happy] hello![wait:1][expression:New expression]");
    Step();
    const auto expression = [&] { return wren->CurrentExpression() ? wren->CurrentExpression()->ID : -1; };
    EXPECT_NE(expression(), 1);
    // Each one-second wait delays the expression token behind it, so about 1.1 seconds pass the
    // first token and 2.2 the second.
    StepSeconds(1.1f);
    EXPECT_EQ(expression(), 1);
    EXPECT_EQ(line->displayText, "Well hello!");
    StepSeconds(1.1f);
    EXPECT_EQ(expression(), 2) << "an expression without a label of its own has the default one";
}

TEST_F(SpeechTest, AOnceOnlyLineIsNotSpokenTwice) {
    Configure(Speech(),
              R"({ "lines": [{ "lineID": 3, "owner": "Wren", "text": "Only once", "onlyPlaySpeechOnce": true }] })");
    Start();
    EXPECT_NE(Dialog().StartDialog(wren.Get(), 3), nullptr);
    EXPECT_EQ(Dialog().StartDialog(wren.Get(), 3), nullptr);
    EXPECT_EQ(Dialog().StartDialog(wren.Get(), 4), nullptr);
    EXPECT_EQ(TakeLog("the line ID 4 was not found in the Speech Manager."), 1);
}

TEST_F(SpeechTest, ASpeechActionSpeaksEachPartOfItsTextAndGoesOnPastARefusedLine) {
    Configure(Speech(), R"({ "separateLines": true, "separateLinePause": 0,
        "lines": [{ "lineID": 3, "owner": "Wren", "text": "Once", "onlyPlaySpeechOnce": true }] })");
    Start();
    std::vector<std::pair<std::string, int>> started;
    PW::EventManager::OnStartSpeech().Subscribe(
        [&](PW::Char*, const std::string& text, int lineID) { started.emplace_back(text, lineID); });
    Dialog().StartDialog(wren.Get(), 3);
    Step();
    Dialog().KillDialog(true, true);
    started.clear();

    // The doubled backslash in the raw string reaches the action as a literal backslash and n,
    // which separates the parts. The first part takes lineID 7, the next takes 8 from
    // multiLineIDs, and the third has no ID left and gets -1.
    RunActions(R"({ "type": "ActionSpeech", "constantID": 5, "messageText": "One\\nTwo\\nThree",
                    "lineID": 7, "multiLineIDs": [8] },
                  { "type": "ActionSpeech", "constantID": 5, "messageText": "Once", "lineID": 3 },
                  { "type": "ActionSpeech", "messageText": "After" })");
    ASSERT_TRUE(StepUntil([&] { return started.size() == 4; }, 5));
    EXPECT_EQ(started,
              (std::vector<std::pair<std::string, int>>{{"One", 7}, {"Two", 8}, {"Three", -1}, {"After", -1}}));
}

TEST_F(SpeechTest, TheWaitActionWaitsForTheSpeakerToFinish) {
    Start();
    bool done = false;
    PW::EventManager::OnStartSpeech().Subscribe([&](PW::Char* speaker, const std::string&, int) {
        // A null speaker means narration, which here comes from the last action alone, so it shows
        // that the wait action has let the list go on.
        if (!speaker) done = true;
    });
    RunActions(R"({ "type": "ActionSpeech", "constantID": 5, "messageText": "Twelve chars", "isBackground": true },
                  { "type": "ActionSpeechWait", "constantID": 5 },
                  { "type": "ActionSpeech", "messageText": "Done" })");
    Step(2);
    EXPECT_TRUE(Dialog().CharacterIsSpeaking(wren.Get())) << "a background line lets the list go on";
    // Twelve characters last 1.2 seconds: after about one second the wait must still hold, and
    // within the next it must end.
    StepSeconds(1);
    EXPECT_FALSE(done);
    ASSERT_TRUE(StepUntil([&] { return done; }, 1));
    EXPECT_FALSE(Dialog().CharacterIsSpeaking(wren.Get()));
}

TEST_F(SpeechTest, TheStopActionEndsTheLinesThatMatch) {
    Start();
    Say("Mine");
    Dialog().StartDialog(nullptr, "The narrator's");
    RunActions(R"({ "type": "ActionSpeechStop", "speechMenuType": "CharactersOnly" })");
    Step();
    EXPECT_FALSE(Dialog().CharacterIsSpeaking(wren.Get()));
    EXPECT_TRUE(Dialog().NarrationIsPlaying());
}

TEST_F(SpeechTest, ATimelineSpeaksItsClipsAndHoldsALineForItsClip) {
    Configure(Speech(), R"({ "languages": ["English", "Français"], "languageIsRightToLeft": [false, false],
        "lines": [{ "lineID": 2, "owner": "Wren", "text": "Over here", "translationText": ["Par ici"] }] })");
    WriteFile("resources/scene.json", R"({ "type": "Timeline", "tracks": [
        { "type": "SpeechTrack", "playbackMode": "ClipDuration", "clips": [
            { "type": "SpeechPlayableClip", "start": 0.5, "duration": 3,
              "speechPlayableData": { "lineID": 2, "messageText": "Over here" } }] }] })");
    Start();
    const auto stage = host::Object::Create("Stage");
    Configure(*stage->AddComponent<host::Director>(), R"({ "timeline": "resources/scene.json", "bindings": [] })");
    PW::Options::SetLanguage(1);
    Cutscene(true);
    stage->GetComponent<host::Director>()->Play();
    StepSeconds(0.3f);
    EXPECT_FALSE(Dialog().IsAnySpeechPlaying());
    StepSeconds(0.4f);
    const auto line = Dialog().GetLatestSpeech();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->FullText(), "Par ici");
    EXPECT_FALSE(line->isBackground);
    // The translated text has seven characters and would end after 0.7 seconds by itself. The clip
    // runs from 0.5 to 3.5 seconds, so the line must be alive at about 2.7 and gone at 3.7.
    StepSeconds(2);
    EXPECT_TRUE(line->isAlive) << "held for as long as the clip";
    StepSeconds(1);
    EXPECT_FALSE(line->isAlive);
}

TEST_F(SpeechTest, AStoppedTimelineEndsItsFirstSpeakersSpeech) {
    WriteFile("resources/scene.json", R"({ "type": "Timeline", "tracks": [
        { "type": "SpeechTrack", "clips": [
            { "type": "SpeechPlayableClip", "start": 0, "duration": 1, "speaker": "Speaker",
              "speechPlayableData": { "messageText": "A long line that the timeline stops half way" } }] }] })");
    Start();
    const auto stage = host::Object::Create("Stage");
    const auto director = stage->AddComponent<host::Director>();
    Configure(*director, R"({ "timeline": "resources/scene.json" })");
    // The clip gives its speaker as a name, which this entry ties to the object in the scene, so
    // it is added before Play.
    director->references.push_back({"Speaker", &wren->GetObject()});
    Cutscene(true);
    director->Play();
    Step(2);
    ASSERT_TRUE(Dialog().CharacterIsSpeaking(wren.Get()));
    // Lines of her own and of the narrator, begun while the timeline speaks.
    const auto aside = Dialog().StartDialog(wren.Get(), "An aside of hers", true);
    const auto narration = Dialog().StartDialog(nullptr, "The narrator's");
    Step();
    // Stopping silences the speaker as a whole: her aside ends too, although the timeline did not
    // start it.
    director->Stop();
    Step();
    EXPECT_FALSE(Dialog().CharacterIsSpeaking(wren.Get()));
    EXPECT_FALSE(aside->isAlive);
    EXPECT_TRUE(narration->isAlive) << "only the timeline's speaker is silenced";
}

}  // namespace
}  // namespace speech_sound_tests
