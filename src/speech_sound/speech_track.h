#pragma once

#include <memory>
#include <string>

#include "host/timeline/timeline.h"

namespace PW {

/// Whether a line takes its own time, or lasts exactly as long as its clip.
enum class SpeechTrackPlaybackMode { Natural, ClipDuration };

/// What one clip says. Content may give just the text.
struct SpeechPlayableData {
    static void Describe(host::Type<SpeechPlayableData>& type);

    int lineID = -1;
    std::string messageText;
};

/// A timeline track of one speaker's lines. The speaker is the character that `speakerObject` names
/// among the director's references, else the track's binding, else the player or the narrator.
class SpeechTrack : public host::TimelineTrack {
public:
    static void Describe(host::Type<SpeechTrack>& type);

    bool isPlayerLine = false;
    int playerID = -1;  ///< Negative for the active player.
    std::string speakerObject;
    SpeechTrackPlaybackMode playbackMode = SpeechTrackPlaybackMode::Natural;

    std::unique_ptr<host::TrackMixer> CreateMixer(host::Director& director) override;
};

/// One line. What it leaves unset, it takes from its track.
class SpeechPlayableClip : public host::TimelineClip {
public:
    static void Describe(host::Type<SpeechPlayableClip>& type);

    bool isPlayerLine = false;
    int playerID = -1;
    std::string speaker;  ///< The name of one of the director's references.
    SpeechPlayableData speechPlayableData;
    SpeechTrackPlaybackMode speechTrackPlaybackMode = SpeechTrackPlaybackMode::Natural;

    const std::string& Name() const override;
    std::unique_ptr<host::ClipBehaviour> CreateBehaviour(host::Director& director,
                                                         const host::TimelineTrack& track) override;
};

}  // namespace PW
