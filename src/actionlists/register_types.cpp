#include "actionlists/register_types.h"

#include "host/objects/type.h"
#include "host/pending.h"

namespace PW {

void RegisterActionListTypes(host::TypeRegistry& /*types*/) { PW_PENDING; }

}  // namespace PW
