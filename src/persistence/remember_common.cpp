#include "persistence/remember_common.h"

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/layers.h"

namespace PW {

void SetInteractiveLayer(host::Object& object, bool isOn) {
    const auto settings = KickStarter::settingsManager();
    if (settings) object.SetLayer(host::Layers::Find(isOn ? settings->hotspotLayer : settings->deactivatedLayer));
}

}  // namespace PW
