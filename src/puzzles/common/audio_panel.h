#pragma once

#include <memory>

#include "host/objects/object.h"

namespace host {
class AudioClip;
}
namespace PW {
class Sound;
}

namespace Puzzle_Games {

/// The base of each game's sound panel: the game's clips, each played once on the `Sound` beside it.
class AudioPanel : public host::Component {
public:
    static void Describe(host::Type<AudioPanel>& type);

    host::Ref<PW::Sound> SoundComponent;  ///< Found on the same object when the panel wakes.

protected:
    void OnWake() override;
    /// From the first sample, not looping, in place of whatever the sound was playing.
    void PlayOnce(const std::shared_ptr<host::AudioClip>& clip) const;
};

}  // namespace Puzzle_Games
