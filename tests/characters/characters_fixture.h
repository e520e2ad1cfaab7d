#pragma once

#include <string>
#include <string_view>

#include "characters/char.h"
#include "core/settings_manager.h"
#include "support/game_test.h"

namespace characters_tests {

/// A 2D game whose scenes walk on the layer "NavMesh", with a point-and-click player on a touch screen.
class CharactersTest : public support::GameTest {
protected:
    CharactersTest() {
        WriteFile("game.json", R"({ "name": "Test",
            "layers": ["Default", "Ignore Raycast", "NavMesh", "Wall"],
            "sortingLayers": ["Back", "Default", "Front"],
            "scenes": ["scenes/main.json", "scenes/second.json", "scenes/third.json", "scenes/loading.json"] })");
        Relaunch();
        Settings().movementMethod = PW::MovementMethod::PointAndClick;
        Settings().inputMethod = PW::InputMethod::TouchScreen;
    }

    /// The engine's settings for a scene that walks on `floor` with the polygon engine.
    static std::string Navigation(std::string_view floor, std::string_view extra = {}) {
        return std::string(R"({ "type": "SceneSettings", "navigationMethod": "PolygonCollider", "navMesh": "@)") +
               std::string(floor) + "\"" + std::string(extra) + " }";
    }

    /// A sprite character with a collider and a sorting follower on its sprite.
    static std::string Character(std::string_view type, std::string_view name, float x, float y,
                                 std::string_view fields = {}) {
        return std::string(R"({ "name": ")") + std::string(name) + R"(", "position": [)" + std::to_string(x) + ", " +
               std::to_string(y) + R"(, 0], "components": [ { "type": ")" + std::string(type) +
               R"(", "spriteChild": "@)" + std::string(name) + R"(/Sprite")" + (fields.empty() ? "" : ", ") +
               std::string(fields) +
               R"( } ], "children": [{ "name": "Sprite", "components": [
                    { "type": "SpriteRenderer" }, { "type": "FollowSortingMap" } ] }] })";
    }
};

}  // namespace characters_tests
