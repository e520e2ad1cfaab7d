#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

/// What `plotwright` was asked to play, and how.
struct Arguments {
    std::string gameFolder = "sample";
    std::string scene;                 ///< Empty for the first of the build list.
    std::string dataFolder;            ///< Empty for the user's own data folder.
    std::vector<int> size{1280, 720};  ///< The window's width and height, in pixels.
    int frames = 0;                    ///< Quits after this many frames; 0 for never.
};

/// Reads the command line into `arguments`. Gives an exit code where the program should stop at once:
/// after its help, or after a mistake, which it has then explained.
std::optional<int> ReadArguments(int argc, char** argv, Arguments& arguments);

}  // namespace app
