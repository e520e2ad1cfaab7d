/*
 * Implements the action-list steps that act on scene objects: messages, teleporting, adding and
 * removing, parenting, materials, fades, tint maps, blend shapes and visibility, with checks on
 * presence, tag and visibility. Where a step has inputs, AssignValues resolves players, constant
 * ids and parameters into runtime members, and Run, Skip or CheckCondition work from those.
 * Teleporting and adding share the placement helpers in the middle, which shift a base position by
 * a camera, player, object or vector. The steps that take time wait for their own duration and
 * finish on the next pass.
 */
#include "scene_objects/actions/object_actions.h"
#include "host/objects/fields.h"

#include <fmt/format.h>

#include "actionlists/actions/variable_action.h"
#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "characters/char.h"
#include "characters/marker.h"
#include "characters/player.h"
#include "core/event_manager.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/scene_settings.h"
#include "core/state_handler.h"
#include "host/render/renderer.h"
#include "host/ui/canvas.h"
#include "inventory/inv_item.h"
#include "persistence/constant_id.h"
#include "persistence/remember_transform.h"
#include "persistence/scene_changer.h"
#include "scene_objects/follow_tint_map.h"
#include "scene_objects/limit_visibility.h"
#include "scene_objects/shapeable.h"
#include "scene_objects/sprite_fader.h"
#include "scene_objects/tint_map.h"

namespace PW {

namespace {

// Gives the isPlayer branches below the same result type as AssignFile, so that both fit in one
// conditional expression. The player is tested first, because a null one has no object to take the
// address of.
host::Ref<host::Object> ObjectOf(const host::Ref<Player>& player) {
    return player ? host::Ref<host::Object>(&player->GetObject()) : nullptr;
}

}  // namespace

// ActionSendMessage

ActionSendMessage::ActionSendMessage()
    : Action(ActionCategory::Object, "Send message",
             "Sends a given message to a GameObject. Can be either a message commonly-used by Plotwright (Interact, "
             "TurnOn, etc) or a custom one, with an integer argument.") {}

void ActionSendMessage::Describe(host::Type<ActionSendMessage>& type) {
    PW_FIELDS(type.Base<Action>(), isPlayer, playerID, playerParameterID, linkedObject, constantID, parameterID,
              affectChildren, messageToSend, customMessage, customMessageParameterID, sendValue, customValue,
              customValueParameterID, ignoreWhenSkipping);
    type.About("linkedObject", "the object that gets the message")
        .About("messageToSend", "TurnOn, TurnOff, ..., or Custom to call the operation named by customMessage")
        .About("customMessage", "the operation to call, with Custom: for example ShowPuzzle");
    type.About("isPlayer", "it sends to a player's object, chosen by playerID, and not to linkedObject")
        .About("playerID",
               "the player, by its id in the settings' players, with switching allowed; -1 for the active one")
        .About("playerParameterID", "the list's integer parameter that sets playerID instead; -1 for none")
        .About("constantID", "linkedObject, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives linkedObject; -1 for none")
        .About("affectChildren", "the message goes to every object under it too")
        .About("customMessageParameterID", "the list's text parameter that sets customMessage instead; -1 for none")
        .About("sendValue", "a Custom message carries customValue as its argument")
        .About("customValue", "the whole number that a Custom message carries, with sendValue")
        .About("customValueParameterID", "the list's integer parameter that sets customValue instead; -1 for none")
        .About("ignoreWhenSkipping", "a skipped list does not send it");
}

// Stores the name as a Custom message and leaves sendValue alone, so no argument is asked for. A
// standard name such as TurnOn sends the same text by this route as the standard choice would.
std::shared_ptr<ActionSendMessage> ActionSendMessage::CreateNew(host::Object* receivingObject, std::string messageName,
                                                                bool affectChildren, bool ignoreWhenSkipping) {
    const auto action = Action::CreateNew<ActionSendMessage>();
    action->linkedObject = receivingObject;
    action->messageToSend = MessageToSend::Custom;
    action->customMessage = std::move(messageName);
    action->affectChildren = affectChildren;
    action->ignoreWhenSkipping = ignoreWhenSkipping;
    return action;
}

std::shared_ptr<ActionSendMessage> ActionSendMessage::CreateNew(host::Object* receivingObject, std::string messageName,
                                                                int parameterValue, bool affectChildren,
                                                                bool ignoreWhenSkipping) {
    // The bool in third place selects the factory without a value; an int there would be taken as
    // the message's argument.
    const auto action = CreateNew(receivingObject, std::move(messageName), affectChildren, ignoreWhenSkipping);
    // A flag of its own marks that there is a value, so that 0 can be sent as a real argument and
    // is not mistaken for none.
    action->sendValue = true;
    action->customValue = parameterValue;
    return action;
}

void ActionSendMessage::AssignValues(const ActionParameters* parameters) {
    runtimeLinkedObject = isPlayer ? ObjectOf(AssignPlayer(playerID, parameters, playerParameterID))
                                   : AssignFile(parameters, parameterID, constantID, linkedObject);
    // The text and the number are resolved even for a standard message; Deliver decides whether
    // they are used. Both overwrite the configured fields.
    customMessage = AssignString(parameters, customMessageParameterID, customMessage);
    customValue = AssignInteger(parameters, customValueParameterID, customValue);
}

// Shared by Run and Skip. The callers must have checked runtimeLinkedObject, which is dereferenced
// here without a test.
void ActionSendMessage::Deliver() const {
    // The number of the MessageToSend value is the index into this table, so the entries have to
    // keep the order of the enum, and a new standard message needs an entry here too.
    static constexpr const char* standard[] = {"TurnOn", "TurnOff", "Interact", "Kill"};
    const bool custom = messageToSend == MessageToSend::Custom;
    // Custom has no entry in the table, so it is singled out before the index is formed.
    const std::string message = custom ? customMessage : standard[static_cast<int>(messageToSend)];
    // An Argument made from nothing stands for no argument. With sendValue on and customValue 5, a
    // Custom message carries 5, while a standard TurnOn still goes out bare.
    const auto argument = custom && sendValue ? host::Argument(customValue) : host::Argument();
    affectChildren ? runtimeLinkedObject->BroadcastMessage(message, argument)
                   : runtimeLinkedObject->SendMessage(message, argument);
}

float ActionSendMessage::Run() {
    if (!runtimeLinkedObject) {
        LogWarning("Cannot send message - no receiving object set!");
        return Finish();
    }
    Deliver();
    return Finish();
}

// Sends the message on a skip unless ignoreWhenSkipping is on. A missing object is passed over
// without the warning that Run logs.
void ActionSendMessage::Skip() {
    if (!ignoreWhenSkipping && runtimeLinkedObject) Deliver();
}

// Relative placement, shared by teleporting and adding

namespace {

// A place and a turn in the scene's space. Relative takes one as its base and returns the shifted
// one in the same form, so a placement that changes nothing can hand the base straight back.
struct Placement {
    host::Vec3 position;
    host::Quat rotation;
};

// Reads the variable while values are being assigned, so a change made to it between AssignValues
// and Run is not picked up. A variable that cannot be found gives the zero vector, which leaves
// the base where it is.
host::Vec3 VectorOf(const Action& action, const RelativePlacement& placement, const ActionParameters* parameters) {
    const auto found = FindVariable(
        action, nullptr,
        {placement.variableLocation, placement.vectorVarID, placement.variables, placement.variablesConstantID},
        parameters, placement.vectorVarParameterID);
    return found ? found->Vector3Value() : host::Vec3(0);
}

/// The lines on the fields that teleporting and adding share.
template <class Kind>
void DescribePlacement(host::Type<Kind>& type) {
    // Written as a template because teleporting and adding both have the fields of
    // RelativePlacement, while each registers them on a host::Type of its own.
    type.About("positionRelativeTo",
               "the camera, player or object whose axes the place is offset along, or a vector added to it")
        .About("relativeGameObject", "the object that the place is relative to, with RelativeToGameObject")
        .About("relativeGameObjectID", "relativeGameObject, by its constant id, when no parameter gives it; 0 for none")
        .About("relativeGameObjectParameterID", "the list's parameter that gives relativeGameObject; -1 for none")
        .About("relativeVector", "the offset added to the place, in scene units, with EnteredValue")
        .About("relativeVectorParameterID",
               "the list's Vector3 parameter that sets relativeVector instead; -1 for none")
        .About("vectorVarID", "the Vector3 variable whose value is added to the place, with VectorVariable")
        .About("vectorVarParameterID", "the list's parameter that gives the variable instead; -1 for none")
        .About("variableLocation", "whether vectorVarID is a global, a local or a Variables component's variable")
        .About("variables", "the Variables component that holds the variable, with Component")
        .About("variablesConstantID",
               "the Variables component, by its constant id, when no parameter gives it; 0 for none");
}

/// Moves `base` by the placement's rule. `moved` is the object being placed, if there is one yet.
Placement Relative(const RelativePlacement& placement, Placement base, const host::Object* relativeObject,
                   host::Vec3 vector, const host::Object* moved) {
    // Takes the base position as an offset along the frame's own axes: x to its right, y up and z
    // ahead. For an unturned frame at (5, 0, 0), a base of (0, 0, 1) lands at (5, 0, 1), and if
    // the frame turns, the result swings round with it.
    const auto around = [&base](const host::Object& frame) {
        const auto offset = base.position;
        // The turns are combined by adding Euler angles axis by axis: a base turned 30 degrees
        // about y in a frame turned 90 comes out at 120.
        return Placement{
            frame.Position() + frame.Forward() * offset.z + frame.Right() * offset.x + frame.Up() * offset.y,
            host::FromEuler(host::ToEuler(base.rotation) + frame.EulerAngles())};
    };
    // Each case that needs a frame drops out of the switch when its camera, player or object is
    // missing, and the base is then returned unchanged.
    switch (placement.positionRelativeTo) {
        case PositionRelativeTo::RelativeToActiveCamera:
            if (const auto camera = KickStarter::CameraMainTransform()) return around(*camera);
            break;
        // The player cannot be its own frame: when it is the object being moved, the base is used
        // as it stands. Adding passes null for moved, so this test does not rule the player out
        // there.
        case PositionRelativeTo::RelativeToPlayer:
            if (const auto player = KickStarter::player(); player && &player->GetObject() != moved)
                return around(player->GetObject());
            break;
        case PositionRelativeTo::RelativeToGameObject:
            if (relativeObject) return around(*relativeObject);
            break;
        case PositionRelativeTo::EnteredValue:
        // Both cases add the vector along the scene's axes and keep the rotation: a base of (2, 0,
        // 0) with (0, 1, 0) gives (2, 1, 0). AssignPlacement has already chosen which of the two
        // vectors arrives here.
        case PositionRelativeTo::VectorVariable: base.position += vector; break;
        case PositionRelativeTo::Nothing: break;
    }
    return base;
}

// Settles what Relative will need. The frame object and the vector go into the caller's runtime
// members through the last two references, while relativeVector is overwritten inside the
// placement itself.
void AssignPlacement(const Action& action, RelativePlacement& placement, const ActionParameters* parameters,
                     host::Ref<host::Object>& relativeObject, host::Vec3& vector) {
    relativeObject = Action::AssignFile(parameters, placement.relativeGameObjectParameterID,
                                        placement.relativeGameObjectID, placement.relativeGameObject);
    placement.relativeVector =
        Action::AssignVector3(parameters, placement.relativeVectorParameterID, placement.relativeVector);
    // The entered vector is passed on in the other modes too, but Relative reads it only for
    // EnteredValue and VectorVariable.
    vector = placement.positionRelativeTo == PositionRelativeTo::VectorVariable
                 ? VectorOf(action, placement, parameters)
                 : placement.relativeVector;
}

}  // namespace

// ActionTeleport

ActionTeleport::ActionTeleport()
    : Action(ActionCategory::Object, "Teleport",
             "Moves a GameObject to a Marker instantly. Can also copy the Marker's rotation. The final position can "
             "optionally be made relative to the active camera, or the player. For example, if the Marker's position "
             "is (0, 0, 1) and Positon relative to is set to Relative To Active Camera, then the object will be "
             "teleported in front of the camera.") {}

void ActionTeleport::Describe(host::Type<ActionTeleport>& type) {
    PW_FIELDS(type.Base<Action>(), obToMove, obToMoveID, obToMoveParameterID, teleporter, markerID, markerParameterID,
              positionRelativeTo, relativeGameObject, relativeGameObjectID, relativeGameObjectParameterID,
              relativeVector, relativeVectorParameterID, vectorVarID, vectorVarParameterID, variableLocation, variables,
              variablesConstantID, recalculateActivePathFind, isPlayer, playerID, playerParameterID, snapCamera,
              copyRotation);
    DescribePlacement(type);
    type.About("obToMove", "the object to move, when not the player")
        .About("obToMoveID", "the object, by its constant id, when no parameter gives it; 0 for none")
        .About("obToMoveParameterID", "the list's parameter that gives the object; -1 for none")
        .About("teleporter", "the marker whose place it moves to; without one the place is the object's own")
        .About("markerID", "the marker, by its constant id, when no parameter gives it; 0 for none")
        .About("markerParameterID", "the list's parameter that gives the marker; -1 for none")
        .About("recalculateActivePathFind", "a character on its way works out its path again from the new place")
        .About("isPlayer", "it moves a player, chosen by playerID, and not obToMove")
        .About("playerID",
               "the player, by its id in the settings' players, with switching allowed; -1 for the active one")
        .About("playerParameterID", "the list's integer parameter that sets playerID instead; -1 for none")
        .About("snapCamera", "with isPlayer, a camera that follows the player jumps to the new place at once")
        .About("copyRotation", "it takes the marker's rotation too, and a character turns to face the marker's way");
}

std::shared_ptr<ActionTeleport> ActionTeleport::CreateNew(host::Object* objectToMove, Marker* marker,
                                                          bool copyRotation) {
    const auto action = Action::CreateNew<ActionTeleport>();
    action->obToMove = objectToMove;
    action->teleporter = marker;
    action->copyRotation = copyRotation;
    return action;
}

void ActionTeleport::AssignValues(const ActionParameters* parameters) {
    runtimeObToMove = isPlayer ? ObjectOf(AssignPlayer(playerID, parameters, playerParameterID))
                               : AssignFile(parameters, obToMoveParameterID, obToMoveID, obToMove);
    runtimeTeleporter = AssignFile(parameters, markerParameterID, markerID, teleporter);
    // The action is passed twice: first as the Action for which the variable is looked up, then as
    // its RelativePlacement part, whose fields are read and updated.
    AssignPlacement(*this, *this, parameters, runtimeRelativeObject, runtimeVector);
}

float ActionTeleport::Run() {
    if (!runtimeObToMove) return Finish();
    auto& moved = *runtimeObToMove;
    // Without a marker the object's own place is the base, so an entered offset of (0, 0, 3) moves
    // it 3 units along the scene's z axis from where it stands.
    const auto& source = runtimeTeleporter ? runtimeTeleporter->GetObject() : moved;
    // Worked out before anything is changed: without a marker the object is its own source, and a
    // rotation set earlier would feed into the result.
    const auto target =
        Relative(*this, {source.Position(), source.Rotation()}, runtimeRelativeObject.Get(), runtimeVector, &moved);
    const auto character = moved.GetComponent<Char>();
    // The turn is dealt with before the move, so a character has already been turned and halted
    // when Teleport is called. With copyRotation off, neither happens.
    if (copyRotation) {
        moved.SetRotation(target.rotation);
        if (character) {
            // The marker is optional: without one the object turns to the rotation it was given.
            const auto forward =
                runtimeTeleporter ? runtimeTeleporter->ForwardDirection() : target.rotation * host::Axis::forward;
            character->SetLookDirection(forward, true);
            character->Halt();
        }
    }
    // A character goes through its own Teleport, which also receives the choice to work out its
    // path again; SetPosition has no way to pass that on.
    if (character) {
        character->Teleport(target.position, recalculateActivePathFind);
    } else {
        moved.SetPosition(target.position);
    }
    // The camera is snapped after the move, so that it jumps to the new place and not the old one.
    // A camera that has some other target is left alone, even when it is the attached one.
    if (isPlayer && snapCamera) {
        const auto mainCamera = KickStarter::mainCamera();
        const auto attached = mainCamera ? mainCamera->attachedCamera() : nullptr;
        if (attached && attached->Target() == &moved) attached->MoveCameraInstant();
    }
    // Raised last, so that listeners are called after the turn, the move and the camera have been
    // dealt with. A step that has no object returns early and raises nothing.
    EventManager::Call_OnTeleport(&moved);
    return Finish();
}

// ActionInstantiate

ActionInstantiate::ActionInstantiate()
    : Action(ActionCategory::Object, "Add or remove",
             "Instantiates or deletes GameObjects within the current scene. To ensure this works with save games "
             "correctly, place any prefabs to be added in a Resources asset folder.") {}

void ActionInstantiate::Describe(host::Type<ActionInstantiate>& type) {
    PW_FIELDS(type.Base<Action>(), gameObject, constantID, parameterID, replaceGameObject, replaceConstantID,
              replaceParameterID, invAction, positionRelativeTo, relativeGameObject, relativeGameObjectID,
              relativeGameObjectParameterID, relativeVector, relativeVectorParameterID, vectorVarID,
              vectorVarParameterID, variableLocation, variables, variablesConstantID, spawnedObjectParameterID);
    DescribePlacement(type);
    type.About("gameObject", "the template or object to add; with Remove, the object, or a template's copy, to remove")
        .About("constantID", "gameObject, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives gameObject, or an item for its template; -1 for none")
        .About("replaceGameObject", "with Replace, the object in the scene that the copy takes the place of")
        .About("replaceConstantID", "replaceGameObject, by its constant id, when no parameter gives it; 0 for none")
        .About("replaceParameterID", "the list's parameter that gives replaceGameObject; -1 for none")
        .About("invAction", "Add makes a copy, Remove deletes it, Replace swaps replaceGameObject for a copy")
        .About("spawnedObjectParameterID", "the list's object parameter that is given the new copy; -1 for none");
}

// Leaves invAction at its default. The Remove and Replace factories build on this one and then set
// their own value.
std::shared_ptr<ActionInstantiate> ActionInstantiate::CreateNew_Add(host::Object* prefabToAdd) {
    const auto action = Action::CreateNew<ActionInstantiate>();
    action->gameObject = prefabToAdd;
    return action;
}

std::shared_ptr<ActionInstantiate> ActionInstantiate::CreateNew_Remove(host::Object* objectToRemove) {
    const auto action = CreateNew_Add(objectToRemove);
    action->invAction = InvAction::Remove;
    return action;
}

// In a swap gameObject is what comes in and replaceGameObject what goes out, whereas for Remove
// gameObject is itself what goes out.
std::shared_ptr<ActionInstantiate> ActionInstantiate::CreateNew_Replace(host::Object* prefabToAdd,
                                                                        host::Object* objectToRemove) {
    const auto action = CreateNew_Add(prefabToAdd);
    action->invAction = InvAction::Replace;
    action->replaceGameObject = objectToRemove;
    return action;
}

// Maps a template to its copy in the scene through the constant id that both carry. An object that
// is not a template is already the one in the scene and is returned as it is. The result is null
// for a null prefab, for a template without an id and for an id that no object in the scene has.
host::Ref<host::Object> ActionInstantiate::FindInScene(const host::Object* prefab, bool warn) const {
    if (!prefab) return nullptr;
    // The cast only allows the same object to be returned through a non-const reference; nothing
    // is altered here.
    if (!prefab->IsTemplate()) return const_cast<host::Object*>(prefab);
    const auto identity = prefab->GetComponent<ConstantID>();
    // An id of 0 counts as none, as it does in the constant id fields. Add and Replace turn the
    // warning off for their own lookups of the template, because finding no copy is an ordinary
    // result there.
    if (!identity || identity->constantID == 0) {
        if (warn)
            LogWarning(fmt::format("Cannot locate scene instance of prefab {} as it has no Constant ID number",
                                   prefab->Name()));
        return nullptr;
    }
    const auto found = ConstantID::GetComponent(identity->constantID);
    return found ? &found->GetObject() : nullptr;
}

void ActionInstantiate::AssignValues(const ActionParameters* parameters) {
    // Kept because Add later writes the new copy into one of these parameters. Only the pointer is
    // stored, so the parameters have to outlive the Run that follows.
    runtimeParameters = parameters;
    runtimeGameObject = AssignFile(parameters, parameterID, constantID, gameObject);
    // A parameter may name an inventory item instead, which stands for its linked template.
    if (const auto item = GetParameterWithID(parameters, parameterID, ParameterType::InventoryItem)) {
        const auto inventory = KickStarter::inventoryManager();
        // The same parameterID is tried first as an object and then as an item. If the item is
        // unknown or has no linked template, the reference found by the first attempt stays.
        const auto found = inventory ? inventory->GetItem(item->intValue) : nullptr;
        if (found && found->linkedPrefab) runtimeGameObject = found->linkedPrefab;
    }
    // Has to follow the item lookup, so that an item's template is also exchanged for its copy in
    // the scene: Remove must delete that copy and not the template.
    if (invAction == InvAction::Remove) runtimeGameObject = FindInScene(runtimeGameObject.Get());
    // Only the object going out is looked up in the scene. The one coming in stays as it was
    // given, since Replace makes a copy of it.
    if (invAction == InvAction::Replace)
        runtimeReplaceGameObject =
            FindInScene(AssignFile(parameters, replaceParameterID, replaceConstantID, replaceGameObject).Get());
    AssignPlacement(*this, *this, parameters, runtimeRelativeObject, runtimeVector);
}

float ActionInstantiate::Run() {
    if (!runtimeGameObject) return Finish();
    switch (invAction) {
        case InvAction::Add: Add(); break;
        case InvAction::Remove:
            // The deletion is handed to the scene changer and not carried out here, so without a
            // scene changer nothing is removed.
            if (const auto changer = KickStarter::sceneChanger()) changer->ScheduleForDeletion(runtimeGameObject);
            break;
        case InvAction::Replace: Replace(); break;
    }
    return Finish();
}

void ActionInstantiate::Add() {
    const auto& prefab = *runtimeGameObject;
    // If the source is a scene object and not a template, this returns the source itself, and the
    // test below then looks at its own RememberTransform.
    const auto present = FindInScene(&prefab, false);
    const auto remember = present ? present->GetComponent<RememberTransform>() : nullptr;
    // Another copy is refused only when all of this holds: one is present and active, its
    // RememberTransform saves its presence, and linkedPrefabID is 0. With linkedPrefabID 12, or
    // with saveScenePresence off, a further copy is made.
    if (present && present->IsActive() && remember && remember->saveScenePresence && remember->linkedPrefabID == 0) {
        LogWarning(
            prefab.Name() +
            " cannot be instantiated, as it is already present in the scene.  To allow for multiple instances to "
            "be spawned, assign a non-zero value in its Remember Transform component's 'Linked prefab "
            "ConstantID' field.");
        return;
    }
    // The base is the place and turn stored in the source itself. Null is passed for the moved
    // object because the copy does not exist yet.
    const auto target =
        Relative(*this, {prefab.Position(), prefab.Rotation()}, runtimeRelativeObject.Get(), runtimeVector, nullptr);
    const auto copy = prefab.Instantiate(target.position, target.rotation);
    // The steps below need a copy. Without one the output parameter keeps the value it had.
    if (!copy) return;
    // Gives the copy the plain name of its source, whatever name it was created with.
    copy->SetName(prefab.Name());
    if (const auto spawned = copy->GetComponent<RememberTransform>()) spawned->OnSpawn();
    // Called after the copy is made, so that the new object is already there when collisions with
    // navigation meshes are set to be ignored.
    if (const auto state = KickStarter::stateHandler()) state->IgnoreNavMeshCollisions();
    // The type is part of the lookup, so an id that belongs to another kind of parameter finds
    // nothing and the copy is not stored.
    if (const auto parameter =
            GetParameterWithID(runtimeParameters, spawnedObjectParameterID, ParameterType::GameObject))
        parameter->SetValue(copy.Get());
}

void ActionInstantiate::Replace() {
    if (!runtimeReplaceGameObject) {
        LogWarning("Cannot perform swap because the object to remove was not found in the scene.");
        return;
    }
    const auto& prefab = *runtimeGameObject;
    // Stricter than Add: an active copy of the template blocks the swap whatever its
    // RememberTransform says. The return comes before the deletion is scheduled, so a refused swap
    // leaves the old object in place.
    if (prefab.IsTemplate()) {
        if (const auto present = FindInScene(&prefab, false); present && present->IsActive()) {
            LogWarning(prefab.Name() + " won't be instantiated, as it is already present in the scene.");
            return;
        }
    }
    const auto& old = *runtimeReplaceGameObject;
    // Both are taken as values before the deletion is scheduled, so the copy's place does not
    // depend on how long the old object lives. The relative placement settings play no part in a
    // swap.
    const auto position = old.Position();
    const auto rotation = old.Rotation();
    if (const auto changer = KickStarter::sceneChanger()) changer->ScheduleForDeletion(runtimeReplaceGameObject);
    if (const auto copy = prefab.Instantiate(position, rotation)) copy->SetName(prefab.Name());
    if (const auto state = KickStarter::stateHandler()) state->IgnoreNavMeshCollisions();
}

// ActionChangeMaterial

ActionChangeMaterial::ActionChangeMaterial()
    : Action(ActionCategory::Object, "Change material", "Changes the material on any scene-based mesh object.") {}

void ActionChangeMaterial::Describe(host::Type<ActionChangeMaterial>& type) {
    PW_FIELDS(type.Base<Action>(), obToAffect, constantID, parameterID, isPlayer, playerID, materialIndex, newMaterial,
              newMaterialParameterID);
    type.About("obToAffect", "the object whose renderer takes the material, when not the player")
        .About("constantID", "obToAffect, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives obToAffect; -1 for none")
        .About("isPlayer", "it changes a player's sprite, or its first renderer, chosen by playerID")
        .About("playerID",
               "the player, by its id in the settings' players, with switching allowed; -1 for the active one")
        .About("materialIndex", "which of the renderer's materials it replaces, from 0; one out of range changes none")
        .About("newMaterial", "the material to put in its place")
        .About("newMaterialParameterID", "the list's parameter that gives newMaterial; -1 for none");
}

std::shared_ptr<ActionChangeMaterial> ActionChangeMaterial::CreateNew(host::Object* objectToAffect,
                                                                      std::shared_ptr<host::Material> material,
                                                                      int materialIndex) {
    const auto action = Action::CreateNew<ActionChangeMaterial>();
    action->obToAffect = objectToAffect;
    action->newMaterial = std::move(material);
    action->materialIndex = materialIndex;
    return action;
}

void ActionChangeMaterial::AssignValues(const ActionParameters* parameters) {
    // The material has no constant id field, so only a parameter can take the place of the entered
    // one.
    newMaterial = AssignObject(parameters, newMaterialParameterID, newMaterial);
    if (!isPlayer) {
        runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect);
        return;
    }
    // The renderer may sit on a child of the player, so the children are searched: the first
    // sprite renderer wins, and another kind of renderer is taken only when there is no sprite.
    // The renderer's object is stored and not the renderer, because Run starts from an object in
    // both cases.
    const auto player = AssignPlayer(playerID, parameters, -1);
    if (!player) {
        runtimeObToAffect = nullptr;
    } else if (const auto sprite = player->GetComponentInChildren<host::SpriteRenderer>()) {
        runtimeObToAffect = &sprite->GetObject();
    } else {
        const auto renderer = player->GetComponentInChildren<host::Renderer>();
        runtimeObToAffect = renderer ? &renderer->GetObject() : nullptr;
    }
}

float ActionChangeMaterial::Run() {
    const auto renderer = runtimeObToAffect ? runtimeObToAffect->GetComponent<host::Renderer>() : nullptr;
    if (!renderer || !newMaterial) return Finish();
    // Changes a copy of the list and then assigns the whole list back, so the other materials keep
    // their places.
    auto materials = renderer->materials;
    // With two materials, index 0 or 1 is replaced, while 2 or -1 leaves the renderer as it was.
    // The size is cast so that two signed numbers are compared.
    if (materialIndex >= 0 && materialIndex < static_cast<int>(materials.size())) {
        materials[static_cast<std::size_t>(materialIndex)] = newMaterial;
        renderer->materials = materials;
    }
    return Finish();
}

// ActionObjectCheck

ActionObjectCheck::ActionObjectCheck()
    : ActionCheck(ActionCategory::Object, "Check presence",
                  "Use to determine if a particular GameObject or prefab is present in the current scene.") {}

void ActionObjectCheck::Describe(host::Type<ActionObjectCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), gameObject, constantID, parameterID);
    type.About("gameObject", "the object it checks: true while it is active in the scene")
        .About("constantID", "gameObject, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives gameObject; -1 for none");
}

std::shared_ptr<ActionObjectCheck> ActionObjectCheck::CreateNew(host::Object* objectToCheck) {
    const auto action = Action::CreateNew<ActionObjectCheck>();
    action->gameObject = objectToCheck;
    return action;
}

void ActionObjectCheck::AssignValues(const ActionParameters* parameters) {
    runtimeGameObject = AssignFile(parameters, parameterID, constantID, gameObject);
}

// An object that could not be resolved and one that is found but inactive give the same answer,
// false.
bool ActionObjectCheck::CheckCondition() { return runtimeGameObject && runtimeGameObject->IsActive(); }

// ActionParent

ActionParent::ActionParent()
    : Action(ActionCategory::Object, "Set parent",
             "Parent one GameObject to another. Can also set the child's local position and rotation.") {}

void ActionParent::Describe(host::Type<ActionParent>& type) {
    PW_FIELDS(type.Base<Action>(), parentAction, parentTransform, parentTransformID, parentTransformParameterID,
              obToAffect, obToAffectID, obToAffectParameterID, isPlayer, playerID, setPosition, newPosition,
              setRotation, newRotation);
    type.About("parentAction", "SetParent puts obToAffect under parentTransform, ClearParent at the scene's root")
        .About("parentTransform", "the new parent, with SetParent")
        .About("parentTransformID", "parentTransform, by its constant id, when no parameter gives it; 0 for none")
        .About("parentTransformParameterID", "the list's parameter that gives parentTransform; -1 for none")
        .About("obToAffect", "the object to move under the parent, when not the player")
        .About("obToAffectID", "obToAffect, by its constant id, when no parameter gives it; 0 for none")
        .About("obToAffectParameterID", "the list's parameter that gives obToAffect; -1 for none")
        .About("isPlayer", "it acts on a player, chosen by playerID, and not on obToAffect")
        .About("playerID",
               "the player, by its id in the settings' players, with switching allowed; -1 for the active one")
        .About("setPosition", "it also places it at newPosition under the parent")
        .About("newPosition", "its place relative to the new parent, in scene units, with setPosition")
        .About("setRotation", "it also turns it, under the parent, to look along newRotation")
        .About("newRotation", "the direction it faces relative to the new parent, with setRotation: not angles");
}

std::shared_ptr<ActionParent> ActionParent::CreateNew_SetParent(host::Object* objectToParent, host::Object* newParent) {
    const auto action = Action::CreateNew<ActionParent>();
    action->obToAffect = objectToParent;
    action->parentTransform = newParent;
    return action;
}

// The null parent is never looked at, because Run handles ClearParent before it tests the parent.
std::shared_ptr<ActionParent> ActionParent::CreateNew_ClearParent(host::Object* objectToClear) {
    const auto action = CreateNew_SetParent(objectToClear, nullptr);
    action->parentAction = ParentAction::ClearParent;
    return action;
}

void ActionParent::AssignValues(const ActionParameters* parameters) {
    runtimeParent = AssignFile(parameters, parentTransformParameterID, parentTransformID, parentTransform);
    runtimeObToAffect = isPlayer ? ObjectOf(AssignPlayer(playerID, parameters, -1))
                                 : AssignFile(parameters, obToAffectParameterID, obToAffectID, obToAffect);
}

float ActionParent::Run() {
    if (!runtimeObToAffect) return Finish();
    auto& object = *runtimeObToAffect;
    // Clearing ends here, so setPosition and setRotation take effect only with SetParent.
    if (parentAction == ParentAction::ClearParent) {
        object.SetParent(nullptr);
        return Finish();
    }
    // A parent that could not be resolved leaves the object where it is. Passing null on would
    // detach it from its present parent instead.
    if (!runtimeParent) return Finish();
    object.SetParent(runtimeParent.Get());
    // The local values have to be set after SetParent, because they are measured from the new
    // parent. Under an unturned, unscaled parent at (4, 0, 0), a newPosition of (0, 1, 0) puts the
    // object at (4, 1, 0) in the scene.
    if (setPosition) object.SetLocalPosition(newPosition);
    // LookRotation builds the turn from a direction, so (1, 0, 0) makes the object face along the
    // parent's x axis and is not a turn of 1 degree.
    if (setRotation) object.SetLocalRotation(host::LookRotation(newRotation));
    return Finish();
}

// ActionSpriteFade

ActionSpriteFade::ActionSpriteFade() : Action(ActionCategory::Object, "Fade sprite", "Fades a sprite in or out.") {}

void ActionSpriteFade::Describe(host::Type<ActionSpriteFade>& type) {
    PW_FIELDS(type.Base<Action>(), spriteFader, constantID, parameterID, fadeType, fadeSpeed);
    type.About("spriteFader", "the sprite fader to fade")
        .About("constantID", "spriteFader, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives spriteFader; -1 for none")
        .About("fadeType", "fadeIn shows the sprite, fadeOut hides it")
        .About("fadeSpeed", "the seconds the fade takes");
}

std::shared_ptr<ActionSpriteFade> ActionSpriteFade::CreateNew(SpriteFader* fader, FadeType fadeType,
                                                              float transitionTime, bool waitUntilFinish) {
    const auto action = Action::CreateNew<ActionSpriteFade>();
    action->spriteFader = fader;
    action->fadeType = fadeType;
    // Despite its name the field holds a duration, so a larger value makes a slower fade.
    action->fadeSpeed = transitionTime;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionSpriteFade::AssignValues(const ActionParameters* parameters) {
    runtimeSpriteFader = AssignFile(parameters, parameterID, constantID, spriteFader);
}

float ActionSpriteFade::Run() {
    // A pass made while the step is running comes after the wait, so it finishes and does not
    // start the fade again.
    if (isRunning || !runtimeSpriteFader) return Finish();
    runtimeSpriteFader->Fade(fadeType, fadeSpeed);
    // The fader is not polled: a fade of 1.5 seconds is matched by a wait of 1.5 seconds. A
    // duration of 0 or less does not wait at all.
    return willWait && fadeSpeed > 0 ? Wait(fadeSpeed) : Finish();
}

// Starts the same fade with a duration of 0, so that the sprite ends as a full run would have left
// it, whether or not Run had begun.
void ActionSpriteFade::Skip() {
    if (runtimeSpriteFader) runtimeSpriteFader->Fade(fadeType, 0);
}

// ActionTagCheck

ActionTagCheck::ActionTagCheck()
    : ActionCheck(ActionCategory::Object, "Check tag",
                  "This action checks which tag has been assigned to a given GameObject.") {}

void ActionTagCheck::Describe(host::Type<ActionTagCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), objectToCheck, objectToCheckConstantID, objectToCheckParameterID, tagsToCheck,
              tagsToCheckParameterID);
    type.About("objectToCheck", "the object whose tag it checks")
        .About("objectToCheckConstantID", "objectToCheck, by its constant id, when no parameter gives it; 0 for none")
        .About("objectToCheckParameterID", "the list's parameter that gives objectToCheck; -1 for none")
        .About("tagsToCheck", "the tags, each between semicolons, any of which makes it true")
        .About("tagsToCheckParameterID", "the list's text parameter that sets tagsToCheck instead; -1 for none");
}

// Accepts one plain tag or a list already joined by semicolons; CheckCondition adds whichever
// outer semicolon is missing.
std::shared_ptr<ActionTagCheck> ActionTagCheck::CreateNew(host::Object* objectToCheck, std::string tagToCheck) {
    const auto action = Action::CreateNew<ActionTagCheck>();
    action->objectToCheck = objectToCheck;
    action->tagsToCheck = std::move(tagToCheck);
    return action;
}

std::shared_ptr<ActionTagCheck> ActionTagCheck::CreateNew(host::Object* objectToCheck,
                                                          const std::vector<std::string>& tags) {
    // The tags Door and Key become ;Door;Key; which is the form that CheckCondition searches. An
    // empty list gives a single semicolon, which matches no tag.
    std::string joined;
    for (const auto& tag : tags) joined += ";" + tag;
    return CreateNew(objectToCheck, joined + ";");
}

void ActionTagCheck::AssignValues(const ActionParameters* parameters) {
    runtimeObjectToCheck = AssignFile(parameters, objectToCheckParameterID, objectToCheckConstantID, objectToCheck);
    tagsToCheck = AssignString(parameters, tagsToCheckParameterID, tagsToCheck);
}

bool ActionTagCheck::CheckCondition() {
    // Tested before the semicolons are added, since afterwards the text would no longer be empty.
    if (!runtimeObjectToCheck || tagsToCheck.empty()) return false;
    // Closes the list at both ends, so that the first and last tags are bounded like those in
    // between: Door;Key becomes ;Door;Key; here. The field itself is changed, and a second check
    // finds the semicolons in place and adds none.
    if (!tagsToCheck.starts_with(';')) tagsToCheck.insert(0, ";");
    if (!tagsToCheck.ends_with(';')) tagsToCheck += ';';
    // Searching with the semicolons included allows whole tags only: Key is found in ;Door;Key;
    // but not in ;KeyRing; as part of a longer tag. Spaces count as well, so a list written as
    // Door; Key does not match the tag Key.
    return tagsToCheck.find(";" + runtimeObjectToCheck->Tag() + ";") != std::string::npos;
}

// ActionVisibleCheck

ActionVisibleCheck::ActionVisibleCheck()
    : ActionCheck(ActionCategory::Object, "Check visibility", "Checks the visibility of a GameObject.") {}

void ActionVisibleCheck::Describe(host::Type<ActionVisibleCheck>& type) {
    PW_FIELDS(type.Base<ActionCheck>(), obToAffect, constantID, parameterID, checkVisState);
    type.About("obToAffect", "the object whose renderer it checks; a sprite faded out is never visible")
        .About("constantID", "obToAffect, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives obToAffect; -1 for none")
        .About("checkVisState", "InScene is true while its renderer is on, InCamera while a camera sees it");
}

std::shared_ptr<ActionVisibleCheck> ActionVisibleCheck::CreateNew(host::Object* objectToCheck, CheckVisState state) {
    const auto action = Action::CreateNew<ActionVisibleCheck>();
    action->obToAffect = objectToCheck;
    action->checkVisState = state;
    return action;
}

void ActionVisibleCheck::AssignValues(const ActionParameters* parameters) {
    runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect);
}

bool ActionVisibleCheck::CheckCondition() {
    if (!runtimeObToAffect) return false;
    // Comes before the renderer is looked at, because the renderer of a sprite faded to nothing
    // can still be switched on. Such an object answers false for both states, and without the
    // warning below even if it has no renderer.
    if (const auto fader = runtimeObToAffect->GetComponent<SpriteFader>(); fader && fader->GetAlpha() <= 0)
        return false;
    const auto renderer = runtimeObToAffect->GetComponent<host::Renderer>();
    if (!renderer) {
        LogWarning("Cannot check visibility of " + runtimeObToAffect->Name() + " as it has no renderer component");
        return false;
    }
    return checkVisState == CheckVisState::InScene ? renderer->IsEnabled() : renderer->IsVisible();
}

// ActionEvent

ActionEvent::ActionEvent() : Action(ActionCategory::Object, "Call event", "Calls a given function on a GameObject.") {}

void ActionEvent::Describe(host::Type<ActionEvent>& type) {
    PW_FIELDS(type.Base<Action>(), engineEvent, skipEvent, ignoreWhenSkipping);
    type.About("engineEvent", "the operations it calls when it runs")
        .About("skipEvent", "the operations called in their place when the list is skipped, with ignoreWhenSkipping")
        .About("ignoreWhenSkipping", "a skipped list calls skipEvent, not engineEvent");
}

float ActionEvent::Run() {
    engineEvent.Invoke();
    return Finish();
}

// Despite its name, ignoreWhenSkipping does not drop the step: one of the two events is invoked on
// a skip in either case. Run invokes engineEvent alone and does not look at the flag.
void ActionEvent::Skip() { ignoreWhenSkipping ? skipEvent.Invoke() : engineEvent.Invoke(); }

// ActionTintMap

ActionTintMap::ActionTintMap()
    : Action(ActionCategory::Object, "Change Tint map",
             "Changes which Tint map a Follow Tint Map component uses, and the intensity of the effect.") {}

void ActionTintMap::Describe(host::Type<ActionTintMap>& type) {
    PW_FIELDS(type.Base<Action>(), followTintMap, followTintMapConstantID, followTintMapParameterID, isPlayer, playerID,
              tintMapMethod, newIntensity, isInstant, timeToChange, followDefault, newTintMap, newTintMapConstantID,
              newTintMapParameterID);
    type.About("followTintMap", "the tint follower to change, when not the player's")
        .About("followTintMapConstantID", "followTintMap, by its constant id, when no parameter gives it; 0 for none")
        .About("followTintMapParameterID", "the list's parameter that gives followTintMap; -1 for none")
        .About("isPlayer", "it changes the tint follower among a player's children, chosen by playerID")
        .About("playerID",
               "the player, by its id in the settings' players, with switching allowed; -1 for the active one")
        .About("tintMapMethod", "whether it changes the map followed or how strongly it tints")
        .About("newIntensity", "how strongly it tints, from 0 to 1, with ChangeIntensity")
        .About("isInstant", "the intensity changes at once, not over timeToChange")
        .About("timeToChange", "the seconds the intensity change takes; below 0 counts as 0")
        .About("followDefault", "with ChangeTintMap, it follows the scene's tint map, not newTintMap")
        .About("newTintMap", "the tint map to follow, with ChangeTintMap")
        .About("newTintMapConstantID", "newTintMap, by its constant id, when no parameter gives it; 0 for none")
        .About("newTintMapParameterID", "the list's parameter that gives newTintMap; -1 for none");
}

// A null newTintMap is not the way to ask for the scene's own map: that takes followDefault, which
// is not set here.
std::shared_ptr<ActionTintMap> ActionTintMap::CreateNew_ChangeTintMap(FollowTintMap* follower, TintMap* newTintMap) {
    const auto action = Action::CreateNew<ActionTintMap>();
    action->followTintMap = follower;
    action->newTintMap = newTintMap;
    return action;
}

std::shared_ptr<ActionTintMap> ActionTintMap::CreateNew_ChangeIntensity(FollowTintMap* follower, float intensity,
                                                                        float transitionTime, bool waitUntilFinish) {
    const auto action = Action::CreateNew<ActionTintMap>();
    action->followTintMap = follower;
    action->tintMapMethod = TintMapMethod::ChangeIntensity;
    action->newIntensity = intensity;
    action->timeToChange = transitionTime;
    // Keeps the flag in step with the time: 0 or -1 makes the change instant, and 2 makes it
    // gradual.
    action->isInstant = transitionTime <= 0;
    action->willWait = waitUntilFinish;
    return action;
}

void ActionTintMap::AssignValues(const ActionParameters* parameters) {
    if (isPlayer) {
        const auto player = AssignPlayer(playerID, parameters, -1);
        runtimeFollowTintMap = player ? player->GetComponentInChildren<FollowTintMap>() : nullptr;
    } else {
        runtimeFollowTintMap = AssignFile(parameters, followTintMapParameterID, followTintMapConstantID, followTintMap);
    }
    // Left empty when the map will not be used. Run looks at followDefault before this reference,
    // so an empty one leads to the warning only when a map of its own was asked for.
    runtimeNewTintMap = tintMapMethod == TintMapMethod::ChangeTintMap && !followDefault
                            ? AssignFile(parameters, newTintMapParameterID, newTintMapConstantID, newTintMap)
                            : nullptr;
    // Corrects the field itself, so that -2 becomes 0 and the change is made at once.
    if (timeToChange < 0) timeToChange = 0;
}

float ActionTintMap::Run() {
    // Only a gradual change of intensity waits, so a pass made while the step is running has
    // nothing left to do.
    if (isRunning) return Finish();
    if (!runtimeFollowTintMap) {
        if (isPlayer)
            LogWarning(
                "Could not find a FollowTintMap component on the Player - be sure to place one on the sprite child.");
        return Finish();
    }
    auto& follower = *runtimeFollowTintMap;
    if (tintMapMethod == TintMapMethod::ChangeTintMap) {
        if (followDefault) {
            // ResetTintMap takes no arguments, so the choice has to be on the follower before the
            // call.
            follower.useDefaultTintMap = true;
            follower.ResetTintMap();
        } else if (runtimeNewTintMap) {
            // The default flag is turned off along with setting the map, because a follower that
            // was put on the scene's map earlier still has it on.
            follower.tintMap = runtimeNewTintMap;
            follower.useDefaultTintMap = false;
            follower.ResetTintMap();
        } else {
            LogWarning("Could not change " + follower.GetObject().Name() + " - no alternative provided!");
        }
        // A change of map is complete in one pass, so willWait has no effect on it.
        return Finish();
    }
    // isInstant wins over the time: with 3 seconds entered and isInstant on, the intensity is set
    // with a time of 0 and the step finishes in this pass. The same happens when timeToChange is 0
    // and isInstant is off.
    if (!isInstant && timeToChange > 0) {
        follower.SetIntensity(newIntensity, timeToChange);
        return willWait ? Wait(timeToChange) : Finish();
    }
    follower.SetIntensity(newIntensity, 0);
    return Finish();
}

// ActionVisible

ActionVisible::ActionVisible()
    : Action(ActionCategory::Object, "Visibility",
             "Hides or shows a GameObject. Can optionally affect the GameObject's children.") {}

void ActionVisible::Describe(host::Type<ActionVisible>& type) {
    PW_FIELDS(type.Base<Action>(), obToAffect, constantID, parameterID, affectChildren, visState);
    type.About("obToAffect", "the object whose renderer, or else canvas, it shows or hides")
        .About("constantID", "obToAffect, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives obToAffect; -1 for none")
        .About("affectChildren", "every renderer under it is shown or hidden too")
        .About("visState", "the state it takes; a LimitVisibility on it is locked off or freed instead");
}

std::shared_ptr<ActionVisible> ActionVisible::CreateNew(host::Object* objectToAffect, VisState newVisiblityState,
                                                        bool affectChildren) {
    const auto action = Action::CreateNew<ActionVisible>();
    action->obToAffect = objectToAffect;
    action->visState = newVisiblityState;
    action->affectChildren = affectChildren;
    return action;
}

void ActionVisible::AssignValues(const ActionParameters* parameters) {
    runtimeObToAffect = AssignFile(parameters, parameterID, constantID, obToAffect);
}

float ActionVisible::Run() {
    if (!runtimeObToAffect) return Finish();
    const bool visible = visState == VisState::Visible;
    auto& object = *runtimeObToAffect;
    // Only the first component that fits is used. With a LimitVisibility on the object, this chain
    // sets its lock and leaves the renderer's own switch alone. The lock is the opposite of
    // visible, so showing the object clears it.
    if (const auto limit = object.GetComponent<LimitVisibility>()) {
        limit->isLockedOff = !visible;
    } else if (const auto renderer = object.GetComponent<host::Renderer>()) {
        renderer->SetEnabled(visible);
    } else if (const auto canvas = object.GetComponent<host::ui::Canvas>()) {
        canvas->SetEnabled(visible);
    }
    // Does not depend on the chain above, so the children are switched even when the object itself
    // has nothing to show or hide. Only renderers are looked for here, not canvases.
    if (affectChildren) {
        for (const auto& renderer : object.GetComponentsInChildren<host::Renderer>(true)) {
            if (renderer) renderer->SetEnabled(visible);
        }
    }
    return Finish();
}

// ActionBlendShape

ActionBlendShape::ActionBlendShape()
    : Action(ActionCategory::Object, "Blend shape",
             "Animates a Skinned Mesh Renderer's blend shape by a chosen amount. If the Shapeable script attached to "
             "the renderer has grouped multiple shapes into a group, all other shapes in that group will be "
             "deactivated.") {}

void ActionBlendShape::Describe(host::Type<ActionBlendShape>& type) {
    PW_FIELDS(type.Base<Action>(), shapeObject, constantID, parameterID, isPlayer, playerID, playerParameterID,
              shapeGroupID, shapeKeyID, shapeValue, disableAllKeys, fadeTime, moveMethod, timeCurve);
    type.About("shapeObject", "the Shapeable to change, when not the player's")
        .About("constantID", "shapeObject, by its constant id, when no parameter gives it; 0 for none")
        .About("parameterID", "the list's parameter that gives shapeObject; -1 for none")
        .About("isPlayer", "it changes a player's Shapeable, chosen by playerID")
        .About("playerID",
               "the player, by its id in the settings' players, with switching allowed; -1 for the active one")
        .About("playerParameterID", "the list's integer parameter that sets playerID instead; -1 for none")
        .About("shapeGroupID", "the group, by its ID in the Shapeable")
        .About("shapeKeyID", "the key to make active, by its ID in the group; the others fade to 0")
        .About("shapeValue", "the weight the key fades to, from 0 to 100")
        .About("disableAllKeys", "every key of the group fades to 0, and none is active")
        .About("fadeTime", "the seconds the fade takes; 0 sets the weights at the next frame")
        .About("moveMethod", "the curve of the fade")
        .About("timeCurve", "the fade's curve, with CustomCurve");
}

std::shared_ptr<ActionBlendShape> ActionBlendShape::CreateNew_SetActiveKey(Shapeable* shapeable, int groupID, int keyID,
                                                                           float newKeyValue, float transitionTime,
                                                                           MoveMethod moveMethod,
                                                                           const host::Curve& timeCurve) {
    const auto action = Action::CreateNew<ActionBlendShape>();
    action->shapeObject = shapeable;
    action->shapeGroupID = groupID;
    action->shapeKeyID = keyID;
    action->shapeValue = newKeyValue;
    action->fadeTime = transitionTime;
    action->moveMethod = moveMethod;
    action->timeCurve = timeCurve;
    return action;
}

std::shared_ptr<ActionBlendShape> ActionBlendShape::CreateNew_DisableAllKeys(Shapeable* shapeable, int groupID,
                                                                             float transitionTime,
                                                                             MoveMethod moveMethod,
                                                                             const host::Curve& timeCurve) {
    // Key 0 and weight 0 are never read, because DoShape takes its other branch once
    // disableAllKeys is on.
    const auto action = CreateNew_SetActiveKey(shapeable, groupID, 0, 0, transitionTime, moveMethod, timeCurve);
    action->disableAllKeys = true;
    return action;
}

void ActionBlendShape::AssignValues(const ActionParameters* parameters) {
    if (!isPlayer) {
        runtimeShapeObject = AssignFile(parameters, parameterID, constantID, shapeObject);
        return;
    }
    const auto player = AssignPlayer(playerID, parameters, playerParameterID);
    // The player hands over its Shapeable through GetShapeable, where the tint step searches the
    // player's children for its component.
    runtimeShapeObject = player ? player->GetShapeable() : nullptr;
}

float ActionBlendShape::Run() {
    // The wait at the end of the first pass covers the whole fade, so the next pass only finishes
    // and does not start it again.
    if (isRunning) return Finish();
    if (!runtimeShapeObject) {
        if (isPlayer) LogWarning("Cannot BlendShape Player since cannot find Shapeable script on Player.");
        return Finish();
    }
    DoShape(fadeTime);
    // A fadeTime of 0.5 with willWait on waits half a second, the same time that was given to the
    // fade; the Shapeable is not asked whether it is done.
    return willWait && fadeTime > 0 ? Wait(fadeTime) : Finish();
}

// Uses a time of 0 in place of fadeTime. The weights aimed at are end values and not amounts, so a
// skip after Run has started the fade heads for the same weights and adds nothing twice.
void ActionBlendShape::Skip() {
    if (runtimeShapeObject) DoShape(0);
}

// Chooses between the two modes for both Run and Skip, so that they differ only in the time they
// pass. Both test runtimeShapeObject before calling, and a new caller has to do the same.
void ActionBlendShape::DoShape(float time) {
    if (disableAllKeys) {
        runtimeShapeObject->DisableAllKeys(shapeGroupID, time, moveMethod, timeCurve);
    } else {
        runtimeShapeObject->SetActiveKey(shapeGroupID, shapeKeyID, shapeValue, time, moveMethod, timeCurve);
    }
}

}  // namespace PW
