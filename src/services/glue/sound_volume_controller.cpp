/*
 * Sets a sound's volume from the distance between the player and a centre, each time the trigger
 * reports the player inside it. Two levels are kept apart: distance drives the volume, while the
 * options drive the relative volume. Controllers join a per-run list at their start, and the
 * static SetRelativeVolume uses it to pass the effects volume to them all. A per-run lock holds
 * back the distance changes, but not the relative volume. The video controller is separate and
 * takes its volume only when asked.
 */
#include "services/glue/sound_volume_controller.h"

#include <algorithm>

#include "characters/player.h"
#include "host/objects/fields.h"
#include "host/objects/world.h"
#include "host/physics2d/queries2d.h"
#include "host/text/log.h"
#include "host/video/video_player.h"
#include "persistence/options.h"
#include "speech_sound/sound.h"

namespace {

struct SoundLock {
    bool isLocked = false;
};

}  // namespace

void SoundVolumeController::Describe(host::Type<SoundVolumeController>& type) {
    type.About("Fades a sound by the player's distance from a centre while the player is in its region.");
    PW_FIELDS(type, bound, Center, volume);
    type.About("bound", "the distance from Center, in scene units, at which the sound has faded out")
        .About("Center", "the 2D collider from which the player's collider is measured; inside it, full volume")
        .About("volume", "written as the player moves: the volume last set, from 0 to 1");
    // Both overloads share one name: with a number the operation acts on this controller alone,
    // without one on every listed controller.
    type.Operation("SetRelativeVolume",
                   [](SoundVolumeController& self, float newVolume) { self.SetRelativeVolume(newVolume); })
        .Operation("SetRelativeVolume", [](SoundVolumeController&) { SetRelativeVolume(); })
        .Operation("Lock", [](SoundVolumeController&) { Lock(); })
        .Operation("Realese", [](SoundVolumeController&) { Realese(); });
}

std::vector<host::Ref<SoundVolumeController>>& SoundVolumeController::sceneSoundVolumeControllers() {
    return host::PerRun<std::vector<host::Ref<SoundVolumeController>>>();
}

// The lock is a flag, not a count. A second Lock logs an error and changes nothing, and a single
// Realese then unlocks, whichever caller locked.
void SoundVolumeController::Lock() {
    if (IsLocked()) host::Log::Error("Locker alredy lock");
    host::PerRun<SoundLock>().isLocked = true;
}

void SoundVolumeController::Realese() { host::PerRun<SoundLock>().isLocked = false; }

bool SoundVolumeController::IsLocked() { return host::PerRun<SoundLock>().isLocked; }

void SoundVolumeController::OnStart() {
    sceneSoundVolumeControllers().emplace_back(this);
    _audio = GetComponentInParent<PW::Sound>();
    if (!_audio) host::Log::Error("Audio in Sound Controller NOT FOUND.", this);
    if (!Center) host::Log::Error("Center in Sound Controller NOT FOUND.", this);
    SetRelativeVolume(PW::Options::GetSFXVolume());
    // The sound starts silent and stays so until the trigger reports the player, so it is not
    // heard from outside the region.
    if (_audio) _audio->SetVolume(0);
}

void SoundVolumeController::OnDestroy() {
    // Entries whose controller is already gone are cleared out along with this one.
    std::erase_if(sceneSoundVolumeControllers(),
                  [this](const auto& controller) { return !controller || controller.Get() == this; });
}

void SoundVolumeController::SetRelativeVolume(float newVolume) {
    if (_audio && newVolume != _audio->relativeVolume) _audio->ChangeRelativeVolume(newVolume, 0);
}

void SoundVolumeController::SetRelativeVolume() {
    const float sfxVolume = PW::Options::GetSFXVolume();
    // The loop runs over a copy, so a controller that joins or leaves the list during these calls
    // cannot invalidate it.
    for (const auto& controller : std::vector(sceneSoundVolumeControllers())) {
        if (controller) controller->SetRelativeVolume(sfxVolume);
    }
}

void SoundVolumeController::OnTriggerStay2D(host::Collider2D& other) {
    // The player is looked for on the collider's object and its parents, so other things inside
    // the trigger leave the volume alone.
    if (IsLocked() || !other.GetComponentInParent<PW::Player>() || !Center) return;
    const float distance = host::Queries2D::Distance(*Center, other);
    if (distance > bound) {
        volume = 0;
    } else if (distance <= 0) {
        volume = 1;
    } else {
        // With bound 5, a distance of 2 gives 1 - 2 / 5 = 0.6, and a distance of exactly 5 gives
        // 0. This branch needs a distance above 0 and no greater than bound, so bound cannot be
        // zero in the division.
        volume = 1 - distance / bound;
    }
    if (_audio) _audio->SetVolume(volume);
}

void SoundVolumeController::OnTriggerExit2D(host::Collider2D& /*other*/) {
    // While locked, leaving the region keeps the sound at its last volume.
    if (!IsLocked() && _audio) _audio->SetVolume(0);
}

void VideoVolumeCotroller::Describe(host::Type<VideoVolumeCotroller>& type) {
    type.About("Plays the video on its object at the louder of the music and sound effects volumes.");
    type.Operation("SetUpVideoVolume", &VideoVolumeCotroller::SetUpVideoVolume);
}

void VideoVolumeCotroller::OnStart() { videoPlayer = GetComponent<host::VideoPlayer>(); }

void VideoVolumeCotroller::SetUpVideoVolume() {
    // Music at 0.3 and effects at 0.7 give 0.7. The value is read once per call, so a later change
    // in the options needs another call.
    if (videoPlayer) videoPlayer->volume = std::max(PW::Options::GetMusicVolume(), PW::Options::GetSFXVolume());
}
