#include <optional>

#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/inventory_manager.h"
#include "inventory/objective.h"
#include "support/game_test.h"

namespace {

using PW::AnimationEngine;

class ManagerAssets : public support::GameTest {
protected:
    ManagerAssets() { StartGame(); }

    /// Without an engine, an entry without a player.
    static void AddPlayer(std::optional<AnimationEngine> engine) {
        const auto entry = std::make_shared<PW::PlayerPrefab>();
        if (engine) {
            entry->playerOb = Spawn<PW::Player>("Template");
            entry->playerOb->animationEngine = *engine;
        }
        Settings().players.push_back(entry);
    }
};

TEST_F(ManagerAssets, PlayerAnimationEnginesMatchOverEntriesWithAPlayer) {
    Settings().players.clear();
    AddPlayer(AnimationEngine::SpritesEngine);
    AddPlayer(std::nullopt);
    AddPlayer(AnimationEngine::SpritesEngine);
    EXPECT_TRUE(Settings().DoPlayerAnimEnginesMatch());

    AddPlayer(AnimationEngine::Statemotion);
    EXPECT_FALSE(Settings().DoPlayerAnimEnginesMatch());
}

TEST_F(ManagerAssets, AnObjectiveIsPerPlayerOnlyWhenItExistsAndPlayersSwitch) {
    const auto objective = std::make_shared<PW::Objective>();
    objective->ID = 3;
    objective->perPlayer = true;
    Managers().inventoryManager->objectives = {objective};

    Settings().playerSwitching = PW::PlayerSwitching::Allow;
    EXPECT_TRUE(Managers().inventoryManager->ObjectiveIsPerPlayer(3));
    EXPECT_FALSE(Managers().inventoryManager->ObjectiveIsPerPlayer(4));
    Settings().playerSwitching = PW::PlayerSwitching::DoNotAllow;
    EXPECT_FALSE(Managers().inventoryManager->ObjectiveIsPerPlayer(3));
}

}  // namespace
