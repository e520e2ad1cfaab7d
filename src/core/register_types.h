/*
 * Declares the core registration, with the registry only forward-declared to keep includes light.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterCoreTypes(host::TypeRegistry& types);

}  // namespace PW
