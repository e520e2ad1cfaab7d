#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/all_types.h"
#include "app/arguments.h"
#include "host/content/game_file.h"
#include "host/input/input.h"
#include "host/objects/scene.h"
#include "host/objects/world.h"
#include "host/platform/window.h"
#include "menus/player_menus.h"

namespace {

std::filesystem::path UserDataFolder(const std::string& gameName) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const auto base =
        data && *data ? std::filesystem::path(data) : std::filesystem::path(home ? home : ".") / ".local/share";
    return base / "plotwright" / gameName;
}

int Play(const app::Arguments& arguments) {
    app::RegisterAllTypes();
    const host::GameFile game = host::GameFile::Read(arguments.gameFolder);
    host::Window window(game.name, arguments.size[0], arguments.size[1]);
    host::World world(
        {.gameFolder = arguments.gameFolder,
         .dataFolder = arguments.dataFolder.empty() ? UserDataFolder(game.name).string() : arguments.dataFolder,
         .seed = std::random_device()(),
         .screenWidth = arguments.size[0],
         .screenHeight = arguments.size[1]});

    game.CheckScenes();
    // A desktop has no touch screen, and touch is how a game is played.
    host::Input::SetTouchSimulation(true);
    arguments.scene.empty() ? host::Scenes::Load(0) : host::Scenes::Load(arguments.scene);
    host::Scenes::ApplyRequests();
    // The log has said why no scene opened.
    if (host::Scenes::Active()->BuildIndex() < 0) return EXIT_FAILURE;
    // A window smaller than the game's menus would leave some of their buttons out of reach.
    const glm::ivec2 least = PW::PlayerMenus::LeastScreenSize();
    window.SetMinimumSize(least.x, least.y);
    window.Run(world, arguments.frames);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    app::Arguments arguments;
    if (const auto stop = app::ReadArguments(argc, argv, arguments)) return *stop;

    try {
        return Play(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "plotwright: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
