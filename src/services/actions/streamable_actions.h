#pragma once

#include <memory>

#include "actionlists/action.h"
#include "services/streaming/streamable_data.h"

namespace Systems::Streamables {

/// The run step of an action that waits, frame by frame, for a load that it starts to call back.
class WaitingLoadAction : public PW::Action {
public:
    float Run() override;

protected:
    using Action::Action;

    /// Starts the load, which calls `onLoaded` once it is over.
    virtual void StartLoad(LoadedCallback onLoaded) = 0;

private:
    bool _isActionCompleted = false;
    /// Tells a callback of this run from one of an earlier run that was stopped.
    int runNumber_ = 0;
};

class LoadStreamable : public WaitingLoadAction {
public:
    LoadStreamable()
        : WaitingLoadAction(PW::ActionCategory::Custom, "Load Streamable", "Load streamable by asset reference") {}
    static void Describe(host::Type<LoadStreamable>& type);

    std::shared_ptr<AssetReferenceSO> AssetReferenceSo;

protected:
    void StartLoad(LoadedCallback onLoaded) override;
};

class LoadSceneStreamables : public WaitingLoadAction {
public:
    LoadSceneStreamables()
        : WaitingLoadAction(PW::ActionCategory::Custom, "Load Scene Streamable",
                            "Load streamables by scene and screen index") {}
    static void Describe(host::Type<LoadSceneStreamables>& type);

    int SceneIndex = 0;
    int ScreenIndex = 0;

protected:
    void StartLoad(LoadedCallback onLoaded) override;
};

class UnloadStreamable : public PW::Action {
public:
    UnloadStreamable()
        : Action(PW::ActionCategory::Custom, "Unload Streamable", "Unload streamable by asset reference") {}
    static void Describe(host::Type<UnloadStreamable>& type);

    std::shared_ptr<AssetReferenceSO> AssetReferenceSo;

    float Run() override;
};

/// Releases the batch recorded at its previous run, and records everything loaded now.
class UnloadPreviousSceneStreamables : public PW::Action {
public:
    UnloadPreviousSceneStreamables()
        : Action(PW::ActionCategory::Custom, "Unload Scene Streamables", "Unload Previous Scene Streamables") {}

    float Run() override;
};

}  // namespace Systems::Streamables
