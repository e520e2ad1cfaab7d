#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/pose.h"

namespace host {

enum class WrapMode { Once, Loop, PingPong, ClampForever };
enum class AnimationBlendMode { Blend, Additive };

/// One clip in a `ClipPlayer`, and how far it has played.
struct ClipState : Record {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    bool enabled = false;
    int layer = 0;  ///< Higher layers cover lower ones.
    float weight = 0;
    float speed = 1;
    float time = 0;  ///< Seconds. A clip that plays once backwards from 0 starts at its end.
    WrapMode wrapMode = WrapMode::Once;
    AnimationBlendMode blendMode = AnimationBlendMode::Blend;
    Ref<Object> mixingBone;  ///< Limits it to this subtree.
    float targetWeight = 0;
    float fadeRate = 0;  ///< Weight a second towards `targetWeight`; a state that fades to 0 stops.

    float Length() const { return clip->Length(); }
    float NormalizedTime() const { return time / Length(); }
    void SetNormalizedTime(float normalized) { time = normalized * Length(); }
};

/// Plays single clips by name on its object's subtree, without a state machine.
/// Unknown names are harmless.
class ClipPlayer : public Component {
public:
    static void Describe(Type<ClipPlayer>& type);

    std::shared_ptr<AnimationClip> clip;  ///< Optional; plays from when the component wakes.

    /// The state of that name, which is made unless it already has this clip.
    std::shared_ptr<ClipState> AddClip(const std::shared_ptr<AnimationClip>& newClip, std::string_view name);
    void RemoveClip(std::string_view name);
    /// Null for an unknown name.
    std::shared_ptr<ClipState> GetState(std::string_view name) const;
    std::vector<std::shared_ptr<ClipState>> States() const { return states_; }

    /// Plays at full weight, and stops the others of its layer.
    void Play(std::string_view name);
    /// Fades in, and the others of its layer out.
    void CrossFade(std::string_view name, float seconds);
    /// Fades to a weight, leaving the others alone.
    void Blend(std::string_view name, float targetWeight, float seconds);
    /// Stops and rewinds.
    void Stop(std::string_view name);
    void StopAll();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;
    /// Evaluates now, `seconds` further on.
    void Update(float seconds);

protected:
    int ExecutionOrder() const override { return hostOrder; }
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<ClipState>> states_;
    Pose pose_;
};

}  // namespace host
