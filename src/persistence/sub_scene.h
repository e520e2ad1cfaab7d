#pragma once

#include <string>

#include "host/objects/object.h"

namespace PW {

class KickStarter;
class LocalVariables;
class MainCamera;
class MultiSceneChecker;
class SceneSettings;

/// Stands for a scene that is open beside the main one, whose own engine object is switched off.
class SubScene : public host::Component {
public:
    static void Describe(host::Type<SubScene>& type);

    bool selfInitialise = false;  ///< For one placed by hand, in a scene without an engine object.

    int SceneIndex() const { return sceneIndex; }
    const std::string& SceneName() const { return sceneName; }
    host::Ref<LocalVariables> GetLocalVariables() const { return localVariables; }
    host::Ref<SceneSettings> GetSceneSettings() const { return sceneSettings; }

    /// Takes over the scene of that checker.
    void Initialise(MultiSceneChecker* multiSceneChecker);
    /// Hands the scene back to its own engine object and camera, now that it is the active one.
    void MakeMain();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void TakeSceneOf(const host::Object& object);

    int sceneIndex = -1;
    std::string sceneName;
    host::Ref<LocalVariables> localVariables;
    host::Ref<SceneSettings> sceneSettings;
    host::Ref<KickStarter> kickStarter;
    host::Ref<MainCamera> mainCamera;
};

}  // namespace PW
