/*
 * Carries the state of one sound through a save: whether it plays or loops, its clip and position,
 * and how far its fade and its relative volume change have come. Everything starts as off, zero or
 * empty.
 */
#pragma once

#include <string>

#include "persistence/remember_data.h"

namespace PW {

/// A sound's save record.
struct SoundData : RememberData {
    static void Describe(host::Type<SoundData>& type);

    bool isPlaying = false;
    bool isLooping = false;
    int samplePoint = 0;
    std::string clipID;

    float relativeVolume = 0;
    float maxVolume = 0;
    float smoothVolume = 0;
    float fadeTime = 0;
    float originalFadeTime = 0;
    int fadeType = 0;
    float otherVolume = 0;
    float targetRelativeVolume = 0;
    float originalRelativeVolume = 0;
    float relativeChangeTime = 0;
    float originalRelativeChangeTime = 0;
};

}  // namespace PW
