/*
 * Enters the Towers types in a type registry, each under its full dotted name. StashFigureView and
 * FigureDto describe themselves too but are not added here; they are used as fields of
 * FigureSprites and StashController.
 */
#include "puzzles/towers/register_types.h"

#include "host/objects/type.h"
#include "puzzles/towers/figure_sprites.h"
#include "puzzles/towers/stash_controller.h"
#include "puzzles/towers/tower_controller.h"
#include "puzzles/towers/tower_view.h"
#include "puzzles/towers/towers_audio_panel.h"
#include "puzzles/towers/towers_puzzle_controller.h"

namespace Puzzle_Games::Towers::Scripts {

void RegisterTowersTypes(host::TypeRegistry& types) {
    // The names are plain strings, so renaming or moving a class does not change the name it is
    // registered under.
    types.Add<TowersPuzzleController>("Puzzle_Games.Towers.Scripts.TowersPuzzleController")
        .Add<TowerController>("Puzzle_Games.Towers.Scripts.TowerController")
        .Add<TowerView>("Puzzle_Games.Towers.Scripts.TowerView")
        .Add<StashController>("Puzzle_Games.Towers.Scripts.StashController")
        .Add<FigureSprites>("Puzzle_Games.Towers.Scripts.FigureSprites")
        .Add<TowersAudioPanel>("Puzzle_Games.Towers.Scripts.TowersAudioPanel");
}

}  // namespace Puzzle_Games::Towers::Scripts
