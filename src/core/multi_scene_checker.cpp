/*
 * Starts the framework from the engine object of the active scene and turns any other scene into a
 * sub-scene. OnWake does the checks and initialises the KickStarter beside it, then sets runStart;
 * OnStart uses up that flag to let the save system finish loading. A failure on waking leaves the
 * flag unset, so the second stage does not run.
 */
#include "core/multi_scene_checker.h"

#include "core/engine_version_handler.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/references.h"
#include "core/resource.h"
#include "core/state_handler.h"
#include "host/objects/type.h"
#include "host/text/strings.h"
#include "persistence/constant_id.h"
#include "persistence/save_system.h"
#include "persistence/sub_scene.h"

namespace PW {

host::Ref<MultiSceneChecker> MultiSceneChecker::GetSceneInstance(const host::Scene* scene) {
    return EngineVersionHandler::GetSceneInstance<MultiSceneChecker>(scene);
}

bool MultiSceneChecker::IsInActiveScene() const {
    return EngineVersionHandler::ObjectIsInActiveScene(&GetObject(), true);
}

bool MultiSceneChecker::TestManagerPresence() {
    const auto references = Resource::GetReferences();
    if (!references) {
        PWDebug::LogError("No References object found. Please set one using the main Plotwright window");
        return false;
    }
    // The missing managers are collected first, so one message names them all.
    const auto missing = references->MissingManagers();
    if (!missing.empty()) {
        PWDebug::LogError(
            fmt::format("Unassigned PW Manager(s): {} - all Managers must be assigned in the PW Game Editor window for "
                        "PW to initialise",
                        host::Join(missing, ", ")));
    }
    return missing.empty();
}

void MultiSceneChecker::OnWake() {
    // Shared identities are looked for before the branch, so sub-scenes are covered too.
    if (const auto scene = GetObject().GetScene()) ConstantID::WarnOfSharedIdentities(*scene);
    // A new object carries the SubScene, which is handed this checker. Returning here keeps a
    // second KickStarter from being initialised.
    if (!IsInActiveScene()) return host::Object::Create()->AddComponent<SubScene>()->Initialise(this);
    if (!TestManagerPresence()) return;

    const auto kickStarter = GetComponent<KickStarter>();
    if (!kickStarter)
        return PWDebug::LogError("A 'KickStarter' component must be attached to the GameEngine prefab.", this);
    kickStarter->Initialise();
    runStart = true;
}

void MultiSceneChecker::OnEnable() {
    const auto stateHandler = KickStarter::stateHandler();
    if (stateHandler && IsInActiveScene()) stateHandler->Register(GetComponent<KickStarter>().Get());
}

void MultiSceneChecker::OnDisable() {
    if (const auto stateHandler = KickStarter::stateHandler())
        stateHandler->Unregister(GetComponent<KickStarter>().Get());
}

void MultiSceneChecker::OnStart() {
    // The exchange comes first and clears the flag even if a later test fails, so the save system
    // is not started twice for one waking.
    if (!std::exchange(runStart, false) || !IsInActiveScene() || !KickStarter::settingsManager()) return;
    const auto saveSystem = KickStarter::saveSystem();
    if (saveSystem && !KickStarter::BypassesStartUp()) saveSystem->InitAfterLoad();
}

}  // namespace PW

namespace PW {

void MultiSceneChecker::Describe(host::Type<MultiSceneChecker>& type) {
    type.About("On each scene's engine object: starts the framework, or makes the scene a sub-scene.");
}

}  // namespace PW
