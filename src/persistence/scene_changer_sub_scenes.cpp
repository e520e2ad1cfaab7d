/*
 * Opens scenes beside the active one, keeps the list of those that are open, and closes them
 * again. A request made through Add is remembered in openingScenes_ until OnSceneLoaded clears it,
 * while the SubScene object of the new scene enters subScenes through RegisterSubScene. Whichever
 * of registering and loading comes second calls FinishRegistering, which gives the scene its
 * stored state. When the active scene changes, the entry of the new one is dissolved and the old
 * one, if still usable, becomes an entry itself. Saving writes the list as text, and loading
 * closes what is listed before it opens what the text names.
 */
#include "actionlists/action_list_manager.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/multi_scene_checker.h"
#include "core/pw_debug.h"
#include "host/render/gui.h"
#include "host/text/strings.h"
#include "persistence/level_storage.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "persistence/sub_scene.h"

namespace PW {

bool SceneChanger::AddSubScene(int subSceneIndex) { return Add(RequireScene(subSceneIndex)); }

bool SceneChanger::AddSubScene(const std::string& subSceneName) { return Add(RequireScene(subSceneName)); }

bool SceneChanger::Add(const SceneInfo* scene) {
    // Gives false for a null scene, the active one or one already listed. A repeated request for a
    // scene that is still opening gives true without opening it again.
    if (!scene || scene->IsCurrentActive() || GetSubScene(scene->BuildIndex())) return false;
    // A scene that was asked for in this frame is not listed yet, and must not be opened twice.
    return openingScenes_.contains(scene->BuildIndex()) ||
           (scene->Add() && openingScenes_.insert(scene->BuildIndex()).second);
}

bool SceneChanger::RemoveScene(int sceneIndex) { return Remove(FindScene(sceneIndex), host::ToText(sceneIndex)); }

bool SceneChanger::RemoveScene(const std::string& sceneName) { return Remove(FindScene(sceneName), sceneName); }

// The scene's state is stored while it is still open, and the unloading follows at the end of the
// frame. The text in asGiven serves only the warning, so that it shows the name or number the
// caller used.
bool SceneChanger::Remove(const SceneInfo* scene, const std::string& asGiven) {
    if (!scene) return false;
    const SceneInfo removed = *scene;
    const auto subScene = GetSubScene(removed.BuildIndex());
    if (!subScene && !removed.IsCurrentActive()) return false;
    // The active scene may go only while another is open beside it. With a sub-scene open,
    // removing the active scene passes this test and its data is stored as the current level's.
    if (!subScene && !SubScenesAreOpen()) {
        PWDebug::LogWarning(fmt::format("Cannot remove scene {}, as it is the only one open!", asGiven));
        return false;
    }

    // Stops the scene's action lists before its state is recorded, so that none of them runs on
    // between the record and the unloading.
    KickStarter::actionListManager()->KillAllFromScene(removed.BuildIndex());
    if (subScene) {
        KickStarter::levelStorage()->StoreSubSceneData(subScene);
        UnregisterSubScene(subScene);
    } else {
        KickStarter::levelStorage()->StoreCurrentLevelData();
    }
    // The scene is looked up now, but unloaded only once the routine resumes.
    StartRoutine(CloseAtEndOfFrame(host::Scenes::FindOpen(removed.BuildIndex())));
    return true;
}

host::Routine SceneChanger::CloseAtEndOfFrame(host::Ref<host::Scene> scene) {
    co_await host::EndOfFrame();
    // Tested after the wait, because the scene may have been closed by something else in the same
    // frame.
    if (scene) host::Scenes::Unload(*scene);
}

void SceneChanger::RegisterSubScene(SubScene* subScene) {
    // Called from SubScene, either as it wakes or at the end of Initialise. A second entry for the
    // same scene is ignored, with sameness judged by name or by index as the settings say.
    if (!subScene) return;
    const auto standsForTheSameScene = [&](const host::Ref<SubScene>& other) {
        return ReferencesScenesByName() ? other->SceneName() == subScene->SceneName()
                                        : other->SceneIndex() == subScene->SceneIndex();
    };
    if (std::ranges::any_of(subScenes, standsForTheSameScene)) return;
    subScenes.emplace_back(subScene);

    // A scene registers as its first object wakes. Its state is given back once they all have.
    const auto scene = subScene->GetObject().GetScene();
    if (std::ranges::find(wokenScenes_, scene.Get(), &host::Ref<host::Scene>::Get) != wokenScenes_.end())
        FinishRegistering(*subScene);
}

void SceneChanger::OnSceneLoaded(host::Scene* scene, host::LoadSceneMode /*mode*/) {
    // From here on the scene can be asked for again once it has been removed. An index left behind
    // would make Add answer true without opening anything.
    openingScenes_.erase(scene->BuildIndex());
    // Refreshed before the lookup, so that a SubScene registering later for one of these scenes is
    // finished at once by RegisterSubScene instead of waiting for a load that has already
    // happened.
    wokenScenes_ = host::Scenes::Open();
    if (const auto subScene = GetSubScene(scene->BuildIndex())) FinishRegistering(*subScene);
}

void SceneChanger::FinishRegistering(SubScene& subScene) {
    // The order matters: the current state is saved first, then the scene's own stored data is
    // returned, and only then are listeners told, so they see the scene with its state restored.
    KickStarter::saveSystem()->SaveNonPlayerData(false);
    KickStarter::levelStorage()->ReturnSubSceneData(&subScene);
    EventManager::Call_OnAddSubScene(&subScene);
}

void SceneChanger::UnregisterSubScene(SubScene* subScene) {
    // Also drops entries whose object is gone, since the lookups below use entries without testing
    // them. Removing something that is not listed changes nothing, so MakeMain and the later
    // OnDestroy can both call this.
    std::erase_if(subScenes, [&](const auto& entry) { return !entry || entry == subScene; });
}

host::Ref<SubScene> SceneChanger::GetSubScene(int sceneIndex) const {
    const auto found =
        std::ranges::find_if(subScenes, [&](const auto& entry) { return entry->SceneIndex() == sceneIndex; });
    // A negative index finds nothing, even though a SubScene that has not taken a scene yet holds
    // -1.
    return sceneIndex < 0 || found == subScenes.end() ? nullptr : *found;
}

host::Ref<SubScene> SceneChanger::GetSubScene(const std::string& sceneName) const {
    const auto found =
        std::ranges::find_if(subScenes, [&](const auto& entry) { return entry->SceneName() == sceneName; });
    // An empty name likewise finds nothing, whatever the entries hold.
    return sceneName.empty() || found == subScenes.end() ? nullptr : *found;
}

void SceneChanger::OnActiveSceneChanged(host::Scene* oldScene, host::Scene* newScene) {
    isLoading = false;
    loadingProgress = 0;
    // The new scene's engine object takes over here, before Initialise below switches off that of
    // the old scene. MakeMain also takes the entry out of subScenes, so the active scene is not
    // listed as a sub-scene.
    if (const auto promoted = newScene ? GetSubScene(newScene->BuildIndex()) : nullptr) promoted->MakeMain();

    // Null when there was no old scene, when it is not a known one, or when it holds no checker.
    // Nothing is left to turn into a sub-scene then.
    const auto checker =
        oldScene && FindScene(oldScene->BuildIndex()) ? MultiSceneChecker::GetSceneInstance(oldScene) : nullptr;
    if (!checker) return;
    // The scene never closed, so its record is older than what it holds and must not be given back.
    KickStarter::levelStorage()->ClearLevelData(oldScene->BuildIndex());
    // Initialise moves the new object into the old scene and registers it.
    host::Object::Create()->AddComponent<SubScene>()->Initialise(checker);
}

// Writes both forms whatever the settings say, in the same order: sub-scenes 3 and 5 give "3|5",
// with their names joined the same way.
void SceneChanger::SavePlayerData(PlayerData& playerData) const {
    std::vector<std::string> indices;
    std::vector<std::string> names;
    for (const auto& subScene : subScenes) {
        indices.push_back(host::ToText(subScene->SceneIndex()));
        names.push_back(subScene->SceneName());
    }
    playerData.openSubScenes = host::Join(indices, "|");
    playerData.openSubSceneNames = host::Join(names, "|");
}

void SceneChanger::LoadPlayerData(const PlayerData& playerData, bool loadSubScenes) {
    // The list is emptied before anything closes. A SubScene that is destroyed on the way
    // unregisters itself, which would otherwise change the vector being walked, and a scene still
    // listed would be refused by AddSubScene below. Close leaves the active scene open.
    for (const auto& subScene : std::exchange(subScenes, {}))
        SceneInfo(subScene->SceneIndex(), subScene->SceneName()).Close();
    if (!loadSubScenes) return;

    const bool byName = ReferencesScenesByName();
    for (const auto& piece : host::Split(byName ? playerData.openSubSceneNames : playerData.openSubScenes, '|')) {
        // Only the part after the last colon counts, so "2:5" and "5" both ask for scene 5. Empty
        // names and pieces that are not numbers are passed over.
        const auto scene = host::Split(piece, ':').back();
        if (byName && !scene.empty()) AddSubScene(scene);
        if (const auto index = host::ParseInt(scene); index && !byName) AddSubScene(*index);
    }
}

void SceneChanger::DrawStatus() const {
    if (!SubScenesAreOpen()) return;
    std::vector<std::string> names;
    names.reserve(subScenes.size());
    for (const auto& subScene : subScenes) names.push_back(subScene->SceneName());
    host::Gui::RowLabel("Active scene: " + CurrentSceneName());
    host::Gui::RowLabel("Sub-scenes: " + host::Join(names, ", "));
}

}  // namespace PW
