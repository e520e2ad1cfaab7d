#include "scene_objects/register_types.h"

#include "host/objects/type.h"
#include "host/pending.h"

namespace PW {

void RegisterSceneObjectTypes(host::TypeRegistry& /*types*/) { PW_PENDING; }

}  // namespace PW
