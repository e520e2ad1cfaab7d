/*
 * Puts a fixed camera's background picture on show by turning off all the others, turning on its
 * own and then preparing the main camera, if there is one.
 */
#include "cameras/game_camera_25d.h"

#include "cameras/background_camera.h"
#include "cameras/background_image.h"
#include "cameras/background_image_ui.h"
#include "cameras/main_camera.h"
#include "core/kick_starter.h"
#include "host/objects/fields.h"

namespace PW {

void GameCamera25D::Describe(host::Type<GameCamera25D>& type) {
    type.About("A fixed camera pose over a pre-rendered background.");
    PW_FIELDS(type.Base<_Camera>(), backgroundImage, isActiveEditor, perspectiveOffset)
        .Operation("SetActiveBackground", &GameCamera25D::SetActiveBackground);
    type.About("backgroundImage", "the background picture shown while it is active")
        .About("isActiveEditor", "kept for editing tools; the game does not read it")
        .About("perspectiveOffset", "shifts its view across and up without moving it");
}

void GameCamera25D::SetActiveBackground() {
    // Without a picture of its own the call changes nothing, so whatever is showing stays up.
    if (!backgroundImage) return;
    BackgroundCamera::Instance();
    BackgroundImageUI::Instance();
    // The others go first, since one of them may show the same picture and would clear it.
    for (const auto& image : host::FindAll<BackgroundImage>()) {
        // Its own picture is passed over, so activating a camera whose background is already
        // showing does not turn that off first.
        if (image != backgroundImage) image->TurnOff();
    }
    backgroundImage->TurnOn();
    if (const auto mainCamera = KickStarter::mainCamera()) mainCamera->PrepareForBackground();
}

}  // namespace PW
