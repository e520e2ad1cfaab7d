/*
 * Turns a scene's index or file name into calls on the host's scene list to open, add or close it.
 * GoesByName picks the key for each of them, so the comparison with the active scene and the
 * loading agree on what identifies a scene.
 */
#include "persistence/scene_info.h"

#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "persistence/scene_changer.h"

namespace PW {

// An index of -1 forces the name, since there is no build index to go by.
bool SceneInfo::GoesByName() const { return buildIndex == -1 || SceneChanger::ReferencesScenesByName(); }

bool SceneInfo::IsCurrentActive() const {
    return GoesByName() ? filename == SceneChanger::CurrentSceneName()
                        : buildIndex == SceneChanger::CurrentSceneIndex();
}

bool SceneInfo::Open(bool forceReload, host::LoadSceneMode loadSceneMode) const {
    const auto settings = KickStarter::settingsManager();
    // The active scene is opened again only if the caller forces it or the settings ask for it.
    // Missing settings count as not asking.
    if (!forceReload && !(settings && settings->reloadSceneWhenLoading) && IsCurrentActive()) return false;
    if (GoesByName() ? host::Scenes::Load(filename, loadSceneMode) : host::Scenes::Load(buildIndex, loadSceneMode))
        return true;
    PWDebug::LogWarning(fmt::format("Error when opening scene {}: it is not in the build list", buildIndex));
    return false;
}

std::shared_ptr<host::SceneLoad> SceneInfo::OpenAsync() const {
    return GoesByName() ? host::Scenes::LoadAsync(filename) : host::Scenes::LoadAsync(buildIndex);
}

void SceneInfo::Close(bool evenIfCurrent) const {
    // Unloading the active scene has to be requested explicitly. A scene that is not open is left
    // alone.
    if (!evenIfCurrent && IsCurrentActive()) return;
    if (const auto scene = GoesByName() ? host::Scenes::FindOpen(filename) : host::Scenes::FindOpen(buildIndex))
        host::Scenes::Unload(*scene);
}

}  // namespace PW
