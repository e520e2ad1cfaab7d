#pragma once

#include "speech_sound/soundtrack.h"

namespace PW {

/// The player of the game's ambience, which follows the effects volume.
class Ambience : public Soundtrack {
public:
    static void Describe(host::Type<Ambience>& type);
    void SaveMainData(MainData& mainData) override;
    void LoadMainData(const MainData& mainData) override;

protected:
    void OnWake() override;

    const std::vector<MusicStorage>* Storages() const override;
    float LoadFadeTime() const override;
    bool CrossfadeWhenLoading() const override;
    bool RestartTrackWhenLoading() const override;
};

}  // namespace PW
