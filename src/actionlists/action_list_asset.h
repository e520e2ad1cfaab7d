#pragma once

#include "actionlists/action.h"

namespace PW {

class RuntimeActionList;

/// Actions stored as an asset. Each run takes place on a `RuntimeActionList` of its own.
class ActionListAsset : public host::Asset {
public:
    static void Describe(host::Type<ActionListAsset>& type);

    Actions actions;
    bool isSkippable = true;
    ActionListType actionListType = ActionListType::PauseGameplay;
    bool unfreezePauseMenus = true;
    bool useParameters = false;
    bool canRunMultipleInstances = false;  ///< Otherwise a new run ends the one before.
    bool canSurviveSceneChanges = false;   ///< Holds only for a list that is not skippable.
    bool revertToDefaultParametersAfterRunning = false;
    ActionParameters parameters;  ///< The defaults. Runs use the values of `GetParameters`.
    int tagID = 0;                ///< For editing tools.

    void Interact();
    void Interact(int parameterID, int value);
    void Interact(const ActionParameters& newParameters);
    void RunFromIndex(int index, bool addToSkipQueue = true);
    void KillAllInstances();
    std::vector<host::Ref<RuntimeActionList>> GetRuntimeInstances() const;

    bool IsSkippable() const { return isSkippable && actionListType == ActionListType::PauseGameplay; }
    bool Contains(const Action* action) const;

    int NumParameters() const { return useParameters ? static_cast<int>(parameters.size()) : 0; }
    const ActionParameters& DefaultParameters() const { return parameters; }
    void SetDefaultParameters(ActionParameters defaults);
    /// The values that the next run takes, in the order of the defaults. Null unless it uses parameters.
    const ActionParameters* GetParameters();
    std::shared_ptr<ActionParameter> GetParameter(int ID);
    void AssignParameterValues(const ActionParameters& newParameters);
    /// Makes the next run start from the defaults.
    void ResetParameters();
    void AfterDownloading();

private:
    void OnLoaded();

    ActionParameters runtimeParameters;
};

}  // namespace PW
