#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/animation/animation_clip.h"
#include "host/objects/object.h"

namespace host {

/// Blends clips, layer upon layer, onto one object's subtree. A property's default is the value
/// that it had when a clip that animates it was first bound; it returns to that when no clip is left.
class Pose {
public:
    Pose();
    ~Pose();

    /// Finds what the clip animates under `root`, and warns of what is not there.
    void Bind(Object& root, const AnimationClip& clip);
    /// Adds a clip to the layer that is being built. An additive clip counts from its own first
    /// values. With `mask`, only that object's subtree is affected.
    void Add(Object& root, const AnimationClip& clip, float time, float weight, bool additive = false,
             const Object* mask = nullptr);
    /// Lays the layer over the earlier ones.
    void EndLayer(float weight = 1);
    /// Writes the result, and begins afresh.
    void Apply();
    void RestoreDefaults();
    /// Leaves the properties as they are now, rather than returning them to their defaults.
    void Forget();

private:
    struct Channel;
    struct BoundClip;

    const BoundClip& Bound(Object& root, const AnimationClip& clip);
    int ChannelFor(Object& root, const AnimationClip& clip, const std::string& path, const std::string& component,
                   const std::string& property);

    std::vector<Channel> channels_;
    std::vector<BoundClip> clips_;
};

}  // namespace host
