/*
 * Hands one registry to the registration function of each area of the host in turn, so a single
 * call registers them all.
 */
#include "host/register_types.h"

namespace host {

void RegisterTypes(TypeRegistry& types) {
    RegisterAnimationTypes(types);
    RegisterAudioTypes(types);
    RegisterContentTypes(types);
    RegisterInputTypes(types);
    RegisterNavigationTypes(types);
    RegisterPhysics2DTypes(types);
    RegisterPhysics3DTypes(types);
    RegisterRenderTypes(types);
    RegisterTimelineTypes(types);
    RegisterVideoTypes(types);
    RegisterUiTypes(types);
}

}  // namespace host
