#pragma once

#include <memory>
#include <set>

#include "host/timeline/timeline.h"

namespace PW {

class Shapeable;

/// A timeline track that takes over one shape group of the `Shapeable` it is bound to, or that its bound object
/// carries.
class ShapeableTrack : public host::TimelineTrack {
public:
    static void Describe(host::Type<ShapeableTrack>& type);

    std::unique_ptr<host::TrackMixer> CreateMixer(host::Director& director) override;
};

/// Holds one key of a group at an intensity, and the group's other keys at 0.
class ShapeableShot : public host::TimelineClip {
public:
    static void Describe(host::Type<ShapeableShot>& type);

    int groupID = 0;
    int keyID = 0;
    int intensity = 100;  ///< 0..100.

    std::unique_ptr<host::ClipBehaviour> CreateBehaviour(host::Director& director,
                                                         const host::TimelineTrack& track) override;
};

class ShapeablePlayableBehaviour : public host::ClipBehaviour {
public:
    int groupID = 0;
    int keyID = 0;
    int intensity = 100;
};

/// Blends the two clips that overlap, and gives every group it held back to its own fades when it stops.
class ShapeableMixer : public host::TrackMixer {
public:
    void ProcessFrame(std::span<const host::ClipInput> inputs, host::Object* binding) override;
    void OnStop() override;

private:
    host::Ref<Shapeable> _shapeable;
    int groupID = -1;
    std::set<int> overriddenGroups_;
};

}  // namespace PW
