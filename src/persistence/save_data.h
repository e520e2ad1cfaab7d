#pragma once

#include <vector>

#include "persistence/main_data.h"
#include "persistence/player_data.h"

namespace PW {

/// One saved game, less the state of its scenes.
struct SaveData {
    static void Describe(host::Type<SaveData>& type);

    MainData mainData;
    std::vector<PlayerData> playerData;
};

}  // namespace PW
