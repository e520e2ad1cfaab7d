/*
 * Copies an object's placement, and on request its parent, into a `TransformData` and puts them
 * back. `SaveTransformData` fills the record and leaves the parent to `SaveParent`, which tells a
 * character's hand from an ordinary parent. `LoadTransformData` goes the other way, through
 * `RestoreParent` first and the placement second, because local values only fit under the right
 * parent. The record does not say which space its numbers are in, so `transformSpace` must be the
 * same at saving and at loading. `OnSpawn` gives copies of a template identifiers of their own.
 */
#include "persistence/remember_transform.h"

#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "persistence/remember_common.h"
#include "persistence/serializer.h"

namespace PW {

namespace {

// A negative ID means whoever is the current player at loading; any other is looked up among the
// player prefabs. The result may be null, so the caller has to test it.
host::Ref<Char> HoldingPlayer(int parentPlayerID) {
    if (parentPlayerID < 0) return KickStarter::player();
    const auto entry = KickStarter::settingsManager()->GetPlayerPrefab(parentPlayerID);
    return entry ? entry->GetSceneInstance() : nullptr;
}

// Sets both sides of the hold, the object's parent and the holder's record of what is in that
// hand. A holder without that bone changes neither, and the object stays where it was.
void PutInHand(host::Object& object, Char& holder, Hand hand) {
    const auto bone = hand == Hand::Left ? holder.leftHandBone : holder.rightHandBone;
    if (!bone) return;
    object.SetParent(bone);
    (hand == Hand::Left ? holder.leftHandHeldObject : holder.rightHandHeldObject) = &object;
}

}  // namespace

void RememberTransform::Describe(host::Type<RememberTransform>& type) {
    type.About(
        "Keeps in saves where its object is, and may keep its parent and whether it exists; needs a ConstantID.");
    PW_FIELDS(type.Base<ConstantID>(), saveParent, saveScenePresence, linkedPrefabID, transformSpace, savePrevented);
    type.Operation("SetSavePrevented", &RememberTransform::SetSavePrevented)
        .Operation("OnSpawn", &RememberTransform::OnSpawn);
    type.About("saveParent", "its parent is kept too")
        .About("saveScenePresence",
               "whether it exists is kept, so that it can be made again or removed; its template must lie in "
               "SaveableData/Prefabs")
        .About("linkedPrefabID", "the identifier of its template, of which there may be several copies")
        .About("transformSpace", "whether its place is kept in the scene's space or its parent's")
        .About("savePrevented", "its record is written but not applied on return");
}

TransformData RememberTransform::SaveTransformData() const {
    TransformData data;
    data.objectID = constantID;
    data.savePrevented = savePrevented;
    data.bringBack = saveScenePresence;
    // Without `saveScenePresence` the record names no template, whatever `linkedPrefabID` says, as
    // the object is not to be made again.
    data.linkedPrefabID = saveScenePresence ? linkedPrefabID : 0;

    const auto& object = GetObject();
    if (transformSpace == GlobalLocal::Local) {
        StorePlacement(data, object.LocalPosition(), object.LocalEulerAngles(), object.LocalScale());
    } else {
        // A character answers for its own rotation, which is used in place of the object's. Scale
        // is the local one in both spaces.
        const auto character = GetComponent<Char>();
        StorePlacement(data, object.Position(),
                       host::ToEuler(character ? character->TransformRotation() : object.Rotation()),
                       object.LocalScale());
    }
    if (saveParent) SaveParent(data);
    return data;
}

void RememberTransform::SaveParent(TransformData& data) const {
    const auto parent = GetObject().Parent();
    if (!parent) return;
    const auto holder = parent->GetComponentInParent<Char>();
    // Only a direct child of a hand bone counts as held. Anything else on a character is an
    // ordinary child, whose parent needs a `ConstantID`; without one, 0 is stored, which
    // `RestoreParent` reads as no parent.
    if (!holder || (parent != holder->leftHandBone && parent != holder->rightHandBone)) {
        data.parentID = Serializer::GetConstantID(parent.Get(), false);
        if (data.parentID == 0)
            PWDebug::LogWarning(fmt::format("Could not save {}'s parent since it has no Constant ID", Name()), this);
        return;
    }

    data.heldHand = parent == holder->leftHandBone ? Hand::Left : Hand::Right;
    const auto player = holder.As<Player>();
    data.parentIsPlayer = player != nullptr;
    data.parentIsNPC = !player;
    if (!player) {
        // An NPC is found again by its identifier, a player by its player ID, which is written
        // only if switching is allowed and another player is active.
        data.parentID = Serializer::GetConstantID(holder.Get());
    } else if (KickStarter::settingsManager()->playerSwitching == PlayerSwitching::Allow &&
               player != KickStarter::player()) {
        data.parentPlayerID = player->ID();
    }
}

void RememberTransform::RestoreParent(const TransformData& data) {
    auto& object = GetObject();
    if (data.parentIsPlayer) {
        if (const auto holder = HoldingPlayer(data.parentPlayerID)) PutInHand(object, *holder, data.heldHand);
    } else if (data.parentID == 0) {
        // An ID of 0 detaches the object only if it keeps its parent at all; otherwise the parent
        // that it has in the scene stays.
        if (saveParent) object.SetParent(nullptr);
    } else if (const auto parent = GetComponent(data.parentID, *object.GetScene(), true)) {
        const auto holder = data.parentIsNPC ? parent->GetComponent<NPC>() : nullptr;
        // `PutInHand` returns nothing, so the other branch is cast to void to match it.
        holder ? PutInHand(object, *holder, data.heldHand) : static_cast<void>(object.SetParent(&parent->GetObject()));
    }
}

void RememberTransform::LoadTransformData(const TransformData& data) {
    // Taken over before the early return, so that a prevented object is still prevented when the
    // game is next saved.
    savePrevented = data.savePrevented;
    if (savePrevented) return;
    RestoreParent(data);

    auto& object = GetObject();
    if (transformSpace == GlobalLocal::Local) {
        object.SetLocalPosition({data.LocX, data.LocY, data.LocZ});
        object.SetLocalEulerAngles({data.RotX, data.RotY, data.RotZ});
        object.SetLocalScale({data.ScaleX, data.ScaleY, data.ScaleZ});
    } else {
        ApplyWorldPlacement(data, object);
    }
    // A character would otherwise turn back to the way that it faced.
    if (const auto character = GetComponent<Char>()) character->SetRotation(object.Rotation());
}

void RememberTransform::OnSpawn() {
    if (linkedPrefabID == 0) return;
    Renumber(GetObject().InstanceNumber());
    PWDebug::Log(fmt::format("Spawned new instance of {}, given new ID: {}", Name(), constantID), this);
}

// One object may carry several components that are `ConstantID`s. They are changed together, so
// that the records of one object keep sharing one identifier.
void RememberTransform::Renumber(int newID) {
    for (const auto& identifier : GetComponents<ConstantID>()) identifier->constantID = newID;
}

}  // namespace PW
