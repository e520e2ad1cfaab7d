/*
 * Turns calls written in content into operations run by name. After a binding loads, Validate
 * checks that its target can take the call; Invoke later chooses the argument and calls each
 * receiver. Bindings does the same for a whole list, in order.
 */
#include "host/objects/bindings.h"

#include <fmt/format.h>

#include "host/objects/object.h"

namespace host {
namespace {

constexpr std::string_view setActive = "SetActive";

/// What a call on `target` reaches: an object's components, or the target itself.
std::vector<Ref<Entity>> Receivers(const AnyRef& target) {
    const auto object = target.As<Object>();
    return object ? object->GetComponents<Entity>() : std::vector<Ref<Entity>>{target.Get()};
}

// Runs after a binding is loaded. An empty target passes, since Invoke does nothing with one, and
// so does SetActive on an object, which Invoke handles itself. Otherwise a single receiver with
// the operation is enough, and with none the load fails with a ContentError.
void Validate(Binding& binding) {
    if (!binding.target || (binding.target.As<Object>() && binding.call == setActive)) return;
    for (const auto& receiver : Receivers(binding.target)) {
        if (receiver->Class() && receiver->Class()->HasOperation(binding.call)) return;
    }
    throw ContentError(fmt::format("{} has no operation \"{}\"", binding.target->ToString(), binding.call));
}

}  // namespace

Binding::Literal Binding::Literal::FromJson(const Json& json) {
    if (json.IsNull()) return {};
    if (json.IsBool()) return {json.AsBool()};
    // Tested before IsNumber, so that 3 is held as an integer while 3.5 goes on to become a float.
    if (json.IsInteger()) return {json.AsInt()};
    if (json.IsNumber()) return {json.AsFloat()};
    return {json.AsString()};
}

Json Binding::Literal::ToJson() const {
    return std::visit(
        []<class T>(const T& held) {
            // Nothing and a reference are both written as null; a binding keeps its reference in a
            // field of its own.
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, AnyRef>) {
                return Json();
            } else {
                return Json(held);
            }
        },
        value);
}

void Binding::Describe(Type<Binding>& type) {
    type.Field("target", &Binding::target)
        .Field("call", &Binding::call)
        .Field("argument", &Binding::argument)
        .Field("reference", &Binding::reference)
        .AfterLoad(&Validate);
    type.About("A call of an operation by name, as content writes it, such as a button's click.");
    type.About("target", "what is called: a component, a file, or each component of an object that has the operation")
        .About("call", "the operation, by name; SetActive on an object sets the object active")
        .About("argument", "a Boolean, number or text passed to call; none passes what the event gives")
        .About("reference", "an object or file passed to call instead of argument");
}

void Binding::Invoke(const Argument& fromEvent) const {
    if (!target) return;
    // Only an absent or null argument counts as not authored; false, 0 and an empty text are still
    // passed.
    const bool isAuthored = !std::holds_alternative<std::monostate>(argument.value);
    // The reference wins over the argument, and the argument over the event: with 5 authored and
    // 0.7 from the event, 5 is passed.
    const Argument passed = reference ? Argument(reference) : isAuthored ? argument.value : fromEvent;

    if (const auto object = target.As<Object>(); object && call == setActive) {
        bool active = true;
        detail::FromArgument(passed, ValueTypeOf<bool>(), &active);
        object->SetActive(active);
        return;
    }
    for (const auto& receiver : Receivers(target)) {
        // An earlier call in this loop may have destroyed a later receiver, so each reference is
        // tested just before its use.
        if (receiver) CallOperation(*receiver, call, passed);
    }
}

void Bindings::Describe(Type<Bindings>& type) {
    type.About("A list of calls, written in content as an array of them, made in order.");
    type.Field("calls", &Bindings::calls).Shorthand("calls");
    type.About("calls", "the calls, made in order");
}

void Bindings::Invoke(const Argument& fromEvent) const {
    // A copy, because a call may free the record that holds this list.
    for (const Binding& binding : std::vector(calls)) binding.Invoke(fromEvent);
}

}  // namespace host
