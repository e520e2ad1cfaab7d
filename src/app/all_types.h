#pragma once

namespace app {

/// Registers every type that content can name. Call it once, before the first world.
void RegisterAllTypes();

}  // namespace app
