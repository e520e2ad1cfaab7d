/*
 * Names the fields of clips, tracks and cues for the host, and evaluates a clip: its length, its
 * values at one moment and the calls that fall within a stretch of play. SendEvents builds on
 * Length, which turns a cue's seconds into a share of the clip. No playback position is kept here,
 * so one clip can serve several objects while the caller keeps the time.
 */
#include "host/animation/animation_clip.h"

#include "host/animation/pose.h"

namespace host {

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.About("One number that a clip animates along a curve.");
    type.Field("path", &Track::path)
        .Field("component", &Track::component)
        .Field("property", &Track::property)
        .Field("keys", &Track::keys);
    type.About("path", "the descendant that it animates, by its path below the object; empty for the object itself")
        .About("component", "the component, by its registered name; empty for the object's own properties")
        .About(
            "property",
            "\"position.x\", \"rotation.z\", \"scale.y\" (local) or \"active\"; of a component, a field or \"enabled\"")
        .About("keys", "the values along the clip, by seconds");
}

void AnimationClip::Cue::Describe(Type<Cue>& type) {
    type.About("An operation that a clip calls on its object when its time is passed.");
    type.Field("time", &Cue::time)
        .Field("call", &Cue::call)
        .Field("argument", &Cue::argument)
        .Field("reference", &Cue::reference);
    type.About("time", "seconds into the clip at which it calls, in each pass of a loop")
        .About("call", "the operation, by name, called on the components of the animated object")
        .About("argument", "the value passed to call, if any")
        .About("reference", "a file passed to call instead of argument");
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.About("Animates an object and its descendants: numbers along curves, pictures in turn and timed calls.");
    type.Field("loop", &AnimationClip::loop)
        .Field("length", &AnimationClip::length)
        .Field("tracks", &AnimationClip::tracks)
        .Field("frames", &AnimationClip::frames)
        .Field("framesPerSecond", &AnimationClip::framesPerSecond)
        .Field("framePath", &AnimationClip::framePath)
        .Field("frameComponent", &AnimationClip::frameComponent)
        .Field("events", &AnimationClip::events)
        .Field("rootVelocity", &AnimationClip::rootVelocity)
        .Field("rootTurnRate", &AnimationClip::rootTurnRate);
    type.About("loop", "it starts again at its end; otherwise it holds its last values")
        .About("length", "seconds; 0 for as long as its longest track or its frames")
        .About("tracks", "the numbers that it animates, one curve each")
        .About("frames", "pictures shown in turn as the sprite of frameComponent")
        .About("framesPerSecond", "how many of frames it shows a second")
        .About("framePath", "the descendant that shows frames, by its path below the object; empty for the object")
        .About("frameComponent", "the component, by its registered name, whose sprite shows frames")
        .About("events", "the operations that it calls as it plays")
        .About("rootVelocity", "scene units a second that root motion moves the object, in the object's own directions")
        .About("rootTurnRate", "degrees a second that root motion turns the object about its up axis");
}

// A set length wins; otherwise the longest content decides. With 24 frames at 12 a second the
// pictures last 2 seconds, and a track whose last key is at 3 makes the result 3.
float AnimationClip::Length() const {
    if (length > 0) return length;
    // A rate of 0 or less leaves the pictures out and avoids dividing by zero.
    float longest = framesPerSecond > 0 ? static_cast<float>(frames.size()) / framesPerSecond : 0;
    for (const Track& track : tracks) {
        // Takes the last key as the latest, so the keys must be in time order. A curve without
        // keys has no last one and is passed over.
        if (!track.keys.keys.empty()) longest = std::max(longest, track.keys.keys.back().time);
    }
    // The fallback of 1 second keeps the division in SendEvents valid.
    return longest > 0 ? longest : 1;
}

void AnimationClip::Sample(Object& target, float time) const {
    // Uses a pose with a single layer, holding this clip at full weight. The values are gathered
    // first and reach the object in Apply.
    Pose pose;
    pose.Add(target, *this, time, 1);
    pose.EndLayer();
    pose.Apply();
}

void AnimationClip::SendEvents(Object& target, float from, float to, bool looping) const {
    for (const Cue& cue : events) {
        const float place = cue.time / Length();
        // Moves a looping cue by whole passes to its first occurrence at or after from. In a
        // 2-second clip a cue at 0.5 has place 0.25; with from 1.9, ceil(1.65) is 2, so next is
        // 2.25. A cue is thus sent at most once per call.
        const float next = looping ? place + std::ceil(from - place) : place;
        // The end is left out so that a call starting where the last one stopped neither repeats
        // nor misses a cue.
        if (next >= from && next < to)
            target.SendMessage(cue.call, cue.reference ? Argument(cue.reference) : cue.argument.value);
    }
}

}  // namespace host
