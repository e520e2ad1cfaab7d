/*
 * Gathers small components that mostly pass one request on to the host, such as switching child
 * objects, loading a scene or opening an address. Describe registers their operations by name, and
 * the fields that can be set from outside. The components keep no state in common, but
 * LoggerProvider affects the others: once it wakes, the lines that they log are silenced.
 * BackgroundActionListStarter and TouchOnCloseSaveController are defined here too, although their
 * declarations are in touch_on_close_save_controller.h.
 */
#include "services/glue/small_components.h"

#include <fmt/format.h>

#include "host/objects/fields.h"
#include "host/objects/scene.h"
#include "host/platform/platform.h"
#include "host/text/log.h"
#include "persistence/constant_id.h"
#include "services/glue/touch_on_close_save_controller.h"

void ObjectActivitySwitcher::Describe(host::Type<ObjectActivitySwitcher>& type) {
    type.About("Turns every child of its object on (TurnOn) or off (TurnOff).");
    type.Operation("TurnOn", &ObjectActivitySwitcher::TurnOn)
        .Operation("TurnOff", &ObjectActivitySwitcher::TurnOff)
        .Operation("ActiveSwitch", &ObjectActivitySwitcher::ActiveSwitch);
}

// The object itself is not switched, only its direct children, so turning them off does not turn
// off the object that has to turn them on again.
void ObjectActivitySwitcher::ActiveSwitch(bool isActive) {
    // The strings give a capitalised word; fmt would print the bool itself in lower case.
    host::Log::Info(fmt::format("Hotspots - {}", isActive ? "True" : "False"), this);
    for (const auto& child : GetObject().Children()) {
        if (child) child->SetActive(isActive);
    }
}

// The switch is global, not tied to this component. Lines logged before it wakes still come out,
// so the order of waking decides which start-up messages are seen.
void LoggerProvider::OnWake() { host::Log::SetEnabled(false); }

void SceneController::Describe(host::Type<SceneController>& type) {
    type.About("Opens a scene by its number directly, in place of the open ones.");
    type.Operation("SwitchScene", &SceneController::SwitchScene);
}

// Single mode replaces the open scenes rather than adding the new one beside them.
void SceneController::SwitchScene(int nextScene) { host::Scenes::Load(nextScene, host::LoadSceneMode::Single); }

void ShareLink::Describe(host::Type<ShareLink>& type) {
    type.About("Opens a web or store address.");
    PW_FIELDS(type, Link, isStoreLink, storeAppUrlWhishList);
    type.About("Link", "the address that GoToLink opens")
        .About("isStoreLink", "marks Link as a store's address; nothing reads it")
        .About("storeAppUrlWhishList", "the game's wish-list page in a store; nothing reads it");
    type.Operation("GoToLink", &ShareLink::GoToLink);
}

// Link is handed over as it stands, whether or not isStoreLink is set.
void ShareLink::GoToLink() { host::Platform::Get().OpenLink(Link); }

void SetObjectRetain::Describe(host::Type<SetObjectRetain>& type) {
    type.About("Keeps the constant identifiers of the listed objects in copies of their templates too.");
    PW_FIELDS(type, idArray);
    type.About("idArray", "the constant IDs that SetId marks to hold for copies of a template too");
    type.Operation("SetId", &SetObjectRetain::SetId);
}

void SetObjectRetain::SetId() {
    for (const auto& id : idArray) {
        // Empty entries are skipped. The flag is only ever set here, so calling SetId twice is the
        // same as calling it once.
        if (id) id->retainInPrefab = true;
    }
}

// The text starts with its heading and only grows: after AddText("a") it is "Debug Console:", a
// line break, "a" and another line break.
void OnScreenDebugConsole::Describe(host::Type<OnScreenDebugConsole>& type) {
    type.About("Collects lines of text for a debugging console; nothing shows them.");
    type.Operation("AddText", &OnScreenDebugConsole::AddText);
}

void BackgroundActionListStarter::Describe(host::Type<BackgroundActionListStarter>& type) {
    type.About("Runs its lists on a scene event, noting each run in the log.");
    type.Base<PW::ActionListStarter>().Operation("RunActionListBackground",
                                                 &BackgroundActionListStarter::RunActionListBackground);
}

void BackgroundActionListStarter::RunActionListBackground() {
    host::Log::Info("Before starting run save action lists", this);
    RunActionLists();
    // This marks the return of RunActionLists, and by itself does not show that the lists have
    // finished.
    host::Log::Info("After starting run save action lists", this);
}

void TouchOnCloseSaveController::Describe(host::Type<TouchOnCloseSaveController>& type) {
    type.About("Hears when the game loses focus; it saves nothing.");
    PW_FIELDS(type, actionListStarter);
    type.About("actionListStarter", "the starter of the lists that would save; nothing runs it");
    type.Operation("SaveGame", &TouchOnCloseSaveController::SaveGame);
}

void GameIntegrationManager::Describe(host::Type<GameIntegrationManager>& type) {
    type.About("A place for integrations that the game does not have; it does nothing.");
}

void LoggerProvider::Describe(host::Type<LoggerProvider>& type) {
    type.About("Silences the log, framework messages included, for the rest of the run once it wakes.");
}
