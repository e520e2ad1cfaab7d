#pragma once

#include "host/objects/scene.h"

namespace PW {

/// The entry point on each scene's engine object: starts the framework in the active scene, and
/// makes any other scene a sub-scene.
class MultiSceneChecker : public host::Component {
public:
    static void Describe(host::Type<MultiSceneChecker>& type);
    static host::Ref<MultiSceneChecker> GetSceneInstance(const host::Scene* scene);

protected:
    /// The hub is ready before any other component of the game wakes.
    int ExecutionOrder() const override { return -1000; }
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    static bool TestManagerPresence();
    bool IsInActiveScene() const;

    bool runStart = false;
};

}  // namespace PW
