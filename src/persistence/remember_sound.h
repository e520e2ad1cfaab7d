#pragma once

#include "persistence/remember.h"
#include "persistence/sound_data.h"

namespace PW {

/// Remembers what a sound plays, from where and how loudly.
class RememberSound : public RememberAs<SoundData> {
public:
    static void Describe(host::Type<RememberSound>& type);

private:
    void Fill(SoundData& data) override;
    void Apply(const SoundData& data) override;
};

}  // namespace PW
