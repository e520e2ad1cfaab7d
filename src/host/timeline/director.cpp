/*
 * Plays timelines: in the timelines phase the `Directors` service advances each playing director,
 * which moves its time and evaluates it. The first evaluation builds a `Graph` of mixers and clip
 * behaviours, which is kept until a stop or a change of timeline. Within a track, the behaviours
 * get their frame before the mixer does. Both may call back into the director, so loops over the
 * graph run while a local reference keeps it alive.
 */
#include "host/timeline/director.h"

#include "host/objects/registry.h"
#include "host/objects/time.h"
#include "host/objects/world.h"

namespace host {
namespace {

/// Rises over the ease-in, or the overlap with the clip before; falls likewise.
float WeightOf(const std::vector<std::shared_ptr<TimelineClip>>& clips, std::size_t index, double time) {
    // Neighbours are taken by index, so the clips must lie in order of their start. With clips at
    // 0 to 4 and 3 to 7 and no longer eases, both ramps last 1, and at 3.5 each clip weighs 0.5.
    const TimelineClip& clip = *clips[index];
    const double end = clip.start + clip.duration;
    const double rise =
        std::max(clip.easeIn, index > 0 ? clips[index - 1]->start + clips[index - 1]->duration - clip.start : 0);
    const double fall = std::max(clip.easeOut, index + 1 < clips.size() ? end - clips[index + 1]->start : 0);
    const auto ramp = [](double distance, double length) {
        return length > 0 ? Clamp(distance / length, 0.0, 1.0) : 1;
    };
    return static_cast<float>(ramp(time - clip.start, rise) * ramp(end - time, fall));
}

}  // namespace

/// What was made for one playing of a timeline.
struct Director::Graph {
    struct Track {
        int position;
        std::unique_ptr<TrackMixer> mixer;
        std::vector<std::unique_ptr<ClipBehaviour>> behaviours;
        std::vector<ClipInput> inputs;
    };

    explicit Graph(Director& director) : timeline(director.timeline) {
        for (int position = 0; position < std::ssize(timeline->tracks); ++position) {
            TimelineTrack& design = *timeline->tracks[position];
            // Muting is read only here, so a change shows when the graph is next built. `position`
            // still counts muted tracks, which keeps it in step with the bindings.
            if (design.muted) continue;
            Track& track = tracks.emplace_back(Track{position, design.CreateMixer(director)});
            for (const auto& clip : design.clips) {
                // Each clip gets an input, even without a behaviour, so an input's index is also
                // its clip's index for `WeightOf`.
                track.inputs.push_back(
                    {clip.get(), track.behaviours.emplace_back(clip->CreateBehaviour(director, design)).get()});
            }
        }
    }

    void Evaluate(Track& track, double time, Object* binding) const {
        const double end = timeline->Duration();
        for (std::size_t i = 0; i < track.inputs.size(); ++i) {
            ClipInput& input = track.inputs[i];
            input.time = time - input.clip->start;
            input.duration = input.clip->duration;
            // The timeline's very end belongs to the clips that end there.
            const bool isInside =
                input.time >= 0 && (input.time < input.duration || input.clip->start + input.duration >= end);
            input.weight = isInside ? WeightOf(timeline->tracks[track.position]->clips, i, time) : 0;
            const bool wasInside = std::exchange(input.isPlaying, isInside);
            if (!input.behaviour) continue;
            if (isInside != wasInside) isInside ? input.behaviour->OnPlay(binding) : input.behaviour->OnPause(binding);
            if (isInside) input.behaviour->ProcessFrame(input, binding);
        }
        // The mixer sees all inputs, those outside their clip with weight 0.
        if (track.mixer) track.mixer->ProcessFrame(track.inputs, binding);
    }

    // Shared, so that the clips behind the inputs' raw pointers live on when the director is given
    // another timeline.
    std::shared_ptr<Timeline> timeline;
    std::vector<Track> tracks;
};

class Directors : public Service {
public:
    void Run(Phase phase) override {
        if (phase != Phase::Timelines) return;
        for (Director* director : all) {
            if (director->IsPlaying()) Guarded(director, [&] { director->Advance(Time::Delta()); });
        }
    }

    Registry<Director> all;
};

void Director::Reference::Describe(Type<Reference>& type) {
    type.About("An object of the scene that the timeline's clips ask for by name.");
    type.Field("name", &Reference::name).Field("target", &Reference::target);
    type.About("name", "the name that the clips ask for").About("target", "the object that they are given");
}

void Director::Describe(Type<Director>& type) {
    type.About("Plays a timeline; turning it off stops it.");
    type.Field("timeline", &Director::timeline)
        .Field("bindings", &Director::bindings)
        .Field("references", &Director::references)
        .Field("wrapMode", &Director::wrapMode)
        .Field("playOnWake", &Director::playOnWake)
        .Operation("Play", &Director::Play)
        .Operation("Resume", &Director::Resume)
        .Operation("Pause", &Director::Pause)
        .Operation("Stop", &Director::Stop)
        .Operation("Evaluate", &Director::Evaluate);
    type.About("timeline", "what it plays; another takes over at the next evaluation")
        .About("bindings", "the object that each track works on, by the track's position")
        .About("references", "the objects of the scene that clips find by name")
        .About("wrapMode", "at the end: None stops and rewinds, Hold plays on at the last frame, Loop begins again")
        .About("playOnWake", "it plays from when it is turned on");
}

void Director::OnEnable() {
    PerRun<Directors>().all.Add(this);
    if (playOnWake) Play();
}

void Director::OnDisable() {
    PerRun<Directors>().all.Remove(this);
    Stop();
}

// Leaves the time where it is, so playing goes on from a pause; the next `Advance` does the
// evaluating.
void Director::Play() { playing_ = timeline && IsActiveAndEnabled(); }

void Director::Pause() {
    playing_ = false;
    if (const auto graph = graph_) PauseClips(*graph);
}

void Director::Stop() {
    playing_ = false;
    SetTime(0);
    DropGraph();
}

void Director::SetTime(double seconds) {
    time_ = seconds > 0 ? seconds : 0;
    // Keeps the next `Advance` from adding its step, so the set moment itself is evaluated: after
    // 2, steps of 0.1 give 2 and then 2.1.
    timeIsFresh_ = true;
}

void Director::Evaluate() {
    if (graph_ && graph_->timeline != timeline) DropGraph();
    if (!timeline) return;
    if (!graph_) graph_ = std::make_shared<Graph>(*this);
    // Held, because a track may stop the director.
    const auto graph = graph_;
    for (Graph::Track& track : graph->tracks) {
        // Once a track has stopped the director or changed its graph, the remaining tracks are
        // left out.
        if (graph_ == graph) graph->Evaluate(track, std::min(time_, Duration()), GetBinding(track.position));
    }
}

void Director::Advance(double seconds) {
    if (!std::exchange(timeIsFresh_, false)) time_ += seconds;
    const double duration = Duration();
    const bool isAtEnd = time_ >= duration;
    if (isAtEnd && wrapMode == DirectorWrapMode::Loop && duration > 0) {
        // With a duration of 4, 4.5 becomes 0.5. The clips are then paused, so that one playing on
        // both sides of the jump gets OnPlay anew.
        time_ = std::fmod(time_, duration);
        if (const auto graph = graph_) PauseClips(*graph);
    }
    time_ = std::min(time_, duration);
    Evaluate();
    // Comes after the evaluation, so the last frame is still processed before the rewind.
    if (isAtEnd && wrapMode == DirectorWrapMode::None) Stop();
}

void Director::PauseClips(Graph& graph) const {
    for (Graph::Track& track : graph.tracks) {
        for (ClipInput& input : track.inputs) {
            // Cleared before the call, so a nested pause does not reach the same behaviour twice.
            if (std::exchange(input.isPlaying, false) && input.behaviour)
                input.behaviour->OnPause(GetBinding(track.position));
        }
    }
}

void Director::DropGraph() {
    // Emptied first, so that a callback which stops the director finds nothing to drop; the local
    // reference keeps the graph alive to the end.
    const auto graph = std::exchange(graph_, nullptr);
    if (!graph) return;
    PauseClips(*graph);
    for (const Graph::Track& track : graph->tracks) {
        if (track.mixer) track.mixer->OnStop();
    }
}

Ref<Object> Director::GetBinding(int track) const {
    return track >= 0 && track < std::ssize(bindings) ? bindings[track] : nullptr;
}

void Director::SetBinding(int track, Object* target) {
    if (track < 0) return;
    if (track >= std::ssize(bindings)) bindings.resize(track + 1);
    bindings[track] = target;
}

Ref<Object> Director::Resolve(std::string_view name) const {
    // The first of several equal names wins, and an unknown name gives null.
    const auto found = std::ranges::find(references, name, &Reference::name);
    return found == references.end() ? nullptr : found->target;
}

}  // namespace host
