#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct HotspotData : RememberData {
    static void Describe(host::Type<HotspotData>& type);

    bool isOn = false;
    std::string buttonStates;
    int displayLineID = 0;
    std::string hotspotName;
};

/// Remembers whether a hotspot and its buttons are on, and its name.
class RememberHotspot : public RememberAs<HotspotData> {
public:
    static void Describe(host::Type<RememberHotspot>& type);

    PW_OnOff startState = PW_OnOff::On;

protected:
    void OnWake() override;

private:
    void Fill(HotspotData& data) override;
    void Apply(const HotspotData& data) override;
};

}  // namespace PW
