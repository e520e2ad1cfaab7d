/*
 * Declares the call that registers the menu types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterMenuTypes(host::TypeRegistry& types);

}  // namespace PW
