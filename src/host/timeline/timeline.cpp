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

/// Between its clips and after the last, the object stays as it was left: at the end of a shot that
/// the time has passed, whatever the frame rate.
class AnimationMixer : public TrackMixer {
public:
    void ProcessFrame(std::span<const ClipInput> inputs, Object* binding) override {
        wasPlaying_.resize(inputs.size());
        if (!binding) return;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const ClipInput& input = inputs[i];
            const bool hasJustEnded = std::exchange(wasPlaying_[i], static_cast<char>(input.isPlaying)) != 0 &&
                                      !input.isPlaying && input.time >= input.duration;
            const auto* shot = dynamic_cast<const AnimationShot*>(input.clip);
            if (!shot || !shot->clip || !(input.isPlaying || hasJustEnded)) continue;
            const auto time = static_cast<float>(std::min(input.time, input.duration));
            pose_.Add(*binding, *shot->clip, shot->clip->loop ? Repeat(time, shot->clip->Length()) : time,
                      hasJustEnded ? 1 : input.weight);
        }
        pose_.EndLayer();
        pose_.Forget();
        pose_.Apply();
    }

private:
    Pose pose_;
    std::vector<char> wasPlaying_;  ///< By input.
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
