/*
 * Declares the soundtrack player for music, which overrides the base's questions about settings,
 * saving and waking, and answers that it is music, so that Soundtrack can stay free of such
 * details.
 */
#pragma once

#include "speech_sound/soundtrack.h"

namespace PW {

/// The player of the game's background music.
class Music : public Soundtrack {
public:
    static void Describe(host::Type<Music>& type);
    void SaveMainData(MainData& mainData) override;
    void LoadMainData(const MainData& mainData) override;

protected:
    void OnWake() override;

    bool EndsOthers() const override;
    bool IsMusic() const override { return true; }
    const std::vector<MusicStorage>* Storages() const override;
    float LoadFadeTime() const override;
    bool CrossfadeWhenLoading() const override;
    bool RestartTrackWhenLoading() const override;
};

}  // namespace PW
