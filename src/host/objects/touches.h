#pragma once

#include <map>
#include <tuple>

#include "host/objects/object.h"
#include "host/objects/world.h"

namespace host {

/// What became of two colliders that touch, or touched, at a physics step.
enum class TouchChange { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

/// Two colliders that touch after a physics step, of the 2D or the 3D simulation.
template <class Collider>
struct Touch {
    /// Each collider with how often it and its body have been enabled, so that an off and on between
    /// two steps counts as leaving and entering again.
    using Key = std::tuple<const Collider*, int, const Collider*, int>;

    /// The key of the two, in the same order whichever comes first.
    static Key KeyOf(const Collider* a, int aEnablings, const Collider* b, int bEnablings) {
        return b < a ? Key(b, bEnablings, a, aEnablings) : Key(a, aEnablings, b, bEnablings);
    }

    Ref<Collider> a, b;
    bool isTrigger = false;
};

template <class Collider>
using Touches = std::map<typename Touch<Collider>::Key, Touch<Collider>>;

/// Calls `tell(change, collider, other)` for each side of every touch that ended since `previous`, and
/// then of every touch in `now` that began or, with a trigger, lasts. Leaving comes first, so that a
/// collider enabled again leaves before it enters. A listener may destroy either collider: its other
/// side is then not told.
template <class Collider, class Tell>
void ReportTouches(const Touches<Collider>& previous, const Touches<Collider>& now, Tell tell) {
    const auto bothSides = [&](TouchChange change, const Touch<Collider>& touch) {
        if (touch.a && touch.b) tell(change, *touch.a, *touch.b);
        if (touch.a && touch.b) tell(change, *touch.b, *touch.a);
    };
    for (const auto& [key, touch] : previous) {
        if (!now.contains(key))
            bothSides(touch.isTrigger ? TouchChange::TriggerExit : TouchChange::CollisionExit, touch);
    }
    for (const auto& [key, touch] : now) {
        const bool isNew = !previous.contains(key);
        if (touch.isTrigger) {
            if (isNew) bothSides(TouchChange::TriggerEnter, touch);
            bothSides(TouchChange::TriggerStay, touch);
        } else if (isNew) {
            bothSides(TouchChange::CollisionEnter, touch);
        }
    }
}

/// Calls `call(listener)`, guarded, for each `Listener` on the object and on the object of its body, when
/// that is another; disabled listeners hear of touches too.
template <class Listener, class Call>
void TellOfTouch(Object& object, Object* bodyObject, Call call) {
    for (Object* each : {&object, bodyObject == &object ? nullptr : bodyObject}) {
        if (!each) continue;
        for (const Ref<Listener>& listener : each->GetComponents<Listener>()) {
            if (listener) Guarded(listener.GetEntity(), [&] { call(*listener); });
        }
    }
}

}  // namespace host
