/*
 * Measures what open menus cost while nothing in them changes. OpenMenus writes the items and
 * menus as JSON, configures the two managers with them and starts the game. One benchmark then
 * times the menus' own update, and the other counts how many texts are laid out anew in each whole
 * frame.
 */
#include <fmt/format.h>

#include "bench/figures.h"
#include "core/inventory_manager.h"
#include "core/kick_starter.h"
#include "core/menu_manager.h"
#include "host/render/text_layout.h"
#include "menus/menu.h"
#include "menus/player_menus.h"
#include "support/game_test.h"

namespace {

/// Ten menus, all on, each of five buttons and an inventory box of five slots: a hundred slots.
struct OpenMenus : bench::Rig<support::GameTest> {
    OpenMenus() {
        std::string items;
        for (int id = 0; id < 5; ++id)
            items +=
                fmt::format(R"({}{{ "id": {}, "label": "Item {}", "carryOnStart": true }})", id ? "," : "", id, id);
        // Both managers are configured before StartGame, since the items are carried and the menus
        // enabled from the start.
        Configure(*Managers().inventoryManager, R"({ "items": [)" + items + "] }");

        std::string menus;
        for (int menu = 0; menu < 10; ++menu) {
            std::string elements;
            for (int button = 0; button < 5; ++button)
                elements +=
                    fmt::format(R"({{ "type": "MenuButton", "title": "B{}", "label": "Button {} of menu {}" }},)",
                                button, button, menu);
            // Closes the list, so it has no comma, while every button before it ends in one.
            elements += R"({ "type": "MenuInventoryBox", "title": "Items", "maxSlots": 5, "displayType": "TextOnly" })";
            menus += fmt::format(R"({}{{ "id": {}, "title": "Menu {}", "enabledOnStart": true, "positionType": "Manual",
                                     "manualPosition": [{}, 50], "elements": [{}] }})",
                                 menu ? "," : "", menu, menu, 5 + menu * 10, elements);
        }
        Configure(*Managers().menuManager, R"({ "menus": [)" + menus + "] }");
        StartGame();
    }
};

void TenOpenMenus(benchmark::State& state) {
    const OpenMenus game;
    const auto menus = PW::KickStarter::playerMenus();
    // The menus are called directly instead of through Step, which leaves the rest of the loop out
    // of the time.
    const double seconds = bench::Measure(state, [&] {
        menus->CheckForInput();
        menus->UpdateAllMenus();
    });
    bench::Report("ten open menus of a hundred slots, a frame without drawing", seconds * 1e3, 0.1, "ms");
}
BENCHMARK(TenOpenMenus);

void UnchangedMenuText(benchmark::State& state) {
    const OpenMenus game;
    // Lets the first layouts happen before the count is read, so that only repeated ones are
    // counted.
    OpenMenus::Step(5);
    const std::size_t before = host::TextLayoutCount();
    std::size_t frames = 0;
    bench::Measure(state, [&] {
        OpenMenus::Step();
        ++frames;
    });
    // With a target of 0, even one layout over all the frames is a miss.
    const double perFrame = static_cast<double>(host::TextLayoutCount() - before) / static_cast<double>(frames);
    bench::Report("texts laid out again in a frame of unchanged menus", perFrame, 0, "");
}
BENCHMARK(UnchangedMenuText);

}  // namespace
