#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/objects/object.h"

namespace host {

class ClipBehaviour;
class Director;
class TimelineClip;
class TimelineTrack;

/// One clip of a track in one evaluated frame.
struct ClipInput {
    const TimelineClip* clip = nullptr;
    ClipBehaviour* behaviour = nullptr;  ///< May be null.
    float weight = 0;
    double time = 0;  ///< Since the clip's start.
    double duration = 0;
    bool isPlaying = false;  ///< Whether the director's time is within the clip.

    template <class T>
    T* Behaviour() const {
        return dynamic_cast<T*>(behaviour);
    }
};

/// What a clip does during one playing of its timeline. `binding` is the track's, or null.
class ClipBehaviour {
public:
    virtual ~ClipBehaviour() = default;

    /// The time entered the clip.
    virtual void OnPlay(Object* /*binding*/) {}
    /// Each evaluated frame within the clip, before the track's mixer.
    virtual void ProcessFrame(const ClipInput& /*input*/, Object* /*binding*/) {}
    /// The time left the clip, or the director paused or stopped within it.
    virtual void OnPause(Object* /*binding*/) {}
};

/// What a track does during one playing of its timeline.
class TrackMixer {
public:
    virtual ~TrackMixer() = default;

    /// Each evaluated frame, with all the track's clips in order of their start.
    virtual void ProcessFrame(std::span<const ClipInput> /*inputs*/, Object* /*binding*/) {}
    virtual void OnStop() {}
};

/// A stretch of a track. Where two overlap, one fades into the other. Derive, describe and register it.
class TimelineClip : public Record {
public:
    static void Describe(Type<TimelineClip>& type);

    double start = 0;
    double duration = 1;
    double easeIn = 0;  ///< Seconds over which its weight rises from 0.
    double easeOut = 0;

    /// Objects of the scene are found by name, through `Director::Resolve`.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour(Director& /*director*/, const TimelineTrack& /*track*/) {
        return nullptr;
    }
};

/// Derive, describe and register it.
class TimelineTrack : public Record {
public:
    static void Describe(Type<TimelineTrack>& type);

    bool muted = false;
    std::vector<std::shared_ptr<TimelineClip>> clips;

    virtual std::unique_ptr<TrackMixer> CreateMixer(Director& /*director*/) { return nullptr; }
};

/// Tracks that play side by side. The host's own are "AnimationTrack" and its "AnimationShot" clips.
class Timeline : public Asset {
public:
    static void Describe(Type<Timeline>& type);

    std::vector<std::shared_ptr<TimelineTrack>> tracks;

    /// The end of its last clip.
    double Duration() const;
};

}  // namespace host
