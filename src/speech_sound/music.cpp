/*
 * Fits the general soundtrack player to music: it supplies the music's settings and its places in
 * the save data, while the playing itself is left to Soundtrack. The small overrides read the
 * settings manager on each call, so a changed setting counts from the next call on.
 */
#include "speech_sound/music.h"

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/type.h"
#include "persistence/main_data.h"

namespace PW {

void Music::OnWake() {
    // Both fields are set before the base wakes, so whatever it reads of them there is already the
    // music's. Without settings, music does not play while paused.
    soundType = SoundType::Music;
    const auto settings = KickStarter::settingsManager();
    playWhilePaused = settings && settings->playMusicWhilePaused;
    Soundtrack::OnWake();
}

void Music::SaveMainData(MainData& mainData) {
    auto saved = Save();
    mainData.musicQueueData = std::move(saved.queueData);
    mainData.lastMusicQueueData = std::move(saved.lastQueueData);
    mainData.musicTimeSamples = saved.timeSamples;
    mainData.lastMusicTimeSamples = saved.lastTimeSamples;
    mainData.oldMusicTimeSamples = std::move(saved.oldTimeSamples);
}

void Music::LoadMainData(const MainData& mainData) {
    // The braces fill the argument by position, so this order must stay that of its fields.
    Load({mainData.musicQueueData, mainData.lastMusicQueueData, mainData.musicTimeSamples,
          mainData.lastMusicTimeSamples, mainData.oldMusicTimeSamples});
}

bool Music::EndsOthers() const { return KickStarter::settingsManager()->autoEndOtherMusicWhenPlayed; }

// Points at the settings' own list, not a copy.
const std::vector<MusicStorage>* Music::Storages() const { return &KickStarter::settingsManager()->musicStorages; }

float Music::LoadFadeTime() const { return KickStarter::settingsManager()->loadMusicFadeTime; }

bool Music::CrossfadeWhenLoading() const { return KickStarter::settingsManager()->crossfadeMusicWhenLoading; }

bool Music::RestartTrackWhenLoading() const { return KickStarter::settingsManager()->restartMusicTrackWhenLoading; }

}  // namespace PW

namespace PW {

void Music::Describe(host::Type<Music>& type) {
    type.Base<Soundtrack>().About("Plays the game's music tracks, at the music volume.");
}

}  // namespace PW
