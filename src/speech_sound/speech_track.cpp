/*
 * Speaks lines of dialogue from a timeline. When a clip's behaviour is created, its settings are
 * merged with those of its track. The behaviour then starts its line through the dialog on a frame
 * inside the clip, and keeps the speech it got. The track's mixer reads that speech to learn who
 * is speaking, readies clips for another run once they are not playing, and ends lines that must
 * not outlast their clip. When the track stops, it silences the speaker it remembered.
 */
#include "speech_sound/speech_track.h"

#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "host/timeline/director.h"
#include "persistence/options.h"
#include "speech_sound/dialog.h"
#include "speech_sound/runtime_languages.h"

namespace PW {

namespace {

// The active player serves when switching is off or the ID is negative. An unknown ID, or a player
// who is not in the scene, gives null and a warning, and the line then starts without a speaker.
host::Ref<Char> FindPlayer(int playerID) {
    const auto settings = KickStarter::settingsManager();
    if (settings->playerSwitching != PlayerSwitching::Allow || playerID < 0) return KickStarter::player();
    const auto entry = settings->GetPlayerPrefab(playerID);
    const auto player = entry ? entry->GetSceneInstance() : nullptr;
    if (!entry) {
        PWDebug::LogWarning(fmt::format("No Player prefab found with ID = {}", playerID));
    } else if (!player) {
        PWDebug::LogWarning(
            fmt::format("Cannot assign Player with ID = {} because they are not currently in the scene.", playerID));
    }
    return player;
}

// The state of one clip while its timeline runs. It speaks once, and not again until the mixer
// calls Rearm.
class SpeechPlayableBehaviour : public host::ClipBehaviour {
public:
    SpeechPlayableData data;
    host::Ref<host::Object> speakerObject;
    std::optional<int> playerID;  ///< For a player's line.
    // Set when the clip or its track asks for ClipDuration; the line then waits for EndSpeech.
    bool lastsAsLongAsClip = false;
    // Remains set after the line is over, so isAlive has to be checked before the speech is ended.
    std::shared_ptr<Speech> speech;

    void ProcessFrame(const host::ClipInput& input, host::Object* binding) override {
        // The timeline's very end is inside a clip that ends there, but a jump to it, as a skip makes,
        // passes the line by.
        if (input.time < input.duration) Speak(binding);
    }

    /// The time is outside the clip, so it speaks again if a loop brings it back.
    void Rearm() { hasPlayed_ = false; }

    void EndSpeech() {
        const auto dialog = KickStarter::dialog();
        // The exchange empties the member first. The mixer calls this on each frame that finds the
        // clip not playing, and the later calls must find nothing to end.
        if (const auto line = std::exchange(speech, nullptr); line && line->isAlive && dialog)
            dialog->KillDialog(line.get());
    }

private:
    void Speak(host::Object* binding) {
        const auto dialog = KickStarter::dialog();
        // Without a dialog the clip is not marked as played, so it tries again on the next frame.
        if (!dialog || hasPlayed_ || data.messageText.empty()) return;
        hasPlayed_ = true;

        // A named speaker hides the binding even when it has no Char; such a line falls to the
        // player if it is a player's, and otherwise has no speaker.
        const auto* object = speakerObject ? speakerObject.Get() : binding;
        auto speaker = object ? object->GetComponent<Char>() : nullptr;
        if (!speaker && playerID) speaker = FindPlayer(*playerID);
        auto text = KickStarter::runtimeLanguages()->GetTranslation(data.messageText, data.lineID,
                                                                    Options::GetLanguage(), PW_TextType::Speech);
        // Added after the translation, so the token is no part of the text handed to the lookup.
        // It keeps the line up until the mixer ends it.
        if (lastsAsLongAsClip) text += "[hold]";
        speech = dialog->StartDialog(speaker, text, false, data.lineID, false, true);
    }

    bool hasPlayed_ = false;
};

class SpeechPlayableMixer : public host::TrackMixer {
public:
    void ProcessFrame(std::span<const host::ClipInput> inputs, host::Object* /*binding*/) override {
        for (const auto& input : inputs) {
            auto* behaviour = input.Behaviour<SpeechPlayableBehaviour>();
            if (!behaviour) continue;
            // This comes before EndSpeech below, which empties the speech that the speaker is read
            // from. Once set, the speaker stands for the mixer's lifetime, whoever speaks in later
            // clips.
            if (!speakerSet_ && behaviour->speech) {
                speaker_ = behaviour->speech->speaker;
                isNarration_ = !speaker_;
                speakerSet_ = true;
            }
            // From here on the clip is outside its time. A Natural line is left to finish by
            // itself and may run on past its clip.
            if (input.isPlaying) continue;
            behaviour->Rearm();
            if (behaviour->lastsAsLongAsClip) behaviour->EndSpeech();
        }
    }

    /// Silences the track's speaker, the narrator when its first line was narration.
    void OnStop() override {
        const auto dialog = KickStarter::dialog();
        // A speaker destroyed since has nothing left to say, and the narrator is not to be silenced for it.
        if (!dialog || !speakerSet_ || (!isNarration_ && !speaker_)) return;
        // An empty reference gives null here, which stands for the narrator.
        dialog->EndSpeechByCharacter(speaker_.Get());
    }

private:
    host::Ref<Char> speaker_;  ///< Of the first clip that spoke; empty for the narrator.
    // Kept apart from speaker_, since the reference is also empty once its character has been
    // destroyed.
    bool isNarration_ = false;
    bool speakerSet_ = false;
};

}  // namespace

void SpeechPlayableData::Describe(host::Type<SpeechPlayableData>& type) {
    type.About("The words of one line of a speech track, which content may write as the text alone.");
    PW_FIELDS(type, lineID, messageText);
    // Lets content write "speechPlayableData": "Some words" in place of an object; lineID then
    // keeps its -1.
    type.Shorthand("messageText");
    type.About("lineID", "the line of those words among the speech manager's lines, for translation; -1 for none")
        .About("messageText", "the words spoken; empty says nothing");
}

void SpeechTrack::Describe(host::Type<SpeechTrack>& type) {
    type.About("A timeline track of one speaker's lines, each clip a line.");
    PW_FIELDS(type.Base<host::TimelineTrack>(), isPlayerLine, playerID, speakerObject, playbackMode);
    type.About("isPlayerLine", "without a speaker, its lines are a player's, not narration")
        .About("playerID", "with isPlayerLine and player switching, the player by ID; -1 for the active player")
        .About("speakerObject", "the speaker, by the name of one of the director's references; else the binding")
        .About("playbackMode", "ClipDuration holds each line for as long as its clip lasts");
}

std::unique_ptr<host::TrackMixer> SpeechTrack::CreateMixer(host::Director& /*director*/) {
    // A new mixer for each call, so the remembered speaker is not shared between tracks.
    return std::make_unique<SpeechPlayableMixer>();
}

void SpeechPlayableClip::Describe(host::Type<SpeechPlayableClip>& type) {
    type.About("One line of a speech track; what it leaves unset, it takes from its track.");
    PW_FIELDS(type.Base<host::TimelineClip>(), isPlayerLine, playerID, speaker, speechPlayableData,
              speechTrackPlaybackMode);
    type.About("isPlayerLine", "without a speaker, the line is a player's; off takes the track's")
        .About("playerID", "with isPlayerLine and player switching, the player by ID; -1 for the active player")
        .About("speaker", "the speaker, by the name of one of the director's references; empty takes the track's")
        .About("speechPlayableData", "the words and their line")
        .About("speechTrackPlaybackMode",
               "ClipDuration holds the line for as long as the clip lasts; so does the track's ClipDuration");
}

const std::string& SpeechPlayableClip::Name() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string unnamed = "Speech text";
    return speechPlayableData.messageText.empty() ? unnamed : speechPlayableData.messageText;
}

std::unique_ptr<host::ClipBehaviour> SpeechPlayableClip::CreateBehaviour(host::Director& director,
                                                                         const host::TimelineTrack& track) {
    // Supplies the defaults when the clip lies on a track of another type. It is a named local
    // because `defaults` may refer to it until the end of the function.
    const SpeechTrack plainTrack;
    const auto* speechTrack = dynamic_cast<const SpeechTrack*>(&track);
    const auto& defaults = speechTrack ? *speechTrack : plainTrack;

    auto behaviour = std::make_unique<SpeechPlayableBehaviour>();
    behaviour->data = speechPlayableData;
    // With both names empty the speaker stays unset, and the track's binding is used when the line
    // is spoken.
    if (const auto& name = speaker.empty() ? defaults.speakerObject : speaker; !name.empty())
        behaviour->speakerObject = director.Resolve(name);
    // The ID comes from whichever side set the flag, the clip first. A clip with isPlayerLine and
    // an ID of -1 means the active player, even on a track whose playerID is 2.
    if (isPlayerLine || defaults.isPlayerLine) behaviour->playerID = isPlayerLine ? playerID : defaults.playerID;
    // Either side is enough, so a clip left at Natural does not undo its track's ClipDuration.
    behaviour->lastsAsLongAsClip = speechTrackPlaybackMode == SpeechTrackPlaybackMode::ClipDuration ||
                                   defaults.playbackMode == SpeechTrackPlaybackMode::ClipDuration;
    return behaviour;
}

}  // namespace PW
