/*
 * Declares the single call that registers the character types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterCharacterTypes(host::TypeRegistry& types);

}  // namespace PW
