#include "speech_sound/speech.h"

#include "characters/player.h"
#include "core/event_manager.h"
#include "core/integrations.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/audio/audio_source.h"
#include "host/text/strings.h"
#include "menus/menu.h"
#include "persistence/options.h"
#include "speech_sound/dialog.h"
#include "speech_sound/runtime_languages.h"
#include "speech_sound/speech_manager.h"

namespace PW {

namespace {

constexpr float shortestDisplayTime = 0.1f;
/// A line whose time does not count from its length lingers as if it had this many characters.
constexpr float lingeringLength = 5;

bool IsWithinReach(const Char& speaker, const Menu& menu) {
    if (menu.speechProximityLimit == SpeechProximityLimit::NoLimit) return true;
    const auto listener = menu.speechProximityLimit == SpeechProximityLimit::LimitByDistanceToPlayer
                              ? host::ObjectOf(KickStarter::player().Get())
                              : KickStarter::CameraMainTransform();
    return !listener ||
           glm::distance(listener->Position(), speaker.GetObject().Position()) <= menu.speechProximityDistance;
}

}  // namespace

std::shared_ptr<Speech> Speech::Start(const Request& request) {
    auto speech = std::make_shared<Speech>();
    const auto settings = KickStarter::speechManager();
    speech->log.lineID = request.lineID;
    speech->isBackground = request.isBackground;
    speech->noAnimation = request.noAnimation;
    speech->preventSkipping = request.preventSkipping;
    speech->isRTL = KickStarter::runtimeLanguages()->LanguageReadsRightToLeft(Options::GetLanguage());
    speech->SetSpeaker(request.speaker);
    if (request.speaker && settings->resetExpressionsEachLine) request.speaker->ClearExpression();

    speech->scrolls_ = speech->CanScroll();
    if (speech->scrolls_ && !(settings->textScrollSpeed > 0)) {
        PWDebug::LogWarning("Text Scroll Speed must be greater than zero - please amend your Speech Manager");
        speech->scrolls_ = false;
    }

    speech->originalText = request.message;
    auto clip = request.audioOverride;
    if (!clip && request.lineID >= 0 && settings->searchAudioFiles)
        clip = KickStarter::runtimeLanguages()->GetSpeechAudioClip(request.lineID, request.speaker);
    if (clip) speech->AssignAudioClip(clip);
    speech->InitSpeech(request.message, true);
    speech->StartLipSync(request.lipsyncOverride);

    EventManager::Call_OnStartSpeech(speech.get(), speech->speaker, speech->log.fullText, request.lineID);
    if (speech->scrolls_)
        EventManager::Call_OnStartSpeechScroll(speech.get(), speech->speaker, speech->log.fullText, request.lineID);
    return speech;
}

std::shared_ptr<Speech> Speech::Preview(Char* speaker, const std::string& message) {
    auto speech = std::make_shared<Speech>();
    speech->SetSpeaker(speaker);
    speech->noAnimation = true;
    speech->originalText = message;
    speech->markup_ = SpeechMarkup::DetermineGaps(speech->FindSpeakerTag(message), {});
    speech->ShowUpTo(speech->markup_.Length());
    speech->log.fullText = speech->log.textWithRichTextTags = speech->displayText;
    return speech;
}

void Speech::SetSpeaker(Char* character) {
    speaker = character;
    realName = character ? character->GetName(Options::GetLanguage()) : "Narrator";
    const bool isJustThePlayer = character && character->IsActivePlayer() && character->speechLabel.empty() &&
                                 !KickStarter::speechManager()->usePlayerRealName;
    if (isJustThePlayer) realName = "Player";
    log.speakerName = realName;
}

std::string Speech::FindSpeakerTag(const std::string& message) const {
    return host::Replace(message, "[speaker]", realName);
}

void Speech::InitSpeech(const std::string& message, bool resetScroll) {
    const auto settings = KickStarter::speechManager();
    const auto dialog = KickStarter::dialog();
    SpeechMarkup::Context context{.eventKeys = dialog->SpeechEventTokenKeys()};
    context.replacement = [this](const auto& key, const auto& value) {
        return EventManager::Call_OnRequestSpeechTokenReplacement(this, key, value);
    };
    if (speaker) context.expressionID = [this](const std::string& name) { return speaker->GetExpressionID(name); };

    markup_ = SpeechMarkup::DetermineGaps(FindSpeakerTag(message), context);
    log.textWithRichTextTags = host::EncodeUtf8(markup_.text);
    // Only scrolling counts visible characters; a line shown in stretches keeps its tags, and the places
    // of its gaps count them.
    SpeechMarkup visible = markup_;
    visible.DetermineRichTextTags(dialog->richTextTags);
    visibleText_ = visible.text;
    if (scrolls_) markup_ = std::move(visible);
    log.fullText = host::EncodeUtf8(markup_.text);
    if (ScrollsFromEnd()) std::ranges::reverse(markup_.speechGaps);

    gapIndex = 0;
    pauseGap = pauseIsIndefinite = scrollHasEnded_ = false;
    if (resetScroll) scrollAmount = 0;
    endTime = DisplayTime();
    minSkipTime = settings->skipThresholdTime;
    minDisplayTime = std::max(settings->minimumDisplayTime, 0.f);
    continueTime =
        endTime * static_cast<float>(markup_.continueIndex) / static_cast<float>(std::max(markup_.Length(), 1));
    isAlive = true;
    scrolls_ ? ShowUpTo(host::ToInt(scrollAmount * static_cast<float>(markup_.Length()))) : ShowNextStretch();
}

void Speech::ReplaceDisplayText(const std::string& newText, bool resetScroll) {
    if (isAlive) InitSpeech(newText, resetScroll);
}

bool Speech::CanScroll() const {
    const auto settings = KickStarter::speechManager();
    return speaker ? settings->scrollSubtitles : settings->scrollNarration;
}

bool Speech::TimeCountsFromLength() const {
    return !hasAudio && (!scrolls_ || KickStarter::speechManager()->scrollingTextFactorsLength);
}

float Speech::DisplayTime() const {
    // Seconds are taken from a count of characters here; authored pacing relies on it.
    float length =
        TimeCountsFromLength() ? static_cast<float>(visibleText_.size()) - markup_.WaitSeconds() : lingeringLength;
    if (length < 0) length = shortestDisplayTime;
    return std::max(length * KickStarter::speechManager()->screenTimeFactor, shortestDisplayTime);
}

const SpeechLine* Speech::GetSpeechLine() const {
    return log.lineID < 0 ? nullptr : KickStarter::speechManager()->GetLine(log.lineID);
}

// The speaker

bool Speech::IsAnimating() const { return isAlive && !noAnimation; }

std::string Speech::GetSpeaker(int languageNumber) const { return speaker ? speaker->GetName(languageNumber) : ""; }

host::Color Speech::GetColour() const { return speaker ? speaker->speechColor : host::Color::White(); }

std::shared_ptr<host::Texture> Speech::GetPortrait() const {
    return speaker ? speaker->GetPortrait().texture : nullptr;
}

std::shared_ptr<host::Sprite> Speech::GetPortraitSprite() const {
    return speaker ? speaker->GetPortraitSprite() : nullptr;
}

void Speech::StartLipSync(const std::shared_ptr<host::TextAsset>& lipsyncOverride) {
    if (!speaker || noAnimation) return;
    const auto mode = KickStarter::speechManager()->lipSyncMode;
    const auto language = Options::GetVoiceLanguageName();
    speaker->isLipSyncing = false;
    if (mode == LipSyncMode::Off || mode == LipSyncMode::Visemo) return;
    if (mode == LipSyncMode::OutsideLipSync) return OutsideLipSyncIntegration::Play(speaker, log.lineID, language);
    speaker->StartLipSync(KickStarter::dialog()->GenerateLipSyncShapes(
        mode, log.lineID, speaker, language, host::EncodeUtf8(visibleText_), lipsyncOverride.get()));
}

// The voice

void Speech::AssignAudioClip(const std::shared_ptr<host::AudioClip>& clip) {
    if (speaker && KickStarter::speechManager()->lipSyncMode == LipSyncMode::Visemo) {
        return VisemoIntegration::Play(speaker, fmt::format("{}{}", log.speakerName, log.lineID), clip.get());
    }
    audioSource = speaker ? speaker->speechAudioSource : KickStarter::dialog()->GetNarratorAudioSource();
    if (!audioSource && speaker)
        return PWDebug::LogWarning(speaker->Name() + " has no audio source component!", speaker);
    if (!audioSource) {
        return PWDebug::LogWarning(
            fmt::format("Cannot play audio for speech line '{}' as there is no AudioSource - assign a new 'Default "
                        "Sound' in the Scene Manager.",
                        originalText));
    }

    voice_ = clip;
    hasAudio = true;
    UpdateVolume();
    PWGame::AssignMixerGroup(audioSource, SoundType::Speech);
    audioSource->clip = clip;
    audioSource->loop = false;
    audioSource->SetTimeSamples(0);
    audioSource->Play();
}

bool Speech::IsPlayingAudio() const {
    if (!voice_ || !audioSource || audioSource->clip != voice_) return false;
    // A pause only freezes a voice, though its source then reads as not playing.
    return audioSource->IsPlaying() || (host::AudioListener::IsPaused() && audioSource->TimeSamples() > 0);
}

void Speech::EndSpeechAudio() {
    if (voice_ && audioSource && audioSource->clip == voice_) audioSource->Stop();
    voice_ = nullptr;
}

void Speech::EndBackgroundSpeechAudio(const Char* newSpeaker) {
    if (isBackground && speaker != newSpeaker) EndSpeechAudio();
}

void Speech::UpdateVolume() {
    const bool mixerApplies = KickStarter::settingsManager()->volumeControl == VolumeControl::AudioMixerGroups;
    if (speaker) speaker->SetSpeechVolume(mixerApplies ? 1 : Options::GetSpeechVolume());
}

// Menus

bool Speech::MenuCanShow(const Menu& menu) const {
    const auto names =
        menu.limitToCharacters.empty() ? std::vector<std::string>() : host::Split(menu.limitToCharacters, ';');
    return HasConditions(menu.speechMenuLimit, menu.speechMenuType, names) &&
           (!speaker || IsWithinReach(*speaker, menu));
}

bool Speech::HasConditions(SpeechMenuLimit speechMenuLimit, SpeechMenuType speechMenuType,
                           const std::vector<std::string>& limitToCharacters) const {
    if (speechMenuLimit == (isBackground ? SpeechMenuLimit::BlockingOnly : SpeechMenuLimit::BackgroundOnly))
        return false;
    const auto namesSpeaker = [&](std::string_view entry) {
        const auto name = host::Trim(entry);
        return speaker && (name == speaker->Name() || name == speaker->GetName() ||
                           (name == "Player" && speaker->IsActivePlayer()));
    };
    switch (speechMenuType) {
        case SpeechMenuType::CharactersOnly: return speaker != nullptr;
        case SpeechMenuType::NarrationOnly: return speaker == nullptr;
        case SpeechMenuType::SpecificCharactersOnly: return std::ranges::any_of(limitToCharacters, namesSpeaker);
        case SpeechMenuType::AllExceptSpecificCharacters: return std::ranges::none_of(limitToCharacters, namesSpeaker);
        default: return true;
    }
}

}  // namespace PW
