/*
 * Tells the host's type registry which persistence classes exist and describes those save
 * components whose description is no more than a base and a sentence of text.
 * RegisterPersistenceTypes adds each class under a name given as text, and each Describe below it
 * names Remember as the base and sets the text for its component. The saving itself happens
 * elsewhere: RememberAs calls a component's Fill when a save is written and its Apply when a
 * record is read back.
 */
#include "persistence/register_types.h"

#include "host/objects/type.h"
#include "persistence/actions/save_actions.h"
#include "persistence/actions/scene_actions.h"
#include "persistence/level_storage.h"
#include "persistence/options.h"
#include "persistence/remember_action_list_parameters.h"
#include "persistence/remember_animator.h"
#include "persistence/remember_collider.h"
#include "persistence/remember_container.h"
#include "persistence/remember_conversation.h"
#include "persistence/remember_footstep_sounds.h"
#include "persistence/remember_hotspot.h"
#include "persistence/remember_material.h"
#include "persistence/remember_moveable.h"
#include "persistence/remember_name.h"
#include "persistence/remember_nav_mesh_2d.h"
#include "persistence/remember_npc.h"
#include "persistence/remember_particle_system.h"
#include "persistence/remember_shapeable.h"
#include "persistence/remember_sound.h"
#include "persistence/remember_timeline.h"
#include "persistence/remember_track.h"
#include "persistence/remember_transform.h"
#include "persistence/remember_trigger.h"
#include "persistence/remember_variables.h"
#include "persistence/remember_video_player.h"
#include "persistence/remember_visibility.h"
#include "persistence/save_operation.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "persistence/sub_scene.h"

namespace PW {

// The text is written out by hand beside each class, and the compiler does not check that the two
// agree, so a renamed class keeps its old registered name until its text is changed as well. The
// registry is passed in and not kept here.
void RegisterPersistenceTypes(host::TypeRegistry& types) {
    types.Add<Options>("Options");
    types.Add<SaveSystem>("SaveSystem");
    types.Add<SaveOperation>("SaveOperation");
    types.Add<LevelStorage>("LevelStorage");
    types.Add<SceneChanger>("SceneChanger");
    types.Add<SubScene>("SubScene");
    types.Add<LoadingScreen>("LoadingScreen");

    // ConstantID is the root of the group that follows. Remember, which sits between it and the
    // components, has no line here; the components name it through Base in their Describe.
    types.Add<ConstantID>("ConstantID");
    types.Add<RememberActionListParameters>("RememberActionListParameters");
    types.Add<RememberAnimator>("RememberAnimator");
    types.Add<RememberCollider>("RememberCollider");
    types.Add<RememberContainer>("RememberContainer");
    types.Add<RememberConversation>("RememberConversation");
    types.Add<RememberFootstepSounds>("RememberFootstepSounds");
    types.Add<RememberHotspot>("RememberHotspot");
    types.Add<RememberMaterial>("RememberMaterial");
    types.Add<RememberMoveable>("RememberMoveable");
    types.Add<RememberNPC>("RememberNPC");
    types.Add<RememberName>("RememberName");
    types.Add<RememberNavMesh2D>("RememberNavMesh2D");
    types.Add<RememberParticleSystem>("RememberParticleSystem");
    types.Add<RememberShapeable>("RememberShapeable");
    types.Add<RememberSound>("RememberSound");
    types.Add<RememberTimeline>("RememberTimeline");
    types.Add<RememberTrack>("RememberTrack");
    types.Add<RememberTransform>("RememberTransform");
    types.Add<RememberTrigger>("RememberTrigger");
    types.Add<RememberVariables>("RememberVariables");
    types.Add<RememberVideoPlayer>("RememberVideoPlayer");
    types.Add<RememberVisibility>("RememberVisibility");

    types.Add<ActionScene>("ActionScene");
    types.Add<ActionSceneSwitchPrevious>("ActionSceneSwitchPrevious");
    types.Add<ActionSceneAdd>("ActionSceneAdd");
    types.Add<ActionSceneCheck>("ActionSceneCheck");
    types.Add<ActionSceneCheckAttribute>("ActionSceneCheckAttribute");
    types.Add<ActionNavMesh>("ActionNavMesh");
    types.Add<ActionSaveHandle>("ActionSaveHandle");
    types.Add<ActionManageSaves>("ActionManageSaves");
    types.Add<ActionManageProfiles>("ActionManageProfiles");
    types.Add<ActionSaveCheck>("ActionSaveCheck");
    types.Add<ActionOptionSet>("ActionOptionSet");
}

}  // namespace PW

namespace PW {

// The record is a single string that the list itself produces and reads. The ActionList must
// therefore sit on the same object; without one the string stays empty and applying it changes
// nothing.
void RememberActionListParameters::Describe(host::Type<RememberActionListParameters>& type) {
    type.Base<Remember>().About("Keeps in saves the parameter values of its object's list; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

// A record replaces the container's whole collection and is not merged with the items the scene
// started with.
void RememberContainer::Describe(host::Type<RememberContainer>& type) {
    type.Base<Remember>().About("Keeps in saves a container's items; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

// Options are matched by their position, not by an identifier, so reordering them gives a kept
// state to another option.
void RememberConversation::Describe(host::Type<RememberConversation>& type) {
    type.Base<Remember>().About(
        "Keeps in saves the states and labels of a conversation's options; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

void RememberFootstepSounds::Describe(host::Type<RememberFootstepSounds>& type) {
    type.Base<Remember>().About(
        "Keeps in saves a character's footstep clips, which must lie in SaveableData/Audio; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

// The materials are kept as asset identifiers, one for each slot of the renderer, and looked up
// again on return.
void RememberMaterial::Describe(host::Type<RememberMaterial>& type) {
    type.Base<Remember>().About(
        "Keeps in saves a renderer's materials, which must lie in SaveableData/Materials; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

// This one needs no further component, since the name belongs to the object itself.
void RememberName::Describe(host::Type<RememberName>& type) {
    type.Base<Remember>().About("Keeps in saves its object's name; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

void RememberNavMesh2D::Describe(host::Type<RememberNavMesh2D>& type) {
    type.Base<Remember>().About("Keeps in saves the holes of a walkable area; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

// Whether the system is paused is kept too, so that a paused one is not mistaken for a stopped one
// on return.
void RememberParticleSystem::Describe(host::Type<RememberParticleSystem>& type) {
    type.Base<Remember>().About("Keeps in saves whether a particle system plays, and its time; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

// Each group's key is kept together with that key's value, and both are given back to the group at
// the same position.
void RememberShapeable::Describe(host::Type<RememberShapeable>& type) {
    type.Base<Remember>().About("Keeps in saves the active key of each shape group; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

// Applying passes over Music, and over a sound that survives scene changes unless a saved game is
// being restored.
void RememberSound::Describe(host::Type<RememberSound>& type) {
    type.Base<Remember>().About("Keeps in saves what a sound plays, from where and how loudly; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

void RememberTrack::Describe(host::Type<RememberTrack>& type) {
    type.Base<Remember>().About("Keeps in saves which snap points of a drag track are on; needs a ConstantID.");
}

}  // namespace PW

namespace PW {

// Each variable is downloaded before the record is made, and uploaded after it is read.
void RememberVariables::Describe(host::Type<RememberVariables>& type) {
    type.Base<Remember>().About("Keeps in saves the values of its object's variables; needs a ConstantID.");
}

}  // namespace PW
