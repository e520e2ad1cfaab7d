#include "persistence/register_types.h"

#include "host/objects/type.h"
#include "host/pending.h"

namespace PW {

void RegisterPersistenceTypes(host::TypeRegistry& /*types*/) { PW_PENDING; }

}  // namespace PW
