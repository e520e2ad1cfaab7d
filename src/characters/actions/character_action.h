#pragma once

#include "actionlists/action.h"

namespace PW {

class AnimEngine;
class Char;

/// An action on one character: a player, or one given by reference, constant identifier or parameter.
class CharacterAction : public Action {
public:
    static void Describe(host::Type<CharacterAction>& type);

    bool isPlayer = false;
    int playerID = -1;  ///< Below 0 for the active player.
    int playerParameterID = -1;
    int constantID = 0;
    int parameterID = -1;

protected:
    CharacterAction(std::string actionTitle, std::string actionDescription);
    void AssignCharacter(const ActionParameters* parameters, const host::Ref<Char>& field);

    host::Ref<Char> runtimeChar;
};

}  // namespace PW
