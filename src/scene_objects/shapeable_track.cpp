/*
 * Lets timeline shots hold the keys of a Shapeable's groups. Each shot copies its settings into a
 * behaviour, and the mixer reads the behaviours of the playing clips each time it processes a
 * frame. It passes one or two weighted keys to the group as a timeline override, which stops the
 * group's own fades. OnStop must run to end that override.
 */
#include "scene_objects/shapeable_track.h"
#include "host/objects/fields.h"

#include "core/pw_debug.h"
#include "scene_objects/shapeable.h"

namespace PW {

void ShapeableTrack::Describe(host::Type<ShapeableTrack>& type) {
    type.About("A timeline track that takes a group of the bound Shapeable over with its shots.");
    type.Base<host::TimelineTrack>();
}

std::unique_ptr<host::TrackMixer> ShapeableTrack::CreateMixer(host::Director& /*director*/) {
    return std::make_unique<ShapeableMixer>();
}

void ShapeableShot::Describe(host::Type<ShapeableShot>& type) {
    PW_FIELDS(type.Base<host::TimelineClip>(), groupID, keyID, intensity);
    type.About("A shot of a shape track: it holds one key of a group at a weight while it plays.")
        .About("groupID", "the group, by its ID in the bound Shapeable")
        .About("keyID", "the key it holds, by its ID in the group; the group's others are held at 0")
        .About("intensity", "the key's weight at the shot's full weight, from 0 to 100");
}

std::unique_ptr<host::ClipBehaviour> ShapeableShot::CreateBehaviour(host::Director& /*director*/,
                                                                    const host::TimelineTrack& /*track*/) {
    // The behaviour takes copies, so a later change to the shot does not reach a behaviour that
    // already exists.
    auto behaviour = std::make_unique<ShapeablePlayableBehaviour>();
    behaviour->groupID = groupID;
    behaviour->keyID = keyID;
    behaviour->intensity = intensity;
    return behaviour;
}

void ShapeableMixer::ProcessFrame(std::span<const host::ClipInput> inputs, host::Object* binding) {
    // The Shapeable is looked up once and kept, so a different binding in a later frame is not
    // taken up while the first one is still valid.
    if (!_shapeable && binding) _shapeable = binding->GetComponent<Shapeable>();
    if (!_shapeable) return;

    struct Active {
        const ShapeablePlayableBehaviour* shot;
        float weight;
        // The cast drops the fraction: an intensity of 50 at a weight of 0.25 gives 12.5, which
        // becomes 12.
        int Weighted() const { return static_cast<int>(weight * static_cast<float>(shot->intensity)); }
    };
    std::optional<Active> earlier, later;
    for (const auto& input : inputs) {
        const auto* shot = input.Behaviour<ShapeablePlayableBehaviour>();
        // Clips that are not playing, or whose weight is practically 0, must not take up one of
        // the two places.
        if (!shot || input.weight <= 0.0001f || !input.isPlaying) continue;
        if (!later) {
            later = Active{shot, input.weight};
        } else {
            // Earlier and later follow the order of the inputs, not their start times. The search
            // ends at the second playing shot, so a third is ignored.
            earlier = later;
            later = Active{shot, input.weight};
            break;
        }
    }
    // In a gap between shots nothing is written, and a group already held keeps its last weights.
    if (!later) return;
    groupID = later->shot->groupID;
    // An override covers one group only, so with two different groups the later shot's group is
    // used and the earlier shot is dropped.
    if (earlier && earlier->shot->groupID != later->shot->groupID) {
        if (earlier->shot->intensity > 0 && earlier->weight > 0)
            PWDebug::LogWarning("Mismatching shape group IDs - cannot blend between them in Timeline");
        earlier.reset();
    }
    const auto group = _shapeable->GetGroup(groupID);
    if (!group) return;
    // A track's shots may name different groups in turn, so each is remembered for OnStop. The set
    // keeps a group once however many frames hold it.
    overriddenGroups_.insert(groupID);
    if (earlier) {
        group->SetTimelineOverride(earlier->shot->keyID, earlier->Weighted(), later->shot->keyID, later->Weighted());
    } else {
        group->SetTimelineOverride(later->shot->keyID, later->Weighted());
    }
}

void ShapeableMixer::OnStop() {
    // Every group it held, not just the last, goes back to its own fades.
    if (_shapeable) {
        for (const int overridden : overriddenGroups_) {
            if (const auto group = _shapeable->GetGroup(overridden)) group->ReleaseTimelineOverride();
        }
    }
    overriddenGroups_.clear();
}

}  // namespace PW
