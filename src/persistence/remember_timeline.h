#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct TimelineData : RememberData {
    static void Describe(host::Type<TimelineData>& type);

    bool isPlaying = false;
    double currentTime = 0;
    std::string trackObjectData;
    std::string timelineAssetID;
};

/// Remembers where a director is in its timeline.
class RememberTimeline : public RememberAs<TimelineData> {
public:
    static void Describe(host::Type<RememberTimeline>& type);

    bool saveBindings = false;
    bool saveTimelineAsset = false;  ///< The timelines belong in "SaveableData/Timelines".
    bool evaluateWhenStopped = false;

private:
    void Fill(TimelineData& data) override;
    void Apply(const TimelineData& data) override;
};

}  // namespace PW
