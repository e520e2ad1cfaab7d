/*
 * Declares the registration call; a forward declaration of TypeRegistry is enough for its
 * reference parameter.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterActionListTypes(host::TypeRegistry& types);

}  // namespace PW
