#pragma once

#include "persistence/remember_data.h"

namespace PW {

/// Whether an object is shown, with its fade, colour and tint map.
struct VisibilityData : RememberData {
    static void Describe(host::Type<VisibilityData>& type);

    bool isOn = false;
    bool isFading = false;
    bool isFadingIn = false;
    float fadeTime = 0;
    float fadeStartTime = 0;
    float fadeAlpha = 0;

    bool useDefaultTintMap = false;
    int tintMapID = 0;
    float tintIntensity = 0;

    float colourR = 0;
    float colourG = 0;
    float colourB = 0;
    float colourA = 0;
};

}  // namespace PW
