/*
 * Describes a track's fields for the host and gives a new track its number, chosen with the IDs
 * already in use in view, so that actions and saves can tell the tracks apart.
 */
#include "speech_sound/music_storage.h"

#include "core/identifiers.h"
#include "host/objects/fields.h"

namespace PW {

void MusicStorage::Describe(host::Type<MusicStorage>& type) {
    type.About("One track of music or ambience, which the music and ambience actions play by its ID.");
    PW_FIELDS(type, ID, audioClip, relativeVolume, overrideMixerGroup);
    type.About("ID", "its identifier, by which actions and saves name it")
        .About("audioClip", "the clip that it plays; without one, it cannot be played")
        .About("relativeVolume", "its volume, from 0 to 1, before the player's volume option")
        .About("overrideMixerGroup", "a mixer group that it plays through, instead of the settings' one for its kind");
}

// The other fields keep their defaults, so a new track has no clip yet and a relative volume of 1.
MusicStorage::MusicStorage(const std::vector<int>& idArray) : ID(SmallestUnusedID(idArray)) {}

}  // namespace PW
