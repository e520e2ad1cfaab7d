/*
 * Runs the small components that tie menus, inventory, hotspots, parallax, sound, scenes and video
 * together, mostly by calling their operations by name as scene data would. The fixture sets up
 * variables, an item and menus before a game starts, and a test that needs other data configures a
 * manager again before its own StartGame. Tests then cause an event, step until menus or fades
 * have settled, and read the outcome from menus, global Booleans, components or the log. The
 * Booleans are read by number, so the identifiers in the fixture and in the tests must agree.
 */
#include "actionlists/global_variables.h"
#include "cameras/parallax_2d.h"
#include "characters/marker.h"
#include "characters/paths.h"
#include "characters/player.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/menu_manager.h"
#include "core/state_handler.h"
#include "core/variables_manager.h"
#include "host/physics2d/body2d.h"
#include "host/platform/platform.h"
#include "host/storage/preferences.h"
#include "host/video/video_player.h"
#include "interaction/hotspot.h"
#include "inventory/container.h"
#include "inventory/runtime_inventory.h"
#include "menus/menu.h"
#include "menus/player_menus.h"
#include "persistence/constant_id.h"
#include "persistence/options.h"
#include "services/glue/gameplay_glue.h"
#include "services/glue/inventory_glue.h"
#include "services/glue/parallax_controller.h"
#include "services/glue/small_components.h"
#include "services/glue/sound_volume_controller.h"
#include "speech_sound/sound.h"
#include "support/game_test.h"

namespace {

/// A game with one item, the three in-game menus and the variables of the glue.
class GlueTest : public support::GameTest {
protected:
    // A test can replace a manager's data by calling Configure again before it starts its game.
    GlueTest() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "Blocked", "variableType": "Boolean" },
            { "id": 2, "label": "InMarker", "variableType": "Boolean" },
            { "id": 3, "label": "Zorbin hidden", "variableType": "Boolean" },
            { "id": 56, "label": "Item was selected", "variableType": "Boolean" },
            { "id": 57, "label": "Item selected", "variableType": "Boolean" },
            { "id": 156, "label": "Scene choice", "variableType": "PopUp", "popUps": ["Quay", "Tower", "Garden"] } ] })");
        Configure(*Managers().inventoryManager, R"({ "items": [{ "id": 0, "label": "Key", "carryOnStart": true }] })");
        Configure(*Managers().menuManager, R"({ "menus": [
            { "id": 0, "title": "InGame" }, { "id": 1, "title": "CloseInvButton" }, { "id": 2, "title": "InventoryButton" } ] })");
    }

    static std::shared_ptr<PW::Menu> Menu(std::string_view name) { return PW::PlayerMenus::GetMenuWithName(name); }
    static bool Flag(int id) { return PW::GlobalVariables::GetBooleanValue(id); }
};

TEST_F(GlueTest, SelectingAnItemSwitchesTheInGameMenus) {
    StartGame(R"({ "name": "Glue", "components": [{ "type": "DisableInGameMenu" }] })");
    // The second call repeats the subscription, and the switching checked below must come out the
    // same.
    for (int call = 0; call < 2; ++call) EXPECT_TRUE(host::CallOperation(*Find("Glue"), "AddInvSelItteraction"));
    // Both buttons are on before the item is selected, so their going off is a real change.
    Menu("CloseInvButton")->TurnOn(false);
    Menu("InventoryButton")->TurnOn(false);

    PW::KickStarter::runtimeInventory()->SelectItemByID(0);
    // Thirty frames leave the menus time to finish switching before their state is read.
    Step(30);
    EXPECT_TRUE(Menu("InGame")->IsOn());
    EXPECT_TRUE(Menu("CloseInvButton")->IsOff());
    EXPECT_TRUE(Menu("InventoryButton")->IsOff());
    EXPECT_TRUE(Flag(56));
    EXPECT_TRUE(Flag(57));

    PW::KickStarter::runtimeInventory()->SetNull();
    Step(30);
    EXPECT_TRUE(Menu("CloseInvButton")->IsOn());
    EXPECT_TRUE(Menu("InGame")->IsOn());
    // Letting go of the item brings back the close button alone. The inventory button, which was
    // on before the selection, stays off.
    EXPECT_TRUE(Menu("InventoryButton")->IsOff());
    // Variable 56 records that an item has been selected at some time and stays true, while 57
    // follows the current selection.
    EXPECT_TRUE(Flag(56));
    EXPECT_FALSE(Flag(57));

    // Once destroyed, it no longer listens.
    Find("Glue")->DestroyNow();
    PW::KickStarter::runtimeInventory()->SelectItemByID(0);
    Step();
    // Variable 57 was false before this selection and stays so, because nothing is left to write
    // it.
    EXPECT_FALSE(Flag(57));
}

TEST_F(GlueTest, AMissingMenuSkipsOnlyItsOwnStep) {
    // The new menu list leaves out both buttons, while the step for the remaining menu and both
    // Booleans must still be carried out.
    Configure(*Managers().menuManager, R"({ "menus": [{ "id": 0, "title": "InGame" }] })");
    StartGame(R"({ "name": "Glue", "components": [{ "type": "DisableInGameMenu" }] })");
    host::CallOperation(*Find("Glue"), "AddInvSelItteraction");
    PW::KickStarter::runtimeInventory()->SelectItemByID(0);
    Step(30);
    EXPECT_TRUE(Menu("InGame")->IsOn());
    EXPECT_TRUE(Flag(56));
    EXPECT_TRUE(Flag(57));
    // Each attempt to reach the missing menu may log, so the count is only bounded from below.
    EXPECT_GE(TakeLog("Couldn't find menu with the name 'CloseInvButton'"), 1);
}

TEST_F(GlueTest, PuttingTheHeldItemIntoTheCraftingAreaGivesTheBagItsButtonsBack) {
    Configure(*Managers().inventoryManager, R"({ "items": [
        { "id": 0, "label": "Wick", "carryOnStart": true }, { "id": 1, "label": "Oil", "carryOnStart": true }] })");
    Configure(*Managers().menuManager, R"({ "menus": [
        { "id": 0, "title": "InGame" }, { "id": 1, "title": "CloseInvButton" }, { "id": 2, "title": "InventoryButton" },
        { "id": 3, "title": "Crafting", "elements": [{ "type": "MenuCrafting", "title": "Ingredients", "numSlots": 2 }] } ] })");
    // The hotspot component and the menu component share one object, so a single selection event
    // must reach both of them.
    StartGame(R"({ "name": "Door", "components": [
                       { "type": "BoxShape2D" }, { "type": "Hotspot" }, { "type": "AutoDisableSingleHotspots" },
                       { "type": "DisableInGameMenu" }] })");
    host::CallOperation(*Find("Door"), "AddInvSelItteraction");
    const auto crafting = Menu("Crafting");
    crafting->TurnOn(false);
    Menu("CloseInvButton")->TurnOn(false);
    auto& inventory = *PW::KickStarter::runtimeInventory();

    // The whole of the held item goes into the area, so nothing of it is left selected.
    for (const int item : {0, 1}) {
        inventory.SelectItemByID(item);
        Step(30);
        EXPECT_TRUE(Menu("CloseInvButton")->IsOff()) << item;
        EXPECT_FALSE(Find<PW::Hotspot>("Door")->IsOn()) << item;

        // The item's identifier doubles as the slot number, so the wick goes into slot 0 and the
        // oil into slot 1.
        EXPECT_TRUE(crafting->elements[0]->ProcessClick(*crafting, item, PW::MouseState::SingleClick));
        Step(30);
        EXPECT_EQ(inventory.CraftingInvCollection()->GetCount(item), 1) << item;
        EXPECT_FALSE(inventory.HasSelection()) << item;
        EXPECT_TRUE(Menu("CloseInvButton")->IsOn()) << "the bag can be closed again, " << item;
        // Placing the item clears the selection without a call to SetNull, and the glue has to
        // notice that as well.
        EXPECT_FALSE(Flag(57)) << item;
        EXPECT_TRUE(Find<PW::Hotspot>("Door")->IsOn()) << item;
    }
}

TEST_F(GlueTest, DroppingAHeldItemFromAChestIntoTheBagGivesTheBagItsButtonsBack) {
    // The coin may be carried in numbers, so the coins from the chest can be added to the one held
    // from the start.
    Configure(*Managers().inventoryManager, R"({ "items": [
        { "id": 0, "label": "Coin", "canCarryMultiple": true, "carryOnStart": true }, { "id": 1, "label": "Rope" }] })");
    Configure(*Managers().menuManager, R"({ "menus": [
        { "id": 0, "title": "InGame" }, { "id": 1, "title": "CloseInvButton" }, { "id": 2, "title": "InventoryButton" },
        { "id": 3, "title": "Inventory", "elements": [{ "type": "MenuInventoryBox", "title": "Items", "numSlots": 4 }] } ] })");
    StartGame(R"({ "name": "Chest", "components": [
                       { "type": "Container", "items": [{ "linkedID": 0, "count": 2 }, { "linkedID": 1, "count": 1 }] },
                       { "type": "DisableInGameMenu" }] })");
    host::CallOperation(*Find("Chest"), "AddInvSelItteraction");
    const auto bag = Menu("Inventory");
    bag->TurnOn(false);
    Menu("CloseInvButton")->TurnOn(false);
    auto& inventory = *PW::KickStarter::runtimeInventory();
    const auto chest = Find<PW::Container>("Chest")->GetInvCollection();

    // The rope goes into a slot of its own; the coins join the coin already carried.
    for (const int item : {1, 0}) {
        // The instance is taken from the chest's own collection. The player carries a coin too, so
        // the identifier alone would not say which one is meant.
        const auto held = chest->GetFirstInstance(item);
        // The check stops the test on failure, because the instance is dereferenced on the next
        // line.
        ASSERT_TRUE(held) << item;
        inventory.SelectItem(held.get());
        Step(30);
        EXPECT_TRUE(Menu("CloseInvButton")->IsOff()) << item;

        // Both clicks are on slot 3, the last of the box's four.
        EXPECT_TRUE(bag->elements[0]->ProcessClick(*bag, 3, PW::MouseState::SingleClick)) << item;
        Step(30);
        // The whole stack must leave the chest, since one remaining coin would keep the item in
        // it.
        EXPECT_FALSE(chest->Contains(item)) << item;
        EXPECT_FALSE(inventory.HasSelection()) << item;
        EXPECT_TRUE(Menu("CloseInvButton")->IsOn()) << "the bag can be closed again, " << item;
    }
    // One coin carried from the start and two from the chest make three.
    EXPECT_EQ(inventory.PlayerInvCollection()->GetCount(0), 3);
}

TEST_F(GlueTest, TheInventoryBarShowsWhileThePointerIsOverItUnlessLocked) {
    Configure(*Managers().menuManager, R"({ "menus": [
        { "id": 0, "title": "Inventory", "sizeType": "Manual", "manualSize": [20, 20] } ] })");
    StartGame(
        R"({ "name": "Bar", "components": [{ "type": "InventoryShowController" }, { "type": "InventoryLocker" }] })");
    const auto bar = Menu("Inventory");
    const auto controller = Find<InventoryShowController>("Bar");
    // The first point must fall on the bar and the second outside it, so a change to the menu's
    // size or place may need new points.
    const host::Vec2 over{640, 360};
    const host::Vec2 away{20, 20};

    MovePointer(over);
    StepSeconds(1);
    EXPECT_TRUE(controller->isPointerOnInventory);
    EXPECT_TRUE(bar->IsOn());
    MovePointer(away);
    StepSeconds(1);
    EXPECT_FALSE(controller->isPointerOnInventory);
    EXPECT_TRUE(bar->IsOff());

    MovePointer(over);
    StepSeconds(1);
    // The lock is taken while the bar is showing, so it is expected to hold it open after the
    // pointer leaves. Once it is released, the bar closes without another pointer movement.
    EXPECT_TRUE(host::CallOperation(*Find("Bar"), "Lock"));
    MovePointer(away);
    StepSeconds(1);
    EXPECT_TRUE(bar->IsOn());
    host::CallOperation(*Find("Bar"), "Release");
    StepSeconds(1);
    EXPECT_TRUE(bar->IsOff());

    // The bar is off at this point, so the cutscene has to prevent its opening, not close it.
    PW::KickStarter::stateHandler()->SetEnforceCutsceneMode(true);
    MovePointer(over);
    StepSeconds(1);
    EXPECT_TRUE(bar->IsOff());  // not during a cutscene
}

TEST_F(GlueTest, HeldItemsTurnOffOnlyTheHotspotsThatWereOn) {
    StartGame(R"({ "name": "Door", "components": [
                       { "type": "BoxShape2D" }, { "type": "Hotspot" }, { "type": "AutoDisableSingleHotspots" }],
                   "children": [
                       { "name": "Handle", "components": [{ "type": "BoxShape2D" }, { "type": "Hotspot" }] },
                       { "name": "Lock", "components": [{ "type": "BoxShape2D" }, { "type": "Hotspot" }] }] })");
    // This hotspot is off before an item is held. It must be left out when the others are turned
    // back on.
    Find<PW::Hotspot>("Door/Lock")->TurnOff();

    // The component sits on the door but also reaches the hotspots of its children.
    PW::KickStarter::runtimeInventory()->SelectItemByID(0);
    Step();
    EXPECT_FALSE(Find<PW::Hotspot>("Door")->IsOn());
    EXPECT_FALSE(Find<PW::Hotspot>("Door/Handle")->IsOn());

    PW::KickStarter::runtimeInventory()->SetNull();
    Step();
    EXPECT_TRUE(Find<PW::Hotspot>("Door")->IsOn());
    EXPECT_TRUE(Find<PW::Hotspot>("Door/Handle")->IsOn());
    EXPECT_FALSE(Find<PW::Hotspot>("Door/Lock")->IsOn());
}

TEST_F(GlueTest, BlockedGameplayIsMirroredIntoItsBoolean) {
    StartGame(R"({ "name": "Glue", "components": [
        { "type": "GameplayStateChecker", "_gameplayStateVariableName": "Blocked" }, { "type": "CutsceneController" }] })");
    EXPECT_TRUE(host::CallOperation(*Find("Glue"), "CutsceneOn"));
    Step();
    // The Boolean is found by its label, "Blocked", which the scene gives to the checker.
    EXPECT_TRUE(Flag(1));
    EXPECT_TRUE(PW::KickStarter::stateHandler()->IsInCutscene());
    host::CallOperation(*Find("Glue"), "CutsceneOff");
    Step();
    EXPECT_FALSE(Flag(1));

    // After a restart rebuilds the globals, it finds its variable again.
    PW::KickStarter::OnRestart(false);
    host::CallOperation(*Find("Glue"), "CutsceneOn");
    Step();
    EXPECT_TRUE(Flag(1));
    // With a name that matches no variable, the next step just has to pass without harm, and no
    // value is checked after it.
    Find<GameplayStateChecker>("Glue")->_gameplayStateVariableName = "Nothing of that name";
    Step();
}

TEST_F(GlueTest, ThePlayerIsAtTheMarkerWithinASquareEdgesIncluded) {
    StartGame();
    // A bare object named Player is enough here, with no player component on it.
    const auto player = host::Object::Create("Player");
    const auto marker = Spawn<PW::Marker>("Marker");
    marker->GetObject().SetPosition({2, 3, 0});
    const auto controller = Spawn<MovementController>("Checker");
    controller->custom_marker = marker;
    controller->activeRadius = 0.5f;

    // With a radius of 0.5 the square runs from 1.5 to 2.5 in x and from 2.5 to 3.5 in y. The
    // corner (2.5, 3.5) is about 0.71 from the marker, so a circle would leave it out, and its z
    // of 9 is ignored. Halves are exact in floating point, so the edges can be tested without a
    // margin.
    const std::pair<host::Vec3, bool> cases[] = {
        {{2, 3, 0}, true},      {{2.5f, 3, 0}, true},   {{2.5f, 3.5f, 9}, true}, {{1.5f, 2.5f, 0}, true},
        {{2.51f, 3, 0}, false}, {{2, 2.49f, 0}, false}, {{3, 4, 0}, false},
    };
    for (const auto& [position, inside] : cases) {
        player->SetPosition(position);
        EXPECT_TRUE(host::CallOperation(controller->GetObject(), "CheckPlayerInMarker"));
        // The cases go from inside to outside, so the Boolean must be cleared as well as set.
        EXPECT_EQ(Flag(2), inside) << position.x << ", " << position.y;
    }
    player->DestroyNow();
    // The last case left the Boolean false, and the call without a player must not change it.
    controller->CheckPlayerInMarker();  // without a player: nothing to check
    EXPECT_FALSE(Flag(2));
}

TEST_F(GlueTest, ParallaxLayersFollowThePlayerOnTheirScreensOnly) {
    StartGame(R"({ "name": "Player" },
        { "name": "Near", "components": [{ "type": "Parallax2D" }, { "type": "ParallaxController", "sceneNumber": 1 }] },
        { "name": "Far", "components": [{ "type": "Parallax2D" }, { "type": "ParallaxController", "sceneNumber": 2, "sceneArray": [1] }] },
        { "name": "Other", "components": [{ "type": "Parallax2D" }, { "type": "ParallaxController", "sceneNumber": 3 }] },
        { "name": "Bare", "components": [{ "type": "ParallaxController", "sceneNumber": 1 }] })");
    // A controller without a parallax component on its object reports it once.
    EXPECT_EQ(TakeLog("Parallax not found. Bare (ParallaxController)"), 1);
    const auto player = Find("Player");
    const auto follows = [&](std::string_view layer) {
        return Find<PW::Parallax2D>(layer)->transformToReactTo.Get() == player.Get();
    };

    // Near belongs to screen 1. Far belongs to screen 2 but lists 1 as a further screen, so it
    // follows too, while Other on screen 3 does not.
    Find<ParallaxController>("Near")->SetTransform(true);
    EXPECT_TRUE(follows("Near"));
    EXPECT_TRUE(follows("Far"));
    EXPECT_FALSE(follows("Other"));

    // Choosing screen 3 also releases the layers of screen 1, so a single call moves the player
    // from one set of layers to the other.
    EXPECT_TRUE(host::CallOperation(*Find("Other"), "SetTransform", true));
    EXPECT_FALSE(follows("Near"));
    EXPECT_FALSE(follows("Far"));
    EXPECT_TRUE(follows("Other"));

    Find<ParallaxController>("Other")->SetTransform(false);
    EXPECT_FALSE(follows("Other"));

    host::CallOperation(*Find("Near"), "SetXOffset", 0.25f);
    EXPECT_EQ(Find<PW::Parallax2D>("Near")->xOffset, 0.25f);

    Find("Far")->DestroyNow();
    // Four controllers were loaded and one is gone. Bare still counts, though it has no layer to
    // move.
    EXPECT_EQ(ParallaxController::parallaxes().size(), 3U);
    // The call goes through the shared list again, which must no longer hold the destroyed
    // controller.
    Find<ParallaxController>("Near")->SetTransform(true);
    EXPECT_TRUE(follows("Near"));
}

TEST_F(GlueTest, ChangingThePathTwiceReturnsItForwards) {
    StartGame();
    const auto paths = Spawn<PW::Paths>("Route");
    const auto controller = paths->GetObject().AddComponent<PathController>();
    Step();
    host::CallOperation(paths->GetObject(), "ChangePathDirection");
    // The new path starts out forwards, so the first change reverses it and the second restores
    // it.
    EXPECT_EQ(paths->pathType, PW::PW_PathType::ReverseOnly);
    host::CallOperation(paths->GetObject(), "ChangePathDirection");
    EXPECT_EQ(paths->pathType, PW::PW_PathType::ForwardOnly);

    // This object has no path beside the controller, which is reported once it has stepped.
    Spawn<PathController>("Lost");
    Step();
    EXPECT_EQ(TakeLog("Path Unefined. Game Object Lost (PathController)"), 1);
}

TEST_F(GlueTest, SoundFadesWithThePlayersDistanceFromTheCentre) {
    StartGame(R"({ "name": "Centre", "components": [{ "type": "CircleShape2D", "radius": 0.5 }] },
        { "name": "Room", "components": [
            { "type": "BoxShape2D", "size": [40, 40], "isTrigger": true }, { "type": "AudioSource" }, { "type": "Sound" },
            { "type": "SoundVolumeController", "bound": 4, "Center": "@Centre" }] })");
    const auto hero = host::Object::Create("Hero");
    hero->AddComponent<PW::Player>();
    // The player component is on the parent and the collider on the child, so the controller has
    // to look up the hierarchy to recognise the player.
    const auto feet = host::Object::Create("Feet");
    feet->SetParent(hero.Get());
    feet->AddComponent<host::Body2D>()->gravityScale = 0;
    const auto collider = feet->AddComponent<host::CircleShape2D>();
    const auto stranger = Spawn<host::CircleShape2D>("Stranger");
    const auto controller = Find<SoundVolumeController>("Room");
    // What the 2D simulation tells the trigger at each step.
    const auto stay = [&] {
        // The stranger belongs to no player, so its contact must not disturb the volume set for
        // the player's collider.
        controller->OnTriggerStay2D(*stranger);
        controller->OnTriggerStay2D(*collider);
    };

    // The volume is 1 - gap / 4, kept between 0 and 1, where 4 is the bound. A gap of 1 gives 0.75
    // and a gap of 2 gives 0.5. Overlapping circles have a negative gap and play at full volume.
    for (const auto& [gap, volume] :
         {std::pair{-0.5f, 1.f}, {0.f, 1.f}, {2.f, 0.5f}, {1.f, 0.75f}, {4.f, 0.f}, {6.f, 0.f}}) {
        // The gap is measured between the edges of the two circles, so their radii, 1 in total,
        // are added to get the distance of the centres.
        feet->SetPosition({gap + 1, 0, 0});
        stay();
        EXPECT_NEAR(controller->volume, volume, 1e-4f) << gap;
    }
    feet->SetPosition({2, 0, 0});
    stay();
    controller->OnTriggerExit2D(*collider);
    EXPECT_NEAR(controller->volume, 0.75f, 1e-4f);  // the last volume set, while the sound is silenced

    SoundVolumeController::Lock();
    // A second lock while the first is held is reported and changes nothing else, so a single
    // release ends it.
    SoundVolumeController::Lock();
    EXPECT_EQ(TakeLog("Locker alredy lock"), 1);
    // At this distance the gap is 2 and the volume would be 0.5, but the lock keeps the earlier
    // 0.75.
    feet->SetPosition({3, 0, 0});
    stay();
    EXPECT_NEAR(controller->volume, 0.75f, 1e-4f);  // as it was
    // The operation is found by its text, so this spelling must match the registered name.
    EXPECT_TRUE(host::CallOperation(*Find("Room"), "Realese"));
    EXPECT_FALSE(SoundVolumeController::IsLocked());
    stay();
    EXPECT_NEAR(controller->volume, 0.5f, 1e-4f);
}

TEST_F(GlueTest, ThePlayerWalkingThroughTheRoomIsHeardByItsDistance) {
    // Here the simulation itself reports the contacts. The centre is a trigger, so it does not
    // push the hero away, and the room reaches 5 units to each side, so the hero stays inside it.
    StartGame(R"({ "name": "Centre", "components": [{ "type": "CircleShape2D", "radius": 0.5, "isTrigger": true }] },
        { "name": "Room", "components": [
            { "type": "BoxShape2D", "size": [10, 10], "isTrigger": true }, { "type": "AudioSource" }, { "type": "Sound" },
            { "type": "SoundVolumeController", "bound": 4, "Center": "@Centre" }] },
        { "name": "Hero", "position": [3, 0, 0], "components": [
            { "type": "Player" }, { "type": "Body2D", "gravityScale": 0 }, { "type": "CircleShape2D", "radius": 0.5 }] })");
    const auto controller = Find<SoundVolumeController>("Room");
    StepSeconds(0.1f);
    // The centres are 3 apart and the radii take 1 of that, which leaves a gap of 2 and a volume
    // of 1 - 2 / 4.
    EXPECT_NEAR(controller->volume, 0.5f, 1e-3f);
    Find("Hero")->SetPosition({0.5f, 0, 0});
    StepSeconds(0.1f);
    EXPECT_NEAR(controller->volume, 1.f, 1e-3f);
}

TEST_F(GlueTest, TheSceneChoiceIsStoredByTheIndexOfItsLabel) {
    StartGame();
    PW::GlobalVariables::SetPopupValue(156, 2);
    RunActions(R"({ "type": "SaveSceneName" })");
    Step();
    // Index 2 is "Garden". The fallback of -1 is no valid index, so a missing entry cannot pass
    // for a stored one.
    EXPECT_EQ(host::Preferences::GetInt("Current engine scene", -1), 2);

    // The variable is moved away from the stored choice first, so the load has something to
    // restore.
    PW::GlobalVariables::SetPopupValue(156, 0);
    RunActions(R"({ "type": "LoadSceneName" })");
    Step();
    EXPECT_EQ(PW::GlobalVariables::GetIntegerValue(156), 2);
}

TEST_F(GlueTest, AChoiceWithoutAMatchingLabelStoresNothingAndTheListGoesOn) {
    // The choice variable has no labels here, so its value matches none.
    Configure(*Managers().variablesManager, R"({ "vars": [
        { "id": 1, "label": "After", "variableType": "Boolean" },
        { "id": 156, "label": "Scene choice", "variableType": "PopUp" } ] })");
    StartGame();
    RunActions(R"({ "type": "SaveSceneName" }, { "type": "ActionVarSet", "variableID": 1, "boolValue": "True" })");
    Step(2);
    EXPECT_EQ(TakeLog("Pop up index not selected"), 1);
    // The key's presence is checked and not its value, since a stored 0 would also be a valid
    // choice.
    EXPECT_FALSE(host::Preferences::Has("Current engine scene"));
    // The second action of the list ran, so the failed save did not stop it.
    EXPECT_TRUE(Flag(1));
}

TEST_F(GlueTest, SmallOperationsCalledByName) {
    StartGame(R"({ "name": "Hotspots", "components": [{ "type": "ObjectActivitySwitcher" }],
                   "children": [{ "name": "A", "children": [{ "name": "Inner" }] }, { "name": "B" }] },
                 { "name": "Zorbin", "components": [{ "type": "ZorbinHideEventCaller", "_zorbinHideGVarName": "Zorbin hidden" }] })");
    EXPECT_TRUE(host::CallOperation(*Find("Hotspots"), "TurnOff"));
    EXPECT_EQ(TakeLog("Hotspots - False"), 1);
    EXPECT_FALSE(Find("Hotspots/A")->IsActiveSelf());
    EXPECT_FALSE(Find("Hotspots/B")->IsActiveSelf());
    // Only the direct children are switched. Inner is inactive through its parent but keeps its
    // own setting, so it comes back with A.
    EXPECT_TRUE(Find("Hotspots/A/Inner")->IsActiveSelf());
    host::CallOperation(*Find("Hotspots"), "TurnOn");
    EXPECT_EQ(TakeLog("Hotspots - True"), 1);
    // This asks whether the object is active together with its parents, not just by its own
    // setting.
    EXPECT_TRUE(Find("Hotspots/B")->IsActive());

    EXPECT_TRUE(host::CallOperation(*Find("Zorbin"), "ZorbinHide"));
    EXPECT_TRUE(Flag(3));

    const auto console = OnScreenDebugConsole::Instance();
    // Each text goes on a line of its own below the heading, in the order of the calls.
    console->AddText("one");
    console->AddText("two");
    EXPECT_EQ(console->Text(), "Debug Console:\none\ntwo\n");
}

TEST_F(GlueTest, SceneLinkAndIdentifierOperations) {
    // The second scene is written before the game starts, and the switch below reaches it by index
    // 1, counting from 0.
    WriteGameScene("second", R"({ "name": "Arrived" })");
    std::vector<std::string> opened;
    // The opener is replaced so that the address is recorded and no browser is started.
    host::Platform::Get().linkOpener = [&opened](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    StartGame(R"({ "name": "Door", "components": [{ "type": "ConstantID", "constantID": 7 }] },
                 { "name": "Glue", "components": [{ "type": "SetObjectRetain", "idArray": ["@Door"] },
                     { "type": "ShareLink", "Link": "https://example.org/corvane" }, { "type": "SceneController" }] })");
    // The operation works on the objects listed in idArray, so the door changes although the call
    // goes to the other object.
    EXPECT_TRUE(host::CallOperation(*Find("Glue"), "SetId"));
    EXPECT_TRUE(Find<PW::ConstantID>("Door")->retainInPrefab);
    EXPECT_TRUE(host::CallOperation(*Find("Glue"), "GoToLink"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/corvane"});

    EXPECT_TRUE(host::CallOperation(*Find("Glue"), "SwitchScene", 1));
    Step(2);
    EXPECT_TRUE(host::Object::Find("Arrived"));
}

TEST_F(GlueTest, AVideoPlaysAtTheLouderOfMusicAndEffects) {
    StartGame(R"({ "name": "Screen", "components": [{ "type": "VideoPlayer" }, { "type": "VideoVolumeCotroller" }] },
                 { "name": "Blank", "components": [{ "type": "VideoVolumeCotroller" }] })");
    const auto video = Find<host::VideoPlayer>("Screen");
    // Each of the two settings is the louder one once, so a component that always read the same
    // setting would fail one case.
    for (const auto& [music, effects, volume] : {std::tuple{0.3f, 0.8f, 0.8f}, {0.7f, 0.2f, 0.7f}}) {
        PW::Options::SetMusicVolume(music);
        PW::Options::SetSFXVolume(effects);
        EXPECT_TRUE(host::CallOperation(*Find("Screen"), "SetUpVideoVolume"));
        EXPECT_FLOAT_EQ(video->volume, volume);
    }
    EXPECT_TRUE(host::CallOperation(*Find("Blank"), "SetUpVideoVolume"));  // no player: nothing to set
}

TEST_F(GlueTest, StoppingThePlayerLeavesItWhereItStands) {
    StartGame(R"({ "name": "Player", "components": [{ "type": "Player" }] },
                 { "name": "Glue", "components": [{ "type": "PlayerStopMove" }] })");
    const auto player = Find<PW::Player>("Player");
    player->MoveToPoint({8, 0, 0});
    StepSeconds(0.5f);
    // The test stops here unless the player has already walked, as standing still afterwards would
    // prove nothing.
    ASSERT_GT(player->GetObject().Position().x, 0.1f);
    EXPECT_TRUE(host::CallOperation(*Find("Glue"), "StopMove"));
    const host::Vec3 stoppedAt = player->GetObject().Position();
    StepSeconds(1);
    // The margin leaves room for the player to slow down after the stop.
    EXPECT_NEAR(player->GetObject().Position().x, stoppedAt.x, 0.2f);
    EXPECT_EQ(player->charState, PW::CharState::Idle);
}

TEST_F(GlueTest, TheBackgroundStarterRunsItsListBetweenTwoNotes) {
    StartGame(R"({ "name": "Saving", "components": [
                     { "type": "ActionList", "actions": [{ "type": "ActionVarSet", "variableID": 3, "boolValue": "True" }] }] },
                 { "name": "Starter", "components": [{ "type": "BackgroundActionListStarter", "actionList": "@Saving" }] })");
    EXPECT_TRUE(host::CallOperation(*Find("Starter"), "RunActionListBackground"));
    // Both notes are in the log before the game has stepped, so the starter does not wait for its
    // list to finish.
    EXPECT_EQ(TakeLog("Before starting run save action lists"), 1);
    EXPECT_EQ(TakeLog("After starting run save action lists"), 1);
    Step();
    EXPECT_TRUE(Flag(3));
}

TEST_F(GlueTest, ALoggerProviderSilencesTheLog) {
    StartGame(R"({ "name": "Quiet", "components": [{ "type": "LoggerProvider" }] })");
    // The state is copied and the log turned on again before the check, so a failure here does not
    // leave it silent.
    const bool silenced = !host::Log::IsEnabled();
    host::Log::SetEnabled(true);
    EXPECT_TRUE(silenced);
}

}  // namespace
