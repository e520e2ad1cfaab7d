/*
 * Emits particles, moves them each frame and draws them as quads turned to the camera.
 * `OnLateFrame` feeds the frame's time to `Advance`, which ages and removes particles and then,
 * while playing, calls `Emit`. Particles are held in world space, so those already out do not
 * follow the object when it moves. `Simulate` runs the same steps at once for a given time and
 * leaves the system paused.
 */
#include "host/render/particle_system.h"

#include "host/math/random.h"
#include "host/objects/time.h"
#include "host/render/camera.h"
#include "host/render/draw_list.h"

namespace host {
namespace {

Vec3 RandomWithin(Vec3 reach) {
    // Each axis is drawn separately within plus or minus `reach`, so the results fill a box rather
    // than a ball.
    return Vec3{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)} * reach;
}

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.About("Emits squares that face the camera, fly, and fade from one colour to another.");
    type.Base<Renderer>()
        .Field("sprite", &ParticleSystem::sprite)
        .Field("playOnWake", &ParticleSystem::playOnWake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("rate", &ParticleSystem::rate)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("size", &ParticleSystem::size)
        .Field("area", &ParticleSystem::area)
        .Field("velocity", &ParticleSystem::velocity)
        .Field("velocitySpread", &ParticleSystem::velocitySpread)
        .Field("acceleration", &ParticleSystem::acceleration)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Pause", &ParticleSystem::Pause)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Emit", &ParticleSystem::Emit);
    type.About("sprite", "the picture of each particle; without one, a plain square")
        .About("playOnWake", "it starts emitting when it is turned on")
        .About("loop", "it emits again after each pass")
        .About("duration", "seconds of emission in one pass")
        .About("rate", "particles a second")
        .About("maxParticles", "the most particles alive at once, 5000 at most")
        .About("lifetime", "seconds that each particle lives")
        .About("size", "each particle's size, in scene units")
        .About("area", "the box in which particles appear")
        .About("velocity", "each particle's starting velocity, in scene units a second")
        .About("velocitySpread", "up to this much more or less on each axis of that velocity")
        .About("acceleration", "added to each particle's velocity every second")
        .About("startColor", "each particle's colour when it appears")
        .About("endColor", "its colour when it goes");
}

void ParticleSystem::OnWake() {
    if (playOnWake) Play();
}

void ParticleSystem::OnLateFrame() { Advance(host::Time::Delta()); }

void ParticleSystem::Play() { state_ = State::Playing; }

// Keeps `time_`, so `Play` goes on with the same pass.
void ParticleSystem::Pause() { state_ = State::Paused; }

void ParticleSystem::Stop() {
    // Ends emission only: `Advance` still moves and ages the particles that are out until they
    // expire.
    state_ = State::Stopped;
    time_ = 0;
}

void ParticleSystem::Emit(int count) {
    // The limit is tested before each particle, and whatever does not fit is dropped rather than
    // emitted later. The state is not consulted, so this also works while stopped or paused.
    for (const int most = std::min(maxParticles, mostParticles); count > 0 && ParticleCount() < most; --count) {
        particles_.push_back({GetObject().TransformPoint(RandomWithin(area / 2.f)),
                              GetObject().TransformDirection(velocity + RandomWithin(velocitySpread)), 0});
    }
}

void ParticleSystem::Simulate(float seconds) {
    constexpr int steps = 60;
    particles_.clear();
    // `Stop` rewinds the pass and `Play` is needed because `Advance` emits nothing otherwise.
    // `Simulate(3)` then takes 60 steps of 0.05 seconds.
    Stop();
    Play();
    for (int i = 0; i < steps; ++i) Advance(seconds / steps);
    Pause();
}

void ParticleSystem::Advance(float seconds) {
    if (state_ == State::Paused) return;
    for (Particle& particle : particles_) {
        particle.velocity += acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Written as a negated comparison so that a NaN age or lifetime removes the particle too,
    // instead of keeping it for good.
    std::erase_if(particles_, [this](const Particle& particle) { return !(particle.age < lifetime); });
    if (state_ == State::Stopped) return;

    // Carries fractions of a particle between steps, so that low rates still emit at short frames.
    // At rate 50 and 0.03 seconds, 1.5 are owed; the half is kept and the next step reaches 2.
    owed_ += rate * seconds;
    Emit(ToInt(owed_));
    owed_ = Repeat(owed_, 1);
    time_ += seconds;
    // Comes after `Emit`, so the step that ends a pass still gives its particles. When looping,
    // the wrap below keeps the excess: 5.02 of 5 seconds becomes 0.02.
    if (time_ >= duration && !loop) Stop();
    time_ = Repeat(time_, duration);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds{GetObject().Position(), GetObject().Position()};
    for (const Particle& particle : particles_) bounds.Encapsulate(particle.position);
    // Positions are centres, so the box is widened by a whole `size`. A square's corner is about
    // 0.71 of its side from the centre, so it stays inside however the camera turns it.
    return {bounds.min - size, bounds.max + size};
}

void ParticleSystem::Draw(DrawList& list, const Camera* camera) {
    for (const Particle& particle : particles_) {
        // Needs a camera, whose rotation turns the quad to face it. The colour goes by the share
        // of life used: at age 0.5 of 2 seconds, a quarter of the way from `startColor` to
        // `endColor`.
        list.AddQuad(sprite ? sprite->texture : nullptr,
                     Compose(particle.position, camera->GetObject().Rotation(), Vec3(size)), {-0.5f, -0.5f, 1, 1},
                     sprite ? sprite->UvRect() : DrawList::wholeTexture,
                     Lerp(startColor, endColor, particle.age / lifetime) * MaterialAt(0).color);
    }
}

}  // namespace host
