/*
 * Declares the call that adds the persistence types to a registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterPersistenceTypes(host::TypeRegistry& types);

}  // namespace PW
