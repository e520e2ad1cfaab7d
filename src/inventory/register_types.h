/*
 * Declares the call that adds the inventory types to a registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterInventoryTypes(host::TypeRegistry& types);

}  // namespace PW
