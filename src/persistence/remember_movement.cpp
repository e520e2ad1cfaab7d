/*
 * Copies the state of characters, footstep sounds, navigation meshes, draggable objects and drag
 * tracks into save records and puts it back. Fill looks up the component on the same object and
 * writes a record, while Apply reads the record and changes the component; a missing component is
 * skipped. Clips, holes and tracks are saved as identifiers and looked up again on load. Where
 * there is an OnWake, it sets the starting state only if no data has been loaded.
 */
#include "characters/footstep_sounds.h"
#include "characters/navigation_engine.h"
#include "characters/navigation_manager.h"
#include "characters/navigation_mesh.h"
#include "characters/npc.h"
#include "core/asset_loader.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "host/objects/layers.h"
#include "host/physics2d/collider2d.h"
#include "interaction/hotspot.h"
#include "persistence/remember_common.h"
#include "persistence/remember_footstep_sounds.h"
#include "persistence/remember_hotspot.h"
#include "persistence/remember_moveable.h"
#include "persistence/remember_nav_mesh_2d.h"
#include "persistence/remember_npc.h"
#include "persistence/remember_track.h"
#include "scene_objects/drag_track.h"
#include "scene_objects/moveable_drag.h"
#include "scene_objects/track_snap_data.h"

namespace PW {

namespace {

/// Empty when a `RememberHotspot` looks after it.
host::Ref<Hotspot> UnrememberedHotspotOf(const host::Component& owner) {
    // Also empty when the object has no hotspot, so callers pass Turn a reference that may be
    // empty.
    return owner.GetComponent<RememberHotspot>() ? nullptr : owner.GetComponent<Hotspot>();
}

std::string ClipsToString(const FootstepSounds::Clips& clips) {
    std::vector<std::string> identifiers;
    for (const auto& clip : clips) identifiers.push_back(AssetLoader::GetAssetInstanceID(clip));
    return ConstantID::ArrayToString(identifiers);
}

void RestoreClips(FootstepSounds::Clips& clips, std::string_view text) {
    // Copied before the list is replaced, so the component's current clips can serve as a second
    // place to look.
    const AssetLoader::Assets present(clips.begin(), clips.end());
    FootstepSounds::Clips found;
    for (const auto& identifier : ConstantID::StringToStringArray(text).value_or(std::vector<std::string>())) {
        auto clip = AssetLoader::RetrieveAudioClip(identifier);
        // The cast relies on getting an audio clip back; the candidates passed in are all audio
        // clips.
        if (!clip) clip = std::static_pointer_cast<host::AudioClip>(AssetLoader::GetAssetFile(present, identifier));
        if (clip) found.push_back(std::move(clip));
    }
    // The list is replaced as a whole, or kept if nothing was found. With three saved identifiers
    // of which two resolve, two clips remain; with none, the old clips stay.
    if (!found.empty()) clips = std::move(found);
}

void RestoreTrackPosition(Moveable_Drag& draggable, const MoveableData& data) {
    if (draggable.dragMode != DragMode::LockToTrack) return;
    if (const auto track = ConstantID::GetComponent<DragTrack>(data.trackID, *draggable.GetObject().GetScene(), true))
        draggable.SnapToTrack(track, data.trackValue);
    // A failed lookup leaves the draggable on the track it already has; without one there is
    // nothing to position it along.
    if (!draggable.track) return;
    draggable.StopAutoMove(false);
    // Written here as well as passed to SnapToTrack, because the snap is skipped when the saved
    // track isn't found.
    draggable.trackValue = data.trackValue;
    draggable.revolutions = data.revolutions;
    draggable.track->SetPositionAlong(data.trackValue, draggable);
}

}  // namespace

// RememberNPC

void RememberNPC::Describe(host::Type<RememberNPC>& type) {
    type.About("Keeps a character in saves: where it is, what it does and follows; needs a ConstantID.");
    PW_FIELDS(type.Base<Remember>(), startState);
    type.About("startState", "whether the character's hotspot is on when the scene first starts");
}

void RememberNPC::OnWake() {
    // Once data has been loaded, the starting state must not overwrite the restored one.
    if (!loadedData && KickStarter::settingsManager()) Turn(UnrememberedHotspotOf(*this), startState == PW_OnOff::On);
}

void RememberNPC::Fill(NPCData& data) {
    const auto hotspot = GetComponent<Hotspot>();
    // A character without a hotspot is recorded as off.
    data.isOn = hotspot && RecordsAsOn(*hotspot);
    StorePlacement(data, GetObject().Position(), GetObject().EulerAngles(), GetObject().LocalScale());
    if (const auto character = GetComponent<NPC>()) character->SaveData(data);
}

void RememberNPC::Apply(const NPCData& data) {
    Turn(UnrememberedHotspotOf(*this), data.isOn);
    ApplyWorldPlacement(data, GetObject());
    const auto character = GetComponent<NPC>();
    if (!character) return;
    // Reads the rotation that ApplyWorldPlacement has just given the object, so the placement must
    // come first.
    character->SetRotation(GetObject().Rotation());
    character->LoadData(data);
}

// RememberFootstepSounds

void RememberFootstepSounds::Fill(FootstepSoundData& data) {
    const auto footsteps = GetComponent<FootstepSounds>();
    if (!footsteps) return;
    data.walkSounds = ClipsToString(footsteps->footstepSounds);
    data.runSounds = ClipsToString(footsteps->runSounds);
}

void RememberFootstepSounds::Apply(const FootstepSoundData& data) {
    const auto footsteps = GetComponent<FootstepSounds>();
    if (!footsteps) return;
    RestoreClips(footsteps->footstepSounds, data.walkSounds);
    RestoreClips(footsteps->runSounds, data.runSounds);
}

// RememberNavMesh2D

void RememberNavMesh2D::Fill(NavMesh2DData& data) {
    const auto navMesh = GetComponent<NavigationMesh>();
    if (!navMesh) return;
    std::vector<int> identifiers;
    for (const auto& hole : navMesh->polygonColliderHoles) {
        // An identifier of 0 counts as none. Such a hole is left out with a warning, and an empty
        // entry is dropped silently.
        if (const int identifier = Serializer::GetConstantID(hole.Get(), false)) {
            identifiers.push_back(identifier);
        } else if (hole) {
            PWDebug::LogWarning(
                fmt::format("Cannot save {}'s holes because {} has no Constant ID!", Name(), hole->Name()), this);
        }
    }
    data._linkedIDs = ArrayToString(identifiers);
}

void RememberNavMesh2D::Apply(const NavMesh2DData& data) {
    const auto navMesh = GetComponent<NavigationMesh>();
    if (!navMesh) return;
    // Holes are rebuilt from nothing, so those added since the save disappear. Clearing has to
    // precede the AddHole calls below, or they would be undone.
    navMesh->polygonColliderHoles.clear();
    // The engine is told to reset only when this mesh is the one the scene currently uses.
    if (KickStarter::sceneSettings()->navMesh == navMesh) {
        if (const auto engine = KickStarter::navigationManager()->navigationEngine) engine->ResetHoles(navMesh);
    }
    for (const int identifier : StringToIntArray(data._linkedIDs).value_or(std::vector<int>())) {
        if (const auto hole = GetComponent<host::PolygonShape2D>(identifier, *GetObject().GetScene(), true))
            navMesh->AddHole(hole);
    }
}

// RememberMoveable

void RememberMoveable::Describe(host::Type<RememberMoveable>& type) {
    type.About("Keeps in saves where a draggable or tweened object is, and what it does; needs a ConstantID.");
    PW_FIELDS(type.Base<Remember>(), startState);
    type.About("startState", "whether the object can be grabbed when the scene first starts");
}

void RememberMoveable::OnWake() {
    if (loadedData || !KickStarter::settingsManager()) return;
    Turn(GetComponent<DragBase>(), startState == PW_OnOff::On);
    SetInteractiveLayer(GetObject(), startState == PW_OnOff::On);
}

void RememberMoveable::Fill(MoveableData& data) {
    const auto& object = GetObject();
    const auto draggable = GetComponent<DragBase>();
    // Without a DragBase the object's layer tells the state, which matches Apply, where
    // SetInteractiveLayer is called whether or not there is a draggable.
    data.isOn = draggable ? draggable->IsOn()
                          : object.Layer() == host::Layers::Find(KickStarter::settingsManager()->hotspotLayer);
    // Other drag modes leave the track fields at their defaults, and RestoreTrackPosition ignores
    // them for those modes.
    if (const auto onTrack = draggable.As<Moveable_Drag>(); onTrack && onTrack->dragMode == DragMode::LockToTrack) {
        data.trackID = Serializer::GetConstantID(onTrack->track.Get(), false);
        data.trackValue = onTrack->trackValue;
        data.revolutions = onTrack->revolutions;
    }
    StorePlacement(data, object.Position(), object.EulerAngles(), object.LocalScale());
    if (const auto moveable = GetComponent<Moveable>()) moveable->SaveData(data);
}

void RememberMoveable::Apply(const MoveableData& data) {
    const auto draggable = GetComponent<DragBase>();
    Turn(draggable, data.isOn);
    SetInteractiveLayer(GetObject(), data.isOn);
    ApplyWorldPlacement(data, GetObject());
    if (draggable && draggable->IsHeld()) draggable->LetGo(true);
    // Comes after the world placement, so that a draggable locked to a track ends up where its
    // track value puts it.
    if (const auto onTrack = draggable.As<Moveable_Drag>()) RestoreTrackPosition(*onTrack, data);
    if (const auto moveable = GetComponent<Moveable>()) moveable->LoadData(data);
}

// RememberTrack

void RememberTrack::Fill(TrackData& data) {
    const auto track = GetComponent<DragTrack>();
    if (!track) return;
    for (const auto& point : track->allTrackSnapData) {
        // Point 3 enabled and point 7 disabled give "3:1|7:0|". Text is appended, so the record
        // has to start out empty.
        if (point) data.enabledStates += fmt::format("{}:{:d}|", point->id, point->IsEnabled());
    }
}

void RememberTrack::Apply(const TrackData& data) {
    const auto track = GetComponent<DragTrack>();
    if (!track) return;
    for (const auto& piece : host::Split(data.enabledStates, '|')) {
        const auto parts = host::Split(piece, ':');
        // Pieces that aren't a number and a flag, such as an empty one after the last bar, are
        // skipped. "3:1" enables point 3; a flag other than "1" disables its point, and points not
        // mentioned keep their state.
        const auto pointID = parts.size() == 2 ? host::ParseInt(parts[0]) : std::nullopt;
        if (const auto point = pointID ? track->GetSnapData(*pointID) : nullptr) point->SetIsEnabled(parts[1] == "1");
    }
}

}  // namespace PW
