/*
 * Loads a game's settings from the game.json in its folder and checks them. Read parses the text
 * and fills a GameFile through the fields named in Describe, after which Validate runs as the
 * after-load step. Current keeps the copy loaded for the run, while CheckScenes looks for the
 * scene files themselves.
 */
#include "host/content/game_file.h"

#include <fmt/format.h>

#include "host/content/content.h"
#include "host/content/value_reader.h"
#include "host/objects/layers.h"
#include "host/objects/world.h"
#include "host/storage/files.h"

namespace host {
namespace {

void Validate(GameFile& game) {
    if (game.layers.size() > Layers::count) throw ContentError("there can be 32 layers at most");
    // It names a folder of the user's.
    if (game.name.empty() || game.name.starts_with('.') || game.name.find('/') != std::string::npos) {
        throw ContentError("the name must not be empty, begin with a full stop or contain a slash");
    }
}

struct LoadedGameFile {
    // Without a game folder the defaults of GameFile stand, and no game.json is looked for.
    GameFile file = Files::GameFolder().empty() ? GameFile() : GameFile::Read(Files::GameFolder());
};

}  // namespace

void GameFile::Describe(Type<GameFile>& type) {
    type.Field("name", &GameFile::name)
        .Field("scenes", &GameFile::scenes)
        .Field("layers", &GameFile::layers)
        .Field("sortingLayers", &GameFile::sortingLayers)
        .Field("input", &GameFile::input)
        .Field("runsInBackground", &GameFile::runsInBackground)
        .AfterLoad(&Validate);
}

GameFile GameFile::Read(const std::filesystem::path& gameFolder) {
    const auto text = Files::Read(gameFolder / "game.json");
    if (!text) throw ContentError(gameFolder.string() + " is not a game folder: it has no game.json");
    // The prefix covers mistakes in the JSON and in its fields alike; the error for a missing file
    // names the folder instead.
    return At("game.json", [&] { return ReadAuthored<GameFile>(Json::Parse(*text)); });
}

const GameFile& GameFile::Current() { return PerRun<LoadedGameFile>().file; }

void GameFile::CheckScene(std::size_t buildIndex) const {
    At(fmt::format("game.json: scenes[{}]", buildIndex), [&] {
        const std::string& path = scenes.at(buildIndex);
        if (!Content::Exists(path)) throw ContentError(fmt::format("there is no file {}", path));
    });
}

void GameFile::CheckScenes() const {
    for (std::size_t i = 0; i < scenes.size(); ++i) CheckScene(i);
}

}  // namespace host
