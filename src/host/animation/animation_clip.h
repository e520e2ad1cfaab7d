#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/math/curve.h"
#include "host/objects/bindings.h"
#include "host/render/texture.h"

namespace host {

/// Values over time for an object and its descendants.
class AnimationClip : public Asset {
public:
    /// One number over time.
    struct Track {
        static void Describe(Type<Track>& type);

        std::string path;       ///< Of the descendant; empty for the animated object itself.
        std::string component;  ///< Its registered name; empty for the object's own properties.
        /// Of an object: "position.x", "rotation.z", "scale.y" (all local) or "active". Of a component:
        /// "enabled" or a described field, such as "volume", "color.a" or "blendShapeWeights.0".
        std::string property;
        Curve keys;
    };

    /// Calls an operation of the animated object's components when its time is passed.
    struct Cue {
        static void Describe(Type<Cue>& type);

        float time = 0;
        std::string call;
        Binding::Literal argument;
        AnyRef reference;  ///< The argument, when that is an asset.
    };

    static void Describe(Type<AnimationClip>& type);

    bool loop = false;
    float length = 0;  ///< Seconds; 0 for as long as its frames and keys.
    std::vector<Track> tracks;
    std::vector<std::shared_ptr<Sprite>> frames;  ///< Shown in turn by the "sprite" field of `frameComponent`.
    float framesPerSecond = 12;
    std::string framePath;
    std::string frameComponent = "SpriteRenderer";
    std::vector<Cue> events;
    Vec3 rootVelocity{0};    ///< Root motion, in the object's own directions.
    float rootTurnRate = 0;  ///< Degrees a second about y.

    /// Above 0 even for an empty clip.
    float Length() const;
    /// Writes the values at `time` to the object, once.
    void Sample(Object& target, float time) const;
    /// Sends the events from normalised time `from` up to but without `to`.
    void SendEvents(Object& target, float from, float to, bool looping) const;
};

}  // namespace host
