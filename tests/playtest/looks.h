#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

/// Runs a frame and keeps what is on the screen under `name`, to compare a later screen with. What the
/// objects of `movers` draw moves by itself (a character's idle, a walker on its path), and is left out
/// of the comparison, both where it is now and where it is then. With `shots`, the screen is also
/// written there, as NAME.png.
void KeepScreen(const std::string& name, const std::vector<std::string>& movers, const std::filesystem::path& shots);

/// Runs a frame and compares the screen with the one kept under `name`. Empty when they match: a
/// pixel counts as changed when a colour differs by more than a little, and the screens match while
/// no more than a small part of the pixels compared has changed. Otherwise says how much has, and,
/// with `shots`, writes the screen as NAME-again.png beside the kept one.
std::string CompareScreen(const std::string& name, const std::filesystem::path& shots);

}  // namespace playtest
