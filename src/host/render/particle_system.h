#pragma once

#include <memory>
#include <vector>

#include "host/render/renderer.h"

namespace host {

/// Emits squares that face the camera, fly, and fade from one colour to another.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    /// What one system keeps at once, whatever `maxParticles` says: a frame bears no more.
    static constexpr int mostParticles = 5000;

    std::shared_ptr<Sprite> sprite;  ///< Optional.
    bool playOnWake = true;
    bool loop = true;
    float duration = 5;       ///< Seconds of emission in one pass.
    float rate = 10;          ///< Particles a second.
    int maxParticles = 1000;  ///< At most `mostParticles`.
    float lifetime = 2;
    float size = 0.1f;
    Vec3 area{0};  ///< The box in which they appear.
    Vec3 velocity{0, 1, 0};
    Vec3 velocitySpread{0};  ///< Up to this much more or less on each axis.
    Vec3 acceleration{0};
    Color startColor;
    Color endColor{1, 1, 1, 0};

    void Play();
    void Pause();
    /// Stops emitting; the particles live out their time.
    void Stop();
    void Emit(int count);
    /// Begins afresh, runs for `seconds` at once, and pauses.
    void Simulate(float seconds);

    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsPaused() const { return state_ == State::Paused; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// Seconds into the pass.
    float Time() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list, const Camera* camera) override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
    };

    void OnWake() override;
    void OnLateFrame() override;
    void Advance(float seconds);

    State state_ = State::Stopped;
    float time_ = 0;
    float owed_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace host
