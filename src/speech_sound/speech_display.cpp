#include "characters/char.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/state_handler.h"
#include "host/audio/audio_source.h"
#include "host/objects/time.h"
#include "interaction/player_input.h"
#include "speech_sound/dialog.h"
#include "speech_sound/speech.h"
#include "speech_sound/speech_manager.h"

namespace PW {

namespace {

void CountDown(float& seconds, float deltaTime) { seconds = std::max(seconds - deltaTime, 0.f); }

}  // namespace

void Speech::UpdateDisplay() {
    if (!isAlive) return;
    const float deltaTime = host::Time::Delta();
    UpdateTimers(deltaTime);
    if (hasAudio && !IsPlayingAudio() && !KickStarter::stateHandler()->IsPaused()) noAnimation = true;
    scrolls_ ? UpdateScrolling(deltaTime) : UpdateStillText(deltaTime);
    if (isAlive && !pauseGap && endTime <= 0 && minDisplayTime <= 0) UpdateEnd();
}

void Speech::UpdateTimers(float deltaTime) {
    CountDown(minSkipTime, deltaTime);
    CountDown(minDisplayTime, deltaTime);
    CountDown(pauseEndTime, deltaTime);
    if (voice_ && !audioSource) {
        voice_ = nullptr;
        PWDebug::LogWarning(
            fmt::format("No AudioSource found to play speech for {} - has their Speech AudioSource been assigned?",
                        realName),
            speaker);
    }

    if (pauseGap) {
        if (!pauseIsIndefinite && pauseEndTime <= 0) EndPause();
    } else if (!hasAudio) {
        if (!IsScrolling()) CountDown(endTime, deltaTime);
    } else if (!IsPlayingAudio()) {
        const bool followsAudio = KickStarter::speechManager()->syncSubtitlesToAudio && deltaTime > 0;
        CountDown(endTime, followsAudio ? endTime : deltaTime);
    }
}

bool Speech::IsDisplayedForever() const {
    const auto settings = KickStarter::speechManager();
    return (settings->displayForever && !isBackground) || (settings->displayNarrationForever && !speaker);
}

void Speech::UpdateEnd() {
    if (!IsDisplayedForever()) return EndMessage();
    if (!KickStarter::speechManager()->playAnimationForever && !IsPlayingAudio()) noAnimation = true;
}

// Showing the text

const SpeechGap* Speech::NextGap() const {
    return gapIndex >= 0 && gapIndex < std::ssize(markup_.speechGaps)
               ? &markup_.speechGaps[static_cast<std::size_t>(gapIndex)]
               : nullptr;
}

int Speech::CountAt(int index) const { return ScrollsFromEnd() ? markup_.Length() - index : index; }

bool Speech::HasPassedIndex(int index) const { return shownCount_ >= CountAt(index); }

bool Speech::IsScrolling() const { return isAlive && scrolls_ && !scrollHasEnded_; }

void Speech::ShowUpTo(int count) {
    shownCount_ = std::clamp(count, 0, markup_.Length());
    currentCharIndex = CountAt(shownCount_);
    displayText = ScrollsFromEnd() ? markup_.GetTextPortion(currentCharIndex, markup_.Length())
                                   : markup_.GetTextPortion(0, currentCharIndex);
}

void Speech::ShowNextStretch() { ShowUpTo(NextGap() ? NextGap()->characterIndex : markup_.Length()); }

void Speech::UpdateStillText(float deltaTime) {
    while (isAlive && !pauseGap && NextGap()) SetPauseGap();
    if (markup_.continueIndex < 0 || pauseGap) return;
    CountDown(continueTime, deltaTime);
    if (continueTime <= 0) ReachContinueMark();
}

void Speech::UpdateScrolling(float deltaTime) {
    if (!IsScrolling() || pauseGap) return;
    const int shownBefore = shownCount_;
    const float characters = KickStarter::speechManager()->textScrollSpeed * deltaTime / 2;
    ScrollTo(markup_.text.empty() ? 1 : scrollAmount + characters / static_cast<float>(markup_.Length()));
    if (isAlive && shownCount_ > shownBefore && !hasAudio) KickStarter::dialog()->PlayScrollAudio(speaker);
}

/// Stops short at the first gap that pauses.
void Speech::ScrollTo(float amount) {
    amount = host::Clamp01(amount);
    const auto count = [&] { return host::ToInt(amount * static_cast<float>(markup_.Length())); };
    while (isAlive && !pauseGap && NextGap() && CountAt(NextGap()->characterIndex) <= count()) SetPauseGap();
    if (!pauseGap) {
        scrollAmount = amount;
        if (count() != shownCount_) ShowUpTo(count());
    }
    if (markup_.continueIndex >= 0 && HasPassedIndex(markup_.continueIndex)) ReachContinueMark();
    if (!pauseGap && amount >= 1) StopScrolling();
}

void Speech::SetPauseGap() {
    // A copy, since a listener may replace the text.
    const SpeechGap gap = *NextGap();
    ShowUpTo(CountAt(gap.characterIndex));
    if (scrolls_) scrollAmount = static_cast<float>(shownCount_) / static_cast<float>(std::max(markup_.Length(), 1));
    pauseIsIndefinite = gap.pauseIsIndefinite;
    pauseEndTime = gap.waitTime;
    pauseGap = gap.pauseIsIndefinite || gap.waitTime >= 0;
    if (!pauseGap) {
        ++gapIndex;
        if (!scrolls_) ShowNextStretch();
    }

    ApplyGap(gap);
    if (scrolls_ && gap.pauseIsIndefinite)
        EventManager::Call_OnEndSpeechScroll(this, speaker, log.fullText, log.lineID);
}

void Speech::ApplyGap(const SpeechGap& gap) {
    if (speaker && gap.expressionID >= 0) speaker->SetExpression(gap.expressionID);
    gap.CallEvent(*this);
}

void Speech::EndPause() {
    if (!pauseGap) return;
    pauseGap = pauseIsIndefinite = false;
    pauseEndTime = 0;
    ++gapIndex;
    if (!scrolls_) return ShowNextStretch();
    EventManager::Call_OnStartSpeechScroll(this, speaker, log.fullText, log.lineID);
}

void Speech::ReachContinueMark() {
    markup_.continueIndex = -1;
    if (continueState == ContinueState::None) continueState = ContinueState::Pending;
}

void Speech::StopScrolling() {
    if (!IsScrolling()) return;
    scrollHasEnded_ = true;
    pauseGap = pauseIsIndefinite = false;
    gapIndex = -1;
    scrollAmount = 1;
    ShowUpTo(markup_.Length());
    currentCharIndex = markup_.Length();
    if (markup_.continueIndex >= 0) ReachContinueMark();
    EventManager::Call_OnEndSpeechScroll(this, speaker, log.fullText, log.lineID);
    EventManager::Call_OnCompleteSpeechScroll(this, speaker, log.fullText, log.lineID);
}

void Speech::ExtendTime() {
    if (!scrolls_ || hasAudio || TimeCountsFromLength()) return;
    const float unread = (1 - scrollAmount) * static_cast<float>(markup_.Length());
    endTime = std::max(endTime, unread * KickStarter::speechManager()->screenTimeFactor);
}

void Speech::EndMessage(bool forceOff) {
    if (!isAlive) return;
    if (markup_.holdForever) return ReachContinueMark();
    endTime = 0;
    noAnimation = true;
    EndSpeechAudio();
    if (!forceOff && NextGap()) return pauseGap ? EndPause() : SetPauseGap();

    isAlive = false;
    KickStarter::stateHandler()->UpdateAllMaxVolumes();
}

// Skipping

void Speech::UpdateInput() {
    if (!isAlive || minSkipTime > 0 || !SkipSpeechInput()) return;
    // Nothing else would ever end such a pause, so no setting may forbid this.
    const bool waitsForInput = pauseGap && pauseIsIndefinite;
    if (!waitsForInput && !MaySkip()) return;

    if (pauseGap) {
        AcceptSkip(true);
        EndPause();
    } else if (IsScrolling() && KickStarter::speechManager()->endScrollBeforeSkip) {
        SkipWhileScrolling();
    } else {
        AcceptSkip(false);
        EndMessage(true);
    }
}

bool Speech::SkipSpeechInput() const {
    const auto input = KickStarter::playerInput();
    const auto mouseState = input->GetMouseState();
    const bool clicked = mouseState == MouseState::SingleClick || mouseState == MouseState::RightClick;
    return (clicked && KickStarter::speechManager()->canSkipWithMouseClicks) || input->InputGetButtonDown("SkipSpeech");
}

bool Speech::MaySkip() const {
    const auto settings = KickStarter::speechManager();
    if (preventSkipping) return false;
    if (IsDisplayedForever()) return true;
    if (isBackground) return settings->allowGameplaySpeechSkipping;
    if (!settings->allowSpeechSkipping) return false;
    if (KickStarter::stateHandler()->gameState() == GameState::Cutscene) return true;
    PWDebug::LogWarning(fmt::format(
        "Cannot skip the line {} because it is not background speech but the gameState is not a Cutscene! Either mark "
        "it as background speech, or initiate a scripted cutscene with PW.KickStarter.stateHandler.StartCutscene ();",
        log.fullText));
    return false;
}

void Speech::AcceptSkip(bool justCompletingScroll) {
    KickStarter::playerInput()->ResetMouseClick();
    EventManager::Call_OnSkipSpeech(this, justCompletingScroll);
}

void Speech::SkipWhileScrolling() {
    switch (KickStarter::speechManager()->ifSkipWhileScrolling) {
        case IfSkipWhileScrolling::DisplayFullText: {
            AcceptSkip(true);
            const auto& gaps = markup_.speechGaps;
            const std::vector remaining(NextGap() ? gaps.begin() + gapIndex : gaps.end(), gaps.end());
            ExtendTime();
            StopScrolling();
            for (const auto& gap : remaining) ApplyGap(gap);
            break;
        }
        case IfSkipWhileScrolling::SkipToNextWaitToken:
            AcceptSkip(true);
            ExtendTime();
            ScrollTo(1);
            break;
        case IfSkipWhileScrolling::EndLine:
            AcceptSkip(false);
            EndMessage(true);
            break;
        case IfSkipWhileScrolling::DoNothing: KickStarter::playerInput()->ResetMouseClick(); break;
    }
}

}  // namespace PW
