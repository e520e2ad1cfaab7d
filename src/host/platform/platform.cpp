#include "host/platform/platform.h"

#include "host/objects/world.h"
#include "host/text/log.h"

namespace host {

Platform& Platform::Get() { return PerRun<Platform>(); }

bool Platform::OpenLink(const std::string& address) const {
    // Any other kind could name a file or a program of this machine.
    const bool isAllowed =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    if (isAllowed && linkOpener && linkOpener(address)) return true;
    Log::Warning("Cannot open the link " + address);
    return false;
}

}  // namespace host
