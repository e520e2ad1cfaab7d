/*
 * Binds the command line's options to the fields of the caller's `Arguments`, so that parsing
 * fills them in place and an option left out keeps its field's default.
 */
#include "playtest/arguments.h"

#include <CLI/CLI.hpp>

#include "host/render/texture.h"

namespace playtest {

std::optional<int> ReadArguments(int argc, char** argv, Arguments& arguments) {
    CLI::App parser("Plays a game from a script, without a window.");
    parser.add_option("GAME_DIR", arguments.gameFolder, "The game's folder")->required();
    parser.add_option("SCRIPT", arguments.script, "The script to play")->required();
    parser.add_option("--data-dir", arguments.dataFolder, "Where saves and preferences go; else a fresh folder");
    parser.add_option("--seed", arguments.seed, "The seed of the run's random numbers");
    parser.add_option("--shots", arguments.shots, "Where screenshots go; without it, none are written");
    // "800x600" is split at the "x" into {800, 600}, each side checked against the range. Exactly
    // two numbers must come, since `Play` reads `size[0]` and `size[1]` unchecked.
    parser.add_option("--size", arguments.size, "The screen's size, as WxH")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(1, host::Bitmap::largestSide));
    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help is thrown as a `ParseError` too: `exit` prints the help and gives 0,
        // or prints the mistake and gives a nonzero code.
        return parser.exit(error);
    }
    return std::nullopt;
}

}  // namespace playtest
