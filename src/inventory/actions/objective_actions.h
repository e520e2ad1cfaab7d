#pragma once

#include <memory>

#include "actionlists/action.h"

namespace PW {

class ObjectiveState;

/// Moves an objective to one of its states, starting it if need be.
class ActionObjectiveSet : public Action {
public:
    ActionObjectiveSet();
    static void Describe(host::Type<ActionObjectiveSet>& type);
    static std::shared_ptr<ActionObjectiveSet> CreateNew(int objectiveID, int newStateID, bool selectAfter = false);

    int objectiveID = 0;
    int newStateID = 0;
    bool selectAfter = false;
    int playerID = 0;
    bool setPlayer = false;  ///< For an objective of each player: `playerID`'s rather than the active player's.

    float Run() override;
};

/// The player whose state of an objective the checks ask about: -1 for the active one.
int ObjectivePlayer(int objectiveID, bool setPlayer, int playerID);

/// Follows one output for each of an objective's states, in their order, after a first for "not started".
class ActionObjectiveCheck : public ActionCheckMultiple {
public:
    ActionObjectiveCheck();
    static void Describe(host::Type<ActionObjectiveCheck>& type);
    static std::shared_ptr<ActionObjectiveCheck> CreateNew(int objectiveID);

    int objectiveID = 0;
    int playerID = 0;
    bool setPlayer = false;

    int GetNextOutputIndex() override;
};

/// Follows the output of the type of an objective's state: 0 for none, then `Active`, `Complete`, `Fail`.
class ActionObjectiveCheckType : public ActionCheckMultiple {
public:
    ActionObjectiveCheckType();
    static void Describe(host::Type<ActionObjectiveCheckType>& type);
    static std::shared_ptr<ActionObjectiveCheckType> CreateNew(int objectiveID);

    int objectiveID = 0;
    int playerID = 0;
    bool setPlayer = false;

    int GetNextOutputIndex() override;
};

}  // namespace PW
