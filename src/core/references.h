#pragma once

#include <memory>

#include "host/objects/type.h"

namespace PW {

class ActionsManager;
class CursorManager;
class InventoryManager;
class MenuManager;
class SceneManager;
class SettingsManager;
class SpeechManager;
class VariablesManager;

/// An asset that names the eight manager assets.
class ManagerSet : public host::Asset {
public:
    static void Describe(host::Type<ManagerSet>& type);

    std::shared_ptr<ActionsManager> actionsManager;
    std::shared_ptr<SceneManager> sceneManager;
    std::shared_ptr<SettingsManager> settingsManager;
    std::shared_ptr<InventoryManager> inventoryManager;
    std::shared_ptr<VariablesManager> variablesManager;
    std::shared_ptr<SpeechManager> speechManager;
    std::shared_ptr<CursorManager> cursorManager;
    std::shared_ptr<MenuManager> menuManager;

    /// A word for each manager that is not set: "Scene", "Settings" and so on.
    std::vector<std::string> MissingManagers() const;
};

/// The resource through which the hub finds the game's managers.
class References : public ManagerSet {
public:
    static void Describe(host::Type<References>& type);

    bool viewingMenuManager = false;  ///< For editing tools.
};

/// A bundle of managers that can take the place of those in `References`.
class ManagerPackage : public ManagerSet {
public:
    static void Describe(host::Type<ManagerPackage>& type);

    bool IsFullyAssigned() const { return MissingManagers().empty(); }
    void AssignManagers();
};

}  // namespace PW
