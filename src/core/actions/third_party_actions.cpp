#include "core/actions/third_party_actions.h"

#include "characters/player.h"
#include "core/integrations.h"
#include "core/kick_starter.h"

namespace PW {

void ActionGraphix::Describe(host::Type<ActionGraphix>& type) {
    PW_FIELDS(type.Base<Action>(), isPlayer, linkedObject, constantID, parameterID, fsmName, eventName);
}

void ActionGraphix::AssignValues(const ActionParameters* parameters) {
    runtimeLinkedObject = isPlayer ? host::ObjectOf(KickStarter::player())
                                   : AssignFile(parameters, parameterID, constantID, linkedObject);
}

float ActionGraphix::Run() {
    if (isPlayer && !runtimeLinkedObject) {
        LogWarning("Cannot use Player's FSM since no Player was found!");
    } else {
        GraphixIntegration::CallEvent(runtimeLinkedObject, eventName, fsmName);
    }
    return 0;
}

}  // namespace PW
