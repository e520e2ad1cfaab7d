#pragma once

#include <memory>

#include "actionlists/action_list.h"
#include "host/audio/audio_clip.h"
#include "host/physics3d/body3d.h"
#include "interaction/cursor_icon.h"
#include "scene_objects/moveable.h"

namespace PW {

class _Camera;
class InteractiveBoundary;
class Sound;

/// Which point of a held object must stay on the screen.
enum class OffScreenRelease { GrabPoint, TransformCentre, DoNotRelease };

/// An object that the player can take hold of. Its layer says whether it can be grabbed.
class DragBase : public Moveable, public host::ContactListener3D {
public:
    static void Describe(host::Type<DragBase>& type);

    host::Ref<InteractiveBoundary> interactiveBoundary;
    host::Ref<_Camera> limitToCamera;
    bool invertInput = false;
    float maxSpeed = 200;
    float playerMovementReductionFactor = 0;  ///< 0..1: how much holding it slows the player.
    float playerMovementInfluence = 1;        ///< How much the camera's own movement drags it.
    bool allowZooming = false;
    float zoomSpeed = 60;
    float minZoom = 1;  ///< Distances from the camera.
    float maxZoom = 3;
    float rotationFactor = 1;  ///< Higher turns more slowly.
    bool showIcon = false;
    int iconID = -1;
    std::shared_ptr<host::AudioClip> moveSoundClip;
    std::shared_ptr<host::AudioClip> collideSoundClip;
    float slideSoundThreshold = 0.03f;
    float slidePitchFactor = 1;
    bool onlyPlayLowerCollisionSound = false;
    bool ignoreMoveableRigidbodies = false;
    bool ignorePlayerCollider = false;
    bool childrenShareLayer = false;
    OffScreenRelease offScreenRelease = OffScreenRelease::GrabPoint;

    bool IsOn(bool accountForCamera = false) const;
    void TurnOn(bool manualSet = true);
    void TurnOff(bool manualSet = true);
    void LimitToActiveCamera(const _Camera* camera);
    void PlaceOnLayer(int layer);

    bool IsHeld() const { return isHeld; }
    /// For a hold that has been broken: the input lets go in the next frame.
    void MarkNotHeld() { isHeld = false; }
    bool CanGrab() const { return IsOn(true) && PlayerIsWithinBoundary(); }
    bool PlayerIsWithinBoundary() const;
    bool IsOnScreen() const;
    bool IsCloseToCamera(float distance) const;
    host::Vec3 GetGrabPosition() const;
    CursorIcon* GetMainIcon() const { return icon.get(); }

    virtual void UpdateMovement() {}
    virtual void _FixedUpdate() {}
    virtual bool CanToggleCursor() const { return false; }
    virtual void DrawGrabIcon();
    virtual void Grab(host::Vec3 grabPosition);
    virtual void LetGo(bool ignoreInteractions = false);
    virtual void ApplyDragForce(host::Vec3 /*force*/, host::Vec3 /*mousePosition*/, float /*distance*/) {}

protected:
    static constexpr float speedFactor = 0.16f;

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnCollisionEnter(host::Collider3D& other) override;
    void OnCollisionExit(host::Collider3D& other) override;

    void PlaceGrabPoint(host::Vec3 position);
    void DrawIconAt(host::Vec3 position) const;
    /// The torque that a drag force gives the object, as seen from the camera.
    host::Vec3 TorqueFor(host::Vec3 force) const;
    void PlayMoveSound(float speed);
    void PlayCollideSound();
    void UpdateZoom();
    void LimitZoom();
    void LimitCollisions();
    /// Runs whichever list `source` names, with this object in a parameter.
    void RunList(ActionListSource source, ActionList* list, const std::shared_ptr<ActionListAsset>& asset,
                 int parameterID, bool restartIfRunning);

    bool isHeld = false;
    float distanceToCamera = 0;
    float originalDrag = 0;
    float originalAngularDrag = 0;
    int numCollisions = 0;
    host::Ref<Sound> moveSound;

private:
    void OnSwitchCamera(_Camera* from, _Camera* to, float transitionTime);
    host::Ref<host::Object> CreateChild(std::string_view role);

    bool isOn = true;
    host::Ref<host::Object> grabPoint;
    host::Ref<Sound> collideSound;
    std::unique_ptr<CursorIcon> icon;
};

}  // namespace PW
