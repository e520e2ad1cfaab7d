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

/// Between its clips and after the last, the object stays as it was left: at the end of each shot that
/// the time has passed, whatever the frame rate, and also when a jump passed a shot without playing it.
class AnimationMixer : public TrackMixer {
public:
    void ProcessFrame(std::span<const ClipInput> inputs, Object* binding) override {
        isPosedAtEnd_.resize(inputs.size());
        if (!binding) return;
        // Each passed shot is a layer of its own, so that a later one covers an earlier one rather than
        // blending with it, and the shots that play cover them all.
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const ClipInput& input = inputs[i];
            const bool isPast = !input.isPlaying && input.time >= input.duration;
            if (!std::exchange(isPosedAtEnd_[i], static_cast<char>(isPast)) && isPast && Add(*binding, input, 1))
                pose_.EndLayer();
        }
        for (const ClipInput& input : inputs) {
            if (input.isPlaying) Add(*binding, input, input.weight);
        }
        pose_.EndLayer();
        pose_.Forget();
        pose_.Apply();
    }

private:
    /// False when the clip is not a shot of an animation.
    bool Add(Object& binding, const ClipInput& input, float weight) {
        const auto* shot = dynamic_cast<const AnimationShot*>(input.clip);
        if (!shot || !shot->clip) return false;
        const auto time = static_cast<float>(std::min(input.time, input.duration));
        pose_.Add(binding, *shot->clip, shot->clip->loop ? Repeat(time, shot->clip->Length()) : time, weight);
        return true;
    }

    Pose pose_;
    std::vector<char> isPosedAtEnd_;  ///< By input: the time is past its end, and it has been posed there.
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
