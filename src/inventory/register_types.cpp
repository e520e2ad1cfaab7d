#include "inventory/register_types.h"

#include "host/objects/type.h"
#include "host/pending.h"

namespace PW {

void RegisterInventoryTypes(host::TypeRegistry& /*types*/) { PW_PENDING; }

}  // namespace PW
