#include "host/timeline/timeline.h"

#include "host/animation/pose.h"
#include "host/register_types.h"
#include "host/timeline/director.h"

namespace host {
namespace {

/// Plays an animation clip on the track's object.
class AnimationShot : public TimelineClip {
public:
    static void Describe(Type<AnimationShot>& type) {
        type.About("A stretch of an animation track that plays an animation clip on the track's object.");
        type.Base<TimelineClip>().Field("clip", &AnimationShot::clip);
        type.About("clip", "the clip that it plays from its start; the object keeps the clip's end after it");
    }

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
    static void Describe(Type<AnimationTrack>& type) {
        type.Base<TimelineTrack>().About("A timeline track that poses its bound animator with its shots' clips.");
    }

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
    type.About("A stretch of a track; where two overlap, one fades into the other.");
    type.Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("easeIn", &TimelineClip::easeIn)
        .Field("easeOut", &TimelineClip::easeOut);
    type.About("start", "seconds into the timeline at which it begins")
        .About("duration", "how many seconds it lasts")
        .About("easeIn", "seconds over which its weight rises from 0 at its start, or the overlap if longer")
        .About("easeOut", "seconds over which its weight falls to 0 at its end, or the overlap if longer");
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.About("A row of clips in a timeline, played on the object that the director binds to it.");
    type.Field("muted", &TimelineTrack::muted).Field("clips", &TimelineTrack::clips).AfterLoad(&SortClips);
    type.About("muted", "it plays nothing").About("clips", "its stretches, played in order of their start");
}

void Timeline::Describe(Type<Timeline>& type) {
    type.About("Tracks of clips that a director plays side by side, as long as its last clip's end.");
    type.Field("tracks", &Timeline::tracks).AfterLoad([](Timeline& timeline) {
        if (std::ranges::count(timeline.tracks, nullptr) > 0) throw ContentError("a track cannot be null");
    });
    type.About("tracks", "its tracks, each bound by its position to one of a director's bindings");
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
