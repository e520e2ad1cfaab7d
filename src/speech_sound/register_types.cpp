#include "speech_sound/register_types.h"

#include "host/objects/type.h"
#include "host/pending.h"

namespace PW {

void RegisterSpeechSoundTypes(host::TypeRegistry& /*types*/) { PW_PENDING; }

}  // namespace PW
