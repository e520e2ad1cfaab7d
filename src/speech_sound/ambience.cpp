/*
 * Fits the shared Soundtrack player to ambience. It supplies the tracks and the loading options
 * from the settings manager, and copies the player's state to and from the ambience fields of the
 * save data, while the playing itself stays in Soundtrack.
 */
#include "speech_sound/ambience.h"

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/type.h"
#include "persistence/main_data.h"

namespace PW {

void Ambience::OnWake() {
    soundType = SoundType::SFX;
    const auto settings = KickStarter::settingsManager();
    playWhilePaused = settings && settings->playAmbienceWhilePaused;
    // The base wakes last, so it already finds the sound type and the pause setting in place.
    Soundtrack::OnWake();
}

void Ambience::SaveMainData(MainData& mainData) {
    auto saved = Save();
    // The saved state is a local copy, so its contents can be moved out instead of copied.
    mainData.ambienceQueueData = std::move(saved.queueData);
    mainData.lastAmbienceQueueData = std::move(saved.lastQueueData);
    mainData.ambienceTimeSamples = saved.timeSamples;
    mainData.lastAmbienceTimeSamples = saved.lastTimeSamples;
    mainData.oldAmbienceTimeSamples = std::move(saved.oldTimeSamples);
}

void Ambience::LoadMainData(const MainData& mainData) {
    // These values are matched by position, so their order must follow the members of the type
    // that Load takes.
    Load({mainData.ambienceQueueData, mainData.lastAmbienceQueueData, mainData.ambienceTimeSamples,
          mainData.lastAmbienceTimeSamples, mainData.oldAmbienceTimeSamples});
}

const std::vector<MusicStorage>* Ambience::Storages() const {
    // Points at the settings' own list, so the pointer must not outlive the settings manager.
    return &KickStarter::settingsManager()->ambienceStorages;
}

float Ambience::LoadFadeTime() const { return KickStarter::settingsManager()->loadAmbienceFadeTime; }

bool Ambience::CrossfadeWhenLoading() const { return KickStarter::settingsManager()->crossfadeAmbienceWhenLoading; }

bool Ambience::RestartTrackWhenLoading() const {
    return KickStarter::settingsManager()->restartAmbienceTrackWhenLoading;
}

}  // namespace PW

namespace PW {

void Ambience::Describe(host::Type<Ambience>& type) {
    type.Base<Soundtrack>().About("Plays the game's ambience tracks, at the sound effects volume.");
}

}  // namespace PW
