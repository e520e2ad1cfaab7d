#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct TrackData : RememberData {
    static void Describe(host::Type<TrackData>& type);

    bool isOn = false;  ///< Always false.
    std::string enabledStates;
};

/// Remembers which snap points of a drag track are enabled.
class RememberTrack : public RememberAs<TrackData> {
public:
    static void Describe(host::Type<RememberTrack>& type);

private:
    void Fill(TrackData& data) override;
    void Apply(const TrackData& data) override;
};

}  // namespace PW
