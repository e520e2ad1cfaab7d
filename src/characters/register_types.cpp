#include "characters/register_types.h"

#include "host/objects/type.h"
#include "host/pending.h"

namespace PW {

void RegisterCharacterTypes(host::TypeRegistry& /*types*/) { PW_PENDING; }

}  // namespace PW
