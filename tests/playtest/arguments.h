#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace playtest {

/// What `playtest` was asked to play, and where its results go.
struct Arguments {
    std::string gameFolder;
    std::string script;
    std::string dataFolder;            ///< Empty for a fresh folder of its own, removed afterwards.
    std::string shots;                 ///< Empty for no screenshots.
    std::vector<int> size{1280, 720};  ///< The screen's width and height, in pixels.
    std::uint32_t seed = 1;
};

/// Reads the command line into `arguments`. Gives an exit code where the program should stop at once:
/// after its help, or after a mistake, which it has then explained.
std::optional<int> ReadArguments(int argc, char** argv, Arguments& arguments);

}  // namespace playtest
