#pragma once

#include <set>
#include <vector>

#include "host/objects/object.h"
#include "persistence/script_data.h"

namespace PW {

class Char;
class Player;

/// What characters hold in their hands, as the level storage keeps it. What a player holds goes with
/// it from scene to scene, so no scene's records have it while it is held, and the player's records do.
/// What others hold is in the records of the scene they are in.
class HeldObjects {
public:
    static std::vector<host::Ref<host::Object>> InHands(const Char& holder);
    /// What a player holds as it goes from scene to scene.
    static std::vector<host::Ref<host::Object>> CarriedBy(const Player& player);
    /// The identities of what all players carry.
    static std::set<int> CarriedIdentities();
    /// Gives a player back what it held when its records were made, the objects' transform records
    /// among them, and, for a loaded save, puts down what it carries that they lack.
    static void Return(Player& player, const std::vector<ScriptData>& records);
};

}  // namespace PW
