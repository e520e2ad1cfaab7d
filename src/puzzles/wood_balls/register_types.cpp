/*
 * Adds the component types of Wood Balls to the host's type registry, each under a fixed text
 * name. A new component of this puzzle gets its entry in the same chain.
 */
#include "puzzles/wood_balls/register_types.h"

#include "host/objects/type.h"
#include "puzzles/wood_balls/ball.h"
#include "puzzles/wood_balls/cart.h"
#include "puzzles/wood_balls/collectible_panel_controller.h"
#include "puzzles/wood_balls/inner_area.h"
#include "puzzles/wood_balls/lights_ui_controller.h"
#include "puzzles/wood_balls/win_checker.h"
#include "puzzles/wood_balls/wood_balls_puzzle_controller.h"
#include "puzzles/wood_balls/wood_balls_sound_controller.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

void RegisterWoodBallsTypes(host::TypeRegistry& types) {
    // The names spell out the C++ namespaces with dots, but they are plain strings, so renaming a
    // class does not change its entry. CollectiblePanel::Controller keeps its inner namespace in
    // the name, which tells it apart from any other Controller. CollectiblePanelBase has no entry
    // here; only the two areas derived from it, ViewModel and CartColliderPanel, are added.
    types.Add<WoodBallsPuzzleController>("Puzzle_Games.Wood_Balls.Scripts.WoodBallsPuzzleController")
        .Add<Ball>("Puzzle_Games.Wood_Balls.Scripts.Ball")
        .Add<Cart>("Puzzle_Games.Wood_Balls.Scripts.Cart")
        .Add<ViewModel>("Puzzle_Games.Wood_Balls.Scripts.ViewModel")
        .Add<CartColliderPanel>("Puzzle_Games.Wood_Balls.Scripts.CartColliderPanel")
        .Add<CollectiblePanel::Controller>("Puzzle_Games.Wood_Balls.Scripts.CollectiblePanel.Controller")
        .Add<WinChecker>("Puzzle_Games.Wood_Balls.Scripts.WinChecker")
        .Add<LightsUIController>("Puzzle_Games.Wood_Balls.Scripts.LightsUIController")
        .Add<InnerArea>("Puzzle_Games.Wood_Balls.Scripts.InnerArea")
        .Add<WoodBallsSoundController>("Puzzle_Games.Wood_Balls.Scripts.WoodBallsSoundController")
        .Add<BallsSoundController>("Puzzle_Games.Wood_Balls.Scripts.BallsSoundController")
        .Add<CartSoundController>("Puzzle_Games.Wood_Balls.Scripts.CartSoundController");
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
