/*
 * Offers one call that registers the interaction types.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace PW {

void RegisterInteractionTypes(host::TypeRegistry& types);

}  // namespace PW
