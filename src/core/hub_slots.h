/*
 * Keeps the references that the hub has looked up, in a single instance per run. A slot in a tuple
 * is fetched by its type, so a type can stand only once within each tuple.
 */
#pragma once

#include <tuple>

#include "core/kick_starter.h"
#include "host/objects/world.h"

namespace PW {

/// What the hub has found so far in this run. Only `KickStarter` uses it.
struct HubSlots {
    template <class... Types>
    using Assets = std::tuple<std::shared_ptr<Types>...>;
    template <class... Types>
    using Components = std::tuple<host::Ref<Types>...>;

    static HubSlots& Get() { return host::PerRun<HubSlots>(); }

    // Shared pointers, so a manager asset stays alive for as long as its slot holds it.
    Assets<SceneManager, SettingsManager, ActionsManager, VariablesManager, InventoryManager, SpeechManager,
           CursorManager, MenuManager>
        managers;
    Components<Options, RuntimeInventory, RuntimeVariables, PlayerMenus, StateHandler, SceneChanger, SaveSystem,
               LevelStorage, RuntimeLanguages, RuntimeDocuments, RuntimeObjectives, ActionListAssetManager>
        persistent;
    Components<MenuSystem, Dialog, PlayerInput, PlayerInteraction, PlayerMovement, PlayerCursor, PlayerQTE,
               SceneSettings, NavigationManager, ActionListManager, LocalVariables, MenuPreview, EventManager,
               KickStarter>
        scene;

    host::Ref<host::Object> persistentEnginePrefab;
    host::Ref<host::Object> gameEnginePrefab;
    host::Ref<Player> player;
    host::Ref<MainCamera> mainCamera;
    host::Ref<host::Camera> cameraMain;
    // Derived from the cached camera, so it must be emptied whenever `cameraMain` is replaced.
    host::Ref<host::Object> cameraMainTransform;
};

}  // namespace PW
