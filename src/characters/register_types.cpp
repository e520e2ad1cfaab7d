#include "characters/register_types.h"

#include "characters/navigation_manager.h"
#include "characters/player_movement.h"
#include "host/objects/type.h"
#include "host/pending.h"

namespace PW {

void RegisterCharacterTypes(host::TypeRegistry& types) {
    PW_PENDING;
    types.Add<PlayerMovement>("PlayerMovement");
    types.Add<NavigationManager>("NavigationManager");
}

}  // namespace PW
