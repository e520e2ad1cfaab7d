/*
 * Keeps the list of live speech lines and takes each one from start to end. StartDialog ends the
 * speaker's earlier line, adds the new one and informs the log, the menus and the volume limits.
 * _Update passes input to the lines, then _LateUpdate refreshes their display and removes those no
 * longer alive. Both that removal and the kill methods go through EndSpeech. The rest answers
 * questions about the list, finds the sources for narration and scroll sounds, and builds lip-sync
 * shapes.
 */
#include "speech_sound/dialog.h"

#include "actionlists/action_list_manager.h"
#include "actionlists/runtime_variables.h"
#include "characters/char.h"
#include "core/engine_version_handler.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/state_handler.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "interaction/player_input.h"
#include "menus/player_menus.h"
#include "persistence/options.h"
#include "speech_sound/lip_sync_reader.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/sound.h"
#include "speech_sound/speech_manager.h"

namespace PW {

void Dialog::Describe(host::Type<Dialog>& type) {
    type.About("Runs the lines of speech, on each scene's engine object.");
    PW_FIELDS(type, narratorSound, conversationDelay, richTextTags, speechEventTokenKeys);
    type.About("narratorSound", "the sound that plays narration; made when first needed unless one is given")
        .About("conversationDelay", "seconds between choosing a dialogue option and running it")
        .About("richTextTags", "the rich-text tags that scrolling text keeps whole")
        .About("speechEventTokenKeys", "the keys of the [key:value] tokens that lines may hold");
}

void Dialog::OnEnable() {
    EventManager::OnInitialiseScene().Subscribe(this, &Dialog::OnInitialiseScene);
    EventManager::OnManuallyTurnPWOff().Subscribe(this, &Dialog::OnManuallyTurnPWOff);
    EventManager::OnChangeVolume().Subscribe(this, &Dialog::OnChangeVolume);
}

// Undoes each subscription of OnEnable, so a disabled object gets no more of these events.
void Dialog::OnDisable() {
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
    EventManager::OnManuallyTurnPWOff().UnsubscribeAll(this);
    EventManager::OnChangeVolume().UnsubscribeAll(this);
}

void Dialog::OnInitialiseScene() {
    // The check keeps a scene that starts with no lines from forcing the subtitle menus off, which
    // KillDialog would do even for an empty list.
    if (!speechList.empty()) KillDialog(true, true);
}

void Dialog::OnManuallyTurnPWOff() { KillDialog(true, true); }

void Dialog::OnChangeVolume(SoundType soundType, float /*volume*/) {
    if (soundType != SoundType::Speech) return;
    for (const auto& speech : speechList) speech->UpdateVolume();
}

// Starting and ending lines

std::shared_ptr<Speech> Dialog::StartDialog(Char* speaker, const std::string& text, bool isBackground, int lineID,
                                            bool noAnimation, bool preventSkipping,
                                            std::shared_ptr<host::AudioClip> audioOverride,
                                            std::shared_ptr<host::TextAsset> lipsyncOverride) {
    // A refused line returns here before anything has changed, so the speaker's current line goes
    // on. Callers must expect null.
    if (!KickStarter::runtimeLanguages()->MarkLineAsSpoken(lineID)) return nullptr;
    const auto stateHandler = KickStarter::stateHandler();
    // While gameplay is not blocked and no cutscene mode is enforced, a line becomes a background
    // line whatever the caller asked for. The changed value also counts below, where such a line
    // does not silence the others.
    if (!KickStarter::actionListManager()->IsGameplayBlocked() && !stateHandler->EnforceCutsceneMode())
        isBackground = true;
    // Must come before the new line joins the list, or it would end that one too. A null speaker
    // ends the narrator's earlier line in the same way.
    EndSpeechByCharacter(speaker);

    auto speech = Speech::Start({speaker, text, lineID, isBackground, noAnimation, preventSkipping,
                                 std::move(audioOverride), std::move(lipsyncOverride)});
    // New lines go to the back, which is why the queries for the latest line read the last
    // element.
    speechList.push_back(speech);
    KickStarter::runtimeVariables()->AddToSpeechLog(speech->log);
    KickStarter::playerMenus()->AssignSpeechToMenu(*speech);
    if (KickStarter::speechManager()->relegateBackgroundSpeechAudio && !isBackground) EndBackgroundSpeechAudio(speaker);
    // Comes after the line has joined the list, so the new limits can take it into account.
    stateHandler->UpdateAllMaxVolumes();
    return speech;
}

std::shared_ptr<Speech> Dialog::StartDialog(Char* speaker, int lineID, bool isBackground, bool noAnimation) {
    const auto* line = KickStarter::speechManager()->GetLine(lineID);
    // An unknown ID is logged and gives null, just as a refused line does, so null alone does not
    // tell the two apart.
    if (!line) {
        PWDebug::LogWarning(
            fmt::format("Cannot start dialog because the line ID {} was not found in the Speech Manager.", lineID));
        return nullptr;
    }
    const auto text =
        KickStarter::runtimeLanguages()->GetTranslation(line->text, lineID, Options::GetLanguage(), line->textType);
    // The text overload takes isBackground before lineID; an int and a bool convert silently, so
    // swapping them would still compile.
    return StartDialog(speaker, text, isBackground, lineID, noAnimation);
}

// Listeners start and end lines, so each of these walks a copy of the list.

void Dialog::_Update() {
    const auto gameState = KickStarter::stateHandler()->gameState();
    if (gameState == GameState::Paused) return;
    // The copy shares ownership, so a line ended by a listener stays valid until the loop is over.
    // A line started meanwhile gets its first input on a later frame.
    for (const auto& speech : std::vector(speechList)) speech->UpdateInput();

    const auto input = KickStarter::playerInput();
    if (gameState == GameState::DialogOptions && input->InputGetButtonDown("EndConversation")) input->EndConversation();
}

void Dialog::_LateUpdate() {
    for (const auto& speech : std::vector(speechList)) {
        speech->UpdateDisplay();
        // This line has ended by itself, so its audio is not cut off. If a listener has already
        // ended it, EndSpeech returns at its first check.
        if (!speech->isAlive) EndSpeech(speech, false);
    }
}

// The reference must not point into speechList itself, as the erase would shift or destroy what it
// refers to. The callers pass an element of a copy or a pointer of their own.
void Dialog::EndSpeech(const std::shared_ptr<Speech>& speech, bool stopCharacter) {
    // Removing the line first makes ending it twice harmless: a nested call finds nothing to erase
    // and returns, so the menus and listeners are told once.
    if (std::erase(speechList, speech) == 0) return;
    KickStarter::playerMenus()->RemoveSpeechFromMenu(*speech);
    if (stopCharacter) speech->EndSpeechAudio();
    speech->isAlive = false;
    if (speech->hasAudio) KickStarter::stateHandler()->UpdateAllMaxVolumes();
    // Sent last, so listeners find the line out of the list and marked as not alive, and may start
    // a new one.
    EventManager::Call_OnStopSpeech(speech.get(), speech->speaker);
}

void Dialog::KillDialog(bool stopCharacter, bool forceMenusOff, SpeechMenuLimit speechMenuLimit,
                        SpeechMenuType speechMenuType, const std::string& limitToCharacters) {
    const auto names = host::Split(limitToCharacters, ',');
    for (const auto& speech : std::vector(speechList)) {
        if (speech->HasConditions(speechMenuLimit, speechMenuType, names)) EndSpeech(speech, stopCharacter);
    }
    if (const auto menus = KickStarter::playerMenus(); menus && forceMenusOff)
        menus->ForceOffSubtitles(speechMenuLimit);
}

void Dialog::KillDialog(Speech* speech) {
    if (!speech) return;
    // Takes a share of the line, so that it survives its removal from the list until EndSpeech is
    // done.
    const auto line = host::Share(speech);
    if (std::ranges::find(speechList, line) != speechList.end()) return EndSpeech(line, true);
    PWDebug::Log(fmt::format("Cannot kill dialog '{}' because it is not in the speech list.", speech->FullText()));
}

void Dialog::EndSpeechByCharacter(const Char* character) {
    for (const auto& speech : std::vector(speechList)) {
        if (speech->speaker == character) EndSpeech(speech, true);
    }
}

// This walks the list itself and not a copy, so the call on each line must not start or end lines.
void Dialog::EndBackgroundSpeechAudio(const Char* newSpeaker) {
    for (const auto& speech : speechList) speech->EndBackgroundSpeechAudio(newSpeaker);
}

// Queries

std::shared_ptr<Speech> Dialog::GetLatestSpeech() const { return speechList.empty() ? nullptr : speechList.back(); }

std::shared_ptr<Speech> Dialog::GetLiveSpeechWithID(int lineID) const {
    const auto found = std::ranges::find_if(
        speechList, [&](const auto& speech) { return speech->isAlive && speech->LineID() == lineID; });
    return found == speechList.end() ? nullptr : *found;
}

// Counts the lines in the list, with or without a voice; AudioIsPlaying asks about the audio
// itself.
bool Dialog::IsAnySpeechPlaying(bool ignoreBackgroundSpeech) const {
    return std::ranges::any_of(speechList,
                               [&](const auto& speech) { return !ignoreBackgroundSpeech || !speech->isBackground; });
}

std::string Dialog::GetSpeaker(int languageNumber) const {
    return speechList.empty() ? "" : speechList.back()->GetSpeaker(languageNumber);
}

host::Ref<Char> Dialog::GetSpeakingCharacter() const {
    return speechList.empty() ? nullptr : speechList.back()->speaker;
}

bool Dialog::FoundAudio() const { return !speechList.empty() && speechList.back()->hasAudio; }

// A null character matches the narrator's lines, which NarrationIsPlaying relies on.
bool Dialog::CharacterIsSpeaking(const Char* character) const {
    return std::ranges::any_of(speechList, [&](const auto& speech) { return speech->speaker == character; });
}

bool Dialog::AudioIsPlaying() const { return std::ranges::any_of(speechList, &Speech::IsPlayingAudio); }

// Sound

host::Ref<host::AudioSource> Dialog::GetNarratorAudioSource() {
    if (!narratorSound) {
        const auto object = host::Object::Create("Narrator");
        EngineVersionHandler::PutInFolder(object, "_Sounds");
        // With no spatial blend, narration sounds the same wherever the listener is.
        object->AddComponent<host::AudioSource>()->spatialBlend = 0;
        narratorSound = object->AddComponent<Sound>();
        narratorSound->soundType = SoundType::Speech;
    }
    const auto source = narratorSound->audioSource();
    narratorSound->SetMaxVolume();
    narratorSound->SnapSmoothVolume();
    // Sets the volume directly, so a clip played right after this call starts at the current
    // limit.
    if (source) source->volume = narratorSound->MaxVolume();
    return source;
}

host::Ref<host::AudioSource> Dialog::ScrollAudioSource(Char* speaker) {
    // With this setting every speaker, the narrator included, shares the scene's default sound;
    // otherwise the narrator and each character use their own source.
    if (KickStarter::speechManager()->speechScrollAudioSource == SpeechScrollAudioSource::SFX) {
        const auto sound = KickStarter::sceneSettings()->defaultSound;
        if (sound) return sound->audioSource();
        PWDebug::LogWarning(
            "Cannot play text scroll audio clip as no 'Default sound' has been defined in the Scene Manager");
        return nullptr;
    }
    if (!speaker) return GetNarratorAudioSource();
    if (!speaker->speechAudioSource) {
        PWDebug::LogWarning(
            fmt::format(
                "Cannot play text scroll audio clip as the speaking character, {} has no Speech AudioSource defined",
                speaker->Name()),
            speaker);
    }
    return speaker->speechAudioSource;
}

void Dialog::PlayScrollAudio(Char* speaker) {
    const auto settings = KickStarter::speechManager();
    const auto& clip = speaker ? settings->textScrollCLip : settings->narrationTextScrollCLip;
    // The source is looked up only when there is a clip, so a missing clip neither creates the
    // narrator object nor logs a warning.
    const auto source = clip ? ScrollAudioSource(speaker) : nullptr;
    // Unless every character is to sound, a call is dropped while the source is still playing.
    if (source && (settings->playScrollAudioEveryCharacter || !source->IsPlaying())) source->PlayOneShot(clip);
}

std::vector<LipSyncShape> Dialog::GenerateLipSyncShapes(LipSyncMode lipSyncMode, int lineID, Char* speaker,
                                                        const std::string& /*language*/, const std::string& message,
                                                        const host::TextAsset* lipsyncOverride) {
    const auto settings = KickStarter::speechManager();
    LipSyncReader reader(settings->phonemes, settings->lipSyncSpeed);
    // Outside2D reads the message only for a line without an ID; FromSpeechText reads it in every
    // case.
    if (lipSyncMode == LipSyncMode::FromSpeechText || (lipSyncMode == LipSyncMode::Outside2D && lineID < 0))
        reader.ReadText(message);
    // This range check relies on the order of the enum: the file-reading modes must stay together,
    // with Pamela first and Papagayo last.
    if (lipSyncMode < LipSyncMode::ReadPamelaFile || lipSyncMode > LipSyncMode::ReadPapagayoFile)
        return reader.Shapes();

    // A given file takes precedence; a search needs a line ID and the setting that allows it.
    const bool searches = !lipsyncOverride && lineID >= 0 && settings->searchAudioFiles;
    const auto found = searches ? KickStarter::runtimeLanguages()->GetSpeechLipsyncFile(lineID, speaker) : nullptr;
    // The plain pointer does not own the file, so found must stay in scope until the reading and
    // the warning are done.
    const auto* file = lipsyncOverride ? lipsyncOverride : found.get();
    if (!file) return reader.Shapes();

    if (lipSyncMode == LipSyncMode::ReadPamelaFile) reader.ReadPamela(file->text);
    if (lipSyncMode == LipSyncMode::ReadSapiFile) reader.ReadSapi(file->text);
    if (lipSyncMode == LipSyncMode::ReadPapagayoFile) reader.ReadPapagayo(file->text);
    // Damaged lines lead to a warning only, and the shapes that could be read are still returned.
    if (reader.DamagedLines() > 0) {
        PWDebug::LogWarning(fmt::format("Lipsync file '{}' is damaged - {} of its lines could not be read.",
                                        file->Name(), reader.DamagedLines()),
                            file);
    }
    return reader.Shapes();
}

}  // namespace PW
