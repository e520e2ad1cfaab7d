#pragma once

#include <cstdint>
#include <string>

#include "persistence/remember.h"

namespace PW {

struct VideoPlayerData : RememberData {
    static void Describe(host::Type<VideoPlayerData>& type);

    bool isPlaying = false;
    std::int64_t currentFrame = 0;
    double currentTime = 0;
    std::string clipAssetID;
};

/// Remembers where a video player is in its clip.
class RememberVideoPlayer : public RememberAs<VideoPlayerData> {
public:
    static void Describe(host::Type<RememberVideoPlayer>& type);

    bool saveClipAsset = false;  ///< The clips belong in "SaveableData/VideoClips".

private:
    void Fill(VideoPlayerData& data) override;
    void Apply(const VideoPlayerData& data) override;
    void OnPrepareCompleted();

    VideoPlayerData awaitingPreparation_;
};

}  // namespace PW
