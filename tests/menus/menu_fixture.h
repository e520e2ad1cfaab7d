#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "actionlists/global_variables.h"
#include "core/menu_manager.h"
#include "core/pw_screen.h"
#include "core/variables_manager.h"
#include "menus/menu.h"
#include "menus/player_menus.h"
#include "support/game_test.h"

namespace menus_tests {

/// A game whose menus come from `Menus(json)`, with two global integers that lists count in: "Clicks"
/// (1) and "Scene" (2), and the buttons "Menu" (Escape), "Ring" (R), "InteractionA" (Return) and two axes.
class MenuTest : public support::GameTest {
protected:
    /// An action that adds one to a global integer.
    static std::string Adds(int variableID) {
        return R"({ "type": "ActionVarSet", "setVarMethod": "IncreaseByValue", "intValue": 1, "variableID": )" +
               std::to_string(variableID) + " }";
    }
    /// An inline list asset of one action that adds one to a global integer.
    static std::string ListThatAdds(int variableID) {
        return R"({ "name": "Adds", "actions": [)" + Adds(variableID) + "] }";
    }

    MenuTest() {
        WriteFile("game.json", R"({ "name": "Test",
            "scenes": ["scenes/main.json", "scenes/second.json", "scenes/third.json", "scenes/loading.json"],
            "input": [{ "name": "Menu", "positive": ["Escape"] }, { "name": "Ring", "positive": ["R"] },
                      { "name": "Horizontal", "positive": ["RightArrow"], "negative": ["LeftArrow"], "smoothing": 0 },
                      { "name": "Vertical", "positive": ["UpArrow"], "negative": ["DownArrow"], "smoothing": 0 },
                      { "name": "InteractionA", "positive": ["Return"] }] })");
        Relaunch();
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "Clicks", "variableType": "Integer" },
            { "id": 2, "label": "Scene", "variableType": "Integer" } ] })");
    }

    static void Menus(std::string_view json) { Configure(*Managers().menuManager, json); }
    static std::shared_ptr<PW::Menu> Menu(std::string_view name) { return PW::PlayerMenus::GetMenuWithName(name); }
    static std::shared_ptr<PW::MenuElement> Element(std::string_view menu, std::string_view element) {
        return PW::PlayerMenus::GetElementWithName(menu, element);
    }
    template <class Kind>
    static std::shared_ptr<Kind> ElementOf(std::string_view menu, std::string_view element) {
        auto found = std::dynamic_pointer_cast<Kind>(Element(menu, element));
        EXPECT_TRUE(found) << element;
        return found;
    }
    static int Value(int variableID) { return PW::GlobalVariables::GetIntegerValue(variableID); }

    /// Where a slot of an own-drawn menu is, as a pointer sees it (y up).
    static host::Vec2 PointerAt(const PW::Menu& menu, const PW::MenuElement& element, int slot = 0) {
        const host::Vec2 centre = menu.GetSlotCentre(element, slot);
        return {centre.x, PW::PWScreen::height() - centre.y};
    }
    /// A scene with a hotspot "Door" over the middle of the screen, whose use adds one to "Scene".
    void StartWithDoor() {
        StartGame(R"({ "name": "Door", "components": [{ "type": "BoxShape2D", "size": [8, 8] },
                         { "type": "Hotspot", "useButtons": [{ "interaction": "@Door/Open" }] }],
                       "children": [{ "name": "Open", "components": [{ "type": "Interaction", "actions": [)" +
                  Adds(2) + "] }] }] }");
    }
};

}  // namespace menus_tests
