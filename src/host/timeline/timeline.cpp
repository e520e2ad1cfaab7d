#include "host/timeline/timeline.h"

#include "host/animation/pose.h"
#include "host/register_types.h"
#include "host/timeline/director.h"

namespace host {
namespace {

/// Plays an animation clip on the track's object.
class AnimationShot : public TimelineClip {
public:
    static void Describe(Type<AnimationShot>& type) { type.Base<TimelineClip>().Field("clip", &AnimationShot::clip); }

    std::shared_ptr<AnimationClip> clip;
};

/// Between its clips and after the last, the object stays as it was left.
class AnimationMixer : public TrackMixer {
public:
    void ProcessFrame(std::span<const ClipInput> inputs, Object* binding) override {
        if (!binding) return;
        for (const ClipInput& input : inputs) {
            const auto* shot = dynamic_cast<const AnimationShot*>(input.clip);
            if (!shot || !shot->clip) continue;
            const auto time = static_cast<float>(input.time);
            pose_.Add(*binding, *shot->clip, shot->clip->loop ? Repeat(time, shot->clip->Length()) : time,
                      input.weight);
        }
        pose_.EndLayer();
        pose_.Forget();
        pose_.Apply();
    }

private:
    Pose pose_;
};

class AnimationTrack : public TimelineTrack {
public:
    std::unique_ptr<TrackMixer> CreateMixer(Director& /*director*/) override {
        return std::make_unique<AnimationMixer>();
    }
};

void SortClips(TimelineTrack& track) {
    std::erase(track.clips, nullptr);
    std::ranges::stable_sort(track.clips, {}, &TimelineClip::start);
}

}  // namespace

void TimelineClip::Describe(Type<TimelineClip>& type) {
    type.Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("easeIn", &TimelineClip::easeIn)
        .Field("easeOut", &TimelineClip::easeOut);
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.Field("muted", &TimelineTrack::muted).Field("clips", &TimelineTrack::clips).AfterLoad(&SortClips);
}

void Timeline::Describe(Type<Timeline>& type) {
    type.Field("tracks", &Timeline::tracks).AfterLoad([](Timeline& timeline) {
        if (std::ranges::count(timeline.tracks, nullptr) > 0) throw ContentError("a track cannot be null");
    });
}

double Timeline::Duration() const {
    double end = 0;
    for (const auto& track : tracks) {
        for (const auto& clip : track->clips) end = std::max(end, clip->start + clip->duration);
    }
    return end;
}

void RegisterTimelineTypes(TypeRegistry& types) {
    types.Add<AnimationShot>("AnimationShot")
        .Add<AnimationTrack>("AnimationTrack")
        .Add<Director>("Director")
        .Add<Timeline>("Timeline");
}

}  // namespace host
