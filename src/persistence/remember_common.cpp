#include "persistence/remember_common.h"

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/layers.h"
#include "interaction/hotspot.h"

namespace PW {

void SetInteractiveLayer(host::Object& object, bool isOn) {
    const auto settings = KickStarter::settingsManager();
    if (settings) object.SetLayer(host::Layers::Find(isOn ? settings->hotspotLayer : settings->deactivatedLayer));
}

bool RecordsAsOn(const Hotspot& hotspot) {
    // A camera's limit is not a manual change: saved as off, it would come back turned off for good.
    return hotspot.limitToCamera ? hotspot.isOn : hotspot.IsOn();
}

}  // namespace PW
