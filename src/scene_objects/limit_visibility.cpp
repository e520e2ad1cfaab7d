/*
 * Shows or hides an object's renderers and video according to which game camera is attached.
 * Waking gathers what to switch, starting folds the old single camera into the list and sets a
 * first state, and `_Update` then keeps the state in step with the main camera. Both paths end in
 * `SetVisibility`, which also records the state in `isVisible`.
 */
#include "scene_objects/limit_visibility.h"
#include "host/objects/fields.h"

#include <algorithm>

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/video/video_player.h"

namespace PW {

void LimitVisibility::Describe(host::Type<LimitVisibility>& type) {
    type.About("Shows its object only while one of the listed game cameras is active.");
    PW_FIELDS(type, limitToCamera, limitToCameras, affectChildren, negateEffect, isLockedOff)
        .Operation("SetVisibility", &LimitVisibility::SetVisibility);
    type.About("limitToCamera", "the one camera of older files; limitToCameras takes it")
        .About("limitToCameras", "the game cameras while which it shows")
        .About("affectChildren", "its children show and hide with it")
        .About("negateEffect", "it shows except while those cameras are active")
        .About("isLockedOff", "it is hidden whatever the camera");
}

void LimitVisibility::OnWake() {
    renderers_.clear();
    if (const auto own = GetComponent<host::Renderer>()) renderers_.push_back(own);
    if (affectChildren) {
        for (const auto& renderer : GetComponentsInChildren<host::Renderer>(true)) {
            // The search keeps a renderer from being listed twice, as its own is already in the
            // list.
            if (std::ranges::find(renderers_, renderer) == renderers_.end()) renderers_.push_back(renderer);
        }
    }
    videoPlayer = GetComponent<host::VideoPlayer>();
}

void LimitVisibility::OnEnable() {
    if (const auto state = KickStarter::stateHandler()) state->Register(this);
}

void LimitVisibility::OnDisable() {
    if (const auto state = KickStarter::stateHandler()) state->Unregister(this);
}

void LimitVisibility::OnStart() {
    // `OnEnable` does nothing while there is no state handler, so this second call registers with
    // one that has appeared since.
    OnEnable();
    Upgrade();
    const auto mainCamera = KickStarter::mainCamera();
    if (limitToCameras.empty() || !mainCamera) return;
    const auto attached = mainCamera->attachedCamera();
    SetVisibility(attached && !isLockedOff && IsListed(attached));
}

void LimitVisibility::Upgrade() {
    // Clearing the old field afterwards makes a repeated call harmless, and the search avoids a
    // duplicate entry.
    if (limitToCamera && !IsListed(limitToCamera)) limitToCameras.push_back(limitToCamera);
    limitToCamera = nullptr;
}

bool LimitVisibility::IsListed(const _Camera* camera) const {
    return camera && std::ranges::any_of(limitToCameras, [camera](const auto& listed) { return listed == camera; });
}

void LimitVisibility::_Update() {
    const auto mainCamera = KickStarter::mainCamera();
    if (limitToCameras.empty() || !mainCamera) return;
    if (isLockedOff) {
        // Only once, so that something else may show it again.
        if (isVisible) SetVisibility(false);
        return;
    }
    // During a transition the camera being left counts as well, so the object stays shown until
    // the blend away from a listed camera ends. With `negateEffect` on, a listed camera gives true
    // != true, which hides it.
    const bool listed = IsListed(mainCamera->attachedCamera()) || IsListed(mainCamera->GetTransitionFromCamera());
    SetVisibility(listed != negateEffect);
}

void LimitVisibility::SetVisibility(bool state) {
    for (const auto& renderer : renderers_) {
        if (renderer) renderer->SetEnabled(state);
    }
    // The video is hidden through its alpha, and the player itself is not disabled.
    if (videoPlayer) videoPlayer->targetCameraAlpha = state ? 1.f : 0.f;
    isVisible = state;
}

}  // namespace PW
