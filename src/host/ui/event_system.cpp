/*
 * Finds what lies under a screen point and runs the input module that turns input into events.
 * Once a frame, in the pointer phase, the service picks the current event system and lets its
 * module work. Raycast collects candidates from 2D colliders and canvases in a Frontmost, which
 * keeps the best by drawing order. The service also holds the registries of event systems and
 * raycasters, which the components join and leave as they are enabled and disabled.
 */
#include "host/ui/event_system.h"

#include "host/input/input.h"
#include "host/physics2d/queries2d.h"
#include "host/render/camera.h"
#include "host/ui/canvas.h"
#include "host/ui/graphic.h"

namespace host::ui {
namespace {

struct EventService : Service {
    void Run(Phase phase) override {
        const auto system = phase == Phase::PointerEvents ? EventSystem::Current() : nullptr;
        if (!system) return;
        const auto module = system->GetObject().GetOrAddComponent<InputModule>();
        // A disabled module is not replaced by a standard one, so disabling it silences the
        // events.
        if (module->IsActiveAndEnabled()) Guarded(module, [&] { module->Process(); });
    }

    Registry<EventSystem> systems;
    Registry<Raycaster2D> raycasters;
};

/// Keeps the frontmost of the hits that it is offered; of equals, the last.
class Frontmost {
public:
    // An overlay has no camera, and so ranks above anything seen through one. A hit without a
    // drawable keeps the default sort key.
    void Offer(Object& object, Camera* camera, const Drawable* drawable, bool onCanvas) {
        Rank rank;
        rank.isOverlay = camera == nullptr;
        if (camera) rank.cameraDepth = camera->depth;
        if (drawable && camera) rank.key = SortKey::Of(*drawable, *camera);
        if (drawable && !camera) rank.overlayOrder = drawable->sortingOrder;
        // Strictly less, so an equal later offer replaces the earlier one; the order in which
        // callers make their offers therefore settles ties.
        if (hit_ && rank < rank_) return;
        rank_ = std::move(rank);
        hit_ = {&object, camera, onCanvas};
    }
    const RaycastHit& Hit() const { return hit_; }

private:
    struct Rank {
        bool isOverlay = false;
        int overlayOrder = 0;
        float cameraDepth = 0;
        SortKey key;

        bool operator<(const Rank& other) const {
            // Compared from left to right: an overlay with sorting order -5 still beats a hit
            // through a camera of depth 10. Fields that do not apply to a hit keep their defaults,
            // so they do not decide between two of its kind.
            return std::tie(isOverlay, overlayOrder, cameraDepth, key) <
                   std::tie(other.isOverlay, other.overlayOrder, other.cameraDepth, other.key);
        }
    };

    Rank rank_;
    RaycastHit hit_;
};

void HitCanvases(Vec2 point, Frontmost& frontmost) {
    for (const Canvas* canvas : Canvas::AllCanvases()) {
        // Each canvas settles the order among its own graphics and offers a single one, which then
        // competes by the canvas's sorting rather than its own.
        const auto graphic = canvas->GraphicAt(point);
        if (graphic) frontmost.Offer(graphic->GetObject(), canvas->EventCamera(), canvas, true);
    }
}

// Follows the ray to the plane at the collider's depth and tests the point there. From z -10 with
// a direction z of 0.8, a collider at z 0 is met at distance 12.5. A ray almost parallel to the
// plane, or a plane behind its origin, is a miss.
bool IsUnder(const Collider2D& collider, const Ray& ray) {
    if (std::abs(ray.direction.z) < 1e-6f) return false;
    const float distance = (collider.GetObject().Position().z - ray.origin.z) / ray.direction.z;
    return distance >= 0 && collider.OverlapPoint(ray.PointAt(distance));
}

void HitColliders(Vec2 point, const Raycaster2D& raycaster, Frontmost& frontmost) {
    const auto camera = raycaster.GetComponent<Camera>();
    if (!camera || !camera->PixelRect().Contains(point)) return;

    const Ray ray = camera->ScreenPointToRay(point);
    // A layer has to be in all three masks: the raycaster's, the camera's and the default one for
    // 2D queries.
    const LayerMask mask = raycaster.eventMask & camera->cullingMask & Queries2D::DefaultMask();
    for (const Collider2D* collider : Collider2D::All()) {
        Object& object = collider->GetObject();
        if (!mask.Contains(object.Layer()) || !IsUnder(*collider, ray) || !FindHandler<EventHandler>(&object)) continue;
        // The collider has no drawing order of its own, so it borrows that of a drawable on its
        // object or below.
        frontmost.Offer(object, camera, object.GetComponentInChildren<Drawable>(), false);
    }
}

// Colliders are left out, so a point over a 2D collider alone gives false.
bool IsOverCanvas(Vec2 point) {
    Frontmost frontmost;
    HitCanvases(point, frontmost);
    return static_cast<bool>(frontmost.Hit());
}

}  // namespace

void EventSystem::Describe(Type<EventSystem>& type) {
    type.About(
        "Sends taps, clicks and drags to what lies under them on canvases and, with a Raycaster2D, to 2D colliders: "
        "puzzles need one.");
    type.Field("sendNavigationEvents", &EventSystem::sendNavigationEvents)
        .Field("dragThreshold", &EventSystem::dragThreshold)
        .Operation("SetSelected", &EventSystem::SetSelected);
    type.About("sendNavigationEvents", "direction keys and the submit button reach the selected widget")
        .About("dragThreshold", "how far, in screen pixels, a press must move before it is a drag");
}

Ref<EventSystem> EventSystem::Current() {
    const auto& systems = PerRun<EventService>().systems;
    return systems.IsEmpty() ? nullptr : *systems.begin();
}

void EventSystem::SetSelected(Object* object) {
    if (selected_ == object) return;
    // The new selection is stored before any handler runs, so OnDeselect already sees it.
    const Ref<Object> previous = std::exchange(selected_, object);
    Deliver<SelectionHandler>(previous, [](SelectionHandler& handler) { handler.OnDeselect(); });
    // OnDeselect may itself have selected something else; the check then keeps OnSelect from
    // reaching an object that is no longer selected.
    if (selected_ == object) Deliver<SelectionHandler>(object, [](SelectionHandler& handler) { handler.OnSelect(); });
}

RaycastHit EventSystem::Raycast(Vec2 screenPoint) {
    Frontmost frontmost;
    // Colliders are offered before canvases, so a canvas wins when both rank the same.
    for (const Raycaster2D* raycaster : PerRun<EventService>().raycasters) {
        HitColliders(screenPoint, *raycaster, frontmost);
    }
    HitCanvases(screenPoint, frontmost);
    return frontmost.Hit();
}

bool EventSystem::IsPointerOverCanvas() { return IsOverCanvas(Input::PointerPosition()); }

// False for a finger that is not among the present touches.
bool EventSystem::IsFingerOverCanvas(int fingerId) {
    return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
        return touch.fingerId == fingerId && IsOverCanvas(touch.position);
    });
}

// The first in the registry is the current system, so the order of enabling matters, and enabling
// one again puts it behind the others.
void EventSystem::OnEnable() { PerRun<EventService>().systems.Add(this); }
void EventSystem::OnDisable() { PerRun<EventService>().systems.Remove(this); }

void Raycaster2D::Describe(Type<Raycaster2D>& type) {
    type.About("Lets taps find the 2D colliders that the camera on its object sees.");
    type.Field("eventMask", &Raycaster2D::eventMask);
    type.About("eventMask", "the layers whose colliders it finds, of those that its camera sees");
}
void Raycaster2D::OnEnable() { PerRun<EventService>().raycasters.Add(this); }
void Raycaster2D::OnDisable() { PerRun<EventService>().raycasters.Remove(this); }

}  // namespace host::ui
