/*
 * Declares the single entry point that registers the service types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace Systems {

void RegisterTypes(host::TypeRegistry& types);

}  // namespace Systems
