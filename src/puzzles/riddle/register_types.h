/*
 * Declares the call that adds both riddle types to a registry.
 */
#pragma once

namespace host {
class TypeRegistry;
}

namespace RiddlePuzzle {

void RegisterRiddleTypes(host::TypeRegistry& types);

}  // namespace RiddlePuzzle
