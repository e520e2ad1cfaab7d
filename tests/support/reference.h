#pragma once

#include <string>

namespace support {

/// The page `docs/reference.md`: every type that content can name, with its fields, their types,
/// defaults and allowed values, as the types describe themselves. Needs the types registered and a world.
std::string ReferencePage();

}  // namespace support
