/*
 * Declares the function that adds the scene object types to a registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterSceneObjectTypes(host::TypeRegistry& types);

}  // namespace PW
