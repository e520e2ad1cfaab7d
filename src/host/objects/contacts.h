#pragma once

#include <map>
#include <tuple>

#include "host/objects/object.h"
#include "host/objects/world.h"

namespace host {

/// What became of two colliders that touch, or touched, at a physics step.
enum class ContactChange { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };

/// How often a collider and its body, 0 times for none, have been enabled: a touch that either count
/// has grown since is another touch.
struct Enablings {
    int collider = 0;
    int body = 0;

    auto operator<=>(const Enablings&) const = default;
};

/// Two colliders that touch after a physics step, of the 2D or the 3D simulation.
template <class Collider>
struct Contact {
    /// Each collider with how often it and its body have been enabled, so that an off and on between
    /// two steps counts as leaving and entering again.
    using Key = std::tuple<const Collider*, Enablings, const Collider*, Enablings>;

    Ref<Collider> a, b;
    bool isTrigger = false;
};

template <class Collider>
using Contacts = std::map<typename Contact<Collider>::Key, Contact<Collider>>;

/// Notes that two colliders touch, in the same order whichever the simulation names first; the
/// enablings are as `Contact::Key` counts them.
template <class Collider>
void AddContact(Contacts<Collider>& contacts, Collider& a, Enablings aEnablings, Collider& b, Enablings bEnablings) {
    if (&b < &a) return AddContact(contacts, b, bEnablings, a, aEnablings);
    contacts.try_emplace(typename Contact<Collider>::Key(&a, aEnablings, &b, bEnablings),
                         Contact<Collider>{&a, &b, a.isTrigger || b.isTrigger});
}

/// Calls `tell(change, collider, other)` for each side of every touch that ended since `previous`, and
/// then of every touch in `now` that began or, with a trigger, lasts. Leaving comes first, so that a
/// collider enabled again leaves before it enters. A listener may destroy either collider: its other
/// side is then not told.
template <class Collider, class Tell>
void ReportContacts(const Contacts<Collider>& previous, const Contacts<Collider>& now, Tell tell) {
    const auto bothSides = [&](ContactChange change, const Contact<Collider>& touch) {
        if (touch.a && touch.b) tell(change, *touch.a, *touch.b);
        if (touch.a && touch.b) tell(change, *touch.b, *touch.a);
    };
    for (const auto& [key, touch] : previous) {
        if (!now.contains(key))
            bothSides(touch.isTrigger ? ContactChange::TriggerExit : ContactChange::CollisionExit, touch);
    }
    for (const auto& [key, touch] : now) {
        const bool isNew = !previous.contains(key);
        if (touch.isTrigger) {
            if (isNew) bothSides(ContactChange::TriggerEnter, touch);
            bothSides(ContactChange::TriggerStay, touch);
        } else if (isNew) {
            bothSides(ContactChange::CollisionEnter, touch);
        }
    }
}

/// Calls `call(listener)`, guarded, for each `Listener` on the object and on the object of its body, when
/// that is another; disabled listeners hear of touches too.
template <class Listener, class Call>
void TellOfContact(Object& object, Object* bodyObject, Call call) {
    for (Object* each : {&object, bodyObject == &object ? nullptr : bodyObject}) {
        if (!each) continue;
        for (const Ref<Listener>& listener : each->GetComponents<Listener>()) {
            if (listener) Guarded(listener.GetEntity(), [&] { call(*listener); });
        }
    }
}

/// The operations by which one simulation's listeners hear of each change.
template <class Collider, class TriggerListener, class ContactListener>
struct ContactOperations {
    void (TriggerListener::*triggerEnter)(Collider&);
    void (TriggerListener::*triggerStay)(Collider&);
    void (TriggerListener::*triggerExit)(Collider&);
    void (ContactListener::*collisionEnter)(Collider&);
    void (ContactListener::*collisionExit)(Collider&);
};

/// Tells the listeners on the collider's object, and on its body's, that its touch with `other` changed.
template <class Collider, class TriggerListener, class ContactListener>
void TellOfChange(const ContactOperations<Collider, TriggerListener, ContactListener>& operations, ContactChange change,
                  Object& object, Object* bodyObject, Collider& other) {
    const auto tell = [&]<class Listener>(void (Listener::*operation)(Collider&)) {
        TellOfContact<Listener>(object, bodyObject, [&](Listener& listener) { (listener.*operation)(other); });
    };
    switch (change) {
        case ContactChange::TriggerEnter: return tell(operations.triggerEnter);
        case ContactChange::TriggerStay: return tell(operations.triggerStay);
        case ContactChange::TriggerExit: return tell(operations.triggerExit);
        case ContactChange::CollisionEnter: return tell(operations.collisionEnter);
        case ContactChange::CollisionExit: return tell(operations.collisionExit);
    }
}

}  // namespace host
