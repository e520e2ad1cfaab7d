#pragma once

#include "persistence/remember.h"

namespace PW {

struct ParticleSystemData : RememberData {
    static void Describe(host::Type<ParticleSystemData>& type);

    bool isPaused = false;
    bool isPlaying = false;
    float currentTime = 0;
};

/// Remembers whether a particle system plays, and its time.
class RememberParticleSystem : public RememberAs<ParticleSystemData> {
public:
    static void Describe(host::Type<RememberParticleSystem>& type);

private:
    void Fill(ParticleSystemData& data) override;
    void Apply(const ParticleSystemData& data) override;
};

}  // namespace PW
