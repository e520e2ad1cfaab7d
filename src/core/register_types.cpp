/*
 * Adds the framework's core classes to the registry, each under a name that matches its class, and
 * holds the description of SceneManager. Managers, scene components, examples and two actions all
 * go in through one call.
 */
#include "core/register_types.h"

#include "core/actions/third_party_actions.h"
#include "core/cursor_manager.h"
#include "core/event_manager.h"
#include "core/examples.h"
#include "core/integrations.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/menu_manager.h"
#include "core/multi_scene_checker.h"
#include "core/references.h"
#include "core/scene_manager.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "host/objects/type.h"

namespace PW {

void RegisterCoreTypes(host::TypeRegistry& types) {
    types.Add<KickStarter>("KickStarter");
    types.Add<MultiSceneChecker>("MultiSceneChecker");
    types.Add<StateHandler>("StateHandler");
    types.Add<SceneSettings>("SceneSettings");
    types.Add<EventManager>("EventManager");
    // References and ManagerPackage are added here, but not their shared base ManagerSet, which
    // each of them names in its own Describe.
    types.Add<References>("References");
    types.Add<ManagerPackage>("ManagerPackage");
    types.Add<SceneManager>("SceneManager");
    types.Add<SettingsManager>("SettingsManager");
    types.Add<VariablesManager>("VariablesManager");
    types.Add<InventoryManager>("InventoryManager");
    types.Add<CursorManager>("CursorManager");
    types.Add<MenuManager>("MenuManager");
    types.Add<ShooterkitIntegration>("ShooterkitIntegration");

    types.Add<ClickByHoveringCursorExample>("ClickByHoveringCursorExample");
    types.Add<WorldSpaceCursorExample>("WorldSpaceCursorExample");
    types.Add<CustomInteractionSystemExample>("CustomInteractionSystemExample");
    types.Add<ActionGraphix>("ActionGraphix");
    types.Add<ActionReelcut>("ActionReelcut");
}

}  // namespace PW

namespace PW {

// The class adds no data members to host::Asset, so there are no fields to list and a line of text
// is the whole description.
void SceneManager::Describe(host::Type<SceneManager>& type) {
    type.About("The scene manager's file: a game needs one, though only editing tools keep anything in it.");
}

}  // namespace PW
