/*
 * Turns the command line into Arguments with CLI11, writing straight into the caller's struct, so
 * an option left out keeps the value it already had.
 */
#include "app/arguments.h"

#include <CLI/CLI.hpp>

#include "host/render/texture.h"

namespace app {

std::optional<int> ReadArguments(int argc, char** argv, Arguments& arguments) {
    CLI::App parser("Plays a Plotwright game.");
    parser.add_option("GAME_DIR", arguments.gameFolder, "The game's folder")->capture_default_str();
    parser.add_option("--scene", arguments.scene, "The scene to begin in, instead of the first");
    parser.add_option("--data-dir", arguments.dataFolder, "Where saves and preferences go");
    // 800x600 is split at the x into 800 and 600; one number alone is refused.
    parser.add_option("--size", arguments.size, "The window's size, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, host::Bitmap::largestSide));
    parser.add_option("--frames", arguments.frames, "Quit after this many frames, for measuring");
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error, and gives 0 for help and another code for a mistake.
        return parser.exit(error);
    }
    return std::nullopt;
}

}  // namespace app
