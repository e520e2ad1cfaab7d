#pragma once

#include "actionlists/action_parameter.h"

namespace PW {

class ActionList;
class ActionListAsset;

// Each fills one parameter of a list that is about to run, if it has one of that identifier and a fitting type.

/// The object, or its component variables.
void PassObject(const ActionList& list, int parameterID, host::Object& object);
/// An asset needs the object's constant identifier for its run to be saved, and by default warns without one.
void PassObject(ActionListAsset& asset, int parameterID, host::Object& object, bool warn = true);
void PassItem(const ActionParameters* parameters, int parameterID, int itemID);

}  // namespace PW
