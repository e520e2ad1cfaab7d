/*
 * Chooses the scene's navigation engine by class name, creates it and readies one walkable area
 * for it. OnAwake starts afresh: it drops the old engine, has ResetEngine build one from the scene
 * settings, turns the other areas off and then turns the default one on. Turning an area on goes
 * back through ActiveEngine, so the engine has to be in place first.
 */
#include "characters/navigation_manager.h"

#include "characters/navigation_engine.h"
#include "characters/navigation_mesh.h"
#include "core/enums.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/state_handler.h"
#include "host/objects/enums.h"
#include "host/objects/type.h"

namespace PW {

std::shared_ptr<NavigationEngine> NavigationManager::ActiveEngine() {
    const auto manager = KickStarter::navigationManager();
    return manager ? manager->navigationEngine : nullptr;
}

bool NavigationManager::Is2D() const { return navigationEngine && navigationEngine->is2D; }

void NavigationManager::ResetEngine() {
    const auto sceneSettings = KickStarter::sceneSettings();
    if (!sceneSettings) return;
    // A built-in method finds its class by its enum name, so EngineNavigation gives
    // NavigationEngine_EngineNavigation. Renaming one side alone breaks the lookup.
    const std::string className = sceneSettings->navigationMethod == PW_NavigationMethod::Custom
                                      ? sceneSettings->customNavigationClass
                                      : "NavigationEngine_" + host::EnumName(sceneSettings->navigationMethod);
    if (className.empty()) {
        PWDebug::LogWarning(
            "Could not initialise navigation - a custom script must be assigned if the Pathfinding method is set to "
            "Custom.",
            this);
        return;
    }
    // An engine of the wanted class is kept with its state, and OnReset is not called on it again.
    if (navigationEngine && navigationEngine->Class() && navigationEngine->Class()->name == className) return;

    navigationEngine = host::Types().Create<NavigationEngine>(className);
    if (navigationEngine) navigationEngine->OnReset(sceneSettings->navMesh);
}

void NavigationManager::OnAwake(NavigationMesh* defaultNavMesh) {
    // Without this, ResetEngine would keep an engine of the same class instead of building a new
    // one.
    navigationEngine = nullptr;
    ResetEngine();

    for (const auto& navMesh : host::FindAll<NavigationMesh>()) {
        if (navMesh.Get() != defaultNavMesh) navMesh->TurnOff();
    }

    // An engine that needs no NavMesh object leaves even the default area as it was.
    if (!navigationEngine || navigationEngine->RequiresNavMeshGameObject()) {
        if (defaultNavMesh) {
            defaultNavMesh->TurnOn();
        } else if (navigationEngine) {
            const auto stateHandler = KickStarter::stateHandler();
            if (stateHandler && !stateHandler->Characters().IsEmpty())
                PWDebug::LogWarning(
                    "No NavMesh set. Characters will not be able to PathFind until one is defined - please choose one "
                    "using the Scene Manager.",
                    this);
        }
    }
}

}  // namespace PW

namespace PW {

void NavigationManager::Describe(host::Type<NavigationManager>& type) {
    type.About("Keeps the navigation engine that the scene's settings ask for.");
}

}  // namespace PW
