/*
 * Keeps hold of one bus for the run and raises events through it. Every trigger goes through
 * Raise, which gets the bus from Instance, looks the name up in the table for its payload and
 * calls the listeners found there.
 */
#include "puzzles/common/event_bus.h"

#include "host/objects/world.h"
#include "host/text/log.h"

namespace Assets::Scripts::Events {
namespace {

struct Slot {
    /// Empties itself when the bus is destroyed, as at a scene change.
    host::Ref<EventBus> bus;
};

}  // namespace

void EventBus::Describe(host::Type<EventBus>& type) {
    type.About("The puzzles' messenger: every scene that shows a puzzle needs one, on any object.");
}

host::Ref<EventBus> EventBus::Instance() {
    auto& held = host::PerRun<Slot>().bus;
    // A held bus is returned without another look at IsEnabled; only the search below checks that.
    if (held) return held;
    for (const auto& bus : host::FindAll<EventBus>()) {
        if (bus->IsEnabled()) return held = bus;
    }
    host::Log::Error(
        "There needs to be at least one active EventBus script on a GameObject in your scene. In content it is "
        "the component \"Assets.Scripts.Events.EventBus\".");
    return nullptr;
}

// Never searches or logs, unlike Instance, so stopping a listener cannot pick up a new bus.
EventBus* EventBus::HeldBus() { return host::PerRun<Slot>().bus.Get(); }

template <class Signature, class... Args>
void EventBus::Raise(Table<Signature> EventBus::*table, std::string_view name, const Args&... args) {
    const auto bus = Instance();
    if (!bus) return;
    // Names are only ever added, so the entry outlives listeners that subscribe to new names.
    const auto& entries = (*bus).*table;
    // A name without an entry is passed over in silence, and triggering does not add one.
    if (const auto found = entries.find(name); found != entries.end()) found->second.Raise(args...);
}

void EventBus::TriggerEvent(std::string_view name) { Raise(&EventBus::_eventDictionary, name); }
void EventBus::TriggerEvent(std::string_view name, int value) { Raise(&EventBus::_eventParamsDictionary, name, value); }
// The argument's type picks the overload: true reaches the bool listeners, 1 the integer ones.
void EventBus::TriggerEvent(std::string_view name, bool value) {
    Raise(&EventBus::_eventBoolParamsDictionary, name, value);
}
void EventBus::TriggerEventObject(std::string_view name, const host::AnyRef& value) {
    Raise(&EventBus::_eventObjectParamsDictionary, name, value);
}

}  // namespace Assets::Scripts::Events
