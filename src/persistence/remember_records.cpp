/*
 * Describes the save records of many Remember components to the host's type system. Each Describe
 * gives its record a fixed name, sets RememberData as the base and lists the members to be saved.
 * The functions share no state and only register; the values are written and read by the Fill and
 * Apply methods of the matching components. A member added to a record's struct has to be listed
 * here too if it is to be saved.
 */
#include "host/objects/fields.h"
#include "persistence/remember_action_list_parameters.h"
#include "persistence/remember_animator.h"
#include "persistence/remember_collider.h"
#include "persistence/remember_container.h"
#include "persistence/remember_conversation.h"
#include "persistence/remember_footstep_sounds.h"
#include "persistence/remember_hotspot.h"
#include "persistence/remember_material.h"
#include "persistence/remember_name.h"
#include "persistence/remember_nav_mesh_2d.h"
#include "persistence/remember_particle_system.h"
#include "persistence/remember_shapeable.h"
#include "persistence/remember_timeline.h"
#include "persistence/remember_track.h"
#include "persistence/remember_trigger.h"
#include "persistence/remember_variables.h"
#include "persistence/remember_video_player.h"

namespace PW {

// Every name here is a part of the save format.

void ActionListParamData::Describe(host::Type<ActionListParamData>& type) {
    type.Name("PW.ActionListParamData").Base<RememberData>();
    PW_FIELDS(type, paramData);
}

void AnimatorData::Describe(host::Type<AnimatorData>& type) {
    type.Name("PW.AnimatorData").Base<RememberData>();
    PW_FIELDS(type, controllerID, parameterData, layerWeightData, stateData);
}

void ColliderData::Describe(host::Type<ColliderData>& type) {
    type.Name("PW.ColliderData").Base<RememberData>();
    PW_FIELDS(type, isOn);
}

void ContainerData::Describe(host::Type<ContainerData>& type) {
    type.Name("PW.ContainerData").Base<RememberData>();
    // NavMesh2DData has a _linkedIDs as well; the lists belong to separate types, so the same
    // member name can recur.
    PW_FIELDS(type, _linkedIDs, _counts, _IDs, collectionData);
}

void ConversationData::Describe(host::Type<ConversationData>& type) {
    type.Name("PW.ConversationData").Base<RememberData>();
    PW_FIELDS(type, _optionStates, _optionLocks, _optionChosens, lastOption, _optionLabels, _optionLineIDs);
}

void FootstepSoundData::Describe(host::Type<FootstepSoundData>& type) {
    type.Name("PW.FootstepSoundData").Base<RememberData>();
    // Each string holds the identifiers of one clip list. They are restored separately, so one
    // list can change while the other keeps its clips.
    PW_FIELDS(type, walkSounds, runSounds);
}

void HotspotData::Describe(host::Type<HotspotData>& type) {
    type.Name("PW.HotspotData").Base<RememberData>();
    PW_FIELDS(type, isOn, buttonStates, displayLineID, hotspotName);
}

void MaterialData::Describe(host::Type<MaterialData>& type) {
    type.Name("PW.MaterialData").Base<RememberData>();
    PW_FIELDS(type, _materialIDs);
}

void NameData::Describe(host::Type<NameData>& type) {
    type.Name("PW.NameData").Base<RememberData>();
    PW_FIELDS(type, newName);
}

void NavMesh2DData::Describe(host::Type<NavMesh2DData>& type) {
    type.Name("PW.NavMesh2DData").Base<RememberData>();
    // Holds the identifiers of the holes that had one when saved; the mesh's hole list is rebuilt
    // from this string alone.
    PW_FIELDS(type, _linkedIDs);
}

void ParticleSystemData::Describe(host::Type<ParticleSystemData>& type) {
    type.Name("PW.ParticleSystemData").Base<RememberData>();
    PW_FIELDS(type, isPaused, isPlaying, currentTime);
}

void ShapeableData::Describe(host::Type<ShapeableData>& type) {
    type.Name("PW.ShapeableData").Base<RememberData>();
    PW_FIELDS(type, _activeKeyIDs, _values);
}

void TimelineData::Describe(host::Type<TimelineData>& type) {
    type.Name("PW.TimelineData").Base<RememberData>();
    // This currentTime is a double, whereas the one in ParticleSystemData is a float.
    PW_FIELDS(type, isPlaying, currentTime, trackObjectData, timelineAssetID);
}

void TrackData::Describe(host::Type<TrackData>& type) {
    type.Name("PW.TrackData").Base<RememberData>();
    // RememberTrack leaves isOn at false and ignores it on load; the state of the snap points is
    // entirely in enabledStates, as pieces such as "3:1|".
    PW_FIELDS(type, isOn, enabledStates);
}

void TriggerData::Describe(host::Type<TriggerData>& type) {
    type.Name("PW.TriggerData").Base<RememberData>();
    PW_FIELDS(type, isOn);
}

void VideoPlayerData::Describe(host::Type<VideoPlayerData>& type) {
    type.Name("PW.VideoPlayerData").Base<RememberData>();
    PW_FIELDS(type, isPlaying, currentFrame, currentTime, clipAssetID);
}

void VariablesData::Describe(host::Type<VariablesData>& type) {
    type.Name("PW.VariablesData").Base<RememberData>();
    PW_FIELDS(type, variablesData);
}

}  // namespace PW
