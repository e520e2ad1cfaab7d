/*
 * Sends a named event to a state machine through GraphixIntegration. AssignValues settles which
 * object is the target and Run uses that result, so AssignValues has to come first.
 */
#include "core/actions/third_party_actions.h"

#include "characters/player.h"
#include "core/integrations.h"
#include "core/kick_starter.h"

namespace PW {

void ActionGraphix::Describe(host::Type<ActionGraphix>& type) {
    PW_FIELDS(type.Base<Action>(), isPlayer, linkedObject, constantID, parameterID, fsmName, eventName);
    type.About("isPlayer", "the state machine is the player's, not linkedObject's")
        .About("linkedObject", "the object whose state machine gets the event")
        .About("constantID", "the constant ID of an object that sets linkedObject instead, or 0")
        .About("parameterID", "the parameter that sets linkedObject instead, or -1")
        .About("fsmName", "the state machine's name; this game has none, so nothing receives it")
        .About("eventName", "the event to send it; this game has no state machines, so nothing happens");
}

// With isPlayer set, the parameter, the constant ID and linkedObject are all passed over.
void ActionGraphix::AssignValues(const ActionParameters* parameters) {
    runtimeLinkedObject = isPlayer ? host::ObjectOf(KickStarter::player())
                                   : AssignFile(parameters, parameterID, constantID, linkedObject);
}

float ActionGraphix::Run() {
    // A null target is reported here only for the player; a null linked object still goes on to
    // CallEvent.
    if (isPlayer && !runtimeLinkedObject) {
        LogWarning("Cannot use Player's FSM since no Player was found!");
    } else {
        GraphixIntegration::CallEvent(runtimeLinkedObject, eventName, fsmName);
    }
    // Both paths return the same value, including the one that only logs the warning.
    return 0;
}

}  // namespace PW
