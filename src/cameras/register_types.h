/*
 * Declares the function that adds the camera types to a registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterCameraTypes(host::TypeRegistry& types);

}  // namespace PW
