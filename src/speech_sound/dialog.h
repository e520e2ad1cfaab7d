#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "speech_sound/lip_sync_shape.h"
#include "speech_sound/speech.h"

namespace PW {

class Sound;
enum class LipSyncMode;
enum class SoundType;

/// Runs the scene's live lines of speech.
class Dialog : public host::Component {
public:
    static void Describe(host::Type<Dialog>& type);

    std::vector<std::shared_ptr<Speech>> speechList;
    host::Ref<Sound> narratorSound;  ///< Made when it is first needed, unless one is given.
    float conversationDelay = 0.3f;  ///< Seconds between choosing a dialogue option and running it.
    std::vector<std::string> richTextTags = {"b", "i", "size=", "color="};
    std::vector<std::string> speechEventTokenKeys;  ///< The keys of "[key:value]" tokens.

    const std::vector<std::string>& SpeechEventTokenKeys() const { return speechEventTokenKeys; }
    void SetSpeechEventTokenKeys(std::vector<std::string> keys) { speechEventTokenKeys = std::move(keys); }

    /// A null speaker is the narrator. Gives null for a line that may be spoken only once, and has been.
    std::shared_ptr<Speech> StartDialog(Char* speaker, const std::string& text, bool isBackground = false,
                                        int lineID = -1, bool noAnimation = false, bool preventSkipping = false,
                                        std::shared_ptr<host::AudioClip> audioOverride = nullptr,
                                        std::shared_ptr<host::TextAsset> lipsyncOverride = nullptr);
    /// A line of the speech settings, in the current language.
    std::shared_ptr<Speech> StartDialog(Char* speaker, int lineID, bool isBackground = false, bool noAnimation = false);

    void _Update();
    void _LateUpdate();

    /// Ends the lines that match; by default all. The names are separated by commas.
    void KillDialog(bool stopCharacter, bool forceMenusOff, SpeechMenuLimit speechMenuLimit = {},
                    SpeechMenuType speechMenuType = {}, const std::string& limitToCharacters = "");
    void KillDialog(Speech* speech);
    void EndSpeechByCharacter(const Char* character);
    /// Silences the background lines of everybody else.
    void EndBackgroundSpeechAudio(const Char* newSpeaker);

    std::shared_ptr<Speech> GetLatestSpeech() const;
    std::shared_ptr<Speech> GetLiveSpeechWithID(int lineID) const;
    bool IsAnySpeechPlaying(bool ignoreBackgroundSpeech = false) const;
    /// Of the latest line.
    std::string GetSpeaker(int languageNumber = 0) const;
    host::Ref<Char> GetSpeakingCharacter() const;
    bool FoundAudio() const;
    bool CharacterIsSpeaking(const Char* character) const;
    bool NarrationIsPlaying() const { return CharacterIsSpeaking(nullptr); }
    bool LineIsPlaying(int lineID) const { return GetLiveSpeechWithID(lineID) != nullptr; }
    /// Whether a voice can be heard.
    bool AudioIsPlaying() const;

    host::Ref<host::AudioSource> GetNarratorAudioSource();
    virtual void PlayScrollAudio(Char* speaker);
    virtual std::vector<LipSyncShape> GenerateLipSyncShapes(LipSyncMode lipSyncMode, int lineID, Char* speaker,
                                                            const std::string& language, const std::string& message,
                                                            const host::TextAsset* lipsyncOverride = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EndSpeech(const std::shared_ptr<Speech>& speech, bool stopCharacter);
    host::Ref<host::AudioSource> ScrollAudioSource(Char* speaker);
    void OnInitialiseScene();
    void OnManuallyTurnPWOff();
    void OnChangeVolume(SoundType soundType, float volume);
};

}  // namespace PW
