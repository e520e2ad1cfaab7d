#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/math/math.h"
#include "host/objects/entity.h"
#include "speech_sound/speech_log.h"
#include "speech_sound/speech_markup.h"

namespace host {
class AudioClip;
class AudioSource;
class Sprite;
class TextAsset;
class Texture;
}  // namespace host

namespace PW {

class Char;
class Menu;
struct SpeechLine;
enum class SpeechMenuLimit;
enum class SpeechMenuType;

enum class ContinueState { None, Pending, Continued };

/// One live line of dialogue, and the state of its display. `Dialog` makes and updates them.
class Speech : public host::Record {
public:
    struct Request {
        host::Ref<Char> speaker;  ///< Empty for the narrator.
        std::string message;
        int lineID = -1;
        bool isBackground = false;
        bool noAnimation = false;
        bool preventSkipping = false;
        std::shared_ptr<host::AudioClip> audioOverride;
        std::shared_ptr<host::TextAsset> lipsyncOverride;
    };

    /// Starts the voice and the lip sync, and raises the start events.
    static std::shared_ptr<Speech> Start(const Request& request);
    /// A line that shows its whole text, makes no sound and raises nothing.
    static std::shared_ptr<Speech> Preview(Char* speaker, const std::string& message);

    SpeechLog log;
    std::string displayText;  ///< What to show in this frame.
    bool isBackground = false;
    bool isAlive = false;
    bool hasAudio = false;
    ContinueState continueState = ContinueState::None;
    bool noAnimation = false;
    host::Ref<Char> speaker;

    const std::string& FullText() const { return log.fullText; }
    const std::string& SpeakerName() const { return log.speakerName; }
    int LineID() const { return log.lineID; }
    /// Null for a line that is not registered.
    const SpeechLine* GetSpeechLine() const;
    int CurrentCharIndex() const { return currentCharIndex; }
    const std::string& OriginalText() const { return originalText; }

    void UpdateInput();
    void UpdateDisplay();
    /// Unless forced, a line with gaps left only moves on to the next, and a held one only lets its list go on.
    void EndMessage(bool forceOff = false);
    void EndPause();
    void StopScrolling();
    void ExtendTime();
    /// Goes on with another text; unless `resetScroll`, from as far as the scrolling has come.
    void ReplaceDisplayText(const std::string& newText, bool resetScroll = false);

    bool IsScrolling() const;
    bool IsPaused() const { return pauseGap; }
    bool HasPassedIndex(int index) const;
    bool IsBackgroundSpeech() const { return isBackground; }
    /// Whether the speaker should be seen to talk.
    bool IsAnimating() const;

    host::Ref<Char> GetSpeakingCharacter() const { return speaker; }
    /// Empty for the narrator.
    std::string GetSpeaker(int languageNumber = 0) const;
    host::Color GetColour() const;
    std::shared_ptr<host::Texture> GetPortrait() const;
    std::shared_ptr<host::Sprite> GetPortraitSprite() const;

    bool IsPlayingAudio() const;
    void EndSpeechAudio();
    /// Silences a background line, unless `newSpeaker` speaks it. Its subtitle stays.
    void EndBackgroundSpeechAudio(const Char* newSpeaker);
    void UpdateVolume();

    bool MenuCanShow(const Menu& menu) const;
    bool HasConditions(SpeechMenuLimit speechMenuLimit, SpeechMenuType speechMenuType,
                       const std::vector<std::string>& limitToCharacters) const;

private:
    void SetSpeaker(Char* character);
    void AssignAudioClip(const std::shared_ptr<host::AudioClip>& clip);
    void StartLipSync(const std::shared_ptr<host::TextAsset>& lipsyncOverride);
    void InitSpeech(const std::string& message, bool resetScroll);
    std::string FindSpeakerTag(const std::string& message) const;
    bool TimeCountsFromLength() const;
    float DisplayTime() const;

    bool CanScroll() const;
    bool IsDisplayedForever() const;
    const SpeechGap* NextGap() const;
    bool ScrollsFromEnd() const { return scrolls_ && isRTL; }
    /// How many characters are shown by the time that the display reaches `index`.
    int CountAt(int index) const;
    void ShowUpTo(int count);
    void UpdateTimers(float deltaTime);
    void UpdateStillText(float deltaTime);
    void UpdateScrolling(float deltaTime);
    void ScrollTo(float amount);
    void SetPauseGap();
    void ApplyGap(const SpeechGap& gap);
    void ShowNextStretch();
    void ReachContinueMark();
    void UpdateEnd();

    bool SkipSpeechInput() const;
    bool MaySkip() const;
    void AcceptSkip(bool justCompletingScroll);
    void SkipWhileScrolling();

    SpeechMarkup markup_;
    std::u32string visibleText_;  ///< Without its formatting tags.
    int gapIndex = -1;            ///< The gap that the display reaches next, or is paused at.
    float endTime = 0;
    float continueTime = 0;
    float minSkipTime = 0;
    bool preventSkipping = false;
    bool pauseGap = false;
    std::string originalText;
    float scrollAmount = 0;
    float pauseEndTime = 0;
    bool pauseIsIndefinite = false;
    host::Ref<host::AudioSource> audioSource;
    bool isRTL = false;
    int currentCharIndex = 0;
    float minDisplayTime = 0;
    std::string realName;
    std::shared_ptr<host::AudioClip> voice_;  ///< Until it is stopped.
    int shownCount_ = 0;
    bool scrolls_ = false;
    bool scrollHasEnded_ = false;
};

}  // namespace PW
