#pragma once

namespace PW {

/// A mouth frame and the moment at which it begins.
struct LipSyncShape {
    LipSyncShape() = default;
    /// `time` counts frames of `fps` from now.
    LipSyncShape(int mouthFrame, float time, float speed, float fps = 1);

    int frame = 0;        ///< An index of the speech settings' phonemes; 0 is the closed mouth.
    float timeIndex = 0;  ///< In game time.
};

}  // namespace PW
