#include "persistence/held_objects.h"

#include "characters/player.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "host/objects/world.h"
#include "persistence/level_storage.h"
#include "persistence/remember_transform.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "persistence/serializer.h"

namespace PW {

namespace {

/// Nothing for a record of another kind: a player's records are those of its `Remember` components too.
std::optional<TransformData> HeldRecord(const ScriptData& record, const Player& player) {
    try {
        return Serializer::LoadScriptDataIfOfType<TransformData>(record.data);
    } catch (const host::FormatError& error) {
        PWDebug::LogWarning(fmt::format("Skipped a damaged record of an object held by {}: {}.",
                                        player.GetObject().Name(), error.what()),
                            &player);
        return std::nullopt;
    }
}

/// Gives a player back what it held when its record was made: the object of the scene, or a copy of its
/// template when the scene lacks it. What it has carried in is in its hand already, and stays as it is.
void TakeInHand(Player& player, TransformData record, LevelStorage::SaveableTemplates& templates) {
    if (record.objectID == 0 || record.savePrevented) return;
    for (const auto& object : HeldObjects::CarriedBy(player)) {
        const auto transform = object->GetComponent<RememberTransform>();
        if (transform && transform->constantID == record.objectID) return;
    }
    auto component = ConstantID::GetComponent<RememberTransform>(record.objectID);
    // Whether or not its scene may make it again, a hand that held it still holds it, and only a template can.
    if (!component) component = LevelStorage::Recreate(record, *SceneChanger::CurrentScene(), templates);
    if (!component) return;
    // The record names whichever player was active when it was made.
    if (record.parentIsPlayer) record.parentPlayerID = player.IsActivePlayer() ? -1 : player.ID();
    host::Guarded(component, [&] { component->LoadTransformData(record); });
}

/// Puts down what a player carries that its record, from an earlier save, lacks: the save has it elsewhere.
/// Where the save has it in this scene and this scene has no copy of its own, the scene's records place it;
/// anywhere else, the scene that it lay in has a copy of its own, which that scene's records place.
void PutDownWhatTheRecordLacks(Player& player, const std::set<int>& inRecord) {
    const auto scene = SceneChanger::CurrentScene();
    const auto* levelData = KickStarter::levelStorage()->GetLevelData();
    for (const auto& object : HeldObjects::CarriedBy(player)) {
        const auto transform = object->GetComponent<RememberTransform>();
        if (!transform || inRecord.contains(transform->constantID)) continue;
        const int identity = transform->constantID;
        const bool placedHere =
            levelData && std::ranges::find(levelData->allTransformData, identity, &TransformData::objectID) !=
                             levelData->allTransformData.end();
        const auto isOwnCopy = [&](const auto& component) { return component->constantID == identity; };
        for (auto* hand : {&player.leftHandHeldObject, &player.rightHandHeldObject}) {
            if (*hand == object) *hand = nullptr;
        }
        if (scene && placedHere &&
            std::ranges::none_of(ConstantID::GetComponents<RememberTransform>(*scene), isOwnCopy)) {
            object->MoveToScene(*scene);
        } else {
            object->DestroyNow();
        }
    }
}

}  // namespace

std::vector<host::Ref<host::Object>> HeldObjects::InHands(const Char& holder) {
    std::vector<host::Ref<host::Object>> held;
    for (const auto& [object, bone] : {std::pair(holder.leftHandHeldObject, holder.leftHandBone),
                                       std::pair(holder.rightHandHeldObject, holder.rightHandBone)}) {
        if (object && bone && object->Parent() == bone) held.push_back(object);
    }
    return held;
}

std::vector<host::Ref<host::Object>> HeldObjects::CarriedBy(const Player& player) {
    auto held = InHands(player);
    std::erase_if(held, [](const auto& object) { return !object->IsPersistent(); });
    return held;
}

std::set<int> HeldObjects::CarriedIdentities() {
    std::set<int> carried;
    for (const auto& player : host::FindAll<Player>()) {
        for (const auto& object : CarriedBy(*player)) {
            if (const auto transform = object->GetComponent<RememberTransform>()) carried.insert(transform->constantID);
        }
    }
    return carried;
}

void HeldObjects::Return(Player& player, const std::vector<ScriptData>& records) {
    LevelStorage::SaveableTemplates templates;
    std::set<int> held;
    for (const auto& record : records) {
        if (const auto heldRecord = HeldRecord(record, player)) {
            held.insert(heldRecord->objectID);
            TakeInHand(player, *heldRecord, templates);
        }
    }
    // Only a loaded save can be older than what the player carries: any other record was made from it as it is.
    const auto saveSystem = KickStarter::saveSystem();
    if (saveSystem && saveSystem->IsRestoringSavedGame()) PutDownWhatTheRecordLacks(player, held);
}

}  // namespace PW
