#include "speech_sound/music_storage.h"

#include "core/identifiers.h"
#include "host/objects/fields.h"

namespace PW {

void MusicStorage::Describe(host::Type<MusicStorage>& type) {
    PW_FIELDS(type, ID, audioClip, relativeVolume, overrideMixerGroup);
}

MusicStorage::MusicStorage(const std::vector<int>& idArray) : ID(SmallestUnusedID(idArray)) {}

}  // namespace PW
