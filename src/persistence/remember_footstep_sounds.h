#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct FootstepSoundData : RememberData {
    static void Describe(host::Type<FootstepSoundData>& type);

    std::string walkSounds;
    std::string runSounds;
};

/// Remembers a character's footstep clips, which belong in "SaveableData/Audio".
class RememberFootstepSounds : public RememberAs<FootstepSoundData> {
public:
    static void Describe(host::Type<RememberFootstepSounds>& type);

private:
    void Fill(FootstepSoundData& data) override;
    void Apply(const FootstepSoundData& data) override;
};

}  // namespace PW
