#include "host/register_types.h"

namespace host {

void RegisterTypes(TypeRegistry& types) {
    RegisterAudioTypes(types);
    RegisterContentTypes(types);
    RegisterInputTypes(types);
    RegisterPhysics2DTypes(types);
    RegisterRenderTypes(types);
    RegisterUiTypes(types);
}

}  // namespace host
