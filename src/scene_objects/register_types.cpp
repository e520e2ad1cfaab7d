/*
 * Adds the scene object types to the host's type registry, each under a string equal to its class
 * name. The list mixes several kinds: components such as SpriteFader, records such as ShapeKey, a
 * timeline track and its clip, and last the action types. The function only fills the registry
 * that it is handed and keeps no state of its own.
 */
#include "scene_objects/register_types.h"

#include "host/objects/type.h"
#include "scene_objects/actions/action_anim.h"
#include "scene_objects/actions/moveable_actions.h"
#include "scene_objects/actions/object_actions.h"
#include "scene_objects/align_to_camera.h"
#include "scene_objects/drag_track_shapes.h"
#include "scene_objects/follow_tint_map.h"
#include "scene_objects/interactive_boundary.h"
#include "scene_objects/invisible.h"
#include "scene_objects/limit_visibility.h"
#include "scene_objects/menu_link.h"
#include "scene_objects/moveable_drag.h"
#include "scene_objects/moveable_pick_up.h"
#include "scene_objects/shapeable.h"
#include "scene_objects/shapeable_track.h"
#include "scene_objects/sprite_fader.h"
#include "scene_objects/switches.h"
#include "scene_objects/tint_map.h"

namespace PW {

void RegisterSceneObjectTypes(host::TypeRegistry& types) {
    // The name is a plain string that the compiler does not compare with the template argument, so
    // a misspelt or swapped name would still compile.
    types.Add<SpriteFader>("SpriteFader");
    types.Add<LimitVisibility>("LimitVisibility");
    types.Add<TintMap>("TintMap");
    types.Add<FollowTintMap>("FollowTintMap");
    types.Add<AlignToCamera>("AlignToCamera");
    types.Add<InteractiveBoundary>("InteractiveBoundary");
    types.Add<Invisible>("Invisible");
    types.Add<LightSwitch>("LightSwitch");
    types.Add<ParticleSwitch>("ParticleSwitch");
    types.Add<MenuLink>("MenuLink");
    types.Add<Moveable>("Moveable");
    types.Add<Moveable_Drag>("Moveable_Drag");
    types.Add<Moveable_PickUp>("Moveable_PickUp");
    types.Add<JointBreaker>("JointBreaker");
    types.Add<DragTrack_Straight>("DragTrack_Straight");
    types.Add<DragTrack_Curved>("DragTrack_Curved");
    types.Add<DragTrack_Hinge>("DragTrack_Hinge");
    types.Add<TrackSnapData>("TrackSnapData");
    // ShapeKey and ShapeGroup are records, not components: a Shapeable holds its groups in a list,
    // and each group holds its keys.
    types.Add<ShapeKey>("ShapeKey");
    types.Add<ShapeGroup>("ShapeGroup");
    types.Add<Shapeable>("Shapeable");
    // The track and its shot are added, but ShapeableMixer and ShapeablePlayableBehaviour are not,
    // as CreateMixer and CreateBehaviour build those directly with make_unique.
    types.Add<ShapeableTrack>("ShapeableTrack");
    types.Add<ShapeableShot>("ShapeableShot");

    types.Add<ActionSendMessage>("ActionSendMessage");
    types.Add<ActionTeleport>("ActionTeleport");
    types.Add<ActionInstantiate>("ActionInstantiate");
    types.Add<ActionAnim>("ActionAnim");
    types.Add<ActionChangeMaterial>("ActionChangeMaterial");
    types.Add<ActionObjectCheck>("ActionObjectCheck");
    types.Add<ActionParent>("ActionParent");
    types.Add<ActionSpriteFade>("ActionSpriteFade");
    types.Add<ActionTagCheck>("ActionTagCheck");
    types.Add<ActionVisibleCheck>("ActionVisibleCheck");
    types.Add<ActionEvent>("ActionEvent");
    types.Add<ActionTintMap>("ActionTintMap");
    types.Add<ActionVisible>("ActionVisible");
    types.Add<ActionBlendShape>("ActionBlendShape");
    types.Add<ActionTransform>("ActionTransform");
    types.Add<ActionTransformRecord>("ActionTransformRecord");
    types.Add<ActionMoveableCheck>("ActionMoveableCheck");
    types.Add<ActionTrackCheck>("ActionTrackCheck");
    types.Add<ActionTrackRegion>("ActionTrackRegion");
    types.Add<ActionTrackSet>("ActionTrackSet");
}

}  // namespace PW
