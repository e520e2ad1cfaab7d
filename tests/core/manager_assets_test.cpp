/*
 * Checks rules held by the settings, inventory and cursor managers, mostly values that are worked
 * out from several fields. The fixture starts a game first, and the tests then change manager
 * fields directly and query them again. Some queries combine settings without altering them, but
 * reading the aspect ratio can rewrite the fields it reads.
 */
#include <optional>

#include "characters/player.h"
#include "characters/player_prefab.h"
#include "core/cursor_manager.h"
#include "core/inventory_manager.h"
#include "interaction/cursor_icon.h"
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
            // The player is spawned into the running scene, which is why the fixture starts the
            // game before a test adds entries.
            entry->playerOb = Spawn<PW::Player>("Template");
            entry->playerOb->animationEngine = *engine;
        }
        Settings().players.push_back(entry);
    }
};

TEST_F(ManagerAssets, PlayerAnimationEnginesMatchOverEntriesWithAPlayer) {
    Settings().players.clear();
    AddPlayer(AnimationEngine::SpritesEngine);
    // The entry without a player sits between two that match, so it has to be skipped, not
    // compared as a different engine.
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

    // Three conditions must hold together: objective 3 exists, it is marked perPlayer, and
    // switching is allowed. The checks below break the first and then the last of them.
    Settings().playerSwitching = PW::PlayerSwitching::Allow;
    EXPECT_TRUE(Managers().inventoryManager->ObjectiveIsPerPlayer(3));
    EXPECT_FALSE(Managers().inventoryManager->ObjectiveIsPerPlayer(4));
    Settings().playerSwitching = PW::PlayerSwitching::DoNotAllow;
    EXPECT_FALSE(Managers().inventoryManager->ObjectiveIsPerPlayer(3));
}

TEST_F(ManagerAssets, AnEmptySaveNameComesFromTheDataPath) {
    Settings().saveFileName.clear();
    // With no name set, the prefix is the name of the folder that contains the game folder.
    EXPECT_EQ(Settings().SavePrefix(), GameFolder().parent_path().filename().string());
    EXPECT_FALSE(Settings().SavePrefix().empty());
}

TEST_F(ManagerAssets, TouchWithoutAnOffsetCursorSeesInteractionsByClicking) {
    Settings().seeInteractions = PW::SeeInteractions::CursorOverHotspot;
    EXPECT_EQ(Settings().GetSeeInteractions(), PW::SeeInteractions::CursorOverHotspot);

    Settings().inputMethod = PW::InputMethod::TouchScreen;
    // The stored setting is still CursorOverHotspot; the getter answers differently while touch
    // input has no offset cursor. That is why turning the offset on brings the first answer back
    // without setting it again.
    EXPECT_EQ(Settings().GetSeeInteractions(), PW::SeeInteractions::ClickOnHotspot);
    EXPECT_FALSE(Settings().CanUseCursor());
    Settings().offsetTouchCursor = true;
    EXPECT_EQ(Settings().GetSeeInteractions(), PW::SeeInteractions::CursorOverHotspot);
    EXPECT_TRUE(Settings().CanDragCursor());
}

TEST_F(ManagerAssets, AnObsoleteForcedAspectRatioBecomesFixedForGood) {
    EXPECT_EQ(Settings().AspectRatio(), -1);
    Settings().forceAspectRatio = true;
    Settings().wantedAspectRatio = 1.5f;
    // This read performs the conversion: it returns 1.5, clears the old flag and sets the
    // enforcement to Fixed. The two checks after it therefore depend on it having run.
    EXPECT_EQ(Settings().AspectRatio(), 1.5f);
    EXPECT_FALSE(Settings().forceAspectRatio);
    EXPECT_EQ(Settings().aspectRatioEnforcement, PW::AspectRatioEnforcement::Fixed);
}

TEST_F(ManagerAssets, ACursorIconIdentifierGivesItsLastPosition) {
    PW::CursorManager& cursors = *Managers().cursorManager;
    cursors.cursorIcons.clear();
    for (const int id : {4, 7, 4}) {
        cursors.cursorIcons.push_back(std::make_shared<PW::CursorIcon>());
        cursors.cursorIcons.back()->id = id;
    }
    // The identifiers 4, 7, 4 sit at positions 0, 1 and 2, so the later 4 wins. An unknown
    // identifier gives 0, which is also a real position, so the result alone does not show that
    // nothing was found.
    EXPECT_EQ(cursors.GetIntFromID(4), 2);
    EXPECT_EQ(cursors.GetIntFromID(7), 1);
    EXPECT_EQ(cursors.GetIntFromID(9), 0);
}

}  // namespace
