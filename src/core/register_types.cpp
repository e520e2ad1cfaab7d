#include "core/register_types.h"

#include "host/objects/type.h"
#include "host/pending.h"

namespace PW {

void RegisterCoreTypes(host::TypeRegistry& /*types*/) { PW_PENDING; }

}  // namespace PW
