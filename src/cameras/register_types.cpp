/*
 * Enters the camera module's types in the host's type registry, each under a text name. One call
 * to RegisterCameraTypes adds the camera and background components, then the timeline tracks and
 * shots, then the camera actions. The function keeps no state of its own; what it adds lives in
 * the registry that the caller passes in.
 */
#include "cameras/register_types.h"

#include "cameras/actions/camera_actions.h"
#include "cameras/background_camera.h"
#include "cameras/background_image.h"
#include "cameras/background_image_ui.h"
#include "cameras/camera_tracks.h"
#include "cameras/first_person_camera.h"
#include "cameras/game_camera.h"
#include "cameras/game_camera_25d.h"
#include "cameras/game_camera_2d.h"
#include "cameras/game_camera_2d_drag.h"
#include "cameras/game_camera_animated.h"
#include "cameras/game_camera_third_person.h"
#include "cameras/main_camera.h"
#include "cameras/parallax_2d.h"

namespace PW {

// The names are plain string literals, so renaming a class does not change the name it is
// registered under; the two have to be kept in step by hand.
void RegisterCameraTypes(host::TypeRegistry& types) {
    types.Add<MainCamera>("MainCamera");
    types.Add<_Camera>("_Camera");
    types.Add<GameCamera>("GameCamera");
    types.Add<GameCamera2D>("GameCamera2D");
    types.Add<GameCamera2DDrag>("GameCamera2DDrag");
    types.Add<GameCamera25D>("GameCamera25D");
    types.Add<GameCameraAnimated>("GameCameraAnimated");
    types.Add<GameCameraThirdPerson>("GameCameraThirdPerson");
    types.Add<FirstPersonCamera>("FirstPersonCamera");
    types.Add<BackgroundCamera>("BackgroundCamera");
    types.Add<BackgroundImage>("BackgroundImage");
    types.Add<BackgroundImageUI>("BackgroundImageUI");
    types.Add<Parallax2D>("Parallax2D");

    types.Add<MainCameraTrack>("MainCameraTrack");
    types.Add<MainCameraShot>("MainCameraShot");
    types.Add<CameraFadeTrack>("CameraFadeTrack");
    types.Add<CameraFadeShot>("CameraFadeShot");

    types.Add<ActionCamera>("ActionCamera");
    types.Add<ActionCameraCrossfade>("ActionCameraCrossfade");
    types.Add<ActionCameraShake>("ActionCameraShake");
    types.Add<ActionCameraSplit>("ActionCameraSplit");
    types.Add<ActionCameraTP>("ActionCameraTP");
    types.Add<ActionFade>("ActionFade");
}

}  // namespace PW
