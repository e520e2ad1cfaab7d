#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/timeline/timeline.h"

namespace host {

/// What a director does at the timeline's end: stop, keep playing its last frame, or begin again.
enum class DirectorWrapMode { None, Hold, Loop };

/// Plays a timeline in scaled time, each frame before the animators. Disabling it stops it.
class Director : public Component {
public:
    /// An object of the scene that the timeline's clips ask for by name.
    struct Reference {
        static void Describe(Type<Reference>& type);

        std::string name;
        Ref<Object> target;
    };

    static void Describe(Type<Director>& type);

    std::shared_ptr<Timeline> timeline;  ///< Another takes over at the next evaluation.
    std::vector<Ref<Object>> bindings;   ///< One for each track, by position.
    std::vector<Reference> references;
    DirectorWrapMode wrapMode = DirectorWrapMode::None;
    bool playOnWake = false;

    /// From the present time; it is first evaluated in this frame's pass, or the next.
    void Play();
    void Resume() { Play(); }
    void Pause();
    /// Tells the mixers, and rewinds.
    void Stop();
    /// Applies the present time now, whether or not it is playing.
    void Evaluate();

    bool IsPlaying() const { return playing_; }
    double Time() const { return time_; }
    void SetTime(double seconds);
    double Duration() const { return timeline ? timeline->Duration() : 0; }

    int TrackCount() const { return timeline ? static_cast<int>(timeline->tracks.size()) : 0; }
    Ref<Object> GetBinding(int track) const;
    void SetBinding(int track, Object* target);
    Ref<Object> Resolve(std::string_view name) const;

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Directors;
    struct Graph;

    void Advance(double seconds);
    void PauseClips(Graph& graph) const;
    void DropGraph();

    std::shared_ptr<Graph> graph_;
    double time_ = 0;
    bool playing_ = false;
    bool timeIsFresh_ = true;  ///< The present time has not been evaluated yet.
};

}  // namespace host
