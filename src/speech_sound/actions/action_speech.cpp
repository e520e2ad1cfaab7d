/*
 * Carries a spoken line from its authored text to the dialog system and holds the action list
 * until the line is over. AssignValues resolves the speaker and copies the parameters before Run
 * needs them. The first Run translates the text, parts it if the settings say so, and starts the
 * first part; later Runs go by a stage that tells whether a part is being spoken, a pause between
 * parts has passed, or the closing wait has. Skip goes round those stages and writes the speech
 * log itself. Two smaller actions end speech early or wait for speech started elsewhere.
 */
#include "speech_sound/actions/action_speech.h"

#include "actionlists/action_list.h"
#include "actionlists/local_variables.h"
#include "actionlists/runtime_variables.h"
#include "characters/anim_engine.h"
#include "characters/player.h"
#include "core/engine_version_handler.h"
#include "core/kick_starter.h"
#include "core/pw_game.h"
#include "host/animation/animation_clip.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "menus/menu_types.h"
#include "persistence/options.h"
#include "speech_sound/dialog.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/speech_manager.h"

namespace PW {

namespace {

// Authors type a backslash followed by an n; those two characters become one real newline, which
// TranslatedLines can then split on.
std::string WithLineBreaks(const std::string& text) { return host::Replace(text, "\\n", "\n"); }

// Breaks are converted after the translation, so a translator can type them as well.
std::string Translated(const std::string& text, int lineID) {
    return WithLineBreaks(
        KickStarter::runtimeLanguages()->GetTranslation(text, lineID, Options::GetLanguage(), PW_TextType::Speech));
}

}  // namespace

void SpeakerAction::Describe(host::Type<SpeakerAction>& type) {
    type.About("The base of the speech actions, which name the character who speaks or a player.");
    PW_FIELDS(type.Base<Action>(), speaker, constantID, parameterID, isPlayer, playerID);
    type.About("speaker", "the character who speaks; none for narration")
        .About("constantID", "the constant identifier of a character to use instead, or 0")
        .About("parameterID", "the list's parameter that names the character, or with isPlayer the player's ID; -1")
        .About("isPlayer", "a player speaks, not speaker")
        .About("playerID", "with isPlayer and player switching, the player by ID; -1 for the active player");
}

// The result goes to runtimeSpeaker and leaves the authored speaker untouched. With isPlayer,
// parameterID is read as the source of a player's ID, not of a character.
void SpeakerAction::AssignValues(const ActionParameters* parameters) {
    runtimeSpeaker = isPlayer ? host::Ref<Char>(AssignPlayer(playerID, parameters, parameterID))
                              : AssignFile(parameters, parameterID, constantID, speaker);
}

// ActionSpeech

ActionSpeech::ActionSpeech()
    : SpeakerAction(ActionCategory::Dialogue, "Play speech",
                    "Makes a Character talk, or, without one, shows narration.") {}

void ActionSpeech::Describe(host::Type<ActionSpeech>& type) {
    PW_FIELDS(type.Base<SpeakerAction>(), messageText, lineID, multiLineIDs, isBackground, noAnimation, waitTimeOffset,
              headClip, mouthClip, play2DHeadAnim, headClip2D, headLayer, play2DMouthAnim, mouthClip2D, mouthLayer);
    type.About("messageText", "the words, with text tokens; \\n breaks the line, or parts it when lines are separated")
        .About("lineID", "the line of those words among the speech manager's lines, for translation; -1 for none")
        .About("multiLineIDs", "the lines of the second and later parts, when the speech manager separates lines")
        .About("isBackground", "the game goes on while it is spoken, and the action ends at once")
        .About("noAnimation", "the speaker plays no talking animation, nor the head and mouth clips")
        .About("waitTimeOffset", "seconds more to wait after the line, added to the speech manager's")
        .About("headClip", "a head clip that the speaker plays while talking, with the Legacy animation engine")
        .About("mouthClip", "a mouth clip that the speaker plays while talking, with the Legacy animation engine")
        .About("play2DHeadAnim", "the speaker's animator plays headClip2D, when its talkingAnimation is CustomFace")
        .About("headClip2D", "the head's animation state, by name")
        .About("headLayer", "the animator layer of headClip2D")
        .About("play2DMouthAnim", "the speaker's animator plays mouthClip2D, when its talkingAnimation is CustomFace")
        .About("mouthClip2D", "the mouth's animation state, by name")
        .About("mouthLayer", "the animator layer of mouthClip2D");
}

// A null charToSpeak gives narration. The waiting flag is stored inverted, as isBackground.
std::shared_ptr<ActionSpeech> ActionSpeech::CreateNew(Char* charToSpeak, std::string subtitleText, bool waitUntilFinish,
                                                      int translationID) {
    auto action = Action::CreateNew<ActionSpeech>();
    action->speaker = charToSpeak;
    action->messageText = std::move(subtitleText);
    action->isBackground = !waitUntilFinish;
    action->lineID = translationID;
    return action;
}

// In a background list the speech is started as background speech, yet the action still waits for
// it unless isBackground is set too.
void ActionSpeech::AssignParentList(ActionList* actionList) {
    runActionListInBackground = actionList && actionList->actionListType == ActionListType::RunInBackground;
}

// Tokens are expanded later, during Run and Skip, so a copy is kept instead of the caller's
// pointer. A null argument drops the copy of an earlier call.
void ActionSpeech::AssignValues(const ActionParameters* parameters) {
    SpeakerAction::AssignValues(parameters);
    parameters_ = parameters ? std::optional(*parameters) : std::nullopt;
}

// Gives the parts to speak, each with the ID it is logged under. Without separateLines that is one
// entry, line breaks included.
std::vector<ActionSpeech::Line> ActionSpeech::TranslatedLines() const {
    const auto translation = Translated(messageText, lineID);
    if (!KickStarter::speechManager()->separateLines) return {{translation, lineID}};

    // Either the first line's translation holds every part, or each later part has a translation of its own.
    const auto translatedParts = host::Split(translation, '\n');
    const auto originalParts = host::Split(WithLineBreaks(messageText), '\n');
    const bool isWhole = translatedParts.size() > 1;
    std::vector<Line> lines = {{translatedParts.front(), lineID}};
    // Say the text has three parts, multiLineIDs is {8}, and the first line's translation has no
    // break. Part 1 then takes ID 8 and is translated by it; part 2 finds no ID and gets -1. Had
    // the translation held three parts, they would be used as they are, with the same IDs.
    for (std::size_t index = 1; index < (isWhole ? translatedParts : originalParts).size(); ++index) {
        // Entry 0 belongs to the second part, because the first part uses lineID; hence the shift
        // by one.
        const int partID = index <= multiLineIDs.size() ? multiLineIDs[index - 1] : -1;
        lines.push_back({isWhole ? translatedParts[index] : Translated(originalParts[index], partID), partID});
    }
    return lines;
}

// Local variables come from the object that holds the parent list; without a list the tokens are
// converted with a null set.
std::string ActionSpeech::WithTokensExpanded(const std::string& text) const {
    const auto list = ParentList();
    const auto variables = list ? EngineVersionHandler::GetLocalVariablesOfGameObject(&list->GetObject()) : nullptr;
    return PWGame::ConvertTokens(text, Options::GetLanguage(), variables, parameters_ ? &*parameters_ : nullptr);
}

// Called again after each wait. Speaking is polled, whereas the other two stages are entered just
// before a timed wait, so coming back to them means that the time is up.
float ActionSpeech::Run() {
    if (!isRunning) return Begin();
    switch (stage_) {
        case Stage::Speaking: return FollowSpeech();
        case Stage::BetweenLines: StartSpeech(); return Wait();
        case Stage::Lingering: break;
    }
    return Finish();
}

// Sets up a fresh run: without a dialog there is nothing to wait for and the action ends. The
// parts and the index are reset here, so a second run starts from the first part.
float ActionSpeech::Begin() {
    if (!KickStarter::dialog()) return Finish();
    // This setting leads to a warning alone; the line is still spoken below.
    if (KickStarter::speechManager()->referenceSpeechFiles == ReferenceSpeechFiles::ByStreamable && lineID >= 0) {
        LogWarning(
            "Cannot use streamables system for speech audio because 'StreamableIsPresent' has not been added as a "
            "Scripting Define Symbol.  This can be added in Engine's Player settings.");
    }
    lines_ = TranslatedLines();
    splitIndex = 0;
    StartSpeech();
    // A background action ends now and is not called back to move on to the next part, so the
    // first part is the one that plays.
    if (!isBackground) return Wait();
    if (lines_.size() > 1)
        LogWarning(
            fmt::format("Cannot separate multiple speech lines when 'Is Background?' is checked - will only play '{}'",
                        lines_.front().text));
    return Finish();
}

// Speaks the part at splitIndex, which must be within lines_. The stage is set first, so that the
// next Run follows this part.
void ActionSpeech::StartSpeech() {
    stage_ = Stage::Speaking;
    const auto line = lines_[splitIndex];
    const auto dialog = KickStarter::dialog();
    const auto text = WithTokensExpanded(line.text);
    // Text that is empty once its tokens are expanded starts no speech. speech_ is then null,
    // which FollowSpeech treats as a part already over.
    speech_ = dialog && !text.empty() ? dialog->StartDialog(Speaker(), text, isBackground || runActionListInBackground,
                                                            line.lineID, noAnimation)
                                      : nullptr;
    if (!speech_ || !Speaker() || noAnimation) return;
    if (const auto engine = Speaker()->GetAnimEngine()) engine->ActionSpeechRun(*this);
}

// Decides what comes after the current part: more waiting, the next part, the closing wait, or the
// end.
float ActionSpeech::FollowSpeech() {
    // Pending asks the action to go on before the speech has ended. Marking it Continued answers
    // the request, and the list moves on without a closing wait. This test must precede isAlive,
    // since a speech still alive would otherwise keep the action waiting.
    if (speech_ && speech_->continueState == ContinueState::Pending) {
        speech_->continueState = ContinueState::Continued;
        return Finish();
    }
    if (speech_ && speech_->isAlive) return Wait();

    const auto settings = KickStarter::speechManager();
    // With two parts the index goes from 0 to 1 and the second is due; the next time it reaches 2
    // and the closing wait follows.
    if (++splitIndex < lines_.size()) {
        stage_ = Stage::BetweenLines;
        // Without a pause, Run is entered again directly and its BetweenLines case starts the next
        // part in the same call.
        return settings->separateLinePause > 0 ? Wait(settings->separateLinePause) : Run();
    }
    stage_ = Stage::Lingering;
    // The offsets are summed before the test, so -0.5 here cancels 0.5 in the settings and the
    // action ends at once.
    const float seconds = waitTimeOffset + settings->waitTimeOffset;
    return seconds > 0 ? Wait(seconds) : Finish();
}

// Silences current speech and lets the speaker's engine apply its skipped state, then logs the
// words as if they had been spoken.
void ActionSpeech::Skip() {
    if (const auto dialog = KickStarter::dialog()) dialog->KillDialog(true, true);
    if (const auto engine = Speaker() && !noAnimation ? Speaker()->GetAnimEngine() : nullptr)
        engine->ActionSpeechSkip(*this);
    // A replay adds nothing to the speech log, so lines are not entered twice.
    if (IsReplay()) return;
    // The parts are worked out afresh because lines_ is filled by Begin, which may not have run
    // before a skip.
    for (const auto& line : TranslatedLines()) {
        auto log = Speech::Preview(Speaker(), WithTokensExpanded(line.text))->log;
        log.lineID = line.lineID;
        KickStarter::runtimeVariables()->AddToSpeechLog(log);
    }
}

// ActionSpeechStop

ActionSpeechStop::ActionSpeechStop()
    : Action(ActionCategory::Dialogue, "Stop speech", "Ends any currently-playing speech instantly.") {}

void ActionSpeechStop::Describe(host::Type<ActionSpeechStop>& type) {
    PW_FIELDS(type.Base<Action>(), forceMenus, speechMenuLimit, speechMenuType, limitToCharacters);
    type.About("forceMenus", "the subtitle menus go at once, without their transition")
        .About("speechMenuLimit", "which lines end: all, only those that block the game, or only background ones")
        .About("speechMenuType", "whose lines end; the Specific ones go by limitToCharacters")
        .About("limitToCharacters", "character names, separated by commas; Player is the active player");
}

// Does its work and finishes in one call; the four fields narrow or hasten the ending.
float ActionSpeechStop::Run() {
    KickStarter::dialog()->KillDialog(true, forceMenus, speechMenuLimit, speechMenuType, limitToCharacters);
    return Finish();
}

// ActionSpeechWait

ActionSpeechWait::ActionSpeechWait()
    : SpeakerAction(ActionCategory::Dialogue, "Wait for speech",
                    "Waits until a particular character has stopped speaking.") {}

void ActionSpeechWait::Describe(host::Type<ActionSpeechWait>& type) {
    PW_FIELDS(type.Base<SpeakerAction>(), lineID);
    type.About("lineID", "a line to wait for, by its id among the speech manager's lines; -1 waits for the speaker");
}

// Asks the dialog anew on each call, so it also ends when there is no dialog. A line ID, 0
// included, takes precedence over the speaker; an empty speaker makes the query one about
// narration.
float ActionSpeechWait::Run() {
    if (!isRunning && lineID < 0 && !Speaker()) Log("No speaker set - checking for narration");
    const auto dialog = KickStarter::dialog();
    const bool goesOn =
        dialog && (lineID >= 0 ? dialog->LineIsPlaying(lineID) : dialog->CharacterIsSpeaking(Speaker()));
    return goesOn ? Wait() : Finish();
}

}  // namespace PW
