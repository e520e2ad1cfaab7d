#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "host/objects/entity.h"

namespace host {

template <class Signature>
class Event;

/// An ordered list of listeners, each identified by its owner and operation.
///
/// A raise calls the listeners that there were when it began, less those whose owner has been
/// destroyed since, so a listener may subscribe, unsubscribe, raise, or destroy the event itself.
template <class Result, class... Args>
class Event<Result(Args...)> {
public:
    /// Adds `owner`'s method, or a callable that lasts as long as `owner`. Twice added is twice called.
    template <class Owner, class Operation>
    void Subscribe(Owner* owner, Operation operation) {
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            Add({owner, true, KeyOf(operation),
                 [owner, operation](Args... args) { return (owner->*operation)(std::forward<Args>(args)...); }});
        } else {
            Add({owner, true, {}, std::move(operation)});
        }
    }
    /// Adds a callable that lasts as long as the event.
    void Subscribe(std::function<Result(Args...)> call) { Add({nullptr, false, {}, std::move(call)}); }

    /// Removes the last subscription of this method, if there is one.
    template <class Method>
    void Unsubscribe(const Entity* owner, Method method) {
        if (!listeners_) return;
        auto& listeners = Edit();
        const auto last = std::find_if(listeners.rbegin(), listeners.rend(), [&](const Listener& listener) {
            return listener.owner.Get() == owner && listener.key == KeyOf(method);
        });
        if (last != listeners.rend()) listeners.erase(std::next(last).base());
    }
    void UnsubscribeAll(const Entity* owner) {
        if (listeners_) std::erase_if(Edit(), [&](const Listener& listener) { return listener.owner.Get() == owner; });
    }
    void Clear() { listeners_ = nullptr; }

    bool HasListeners() const { return listeners_ && !std::ranges::all_of(*listeners_, &Listener::IsDead); }

    /// Calls every listener. A filter event gives the last listener's result, or nothing without one.
    auto Raise(Args... args) const {
        if constexpr (std::is_void_v<Result>) {
            ForEach([&](const Listener& listener) { listener.call(args...); });
        } else {
            std::optional<Result> result;
            ForEach([&](const Listener& listener) { result = listener.call(args...); });
            return result;
        }
    }

private:
    using Key = std::array<char, 2 * sizeof(void*)>;

    struct Listener {
        Ref<Entity> owner;
        bool owned;
        Key key;
        std::function<Result(Args...)> call;

        bool IsDead() const { return owned && !owner; }
    };

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= sizeof(Key));
        Key key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    /// The list to change: a copy of it while a raise still walks it.
    std::vector<Listener>& Edit() {
        if (!listeners_) listeners_ = std::make_shared<std::vector<Listener>>();
        if (listeners_.use_count() > 1) listeners_ = std::make_shared<std::vector<Listener>>(*listeners_);
        return *listeners_;
    }

    void Add(Listener listener) {
        auto& listeners = Edit();
        if (listeners.size() == listeners.capacity()) std::erase_if(listeners, std::mem_fn(&Listener::IsDead));
        listeners.push_back(std::move(listener));
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        const auto snapshot = listeners_;
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) {
            if (listener.IsDead()) continue;
            const auto held = listener.owned ? listener.owner->Hold() : nullptr;
            visit(listener);
        }
    }

    std::shared_ptr<std::vector<Listener>> listeners_;
};

}  // namespace host
