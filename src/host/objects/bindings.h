#pragma once

#include <string>
#include <vector>

#include "host/objects/type.h"

namespace host {

/// An authored call of an operation by name: `{ "target": "@Door", "call": "TurnOn", "argument": true }`.
struct Binding {
    /// A Boolean, a number or a text.
    struct Literal {
        static Literal FromJson(const Json& json);
        Json ToJson() const;

        Argument value;
    };

    static void Describe(Type<Binding>& type);

    AnyRef target;  ///< A component or asset; or an object, for each of its components that has the operation.
    std::string call;
    Literal argument;
    AnyRef reference;  ///< The argument, when that is an object or an asset.

    /// `fromEvent` is passed when no argument is authored. Inactive targets are called too.
    void Invoke(const Argument& fromEvent = {}) const;
};

/// An authored list of calls, written in content as an array of bindings.
struct Bindings {
    static void Describe(Type<Bindings>& type);

    std::vector<Binding> calls;

    void Invoke(const Argument& fromEvent = {}) const;
};

}  // namespace host
