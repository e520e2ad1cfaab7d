#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "host/objects/object.h"

namespace host {
class AudioClip;
class AudioSource;
}  // namespace host

namespace PW {

class ActionListAsset;
class Cutscene;
class InvVar;
class ManagerPackage;
class NavigationMesh;
class PlayerStart;
class SortingMap;
class Sound;
class TintMap;

/// What one scene sets for itself: its start lists, entry point, navigation, maps and perspective.
class SceneSettings : public host::Component {
public:
    static void Describe(host::Type<SceneSettings>& type);

    ActionListSource actionListSource = ActionListSource::InScene;  ///< Which three of the six lists run.
    host::Ref<Cutscene> cutsceneOnStart;
    host::Ref<Cutscene> cutsceneOnLoad;
    host::Ref<Cutscene> cutsceneOnVarChange;
    std::shared_ptr<ActionListAsset> actionListAssetOnStart;
    std::shared_ptr<ActionListAsset> actionListAssetOnLoad;
    std::shared_ptr<ActionListAsset> actionListAssetOnVarChange;
    host::Ref<PlayerStart> defaultPlayerStart;
    PW_NavigationMethod navigationMethod = PW_NavigationMethod::EngineNavigation;
    std::string customNavigationClass;
    host::Ref<NavigationMesh> navMesh;
    host::Ref<SortingMap> sortingMap;
    host::Ref<Sound> defaultSound;  ///< Plays the interface's sounds.
    host::Ref<TintMap> tintMap;
    std::vector<std::shared_ptr<InvVar>> attributes;
    std::shared_ptr<ManagerPackage> requiredManagerPackage;  ///< For editing tools.
    bool overrideVerticalReductionFactor = false;
    float verticalReductionFactor = 0.7f;
    float sharedLayerSeparationDistance = 0.001f;  ///< The depth between sprites that share a sorting layer.
    bool overrideCameraPerspective = false;
    CameraPerspective cameraPerspective = CameraPerspective::TwoD;
    MovingTurning movingTurning = MovingTurning::Engine2D;

    // The active scene's perspective: its own when it overrides the settings'.
    static CameraPerspective GetCameraPerspective();
    static bool ActInScreenSpace();
    static bool IsEngine2D();
    static bool IsTopDown();

    void OnInitGameEngine();
    /// The scene was entered in play. `OnStart` is the host's callback, hence the longer name.
    void OnStartScene();
    /// A saved game was loaded into the scene.
    void OnLoad();
    void OnVariableChange();

    void AssignPlayerStart();
    void PlayStartCutscene();
    /// The first start that matches where the player came from, else the default.
    host::Ref<PlayerStart> GetPlayerStart(int playerID) const;
    void UpdateAllSortingMaps();
    void PlayDefaultSound(const std::shared_ptr<host::AudioClip>& audioClip, bool doLoop, bool avoidRestarting = false);
    float GetVerticalReductionFactor() const;
    /// Whether the scene's perspective really differs from the settings'.
    bool OverridesCameraPerspective() const;
    std::shared_ptr<InvVar> GetAttribute(int ID) const;

private:
    void RunList(Cutscene* cutscene, const std::shared_ptr<ActionListAsset>& asset) const;

    host::Ref<host::AudioSource> defaultAudioSource;
};

}  // namespace PW
