#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "inventory/objective.h"

namespace PW {

struct MainData;
struct PlayerData;

/// The objectives that have been started: the active player's own, and those that all players share.
class RuntimeObjectives : public host::Component {
public:
    using Instances = std::vector<std::shared_ptr<ObjectiveInstance>>;

    static void Describe(host::Type<RuntimeObjectives>& type);

    void OnInitPersistentEngine() { ClearAll(); }
    void ClearAll();
    void ClearUniqueToPlayer();

    void SetObjectiveState(int objectiveID, int newStateID, bool selectAfter = false);
    /// Takes the last of the objective's states that is of the type.
    void SetObjectiveState(int objectiveID, ObjectiveStateType newStateType, bool selectAfter = false);
    void SetObjectiveState(int objectiveID, int newStateID, int playerID);
    void CancelObjective(int objectiveID);

    std::shared_ptr<ObjectiveInstance> GetObjective(int objectiveID) const;
    /// Null when it has not been started. A player identifier of -1 means the active player.
    std::shared_ptr<ObjectiveState> GetObjectiveState(int objectiveID, int playerID = -1) const;
    Instances GetObjectives() const;
    Instances GetObjectives(ObjectiveStateType stateType) const;
    Instances GetObjectives(ObjectiveDisplayType displayType) const;

    const std::shared_ptr<ObjectiveInstance>& SelectedObjective() const { return selectedObjectiveInstance; }
    void SetSelectedObjective(ObjectiveInstance* instance);
    void SelectObjective(int objectiveID);
    void DeselectObjective() { selectedObjectiveInstance = nullptr; }

    void SavePlayerObjectives(PlayerData& playerData) const;
    void AssignPlayerObjectives(const PlayerData& playerData);
    void SaveGlobalObjectives(MainData& mainData) const;
    void AssignGlobalObjectives(const MainData& mainData);

private:
    Instances WhereState(const std::function<bool(const ObjectiveState&)>& test) const;
    void DropStaleSelection();

    Instances playerObjectiveInstances;
    Instances globalObjectiveInstances;
    std::shared_ptr<ObjectiveInstance> selectedObjectiveInstance;
};

}  // namespace PW
