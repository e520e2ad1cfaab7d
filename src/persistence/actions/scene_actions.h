/*
 * Declares the actions that leave, add, remove or query scenes and those that change the open
 * scene's settings. Public fields hold the authored choice, filled by the factories or through the
 * fields that Describe registers, while the private members hold what is resolved or tracked at
 * run time. Actions that name a scene inherit SceneChoice beside their Action base; it has no
 * virtual functions, so their own AssignValues must call AssignScene. The two checks supply
 * CheckCondition, and the others override Run.
 */
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "actionlists/action.h"
#include "core/settings_enums.h"
#include "host/objects/scene.h"

namespace host {
class PolygonShape2D;
}

namespace PW {

// Pointers, references and Refs are enough for the declarations below, so including this header
// does not pull in the full definitions.
class Marker;
class NavigationMesh;
class PlayerStart;
class SceneSettings;
class SortingMap;
class SubScene;
class TintMap;

/// A scene by build index or by name.
using SceneKey = std::variant<int, std::string>;

/// The fields by which an action names a scene.
struct SceneChoice {
    // Decides which of the two forms ChosenScene returns; the other is ignored, even when it is
    // set.
    ChooseSceneBy chooseSceneBy = ChooseSceneBy::Number;
    // The default 0 is already a valid choice, the first scene. A negative number means none.
    int sceneNumber = 0;
    int sceneNumberParameterID = -1;
    std::string sceneName;  ///< May hold tokens.
    int sceneNameParameterID = -1;

    void Choose(const SceneKey& scene);
    void AssignScene(const ActionParameters* parameters);
    // Returns the chosen form with tokens replaced. The result may be unset, so callers test it
    // before use.
    SceneKey ChosenScene() const;
};

/// What the two actions that leave the scene share.
class SceneSwitchAction : public Action {
public:
    static void Describe(host::Type<SceneSwitchAction>& type);

    bool assignScreenOverlay = false;  ///< The last frame stays on screen, in place of a cut to black.
    bool onlyPreload = false;
    bool relativePosition = false;  ///< The player arrives as far from the start as it now is from the marker.
    host::Ref<Marker> relativeMarker;
    int relativeMarkerID = 0;
    int relativeMarkerParameterID = -1;

    // A list has a next step only when this action stays in the scene or when the list is an asset
    // file. A plain switch in a scene's own list returns 0.
    int NumSockets() const override { return onlyPreload || isAssetFile ? 1 : 0; }
    void AssignValues(const ActionParameters* parameters) override;

protected:
    using Action::Action;

    void Switch(const SceneKey& scene, bool reload) const;
    void Preload(const SceneKey& scene) const;

private:
    // Set by AssignValues and read by Switch, so that the authored marker is not overwritten.
    host::Ref<Marker> runtimeRelativeMarker;
};

class ActionScene : public SceneSwitchAction, public SceneChoice {
public:
    static void Describe(host::Type<ActionScene>& type);
    static std::shared_ptr<ActionScene> CreateNew_Switch(const SceneKey& scene, bool reload = false,
                                                         bool overlayCurrentScreen = false);
    static std::shared_ptr<ActionScene> CreateNew_PreloadOnly(const SceneKey& scene);

    ActionScene();

    // Goes into both the permission check and the change itself; has no effect with onlyPreload.
    bool forceReload = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
};

class ActionSceneSwitchPrevious : public SceneSwitchAction {
public:
    static void Describe(host::Type<ActionSceneSwitchPrevious>& type);
    static std::shared_ptr<ActionSceneSwitchPrevious> CreateNew(bool overlayCurrentScreen = false);

    ActionSceneSwitchPrevious();

    // Has an effect only when the settings allow player switching.
    bool useActivePlayer = false;  ///< The scene that this player was in last, rather than the game.

    float Run() override;
};

enum class SceneAddRemove { Add, Remove };

class ActionSceneAdd : public Action, public SceneChoice {
public:
    static void Describe(host::Type<ActionSceneAdd>& type);
    static std::shared_ptr<ActionSceneAdd> CreateNew_Add(const SceneKey& scene, bool runStartCutscene = false);
    static std::shared_ptr<ActionSceneAdd> CreateNew_Remove(const SceneKey& scene);

    ActionSceneAdd();

    SceneAddRemove sceneAddRemove = SceneAddRemove::Add;
    // Read only when adding; a removal ignores this flag and the next one.
    bool runCutsceneOnStart = false;
    // Works only together with runCutsceneOnStart; alone, it does nothing.
    bool runCutsceneIfAlreadyOpen = false;

    void AssignValues(const ActionParameters* parameters) override { AssignScene(parameters); }
    float Run() override;

private:
    void Begin();
    void StopWaiting();
    void OnSceneLoaded(host::Scene* scene, host::LoadSceneMode mode);
    void OnSceneUnloaded(host::Scene* scene);

    // True from when the scene changer takes up the request until the matching event or the call
    // limit.
    bool awaitingCallback = false;
    // Counts the calls of Run that ended in waiting; set back to 0 by Begin.
    int numIterations = 0;
    // The build index that the handlers look for, also when the scene was chosen by name.
    int awaitedScene_ = -1;
};

enum class SceneToCheck { Current, Previous };

class ActionSceneCheck : public ActionCheck, public SceneChoice {
public:
    static void Describe(host::Type<ActionSceneCheck>& type);
    static std::shared_ptr<ActionSceneCheck> CreateNew(const SceneKey& scene,
                                                       SceneToCheck which = SceneToCheck::Current);

    ActionSceneCheck();

    SceneToCheck sceneToCheck = SceneToCheck::Current;
    int playerID = -1;  ///< From 0, with player switching, that player's scene rather than the game's.
    int playerParameterID = -1;
    /// For a player: 0 compares by number, 1 by name, and 2 with the current scene.
    int chooseSceneByPlayerSwitching = -1;
    // Reverses the result for NotEqualTo, except where no previous scene is recorded: that case
    // fails under both conditions.
    IntCondition intCondition = IntCondition::EqualTo;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    bool IsAboutPlayer() const;
    std::pair<int, std::string> CheckedScene() const;
};

class ActionSceneCheckAttribute : public ActionCheck {
public:
    using Value = std::variant<bool, int, float, std::string>;

    static void Describe(host::Type<ActionSceneCheckAttribute>& type);
    /// Checks that the attribute has this value.
    static std::shared_ptr<ActionSceneCheckAttribute> CreateNew(int attribute, const Value& value,
                                                                bool isCaseSensitive = false);

    ActionSceneCheckAttribute();

    int attributeID = 0;
    int intValue = 0;
    float floatValue = 0;
    // For integer, pop-up and decimal attributes; Booleans and texts use boolCondition instead.
    IntCondition intCondition = IntCondition::EqualTo;
    BoolValue boolValue = BoolValue::True;
    BoolCondition boolCondition = BoolCondition::EqualTo;  ///< For Booleans and strings.
    std::string stringValue;
    // True for a newly made action, but CreateNew overwrites it with its own default of false, so
    // checks built in code ignore case unless told otherwise.
    bool checkCase = true;

    // For editing tools.
    int attributeNumber = 0;
    bool isAdditive = false;

    bool CheckCondition() override;
};

enum class SceneSetting { DefaultNavMesh, DefaultPlayerStart, SortingMap, OnStartCutscene, OnLoadCutscene, TintMap };
enum class ChangeNavMeshMethod { ChangeNavMesh, ChangeNumberOfHoles };
// Replace first adds hole and then takes out replaceHole.
enum class HoleAction { Add, Remove, Replace };

/// Changes one of the scene settings' choices.
class ActionNavMesh : public Action {
public:
    static void Describe(host::Type<ActionNavMesh>& type);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeDefaultNavMesh(NavigationMesh* navMesh);
    static std::shared_ptr<ActionNavMesh> CreateNew_AddNavMeshHole(host::PolygonShape2D* shape);
    static std::shared_ptr<ActionNavMesh> CreateNew_RemoveNavMeshHole(host::PolygonShape2D* shape);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeDefaultPlayerStart(PlayerStart* start);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeSortingMap(SortingMap* map);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeTintMap(TintMap* map);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeCutsceneOnLoad(Cutscene* list);
    static std::shared_ptr<ActionNavMesh> CreateNew_ChangeCutsceneOnStart(Cutscene* list);

    ActionNavMesh();

    SceneSetting sceneSetting = SceneSetting::DefaultNavMesh;
    ChangeNavMeshMethod changeNavMeshMethod = ChangeNavMeshMethod::ChangeNavMesh;
    HoleAction holeAction = HoleAction::Add;

    // The new choice: whichever of these fits the setting, or else the object of `constantID` or `parameterID`.
    host::Ref<NavigationMesh> newNavMesh;
    host::Ref<host::PolygonShape2D> hole;
    host::Ref<PlayerStart> playerStart;
    host::Ref<SortingMap> sortingMap;
    host::Ref<TintMap> tintMap;
    host::Ref<Cutscene> cutscene;
    // Shared by the six object fields above, which works because sceneSetting lets only one of
    // them count at a time.
    int constantID = 0;
    int parameterID = -1;

    host::Ref<host::PolygonShape2D> replaceHole;
    int replaceConstantID = 0;
    int replaceParameterID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    static std::shared_ptr<ActionNavMesh> Make(SceneSetting setting);
    void ChangeNavigation(SceneSettings& settings) const;
    void ChangeList(SceneSettings& settings) const;
    void WarnUnlessSaved(std::string_view choice) const;

    // Held as a Component so that one member can carry any of the object types; Run casts it back
    // according to sceneSetting.
    host::Ref<host::Component> runtimeChoice;
    host::Ref<host::PolygonShape2D> runtimeReplaceHole;
};

}  // namespace PW
