#include "host/animation/animation_clip.h"

#include "host/animation/pose.h"

namespace host {

void AnimationClip::Track::Describe(Type<Track>& type) {
    type.Field("path", &Track::path)
        .Field("component", &Track::component)
        .Field("property", &Track::property)
        .Field("keys", &Track::keys);
}

void AnimationClip::Cue::Describe(Type<Cue>& type) {
    type.Field("time", &Cue::time)
        .Field("call", &Cue::call)
        .Field("argument", &Cue::argument)
        .Field("reference", &Cue::reference);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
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
}

float AnimationClip::Length() const {
    if (length > 0) return length;
    float longest = framesPerSecond > 0 ? static_cast<float>(frames.size()) / framesPerSecond : 0;
    for (const Track& track : tracks) {
        if (!track.keys.keys.empty()) longest = std::max(longest, track.keys.keys.back().time);
    }
    return longest > 0 ? longest : 1;
}

void AnimationClip::Sample(Object& target, float time) const {
    Pose pose;
    pose.Add(target, *this, time, 1);
    pose.EndLayer();
    pose.Apply();
}

void AnimationClip::SendEvents(Object& target, float from, float to, bool looping) const {
    for (const Cue& cue : events) {
        const float place = cue.time / Length();
        const float next = looping ? place + std::ceil(from - place) : place;
        if (next >= from && next < to)
            target.SendMessage(cue.call, cue.reference ? Argument(cue.reference) : cue.argument.value);
    }
}

}  // namespace host
