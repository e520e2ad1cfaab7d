/*
 * Records the state of a scene in a SingleLevelData and puts it back when the scene is entered
 * again, with sibling paths for persistent objects (MainData) and players (PlayerData). State is
 * matched to objects by constantID, where 0 means unset and is skipped. Saving collects transform
 * records, script records, running action lists, scene settings and local variables, then replaces
 * the scene's entry in allLevelData. Restoring works on a copy of that entry and keeps an order:
 * lists, scene settings, objects and their places, script data, variables. Script data has to
 * follow the objects, since some of its receivers are re-created on the way.
 */
#include "persistence/level_storage.h"

#include <set>
#include <unordered_map>

#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/local_variables.h"
#include "characters/navigation_mesh.h"
#include "characters/player.h"
#include "characters/player_start.h"
#include "characters/sorting_map.h"
#include "core/asset_loader.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/state_handler.h"
#include "host/content/content.h"
#include "host/objects/world.h"
#include "persistence/held_objects.h"
#include "persistence/remember.h"
#include "persistence/remember_transform.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "persistence/scene_choices.h"
#include "persistence/sub_scene.h"
#include "scene_objects/tint_map.h"

namespace PW {

namespace {

using Remembers = std::vector<host::Ref<Remember>>;

/// The main scene or a sub-scene.
struct OpenScene {
    // A null sub-scene selects the main scene's objects. Settings and variables may come out empty
    // and are tested by the users of this struct, but the scene is dereferenced untested, so one
    // must be open.
    explicit OpenScene(const SubScene* subScene)
        : scene(subScene ? subScene->GetObject().GetScene() : SceneChanger::CurrentScene()),
          settings(subScene ? subScene->GetSceneSettings() : KickStarter::sceneSettings()),
          variables(subScene ? subScene->GetLocalVariables() : KickStarter::localVariables()) {}

    host::Ref<host::Scene> scene;
    host::Ref<SceneSettings> settings;
    host::Ref<LocalVariables> variables;
};

/// Without those that are about to be deleted.
template <class T>
std::vector<host::Ref<T>> Staying(std::vector<host::Ref<T>> components) {
    // Deletion is scheduled rather than immediate, so a scene search can still find objects that
    // are on their way out. Without this filter they would be saved as if they were there to stay.
    const auto sceneChanger = KickStarter::sceneChanger();
    std::erase_if(components,
                  [&](const auto& component) { return sceneChanger->IsScheduledForDeletion(component->GetObject()); });
    return components;
}

// Disabled components are left out both when saving and when loading. The search runs afresh on
// each call, which is what lets LoadSceneData pick up objects re-created a moment earlier.
Remembers EnabledRemembersOf(const host::Scene& scene) {
    auto components = Staying(ConstantID::GetComponents<Remember>(scene));
    std::erase_if(components, [](const auto& component) { return !component->IsActiveAndEnabled(); });
    return components;
}

Remembers PersistentRemembers() {
    return Staying(KickStarter::stateHandler()->GetConstantIDManager().GetPersistentButNotPlayerComponents<Remember>());
}

// A record with ID 0 could not be matched to its object later, and LoadScripts skips such records,
// so the component is left out with a warning.
bool HasIdentifier(const ConstantID& component) {
    if (component.constantID != 0) return true;
    PWDebug::LogWarning(
        fmt::format("GameObject {} was not saved because its ConstantID has not been set!", component.Name()),
        &component);
    return false;
}

// Asked of persistent objects and of a player's own components, but not of scene objects or held
// ones.
bool IsRetained(const ConstantID& component) {
    if (component.retainInPrefab) return true;
    PWDebug::LogWarning(
        fmt::format("Could not save GameObject {} because 'Retain in prefab?' is not checked!", component.Name()),
        &component);
    return false;
}

// Keeps the order of the components. The identifier is tested first, so a component failing both
// tests gives one warning, not two.
std::vector<ScriptData> SaveScripts(const Remembers& components, bool mustBeRetained) {
    std::vector<ScriptData> records;
    for (const auto& component : components) {
        if (!component || !HasIdentifier(*component) || (mustBeRetained && !IsRetained(*component))) continue;
        records.push_back({component->constantID, component->SaveData()});
    }
    return records;
}

/// `records` is a copy, since applying one may run a list that saves the game.
void LoadScripts(const Remembers& components, std::vector<ScriptData> records) {
    // Several components may share an ID, so each ID maps to a list. If two components have ID 7,
    // both save a record with that ID, and on loading each record is offered to both.
    std::unordered_map<int, Remembers> byIdentifier;
    for (const auto& component : components) byIdentifier[component->constantID].push_back(component);
    for (const auto& record : records) {
        const auto found = byIdentifier.find(record.objectID);
        // Records without an ID, without data or without a matching component are passed over
        // silently, since an object may have gone from the scene since the save.
        if (record.objectID == 0 || record.data.empty() || found == byIdentifier.end()) continue;
        for (const auto& component : found->second) {
            // The reference is tested at the moment of use and not when the map is built, because
            // applying an earlier record can run lists that change the scene.
            if (component) host::Guarded(component, [&] { component->LoadData(record.data); });
        }
    }
}

void SaveSceneChoices(const SceneSettings& settings, SingleLevelData& data) {
    // References are kept as constant IDs, as the objects themselves do not outlast the scene.
    data.navMesh = Serializer::GetConstantID(settings.navMesh.Get(), false);
    data.playerStart = Serializer::GetConstantID(settings.defaultPlayerStart.Get(), false);
    data.sortingMap = Serializer::GetConstantID(settings.sortingMap.Get(), false);
    data.tintMap = Serializer::GetConstantID(settings.tintMap.Get(), false);
    data.onLoadCutscene = Serializer::GetConstantID(settings.cutsceneOnLoad.Get(), false);
    data.onStartCutscene = Serializer::GetConstantID(settings.cutsceneOnStart.Get(), false);
}

void LoadSceneChoices(SceneSettings& settings, const SingleLevelData& data, const host::Scene& scene) {
    // A lookup that finds nothing leaves the setting as the scene has it.
    if (const auto list = ConstantID::GetComponent<Cutscene>(data.onLoadCutscene, scene))
        settings.cutsceneOnLoad = list;
    if (const auto list = ConstantID::GetComponent<Cutscene>(data.onStartCutscene, scene))
        settings.cutsceneOnStart = list;
    if (const auto start = ConstantID::GetComponent<PlayerStart>(data.playerStart, scene))
        settings.defaultPlayerStart = start;
    if (const auto map = ConstantID::GetComponent<SortingMap>(data.sortingMap, scene)) ChangeSortingMap(settings, *map);
    if (const auto map = ConstantID::GetComponent<TintMap>(data.tintMap, scene)) ChangeTintMap(settings, *map);
    // The navigation mesh comes last because this return skips it. A step added below would not
    // run under EngineNavigation.
    if (settings.navigationMethod == PW_NavigationMethod::EngineNavigation) return;
    if (const auto mesh = ConstantID::GetComponent<NavigationMesh>(data.navMesh, scene)) ChangeNavMesh(settings, *mesh);
}

// Counts the parents above an object: 0 for a root, 1 for its child, 2 for a grandchild.
int DepthOf(const host::Object& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

/// Deletes, re-creates and places a scene's objects as its transform records say.
class TransformRestorer {
public:
    // Keeps references to the records and the scene, so both must outlive the restorer.
    // LoadSceneData uses it as a temporary over its own copy of the data.
    TransformRestorer(const std::vector<TransformData>& records, host::Scene& scene)
        : records_(records), scene_(scene) {}

    // Absent objects are picked out first, while the scene holds just what it opened with, but are
    // scheduled for deletion at the end.
    void UnloadTransformData() {
        const auto absent = AbsentObjects();
        for (const auto& component : Staying(ConstantID::GetComponents<RememberTransform>(scene_))) {
            // The first component found for an ID is kept and later duplicates are ignored. What a
            // player carries is left out, so a scene record cannot move it.
            if (!carried_.contains(component->constantID)) present_.try_emplace(component->constantID, component);
        }

        // Every object is made before any is placed, since one may be another's parent.
        std::vector<std::pair<host::Ref<RememberTransform>, const TransformData*>> matches;
        // The pointers kept in the matches point into records_, which does not change during the
        // restore.
        for (const auto& record : records_) {
            if (auto component = FindOrCreate(record)) matches.emplace_back(std::move(component), &record);
        }
        for (const auto& [component, record] : matches) {
            // A record with savePrevented set does not change the parent, though its component
            // still goes on to LoadTransformData.
            if (component && !record->savePrevented) component->RestoreParent(*record);
        }
        // Parents first, or placing one would carry its children off their own places.
        std::erase_if(matches, [](const auto& match) { return !match.first; });
        // Depths are read after the parents are restored, as that is what decides them. Objects of
        // depths 2, 0 and 1 are placed as 0, 1, 2, and equal depths keep the order of the records.
        // The sort key dereferences each match, so the empty ones had to be dropped first.
        std::ranges::stable_sort(matches, {}, [](const auto& match) { return DepthOf(match.first->GetObject()); });
        for (const auto& [component, record] : matches) {
            if (component) component->LoadTransformData(*record);
        }
        // Last, so that a child that has since left one of these is not taken along.
        for (const auto& object : absent) KickStarter::sceneChanger()->ScheduleForDeletion(object);
        KickStarter::stateHandler()->IgnoreNavMeshCollisions();
    }

private:
    // An object is absent if a player carries its identity, or if its presence is saved and no
    // record says that it stays. An object with saveScenePresence off is left alone unless it is
    // carried.
    std::vector<host::Ref<host::Object>> AbsentObjects() const {
        std::vector<host::Ref<host::Object>> absent;
        std::unordered_map<int, bool> stays;
        // The lookup below uses operator[], so an ID without a record reads as false. With ID 5
        // recorded normally, 6 recorded with savePrevented and 7 not recorded, 5 stays while 6 and
        // 7 count as absent.
        for (const auto& record : records_) stays[record.objectID] = !record.savePrevented;
        for (const auto& component : ConstantID::GetComponents<RememberTransform>(scene_)) {
            // The scene's own copy of what a player has carried in from an earlier visit would be a second one.
            const bool isCarried = component && carried_.contains(component->constantID);
            if (component && (isCarried || (component->saveScenePresence && !stays[component->constantID])))
                absent.emplace_back(&component->GetObject());
        }
        return absent;
    }

    // Gives null for records to be passed over: those without an ID, those of carried objects, and
    // those whose object is missing and may not or cannot be brought back.
    host::Ref<RememberTransform> FindOrCreate(const TransformData& record) {
        if (record.objectID == 0 || carried_.contains(record.objectID)) return nullptr;
        // A reference into the map, so a re-created object is stored there and a second record
        // with the same ID finds it instead of making another.
        auto& component = present_[record.objectID];
        if (!component && record.bringBack && !record.savePrevented)
            component = LevelStorage::Recreate(record, scene_, templates_);
        return component;
    }

    const std::vector<TransformData>& records_;
    host::Scene& scene_;
    // Read once on construction, so a restorer should not be kept while players pick things up or
    // put them down.
    const std::set<int> carried_ = HeldObjects::CarriedIdentities();
    std::unordered_map<int, host::Ref<RememberTransform>> present_;
    // Empty until the first object has to be re-created, so a restore that lacks nothing loads no
    // templates.
    LevelStorage::SaveableTemplates templates_;
};

}  // namespace

void LevelStorage::Describe(host::Type<LevelStorage>& type) {
    type.About("Remembers every visited scene as it was left, and gives that back on return.");
    type.Operation("ClearAllLevelData", &LevelStorage::ClearAllLevelData)
        .Operation("ClearCurrentLevelData", &LevelStorage::ClearCurrentLevelData)
        .Operation("RemoveDataFromCurrentLevelData", &LevelStorage::RemoveDataFromCurrentLevelData);
}

std::vector<host::Ref<host::Object>> LevelStorage::LoadSaveableTemplates() {
    auto templates = host::Resources::LoadAll<host::Object>("SaveableData/Prefabs");
    return templates.empty() ? host::Resources::LoadAll<host::Object>("") : templates;
}

host::Ref<RememberTransform> LevelStorage::Recreate(const TransformData& record, host::Scene& scene,
                                                    SaveableTemplates& templates) {
    // The optional is filled even when nothing was found, so an empty result is not looked up
    // again for the next record.
    if (!templates) templates = LoadSaveableTemplates();
    // An object made from a template has an ID of its own. With linkedPrefabID 40 and objectID
    // 912, template 40 is copied and the copy renumbered to 912; with linkedPrefabID 0, the
    // template itself must have ID 912.
    const int templateID = record.linkedPrefabID != 0 ? record.linkedPrefabID : record.objectID;
    for (const auto& original : *templates) {
        const auto candidate = original->GetComponent<RememberTransform>();
        if (!candidate || candidate->constantID != templateID) continue;
        const auto copy = original->Instantiate();
        if (!copy) return nullptr;
        // A new copy may not land in the scene being restored, as when that is a sub-scene.
        // Persistent copies belong to no single scene and stay where they are.
        if (!copy->IsPersistent() && copy->GetScene() != &scene) copy->MoveToScene(scene);
        const auto component = copy->GetComponent<RememberTransform>();
        if (record.linkedPrefabID != 0) component->Renumber(record.objectID);
        return component;
    }
    PWDebug::LogWarning(fmt::format("Could not find Resources prefab with ID {} - is it placed in a Resources folder?",
                                    record.objectID));
    return nullptr;
}

SingleLevelData* LevelStorage::GetLevelData() {
    const auto scene = SceneChanger::CurrentScene();
    return scene ? FindLevelData(*scene) : nullptr;
}

SingleLevelData* LevelStorage::GetLevelData(int sceneNumber) {
    const auto found = std::ranges::find(allLevelData, sceneNumber, &SingleLevelData::sceneNumber);
    return found == allLevelData.end() ? nullptr : &*found;
}

SingleLevelData* LevelStorage::GetLevelData(const std::string& sceneName) {
    const auto found = std::ranges::find(allLevelData, sceneName, &SingleLevelData::sceneName);
    return found == allLevelData.end() ? nullptr : &*found;
}

// Saving and loading both find their entry here, so they agree on which record belongs to a scene.
SingleLevelData* LevelStorage::FindLevelData(const host::Scene& scene) {
    const auto found = std::ranges::find_if(allLevelData, [&](const SingleLevelData& data) {
        return data.DataMatchesScene(scene.BuildIndex(), scene.Name());
    });
    return found == allLevelData.end() ? nullptr : &*found;
}

// The pointer must point into allLevelData, as its distance from the first element gives the
// position: the third entry gives 2. Null is accepted, so the callers can pass on a failed lookup.
void LevelStorage::Erase(const SingleLevelData* levelData) {
    if (levelData) allLevelData.erase(allLevelData.begin() + (levelData - allLevelData.data()));
}

void LevelStorage::ClearLevelData(int sceneIndex) { Erase(GetLevelData(sceneIndex)); }

void LevelStorage::ClearLevelData(const std::string& sceneName) { Erase(GetLevelData(sceneName)); }

void LevelStorage::ClearCurrentLevelData() { Erase(GetLevelData()); }

void LevelStorage::RemoveDataFromCurrentLevelData(int constantID) {
    if (auto* levelData = GetLevelData()) levelData->RemoveDataForID(constantID);
}

void LevelStorage::StoreAllOpenLevelData() {
    StoreCurrentLevelData();
    // Loops over a copy of the list, so that a change to it while a sub-scene is being stored
    // cannot upset the loop.
    for (const auto& subScene : std::vector(KickStarter::sceneChanger()->SubScenes())) {
        if (subScene) StoreSubSceneData(subScene);
    }
}

void LevelStorage::SaveSceneData(SubScene* subScene) {
    const auto [scene, settings, variables] = OpenScene(subScene);
    SingleLevelData data{.sceneNumber = scene->BuildIndex(), .sceneName = scene->Name()};
    // Unlike the script records below, transforms are saved for disabled components too.
    for (const auto& component : Staying(ConstantID::GetComponents<RememberTransform>(*scene))) {
        if (HasIdentifier(*component)) data.allTransformData.push_back(component->SaveTransformData());
    }
    data.allScriptData = SaveScripts(EnabledRemembersOf(*scene), false);
    if (const auto lists = KickStarter::actionListManager()) data.activeLists = lists->GetSaveData(subScene);
    if (settings) SaveSceneChoices(*settings, data);
    if (variables)
        data.localVariablesData = SaveSystem::CreateVariablesData(variables->localVars, false, VariableLocation::Local);

    // Looked up only now, since gathering calls into many components and a pointer into
    // allLevelData holds only until the list changes. Replacing an existing entry keeps one per
    // scene.
    auto* entry = FindLevelData(*scene);
    (entry ? *entry : allLevelData.emplace_back()) = std::move(data);
}

void LevelStorage::LoadSceneData(SubScene* subScene) {
    const auto [scene, settings, variables] = OpenScene(subScene);
    const auto* entry = FindLevelData(*scene);
    // On a first visit there is nothing to restore, and the scene stays as it was built.
    if (!entry) return;
    // Restoring raises events, and a listener may replace the entry.
    SingleLevelData data = *entry;

    KickStarter::actionListManager()->LoadData(data.activeLists, subScene);
    if (settings) LoadSceneChoices(*settings, data, *scene);
    TransformRestorer(data.allTransformData, *scene).UnloadTransformData();
    // Searched for after the transforms are restored, so that re-created objects receive their
    // data and those scheduled for deletion do not.
    LoadScripts(EnabledRemembersOf(*scene), std::move(data.allScriptData));
    if (variables) {
        SaveSystem::UnloadVariablesData(data.localVariablesData, true, variables->localVars);
        // Follows the unloading, so that the backup is taken of the restored values.
        variables->BackupAllValues();
    }
    AssetLoader::UnloadAssets();
}

void LevelStorage::SavePersistentData(MainData& mainData) {
    mainData.persistentScriptData = SaveScripts(PersistentRemembers(), true);
}

void LevelStorage::LoadPersistentData(const MainData& mainData) {
    LoadScripts(PersistentRemembers(), mainData.persistentScriptData);
    AssetLoader::UnloadAssets();
}

void LevelStorage::SavePlayerData(Player* player, PlayerData& playerData) {
    // A template has no state yet, and its components have never woken.
    if (!player || player->GetObject().IsTemplate()) return;
    // What it holds is a scene's, whose identities stay the same without being kept in the template.
    const auto held = HeldObjects::InHands(*player);
    // Held objects sit under the player, so this search finds their components as well. They are
    // taken out here and saved below without the need to be retained in a prefab.
    auto own = player->GetComponentsInChildren<Remember>();
    std::erase_if(own, [&](const auto& component) {
        return std::ranges::any_of(held,
                                   [&](const auto& object) { return component->GetObject().IsChildOf(object.Get()); });
    });
    auto records = SaveScripts(own, true);
    for (const auto& object : HeldObjects::CarriedBy(*player)) {
        const auto transform = object->GetComponent<RememberTransform>();
        // The transform record is serialized into an ordinary script record, so that PlayerData
        // needs one list for everything.
        if (transform && HasIdentifier(*transform))
            records.push_back({transform->constantID, Serializer::SaveScriptData(transform->SaveTransformData())});
        std::ranges::move(SaveScripts(object->GetComponentsInChildren<Remember>(), false), std::back_inserter(records));
    }
    playerData.playerScriptData = std::move(records);
}

void LevelStorage::LoadPlayerData(Player* player, const PlayerData& playerData) {
    if (!player) return;
    // Held objects first, so that their own components are among the player's when those are given back.
    const std::vector<ScriptData> records = playerData.playerScriptData;
    HeldObjects::Return(*player, records);
    // The search comes after Return, which may have put objects back under the player.
    LoadScripts(player->GetComponentsInChildren<Remember>(), records);
    AssetLoader::UnloadAssets();
}

}  // namespace PW
