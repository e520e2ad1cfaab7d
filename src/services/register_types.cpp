#include "services/register_types.h"

#include "host/objects/type.h"
#include "host/pending.h"

namespace Systems {

void RegisterTypes(host::TypeRegistry& /*types*/) { PW_PENDING; }

}  // namespace Systems
