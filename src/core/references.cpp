/*
 * Lists the eight managers and lets a package swap its own into the set that the game uses. Both
 * the check for gaps and the swap walk the managers through one helper of member pointers, so they
 * cover the same list. The swap copies pointers from the package into References and then has the
 * hub drop what it has cached.
 */
#include "core/references.h"

#include "actionlists/actions_manager.h"
#include "core/cursor_manager.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/menu_manager.h"
#include "core/pw_debug.h"
#include "core/resource.h"
#include "core/scene_manager.h"
#include "core/settings_manager.h"
#include "core/variables_manager.h"
#include "host/objects/fields.h"
#include "speech_sound/speech_manager.h"

namespace PW {
namespace {

/// Calls `visit(word, member)` for each of the eight managers.
template <class Visit>
void ForEachManager(Visit visit) {
    // A manager left out of this list would be neither reported as missing nor assigned by a
    // package. The order here is also the order of the words that MissingManagers returns.
    // Visitors take the member as auto, because each pointer has a type of its own.
    visit("Scene", &ManagerSet::sceneManager);
    visit("Settings", &ManagerSet::settingsManager);
    visit("Actions", &ManagerSet::actionsManager);
    visit("Variables", &ManagerSet::variablesManager);
    visit("Inventory", &ManagerSet::inventoryManager);
    visit("Speech", &ManagerSet::speechManager);
    visit("Cursor", &ManagerSet::cursorManager);
    visit("Menu", &ManagerSet::menuManager);
}

}  // namespace

void ManagerSet::Describe(host::Type<ManagerSet>& type) {
    type.About("What names the eight manager files.");
    PW_FIELDS(type, actionsManager, sceneManager, settingsManager, inventoryManager, variablesManager, speechManager,
              cursorManager, menuManager);
    type.About("actionsManager", "the file of the kinds of action")
        .About("sceneManager", "the file of the scene manager")
        .About("settingsManager", "the file of the game's settings")
        .About("inventoryManager", "the file of the items, recipes, documents and objectives")
        .About("variablesManager", "the file of the global variables")
        .About("speechManager", "the file of the languages and lines of speech")
        .About("cursorManager", "the file of the cursor and its icons")
        .About("menuManager", "the file of the menus");
}

std::vector<std::string> ManagerSet::MissingManagers() const {
    std::vector<std::string> missing;
    ForEachManager([&](const char* word, auto manager) {
        if (!(this->*manager)) missing.emplace_back(word);
    });
    return missing;
}

void References::Describe(host::Type<References>& type) {
    type.About("The file through which the game finds its eight manager files.");
    PW_FIELDS(type.Base<ManagerSet>(), viewingMenuManager);
    type.About("viewingMenuManager", "kept for editing tools; the game does not read it");
}

void ManagerPackage::Describe(host::Type<ManagerPackage>& type) {
    type.About("A bundle of managers that can take the place of those in References.");
    type.Base<ManagerSet>().Operation("AssignManagers", &ManagerPackage::AssignManagers);
}

void ManagerPackage::AssignManagers() {
    const auto references = Resource::GetReferences();
    if (!references) return PWDebug::LogError("Can't assign managers - no References file found in Resources folder.");

    int count = 0;
    ForEachManager([&](const char* /*word*/, auto manager) {
        // An empty slot leaves the current manager in place, so a package that sets only
        // menuManager swaps the menus, keeps the other seven and counts 1.
        if (!(this->*manager)) return;
        (*references).*manager = this->*manager;
        ++count;
    });
    // Has to come after the copying, or the hub could go on handing out a manager that it cached
    // before the swap.
    KickStarter::ClearManagerCache();

    if (count == 0) return PWDebug::Log(name + " No Mangers assigned.", this);
    PWDebug::Log(fmt::format("{} - ({}) {} assigned.", name, count, count == 1 ? "Manager" : "Managers"), this);
}

}  // namespace PW
