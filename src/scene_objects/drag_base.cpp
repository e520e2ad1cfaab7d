/*
 * Gives objects that can be dragged their common behaviour: being switched on and off, held,
 * zoomed, limited in collisions and heard. Whether one can be grabbed is shown by its layer, which
 * follows both isOn, the lasting choice, and the active camera when limitToCamera is set. Grab and
 * LetGo bracket a hold and tell the event manager; in between, the grab point, a child object,
 * marks the held spot. The zoom methods work from distanceToCamera, which they do not measure, so
 * it has to be up to date first.
 */
#include "scene_objects/drag_base.h"
#include "host/objects/fields.h"

#include <fmt/format.h>

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "core/cursor_manager.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/audio/audio_source.h"
#include "host/objects/layers.h"
#include "host/objects/time.h"
#include "host/physics3d/physics3d.h"
#include "host/render/camera.h"
#include "interaction/list_parameters.h"
#include "interaction/player_input.h"
#include "scene_objects/interactive_boundary.h"
#include "speech_sound/sound.h"

namespace PW {

namespace {

/// A held object stops almost at once when the pointer does.
constexpr float heldDamping = 20;
constexpr float moveSoundFadeTime = 0.2f;

}  // namespace

void DragBase::Describe(host::Type<DragBase>& type) {
    type.About("What objects that the player can take hold of share; its layer says whether it can be grabbed.");
    // The operations are wrapped in lambdas because the methods take a bool; each is called with
    // its default.
    PW_FIELDS(type.Base<Moveable>(), interactiveBoundary, limitToCamera, invertInput, maxSpeed,
              playerMovementReductionFactor, playerMovementInfluence, allowZooming, zoomSpeed, minZoom, maxZoom,
              rotationFactor, showIcon, iconID, moveSoundClip, collideSoundClip, slideSoundThreshold, slidePitchFactor,
              onlyPlayLowerCollisionSound, ignoreMoveableRigidbodies, ignorePlayerCollider, childrenShareLayer,
              offScreenRelease)
        .Operation("TurnOn", [](DragBase& draggable) { draggable.TurnOn(); })
        .Operation("TurnOff", [](DragBase& draggable) { draggable.TurnOff(); })
        .Operation("LetGo", [](DragBase& draggable) { draggable.LetGo(); });
    type.About("interactiveBoundary", "a region that the player must be in to grab it")
        .About("limitToCamera", "a game camera: it can be grabbed only while that camera is active")
        .About("invertInput", "drags move it the other way")
        .About("maxSpeed", "the fastest it moves when dragged")
        .About("playerMovementReductionFactor", "how much holding it slows the player, from 0 to 1")
        .About("playerMovementInfluence", "how much the camera's own movement drags it")
        .About("allowZooming", "it can be pulled nearer and pushed away while held")
        .About("zoomSpeed", "how fast it is pulled and pushed")
        .About("minZoom", "the nearest it comes to the camera, in scene units")
        .About("maxZoom", "the farthest it goes from the camera, in scene units")
        .About("rotationFactor", "how slowly it turns when turned; higher is slower")
        .About("showIcon", "the icon iconID is drawn where it is held")
        .About("iconID", "the cursor icon shown where it is held; -1 for none")
        .About("moveSoundClip", "the clip looped while it moves")
        .About("collideSoundClip", "the clip played when it bumps into something")
        .About("slideSoundThreshold", "the speed above which the move sound plays")
        .About("slidePitchFactor", "how much the move sound's pitch rises with speed")
        .About("onlyPlayLowerCollisionSound", "the bump sound plays only for hits from below")
        .About("ignoreMoveableRigidbodies", "it passes through other draggables' bodies")
        .About("ignorePlayerCollider", "it passes through the player")
        .About("childrenShareLayer", "its children move to its layer with it")
        .About("offScreenRelease",
               "when it is let go as it leaves the screen: by its grab point, by its centre, or never");
}

// Life cycle

void DragBase::OnWake() {
    Moveable::OnWake();
    // As a child it moves and turns with the object, so the held spot stays in the same place on
    // it.
    grabPoint = CreateChild("Grab point");
    if (moveSoundClip) {
        // The loop has a source of its own, so that its changing pitch and its fade-out leave the
        // bump sound alone.
        const auto child = CreateChild("Move sound");
        const auto source = child->AddComponent<host::AudioSource>();
        source->playOnWake = false;
        moveSound = child->AddComponent<Sound>();
    }
    if (const auto cursors = KickStarter::cursorManager(); cursors && iconID >= 0) {
        if (const auto found = cursors->GetCursorIconFromID(iconID)) {
            // Its own copy, since an icon keeps the state of its animation.
            icon = std::make_unique<CursorIcon>();
            icon->Copy(*found);
        }
    }
    collideSound = GetComponent<Sound>();
    if (!collideSound) {
        // A sound plays through a source of its own object.
        if (!GetComponent<host::AudioSource>()) GetObject().AddComponent<host::AudioSource>()->playOnWake = false;
        collideSound = GetObject().AddComponent<Sound>();
    }
}

host::Ref<host::Object> DragBase::CreateChild(std::string_view role) {
    const auto child = host::Object::Create(fmt::format("{} ({})", GetObject().Name(), role));
    child->SetParent(&GetObject(), false);
    return child;
}

void DragBase::OnEnable() {
    Moveable::OnEnable();
    if (const auto state = KickStarter::stateHandler()) state->Register(this);
    EventManager::OnSwitchCamera().Subscribe(this, &DragBase::OnSwitchCamera);
}

void DragBase::OnStart() {
    // OnEnable skips the registration when there is no state handler yet; this second try makes up
    // for it.
    if (const auto state = KickStarter::stateHandler()) state->Register(this);
}

void DragBase::OnDisable() {
    Moveable::OnDisable();
    if (const auto state = KickStarter::stateHandler()) state->Unregister(this);
    EventManager::OnSwitchCamera().Unsubscribe(this, &DragBase::OnSwitchCamera);
}

// On and off

void DragBase::TurnOn(bool manualSet) {
    if (const auto settings = KickStarter::settingsManager()) PlaceOnLayer(host::Layers::Find(settings->hotspotLayer));
    // A call with false changes only the layer. It has to stop here, as LimitToActiveCamera makes
    // such calls itself and the two would otherwise call each other without end.
    if (!manualSet) return;
    isOn = true;
    // isOn has to be set before this, since LimitToActiveCamera tests it and would turn the object
    // off again. With another camera active, the object goes straight back to the deactivated
    // layer but keeps isOn.
    if (const auto mainCamera = KickStarter::mainCamera()) LimitToActiveCamera(mainCamera->attachedCamera());
}

void DragBase::TurnOff(bool manualSet) {
    if (const auto settings = KickStarter::settingsManager())
        PlaceOnLayer(host::Layers::Find(settings->deactivatedLayer));
    // With false, isOn survives, so the object comes back when its camera does.
    if (manualSet) isOn = false;
}

void DragBase::LimitToActiveCamera(const _Camera* camera) {
    if (!limitToCamera || !camera) return;
    if (camera == limitToCamera && isOn) {
        TurnOn(false);
    } else {
        TurnOff(false);
    }
}

void DragBase::OnSwitchCamera(_Camera* /*from*/, _Camera* to, float /*transitionTime*/) { LimitToActiveCamera(to); }

bool DragBase::IsOn(bool accountForCamera) const {
    const auto settings = KickStarter::settingsManager();
    // Both signs have to agree: an object that is on the deactivated layer only because of its
    // camera still has isOn set and is left to the camera test below. With accountForCamera false
    // it counts as on.
    if (settings && GetObject().Layer() == host::Layers::Find(settings->deactivatedLayer) && !isOn) return false;
    if (accountForCamera && limitToCamera) {
        const auto mainCamera = KickStarter::mainCamera();
        if (mainCamera && mainCamera->attachedCamera() != limitToCamera) return false;
    }
    return true;
}

void DragBase::PlaceOnLayer(int layer) {
    GetObject().SetLayer(layer);
    if (!childrenShareLayer) return;
    for (const auto& child : GetObject().Children()) {
        if (child) child->SetLayer(layer);
    }
}

// Grabbing

bool DragBase::PlayerIsWithinBoundary() const {
    return !interactiveBoundary || !KickStarter::player() || interactiveBoundary->PlayerIsPresent();
}

host::Vec3 DragBase::GetGrabPosition() const { return grabPoint ? grabPoint->Position() : GetObject().Position(); }

void DragBase::PlaceGrabPoint(host::Vec3 position) {
    if (grabPoint) grabPoint->SetPosition(position);
}

bool DragBase::IsOnScreen() const {
    if (offScreenRelease == OffScreenRelease::DoNotRelease) return true;
    const auto camera = KickStarter::CameraMain();
    const auto mainCamera = KickStarter::mainCamera();
    // Errs towards on screen: without cameras there is nothing to measure by, and false would read
    // as having left the screen.
    if (!camera || !mainCamera) return true;
    const auto point = offScreenRelease == OffScreenRelease::GrabPoint ? GetGrabPosition() : GetObject().Position();
    const auto screen = camera->WorldToScreenPoint(point);
    const auto area = mainCamera->GetPlayableScreenArea(false, false);
    // The far edges are outside: in an area from 0 to 800, x = 0 is in and x = 800 is out.
    return screen.x >= area.x && screen.x < area.XMax() && screen.y >= area.y && screen.y < area.YMax();
}

bool DragBase::IsCloseToCamera(float distance) const {
    const auto camera = KickStarter::CameraMainTransform();
    return camera && glm::distance(GetGrabPosition(), camera->Position()) < distance;
}

void DragBase::Grab(host::Vec3 grabPosition) {
    isHeld = true;
    PlaceGrabPoint(grabPosition);
    if (const auto body = Rigidbody()) {
        // Saved before heldDamping replaces them. A second Grab during the same hold would save 20
        // as the original, so it must not happen.
        originalDrag = body->linearDamping;
        originalAngularDrag = body->angularDamping;
        body->linearDamping = body->angularDamping = heldDamping;
    }
    // Called last, so that listeners find the object held and its grab point in place.
    EventManager::Call_OnGrabMoveable(this);
}

void DragBase::LetGo(bool /*ignoreInteractions*/) {
    isHeld = false;
    EventManager::Call_OnDropMoveable(this);
}

host::Vec3 DragBase::TorqueFor(host::Vec3 force) const {
    const auto camera = KickStarter::CameraMainTransform();
    if (!camera) return host::Vec3(0);
    // The farther out it is held, the larger the divisor, but only by the square root: at distance
    // 4 with rotationFactor 1 it is 2 * 2.4 = 4.8, and at distance 16 it is 9.6.
    const float lever = std::sqrt(glm::distance(GetObject().Position(), GetGrabPosition())) * 2.4f * rotationFactor;
    // Held at its very centre, it has no lever to turn it by.
    if (!(lever > 0)) return host::Vec3(0);
    // At right angles to both the force and the view, so a push straight along the view turns
    // nothing.
    return glm::cross(force, camera->Forward()) / lever;
}

// Drawing

void DragBase::DrawGrabIcon() {
    if (isHeld && showIcon) DrawIconAt(GetGrabPosition());
}

void DragBase::DrawIconAt(host::Vec3 position) const {
    const auto camera = KickStarter::CameraMain();
    if (!icon || !camera) return;
    const auto screen = camera->WorldToScreenPoint(position);
    // A point behind the camera still projects to screen coordinates, and the icon would appear
    // where nothing is held.
    if (screen.z <= 0) return;
    icon->Draw({screen.x, screen.y});
}

// Sounds

void DragBase::PlayMoveSound(float speed) {
    if (!moveSound || !moveSoundClip) return;
    const auto source = moveSound->audioSource();
    if (!source) return;
    if (slidePitchFactor > 0) {
        // Closes part of the gap on each call: at 0.02 seconds a frame the share is 0.06, so a
        // pitch of 1 heading for 0.5 becomes 0.97. Frames over a third of a second jump to the
        // target, which is capped at 1.
        source->pitch =
            host::Lerp(source->pitch, std::min(slidePitchFactor * speed, 1.f), host::Clamp01(3 * host::Time::Delta()));
    }
    if (speed > slideSoundThreshold) {
        // Started only when silent, or each call would begin the clip again.
        if (!moveSound->IsPlaying()) moveSound->Play(moveSoundClip, true);
    } else if (moveSound->IsPlaying() && !moveSound->IsFading()) {
        moveSound->FadeOut(moveSoundFadeTime);
    }
}

void DragBase::PlayCollideSound() {
    // Contacts at time 0, such as objects that begin the scene touching, make no sound.
    if (!collideSound || !collideSoundClip || host::Time::Now() <= 0) return;
    if (const auto source = collideSound->audioSource()) source->PlayOneShot(collideSoundClip);
}

namespace {

bool IsPlayerObject(const host::Object& object) {
    const auto player = KickStarter::player();
    return player && object.IsChildOf(&player->GetObject());
}

}  // namespace

void DragBase::OnCollisionEnter(host::Collider3D& other) {
    // Every contact but the player's counts, with or without a player in the scene.
    if (IsPlayerObject(other.GetObject())) return;
    // Both handlers skip the player, so that each counted contact is taken off again.
    ++numCollisions;
    PlayCollideSound();
}

void DragBase::OnCollisionExit(host::Collider3D& other) {
    if (IsPlayerObject(other.GetObject())) return;
    // Stays at 0 when a contact ends that was not counted, for example one with an object that was
    // the player when it began.
    numCollisions = std::max(numCollisions - 1, 0);
}

// Zoom

void DragBase::UpdateZoom() {
    const auto input = KickStarter::playerInput();
    const auto camera = KickStarter::CameraMainTransform();
    if (!input || !camera) return;
    const float zoom = input->InputGetAxis("ZoomMoveable");
    const auto offset = GetObject().Position() - camera->Position();
    auto direction = host::Normalized(offset);
    const float d = distanceToCamera;
    // Slows down over the last unit before a limit: with minZoom 2 and d 2.4 the step is
    // multiplied by 0.4, so the object eases towards the limit.
    if (d - minZoom < 1 && zoom < 0) {
        direction *= d - minZoom;
    } else if (maxZoom - d < 1 && zoom > 0) {
        direction *= maxZoom - d;
    }
    // Holds only for movement farther out of range; zooming back from beyond a limit is still
    // allowed.
    const bool atLimit = (zoom < 0 && d < minZoom) || (zoom > 0 && d > maxZoom);
    if (const auto body = Rigidbody()) {
        if (atLimit) {
            body->AddForce(-direction * zoom * zoomSpeed);
            body->velocity = host::Vec3(0);
        } else {
            body->AddForce(direction * zoom * zoomSpeed);
        }
    } else if (!atLimit) {
        GetObject().SetPosition(GetObject().Position() + direction * zoom * zoomSpeed * host::Time::Delta());
    }
}

void DragBase::LimitZoom() {
    const auto camera = KickStarter::CameraMainTransform();
    if (!camera || distanceToCamera <= 0) return;
    const float limit = distanceToCamera < minZoom ? minZoom : distanceToCamera > maxZoom ? maxZoom : 0;
    if (limit <= 0) return;
    const auto centre = camera->Position();
    // Scales the offset: at distance 6 with maxZoom 3 it is divided by 2, which leaves the
    // direction as it was.
    GetObject().SetPosition(centre + (GetObject().Position() - centre) / (distanceToCamera / limit));
}

// Collisions

void DragBase::LimitCollisions() {
    const auto own = GetComponentsInChildren<host::Collider3D>(true);
    std::vector<host::Ref<host::Collider3D>> solid;
    for (const auto& collider : own) {
        // The object's own triggers are left out: they block nothing, so there is no collision to
        // switch off.
        if (collider && !collider->isTrigger) solid.push_back(collider);
    }
    for (std::size_t i = 0; i < solid.size(); ++i) {
        for (std::size_t j = i + 1; j < solid.size(); ++j) host::Physics3D::IgnoreCollision(*solid[i], *solid[j]);
    }
    const auto ignoreAll = [&solid](const std::vector<host::Ref<host::Collider3D>>& others) {
        for (const auto& mine : solid) {
            for (const auto& other : others) {
                // Objects nested in one another list some of the same colliders, and a collider is
                // not to be paired with itself.
                if (other && other != mine) host::Physics3D::IgnoreCollision(*mine, *other);
            }
        }
    };
    if (const auto player = KickStarter::player(); player && ignorePlayerCollider)
        ignoreAll(player->GetComponentsInChildren<host::Collider3D>(true));
    if (!ignoreMoveableRigidbodies) return;
    for (const auto& draggable : host::FindAll<DragBase>()) {
        if (draggable && draggable != this) ignoreAll(draggable->GetComponentsInChildren<host::Collider3D>(true));
    }
}

// Interactions

void DragBase::RunList(ActionListSource source, ActionList* list, const std::shared_ptr<ActionListAsset>& asset,
                       int parameterID, bool restartIfRunning) {
    const auto settings = KickStarter::settingsManager();
    // An object on the deactivated layer starts no list, whether it was turned off or only its
    // camera is inactive.
    if (settings && GetObject().Layer() == host::Layers::Find(settings->deactivatedLayer)) return;
    if (source == ActionListSource::InScene) {
        if (!list) return;
        const auto manager = KickStarter::actionListManager();
        // Without restartIfRunning a running list is left to finish and the call does nothing.
        if (!restartIfRunning && manager && manager->IsListRunning(list)) return;
        // Passed before Interact, so the list has the object from its first action. A negative ID
        // passes nothing.
        if (parameterID >= 0) PassObject(*list, parameterID, GetObject());
        list->Interact();
        return;
    }
    if (!asset) return;
    const auto manager = KickStarter::actionListAssetManager();
    if (!restartIfRunning && manager && manager->IsListRunning(asset)) return;
    if (parameterID >= 0) PassObject(*asset, parameterID, GetObject());
    asset->Interact();
}

}  // namespace PW
