/*
 * Shows the running state of the framework in a small window: game state, options, scene, player,
 * camera, input and running action lists. DrawDebugWindow checks the setting and passes
 * DrawContents to the host as the function that fills the window. DrawContents and DrawLists only
 * read the managers and add rows, so they belong inside that call.
 */
#include "core/status_box.h"

#include "actionlists/action_list.h"
#include "actionlists/action_list_asset_manager.h"
#include "actionlists/action_list_manager.h"
#include "cameras/main_camera.h"
#include "characters/player.h"
#include "characters/sorting_map.h"
#include "core/kick_starter.h"
#include "core/menu_manager.h"
#include "core/scene_settings.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/world.h"
#include "host/render/gui.h"
#include "interaction/conversation.h"
#include "interaction/player_input.h"
#include "persistence/options.h"
#include "persistence/scene_changer.h"

namespace PW {
namespace {

using host::Gui;

// Fetched through PerRun on each pass, so the window's place carries over to the next one.
struct Placement {
    host::Rect debugWindowRect{0, 0, 260, 500};
};

void DrawLists(std::string_view heading, const ActiveListRecords& records) {
    // Records may be present without running. Of three with one running, the heading and one row
    // appear; with none running, not even the heading.
    if (std::ranges::none_of(records, &ActiveList::IsRunning)) return;
    Gui::RowLabel(heading);
    for (const auto& record : records) {
        if (record->IsRunning()) Gui::RowButton(record->actionList->Name());
    }
}

void DrawContents() {
    Gui::RowLabel("Current game state: " + host::EnumName(KickStarter::stateHandler()->gameState()));
    Options::DrawStatus();
    KickStarter::sceneChanger()->DrawStatus();

    if (const auto player = KickStarter::player()) Gui::RowButton("Current player: " + player->Name());
    if (const auto scene = KickStarter::sceneSettings(); scene && scene->sortingMap)
        Gui::RowLabel("Current sorting map: " + scene->sortingMap->Name());
    if (const auto camera = KickStarter::mainCamera()) camera->DrawStatus();
    if (const auto input = KickStarter::playerInput()) {
        if (input->activeConversation) Gui::RowButton("Conversation: " + input->activeConversation->Name());
        input->DrawStatus();
    }

    const auto lists = KickStarter::actionListManager();
    // Without this manager the asset lists and the blocked line are left out too.
    if (!lists) return;
    Gui::RowSpace();
    DrawLists("ActionLists running:", lists->ActiveLists());
    DrawLists("ActionList assets running:", KickStarter::actionListAssetManager()->ActiveLists());
    if (lists->IsGameplayBlocked()) {
        Gui::RowSpace();
        Gui::RowLabel("Gameplay is blocked");
    }
}

}  // namespace

void StatusBox::DrawDebugWindow() {
    if (KickStarter::settingsManager()->showActiveActionLists != DebugWindowDisplays::EditorAndBuild) return;

    constexpr int windowID = 10;
    constexpr float titleHeight = 21;
    host::Rect& rect = host::PerRun<Placement>().debugWindowRect;
    // Each pass starts again from the title's height and stores the rectangle that Window returns,
    // so the height of the last pass has no hold on this one.
    rect.height = titleHeight;
    Gui::SetDepth(KickStarter::menuManager()->globalDepth);
    rect = Gui::Window(windowID, rect, "PW status", DrawContents);
}

}  // namespace PW
