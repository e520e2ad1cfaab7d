// Plays every scene of the sample game with seeded random device events: taps and drags anywhere and on
// what can be touched, the bound keys (skips and the menu among them), and saves and loads now and then.
// Every few hundred frames the log must be free of errors, and the game must not have been kept out of
// gameplay for longer than a player would wait.
//
// A short run by default. For a long one:
//     PW_SOAK_FRAMES=1000000 PW_SOAK_SEEDS=1,2,3 build/sanitize/tests --gtest_filter='Soak.*'
// The frames are shared out among the seeds and the scenes. With PW_SOAK_SHOTS set to a folder, the
// screen of each fault is written there as soak-SEED.png.

#include <cstdlib>
#include <deque>
#include <random>

#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "core/state_handler.h"
#include "host/objects/scene.h"
#include "host/objects/time.h"
#include "host/render/camera.h"
#include "host/render/screen.h"
#include "host/text/strings.h"
#include "host/ui/rect_transform.h"
#include "host/ui/selectable.h"
#include "interaction/hotspot.h"
#include "menus/menu.h"
#include "menus/menu_button.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"
#include "persistence/save_system.h"
#include "scene_objects/drag_base.h"
#include "support/world_test.h"

namespace {

constexpr int defaultFrames = 4000;
constexpr int checkEvery = 300;
constexpr float longestHold = 60;  ///< Seconds of game time out of gameplay that count as a block.
constexpr int saveSlot = 1;

/// The controls that the sample binds, the skips and the menu key among them.
constexpr host::Control keys[] = {
    host::Control::Escape,   host::Control::Backspace, host::Control::Delete,    host::Control::Period,
    host::Control::Space,    host::Control::Return,    host::Control::LeftArrow, host::Control::RightArrow,
    host::Control::UpArrow,  host::Control::DownArrow, host::Control::F,         host::Control::C,
    host::Control::X,        host::Control::Q,         host::Control::E,         host::Control::Tab,
    host::Control::Comma,    host::Control::Home,      host::Control::End,       host::Control::U,
    host::Control::L,        host::Control::T,         host::Control::G,         host::Control::J,
    host::Control::R,        host::Control::V,         host::Control::B,         host::Control::Keypad1,
    host::Control::Keypad2,  host::Control::Keypad3,   host::Control::PadSouth,  host::Control::PadEast,
    host::Control::PadStart, host::Control::PadBack,
};

std::vector<std::uint32_t> Seeds() {
    const char* text = std::getenv("PW_SOAK_SEEDS");
    std::vector<std::uint32_t> seeds;
    for (const std::string& word : host::Split(text ? text : "1", ",")) {
        if (const auto seed = host::ParseInt(word); seed && *seed >= 0)
            seeds.push_back(static_cast<std::uint32_t>(*seed));
    }
    return seeds.empty() ? std::vector<std::uint32_t>{1} : seeds;
}

std::int64_t TotalFrames() {
    const char* text = std::getenv("PW_SOAK_FRAMES");
    const auto frames = text ? host::ParseInt(text) : std::nullopt;
    return frames && *frames > 0 ? *frames : defaultFrames;
}

bool IsInGameplay() {
    const auto state = PW::KickStarter::stateHandler();
    // A scene without the framework, or one between loads, holds nothing up.
    return !state || !state->IsPWEnabled() || state->gameState() == PW::GameState::Normal;
}

/// Plays one world with random events, and remembers the last few for the report of a fault.
class Player {
public:
    explicit Player(std::uint32_t seed) : random_(seed) {}

    /// Something a player might do, and the frames that it takes.
    void Act() {
        Gesture();
        // A player's fingers rest between gestures; a second tap within the click delay is dropped by design.
        support::Driver::Step(4 + Below(36));
    }

    /// Does only what leads back to gameplay, as a player who has had enough of a menu would: taps its
    /// buttons, the menu key and the skips. False when gameplay has not come back within `seconds`.
    bool TryToLeave(float seconds) {
        const std::int64_t end = host::Time::FrameCount() + host::RoundToInt(seconds / support::Driver::frameTime);
        while (!IsInGameplay()) {
            if (host::Time::FrameCount() >= end) return false;
            const int choice = Below(10);
            if (choice < 4)
                TapAtOneOf(MenuPoints(true, true), "leave by a way back");
            else if (choice < 7)
                TapAtOneOf(MenuPoints(true), "leave by menu");
            else if (choice < 8)
                Press(host::Control::Escape);
            else
                PressSkip();
            support::Driver::Step(20 + Below(20));
        }
        return true;
    }

    std::string History() const {
        std::string text;
        for (const std::string& entry : history_) text += "\n  " + entry;
        return text;
    }

private:
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    void Gesture() {
        const int choice = Below(100);
        if (choice < 18)
            TapAt(RandomPoint(), "tap");
        else if (choice < 36)
            TapAtOneOf(HotspotPoints(), "tap hotspot");
        else if (choice < 56)
            TapAtOneOf(MenuPoints(), "tap menu");
        else if (choice < 64)
            TapAtOneOf(SelectablePoints(), "tap selectable");
        else if (choice < 72)
            DragFrom(DragStart());
        else if (choice < 84)
            Press(keys[Below(std::size(keys))]);
        else if (choice < 88)
            PressSkip();
        else if (choice < 90)
            ClickAt(RandomPoint());
        else if (choice < 97)
            Wait();
        else if (choice < 99)
            Save();
        else
            Load();
    }

    void Note(std::string entry) {
        const auto scene = host::Scenes::Active();
        history_.push_back(fmt::format("frame {} in {}: {}", host::Time::FrameCount(), scene ? scene->Name() : "none",
                                       std::move(entry)));
        if (history_.size() > 12) history_.pop_front();
    }

    host::Vec2 RandomPoint() {
        return {std::uniform_real_distribution<float>(0, static_cast<float>(host::Screen::Width()))(random_),
                std::uniform_real_distribution<float>(0, static_cast<float>(host::Screen::Height()))(random_)};
    }

    host::Vec2 OneOf(const std::vector<host::Vec2>& points) {
        return points.empty() ? RandomPoint()
                              : points[static_cast<std::size_t>(Below(static_cast<int>(points.size())))];
    }

    static std::vector<host::Vec2> HotspotPoints() {
        std::vector<host::Vec2> points;
        // Without a main camera, the scene has no place on the screen.
        if (!host::Camera::Main()) return points;
        for (const auto& hotspot : host::FindAll<PW::Hotspot>()) {
            if (hotspot->IsOn()) points.push_back(support::Driver::ScreenPoint(hotspot->GetObject()));
        }
        return points;
    }

    /// The slots of the menus that are on and that a tap would reach, not those under a menu in front. With
    /// `pausing`, only those of the pausing menu in front and of the menus that lie over its slots, if any
    /// can be reached: a player leaving a pause looks at the panel before them, not at a bar of buttons
    /// that open more menus. With `waysBack`, only the buttons that close their menu, as a player looks
    /// for Back or Resume, if there are any.
    static std::vector<host::Vec2> MenuPoints(bool pausing = false, bool waysBack = false) {
        const auto menus = PW::PlayerMenus::GetMenus(true);
        std::vector<const PW::Menu*> leading;
        const auto front = std::ranges::find_if(
            menus.rbegin(), menus.rend(), [](const auto& menu) { return menu && menu->IsOn() && menu->IsBlocking(); });
        if (pausing && front != menus.rend()) {
            leading.push_back(front->get());
            for (const auto& element : (*front)->visibleElements) {
                for (const host::Vec2 centre : element->GetSlotCentres(**front))
                    leading.push_back(FrontMenuAt(menus, centre));
            }
        }
        std::vector<host::Vec2> all;
        std::vector<host::Vec2> ahead;
        std::vector<host::Vec2> back;
        const float height = static_cast<float>(host::Screen::Height());
        for (const auto& menu : menus) {
            if (!menu || !menu->IsOn()) continue;
            const bool leads = std::ranges::find(leading, menu.get()) != leading.end();
            for (const auto& element : menu->visibleElements) {
                for (const host::Vec2 centre : element->GetSlotCentres(*menu)) {
                    if (FrontMenuAt(menus, centre) != menu.get()) continue;
                    // Menus measure from the top of the screen; touches from the bottom.
                    all.emplace_back(centre.x, height - centre.y);
                    if (!leads) continue;
                    ahead.push_back(all.back());
                    if (IsWayBack(*element)) back.push_back(all.back());
                }
            }
        }
        if (waysBack && !back.empty()) return back;
        return ahead.empty() ? all : ahead;
    }

    static bool IsWayBack(const PW::MenuElement& element) {
        const auto* button = dynamic_cast<const PW::MenuButton*>(&element);
        return button && button->buttonClickType == PW::PW_ButtonClickType::TurnOffMenu;
    }

    /// The menu that a tap at `point` (from the top of the screen) goes to: later menus lie in front.
    static const PW::Menu* FrontMenuAt(const PW::PlayerMenus::MenuList& menus, host::Vec2 point) {
        for (auto menu = menus.rbegin(); menu != menus.rend(); ++menu) {
            if (*menu && (*menu)->IsEnabled() && !(*menu)->ignoreMouseClicks && (*menu)->IsPointInside(point))
                return menu->get();
        }
        return nullptr;
    }

    static std::vector<host::Vec2> SelectablePoints() {
        std::vector<host::Vec2> points;
        for (const auto& selectable : host::FindAll<host::ui::Selectable>()) {
            if (selectable->IsInteractable()) points.push_back(support::Driver::ScreenPoint(selectable->GetObject()));
        }
        return points;
    }

    static std::vector<host::Vec2> DraggablePoints() {
        std::vector<host::Vec2> points;
        if (!host::Camera::Main()) return points;
        for (const auto& draggable : host::FindAll<PW::DragBase>())
            points.push_back(support::Driver::ScreenPoint(draggable->GetObject()));
        return points;
    }

    void TapAt(host::Vec2 point, std::string_view what) {
        Note(fmt::format("{} {:.0f},{:.0f}", what, point.x, point.y));
        support::Driver::Tap(point);
    }

    void TapAtOneOf(const std::vector<host::Vec2>& points, std::string_view what) { TapAt(OneOf(points), what); }

    void ClickAt(host::Vec2 point) {
        Note(fmt::format("click {:.0f},{:.0f}", point.x, point.y));
        support::Driver::Click(point);
    }

    /// Anywhere, a draggable thing, or a menu's slot: an item of the bag among them.
    host::Vec2 DragStart() {
        const int choice = Below(3);
        return choice == 0 ? RandomPoint() : OneOf(choice == 1 ? DraggablePoints() : MenuPoints());
    }

    void DragFrom(host::Vec2 from) {
        const host::Vec2 to = Below(2) == 0 ? RandomPoint() : OneOf(HotspotPoints());
        const int frames = 2 + Below(40);
        Note(fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {} frames", from.x, from.y, to.x, to.y, frames));
        support::Driver::Drag(from, to, frames);
    }

    void Press(host::Control key) {
        Note(fmt::format("press {}", host::EnumName(key)));
        support::Driver::Press(key);
    }

    /// The ends of a cutscene, of a conversation and of a line of speech.
    void PressSkip() {
        constexpr host::Control skips[] = {host::Control::Backspace, host::Control::Delete, host::Control::Period};
        Press(skips[Below(std::size(skips))]);
    }

    void Wait() {
        const int frames = 1 + Below(180);
        Note(fmt::format("wait {} frames", frames));
        support::Driver::Step(frames);
    }

    void Save() {
        Note(fmt::format("save into slot {}", saveSlot));
        PW::SaveSystem::SaveGame(saveSlot);
        support::Driver::Step(1 + Below(30));
    }

    void Load() {
        if (!PW::SaveSystem::DoesSaveExist(saveSlot)) return Save();
        Note(fmt::format("load slot {}", saveSlot));
        PW::SaveSystem::LoadGame(saveSlot);
        support::Driver::Step(1 + Below(30));
    }

    std::mt19937 random_;
    std::deque<std::string> history_;
};

/// The sample game, on a data folder of the test's own.
class Soak : public support::WorldTest {
protected:
    /// A new run of the game on an empty data folder, so that a seed plays the same alone as among others.
    void Begin() {
        Restart();  // The fixture's own small game, while the sample's saves are cleared away.
        std::filesystem::remove_all(DataFolder());
        Restart(SourceFolder() / "sample");
    }

    /// A scene opened straight away is entered as the game enters it: by the first of several players. The
    /// workshop's players stay there, and hand control back on the way out.
    static void GiveControlToTheFirstPlayer() {
        const auto settings = PW::KickStarter::settingsManager();
        const auto saveSystem = PW::KickStarter::saveSystem();
        if (settings && saveSystem && settings->playerSwitching == PW::PlayerSwitching::Allow)
            saveSystem->SetCurrentPlayerID(settings->GetDefaultPlayerID());
    }

    /// The screen at a fault, into the folder that PW_SOAK_SHOTS names, if any.
    static void Shoot(std::uint32_t seed) {
        const char* folder = std::getenv("PW_SOAK_SHOTS");
        if (!folder || !*folder) return;
        const std::filesystem::path file = std::filesystem::path(folder) / fmt::format("soak-{}.png", seed);
        if (!support::Driver::Screenshot(file)) ADD_FAILURE() << "Could not write " << file;
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const host::LogEntry& entry : Logged()) {
            if (entry.level == host::LogLevel::Error) errors.push_back(entry.context + ": " + entry.message);
        }
        return errors;
    }

    /// Plays a scene for about `frames` frames. False, having said why, at the first fault.
    bool Play(Player& player, std::string_view scene, std::int64_t frames) {
        GiveControlToTheFirstPlayer();
        OpenScene(scene);
        const std::int64_t end = host::Time::FrameCount() + frames;
        std::int64_t nextCheck = host::Time::FrameCount() + checkEvery;
        // Counted in frames, since a pause may stop the game's clock.
        std::int64_t heldSince = host::Time::FrameCount();
        while (host::Time::FrameCount() < end) {
            player.Act();
            if (IsInGameplay()) heldSince = host::Time::FrameCount();
            if (static_cast<float>(host::Time::FrameCount() - heldSince) * support::Driver::frameTime > longestHold) {
                // Random play can wander among menus for a long time; a block is one that a purposeful
                // player cannot leave either.
                if (!player.TryToLeave(longestHold)) {
                    ADD_FAILURE() << "Out of gameplay for " << 2 * longestHold << " s in " << ActiveScene() << ", "
                                  << Situation() << "; the last events:" << player.History();
                    return false;
                }
                heldSince = host::Time::FrameCount();
            }
            if (host::Time::FrameCount() < nextCheck) continue;
            nextCheck = host::Time::FrameCount() + checkEvery;
            if (const auto errors = Errors(); !errors.empty()) {
                ADD_FAILURE() << "Logged " << errors.front() << "\nThe last events:" << player.History();
                return false;
            }
            // The warnings of a long run would otherwise pile up in the fixture.
            TakeLog("");
        }
        return true;
    }

    /// The game state and the menus that are on, to tell a block from a menu that was left open.
    static std::string Situation() {
        const auto state = PW::KickStarter::stateHandler();
        std::string text = state ? "state " + host::EnumName(state->gameState()) : "no state";
        for (const auto& menu : PW::PlayerMenus::GetMenus(true)) {
            if (menu && menu->IsEnabled()) text += ", menu " + menu->title + (menu->IsOn() ? " on" : " fading");
        }
        return text;
    }

    static std::string ActiveScene() {
        const auto scene = host::Scenes::Active();
        return scene ? std::string(scene->Name()) : "no scene";
    }
};

TEST_F(Soak, EverySceneTakesRandomPlay) {
    const auto seeds = Seeds();
    for (const std::uint32_t seed : seeds) {
        Begin();
        const std::vector<std::string> scenes = host::Scenes::BuildList();
        ASSERT_FALSE(scenes.empty());
        const std::int64_t framesEach =
            std::max<std::int64_t>(1, TotalFrames() / static_cast<std::int64_t>(seeds.size() * scenes.size()));
        Player player(seed);
        for (const std::string& scene : scenes) {
            SCOPED_TRACE(fmt::format("seed {}, opening {}", seed, scene));
            if (!Play(player, scene, framesEach)) return Shoot(seed);
        }
    }
}

}  // namespace
