#pragma once

#include <map>
#include <string>
#include <string_view>

#include "host/objects/event.h"
#include "host/objects/object.h"

namespace Assets::Scripts::Events {

/// The string-keyed bus through which the pieces of one puzzle talk to each other. One must be
/// present and active in every scene that shows a puzzle; the first use finds it.
///
/// There are four independent tables, one per payload kind, so a name raised with an integer reaches
/// only the integer listeners of that name. A listener is its owner and method: subscribed twice it
/// runs twice, and a stop removes its last subscription. Listeners run synchronously, in the order
/// of subscription, and may subscribe, stop or trigger meanwhile.
class EventBus : public host::Component {
public:
    static void Describe(host::Type<EventBus>& type);

    /// The bus in use; when none is held, the first active bus of the open scenes. Its tables start
    /// empty, so a bus found in a new scene knows nothing of the last one's listeners. Without one, it logs an error
    /// (at every call) and gives none.
    static host::Ref<EventBus> Instance();

    template <class Owner>
    static void StartListening(std::string_view name, Owner* owner, void (Owner::*listener)()) {
        if (const auto bus = Instance()) Find(bus->_eventDictionary, name).Subscribe(owner, listener);
    }
    template <class Owner>
    static void StartListening(std::string_view name, Owner* owner, void (Owner::*listener)(int)) {
        if (const auto bus = Instance()) Find(bus->_eventParamsDictionary, name).Subscribe(owner, listener);
    }
    template <class Owner>
    static void StartListening(std::string_view name, Owner* owner, void (Owner::*listener)(bool)) {
        if (const auto bus = Instance()) Find(bus->_eventBoolParamsDictionary, name).Subscribe(owner, listener);
    }
    /// What the object is depends on the event: each documents what it carries.
    template <class Owner>
    static void StartListeningObject(std::string_view name, Owner* owner,
                                     void (Owner::*listener)(const host::AnyRef&)) {
        if (const auto bus = Instance()) Find(bus->_eventObjectParamsDictionary, name).Subscribe(owner, listener);
    }

    /// Without a bus in use, these do nothing and say nothing: they run while scenes close.
    template <class Owner>
    static void StopListening(std::string_view name, Owner* owner, void (Owner::*listener)()) {
        if (auto* event = Held(&EventBus::_eventDictionary, name)) event->Unsubscribe(owner, listener);
    }
    template <class Owner>
    static void StopListening(std::string_view name, Owner* owner, void (Owner::*listener)(int)) {
        if (auto* event = Held(&EventBus::_eventParamsDictionary, name)) event->Unsubscribe(owner, listener);
    }
    template <class Owner>
    static void StopListening(std::string_view name, Owner* owner, void (Owner::*listener)(bool)) {
        if (auto* event = Held(&EventBus::_eventBoolParamsDictionary, name)) event->Unsubscribe(owner, listener);
    }
    template <class Owner>
    static void StopListeningObject(std::string_view name, Owner* owner, void (Owner::*listener)(const host::AnyRef&)) {
        if (auto* event = Held(&EventBus::_eventObjectParamsDictionary, name)) event->Unsubscribe(owner, listener);
    }

    static void TriggerEvent(std::string_view name);
    static void TriggerEvent(std::string_view name, int value);
    static void TriggerEvent(std::string_view name, bool value);
    static void TriggerEventObject(std::string_view name, const host::AnyRef& value);

private:
    template <class Signature>
    using Table = std::map<std::string, host::Event<Signature>, std::less<>>;

    template <class Signature>
    static host::Event<Signature>& Find(Table<Signature>& table, std::string_view name) {
        auto found = table.find(name);
        if (found == table.end()) found = table.emplace(std::string(name), host::Event<Signature>()).first;
        return found->second;
    }
    /// The name's listeners on the bus in use, without looking for one; null when there are none.
    template <class Signature>
    static host::Event<Signature>* Held(Table<Signature> EventBus::*table, std::string_view name) {
        EventBus* bus = HeldBus();
        if (!bus) return nullptr;
        const auto found = (bus->*table).find(name);
        return found == (bus->*table).end() ? nullptr : &found->second;
    }
    static EventBus* HeldBus();
    template <class Signature, class... Args>
    static void Raise(Table<Signature> EventBus::*table, std::string_view name, const Args&... args);

    Table<void()> _eventDictionary;
    Table<void(int)> _eventParamsDictionary;
    Table<void(bool)> _eventBoolParamsDictionary;
    Table<void(const host::AnyRef&)> _eventObjectParamsDictionary;
};

}  // namespace Assets::Scripts::Events
