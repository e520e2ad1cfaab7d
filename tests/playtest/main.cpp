// Plays a game without a window, at a fixed frame time, from a script of device events and checks.
//
//     # A line is a command and its words; "#" starts a comment.
//     scene quay                       opens a scene of the build list by name
//     wait 1.5                         runs frames for that many seconds
//     tap Door/Handle                  taps the middle of an object on the screen
//     tap 640,360                      taps a point of the screen, in pixels with y up
//     tap 50%,25%                      taps a point of the camera's view, in parts of its width and height
//                                      (the whole screen, but for the bars of an enforced aspect ratio)
//     tap menu:Inventory/Items/2       taps the middle of a menu's element, or of one of its slots (from 0)
//                                      A tap, drag, down or move fails, naming what it aims at, where a
//                                      player could not touch it: off the screen, outside the camera's
//                                      view, not drawn, or under a menu that would take the touch.
//     tap where:menu:Profiles/Back     taps where something is, whatever covers it or takes the touch first
//     drag Ring Tower2                 drags from one object or point to another
//     down Crate                       puts a finger down on an object or a point, and keeps it there
//     move Shelf 40                    moves the finger that is down to an object or a point, over 40 frames
//                                      (default 20)
//     up                               lifts the finger that is down
//     press Escape                     presses and lets go of a control
//     press B 0.5                      holds a control down for half a second, then lets go
//     type Hello                       types text
//     until var lit == True 20         runs frames until the condition holds, failing after 20 s (default 10)
//     expect active Door               fails at once unless the condition holds
//     shot quay                        writes quay.png into the folder of --shots, if one is given
//     keep open Player Crab            keeps the screen as "open"; what the objects named after it draw
//                                      moves by itself, and is left out when it is compared
//     same open                        fails unless the screen is as it was kept, but for those objects
//     nowarnings                       from here on, a warning in the log fails the script as an error does
//     saved                            waits, in real time, until the saves being written are on disk
//
// Conditions: `var LABEL == VALUE` (a global variable's displayed value), `active PATH`,
// `inactive PATH`, `shown PATH` and `hidden PATH` (something of the object, or a menu's element as
// `menu:Menu/Element`, is drawn on the screen, or nothing is), `menu NAME` (on), `nomenu NAME` (off, its
// fade over), `scene NAME` (the active scene),
// `near PATH PATH 1.5` (the two objects are within that many units of each other).

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "app/all_types.h"
#include "core/kick_starter.h"
#include "host/content/game_file.h"
#include "host/objects/scene.h"
#include "host/objects/world.h"
#include "host/render/screen.h"
#include "host/text/log.h"
#include "host/text/strings.h"
#include "menus/menu.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"
#include "persistence/save_system.h"
#include "playtest/arguments.h"
#include "playtest/looks.h"
#include "playtest/sight.h"
#include "support/driver.h"
#include "support/temporary_folder.h"

namespace {

using support::Driver;

using playtest::Arguments;

/// A line of the script that could not be carried out.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Where the finger of `down` is, while it is down.
std::optional<host::Vec2> heldFinger;

/// Set by `nowarnings`: the log's warnings count against the script from then on.
bool warningsFail = false;

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream stream(line.substr(0, line.find('#')));
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

const std::string& Word(const std::vector<std::string>& words, std::size_t index) {
    if (index >= words.size()) throw Failure(fmt::format("\"{}\" needs more words", words.front()));
    return words[index];
}

/// A coordinate in pixels, or, with "%" after it, in parts of the camera's view along that side.
std::optional<float> Coordinate(std::string_view text, float viewStart, float viewSide) {
    const bool isPart = text.ends_with('%');
    const auto number = host::ParseFloat(isPart ? text.substr(0, text.size() - 1) : text);
    if (!number) return std::nullopt;
    return isPart ? viewStart + *number / 100 * viewSide : *number;
}

/// "Menu/Element" or "Menu/Element/slot": the middle of the element's slot (the first by default).
playtest::Target MenuTarget(std::string_view path) {
    const auto parts = host::Split(path, '/');
    if (parts.size() < 2 || parts.size() > 3) throw Failure(fmt::format("\"{}\" is no Menu/Element[/slot]", path));
    const auto menu = PW::PlayerMenus::GetMenuWithName(parts[0]);
    if (!menu) throw Failure(fmt::format("no menu \"{}\"", parts[0]));
    const auto element = menu->GetElementWithName(parts[1]);
    if (!element) throw Failure(fmt::format("no element \"{}\" in the menu {}", parts[1], parts[0]));
    const auto slot = parts.size() == 3 ? host::ParseInt(parts[2]) : 0;
    if (!slot || *slot < 0 || *slot >= element->numSlots) throw Failure(fmt::format("no such slot: \"{}\"", path));
    // Menus lay out with y down, and the screen's points have y up. A dragged element is hit where it was dragged to.
    const host::Vec2 middle = menu->GetSlotCentre(*element, *slot) + element->dragOffset;
    return {.name = fmt::format("menu:{}", path),
            .point = {middle.x, static_cast<float>(host::Screen::Height()) - middle.y},
            .menu = menu,
            .element = element};
}

playtest::Target TargetOf(const std::string& place) {
    if (place.starts_with("menu:")) return MenuTarget(std::string_view(place).substr(5));
    // The point alone, whatever covers it: for a script that taps what lies over a place on purpose.
    if (place.starts_with("where:")) return {.name = place, .point = TargetOf(place.substr(6)).point};
    const auto comma = place.find(',');
    if (comma != std::string::npos) {
        const host::Rect view = playtest::ViewOnScreen();
        const auto x = Coordinate(std::string_view(place).substr(0, comma), view.x, view.width);
        const auto y = Coordinate(std::string_view(place).substr(comma + 1), view.y, view.height);
        if (x && y) return {.name = place, .point = {*x, *y}};
    }
    const auto object = Driver::FindObject(place);
    if (!object) throw Failure(fmt::format("no object \"{}\"", place));
    return {.name = place, .point = Driver::ScreenPoint(*object), .object = object};
}

/// Where a finger touches the place; fails where a player's could not.
host::Vec2 Reach(const std::string& place) {
    const auto target = TargetOf(place);
    if (const auto why = playtest::WhyOutOfReach(target)) throw Failure(*why);
    return target.point;
}

/// Whether the object, or the menu's element, is drawn on the screen.
bool IsShown(const std::string& place) {
    if (place.starts_with("menu:")) {
        const auto target = MenuTarget(std::string_view(place).substr(5));
        return playtest::IsShown(*target.menu, *target.element);
    }
    const auto object = Driver::FindObject(place);
    return object && playtest::IsShown(*object);
}

bool Holds(const std::vector<std::string>& words, std::size_t first) {
    const std::string& kind = Word(words, first);
    const std::string& subject = Word(words, first + 1);
    if (kind == "var") {
        const auto variable = PW::GlobalVariables::GetVariable(subject);
        if (!variable) throw Failure(fmt::format("no global variable \"{}\"", subject));
        if (Word(words, first + 2) != "==") throw Failure("a variable is compared with ==");
        return variable->GetValue() == Word(words, first + 3);
    }
    if (kind == "active" || kind == "inactive") {
        const auto object = Driver::FindObject(subject);
        return (object && object->IsActive()) == (kind == "active");
    }
    if (kind == "menu" || kind == "nomenu") {
        const auto menu = PW::PlayerMenus::GetMenuWithName(subject);
        if (!menu) throw Failure(fmt::format("no menu \"{}\"", subject));
        // Off means gone: a menu that fades out still takes the screen, and a pause menu the game's input.
        return kind == "menu" ? menu->IsOn() : !menu->IsEnabled() && !menu->IsFading();
    }
    if (kind == "shown" || kind == "hidden") return IsShown(subject) == (kind == "shown");
    if (kind == "scene") return host::Scenes::Active() && host::Scenes::Active()->Name() == subject;
    if (kind == "near") {
        const auto object = Driver::FindObject(subject);
        const auto other = Driver::FindObject(Word(words, first + 2));
        const auto reach = host::ParseFloat(Word(words, first + 3));
        if (!reach) throw Failure("near takes a distance after its two objects");
        return object && other && glm::distance(object->Position(), other->Position()) <= *reach;
    }
    throw Failure(fmt::format("unknown condition \"{}\"", kind));
}

/// The number of words that a condition starting at `first` takes.
std::size_t ConditionLength(const std::vector<std::string>& words, std::size_t first) {
    const std::string& kind = Word(words, first);
    return kind == "var" || kind == "near" ? 4 : 2;
}

bool FinishSaves();

void Run(const std::vector<std::string>& words, const Arguments& arguments) {
    const std::string& command = words.front();
    if (command == "scene") {
        // The player goes along, as through a door: with several players, the next scene gives each the
        // belongings of its record.
        if (const auto saveSystem = PW::KickStarter::saveSystem()) saveSystem->SaveCurrentPlayerData();
        if (!host::Scenes::Load(Word(words, 1))) throw Failure(fmt::format("no scene \"{}\"", words[1]));
        Driver::Step();
    } else if (command == "wait") {
        const auto seconds = host::ParseFloat(Word(words, 1));
        if (!seconds) throw Failure("wait takes seconds");
        Driver::StepSeconds(*seconds);
    } else if (command == "tap") {
        Driver::Tap(Reach(Word(words, 1)));
    } else if (command == "drag") {
        Driver::Drag(Reach(Word(words, 1)), Reach(Word(words, 2)));
    } else if (command == "down") {
        if (heldFinger) throw Failure("a finger is down already");
        heldFinger = Reach(Word(words, 1));
        Driver::FingerDown(*heldFinger);
    } else if (command == "move") {
        if (!heldFinger) throw Failure("move needs a finger that is down");
        const auto to = Reach(Word(words, 1));
        const auto frames = words.size() > 2 ? host::ParseInt(words[2]) : 20;
        if (!frames || *frames < 1) throw Failure("move takes a number of frames");
        const auto from = *heldFinger;
        for (int frame = 1; frame <= *frames; ++frame) {
            heldFinger = host::Lerp(from, to, static_cast<float>(frame) / static_cast<float>(*frames));
            Driver::FingerMove(*heldFinger);
        }
    } else if (command == "up") {
        if (!heldFinger) throw Failure("up needs a finger that is down");
        Driver::FingerUp(*std::exchange(heldFinger, std::nullopt));
    } else if (command == "press") {
        const auto control = host::ParseEnum<host::Control>(Word(words, 1));
        if (!control) throw Failure(fmt::format("no control \"{}\"", words[1]));
        const auto seconds = words.size() > 2 ? host::ParseFloat(words[2]) : 0.f;
        if (!seconds || *seconds < 0) throw Failure("press takes seconds to hold");
        Driver::Press(*control, *seconds);
    } else if (command == "type") {
        Driver::TypeText(Word(words, 1));
    } else if (command == "until") {
        const std::size_t length = ConditionLength(words, 1);
        const auto seconds = words.size() > 1 + length ? host::ParseFloat(words[1 + length]) : 10.f;
        if (!seconds) throw Failure("until takes seconds after its condition");
        if (!Driver::StepUntil([&] { return Holds(words, 1); }, *seconds))
            throw Failure(fmt::format("timed out after {} s", *seconds));
    } else if (command == "expect") {
        if (!Holds(words, 1)) throw Failure("does not hold");
    } else if (command == "shot") {
        const std::string& name = Word(words, 1);
        // The frame runs either way, so that a script plays the same with screenshots and without.
        if (arguments.shots.empty()) {
            Driver::Step();
        } else if (const auto file = std::filesystem::path(arguments.shots) / (name + ".png");
                   !Driver::Screenshot(file)) {
            throw Failure(fmt::format("could not write {}", file.string()));
        }
    } else if (command == "keep") {
        playtest::KeepScreen(Word(words, 1), {words.begin() + 2, words.end()}, arguments.shots);
    } else if (command == "same") {
        if (const auto difference = playtest::CompareScreen(Word(words, 1), arguments.shots); !difference.empty())
            throw Failure(difference);
    } else if (command == "nowarnings") {
        warningsFail = true;
    } else if (command == "saved") {
        if (!FinishSaves()) throw Failure("a save was still being written after 30 s");
    } else {
        throw Failure(fmt::format("unknown command \"{}\"", command));
    }
}

/// Saves are written on a thread of their own, in real time, while the script runs at full speed: a
/// script ends only once its saves are on disk, so that the next run can load them.
bool FinishSaves() {
    const auto saveSystem = PW::KickStarter::saveSystem();
    return !saveSystem || Driver::StepUntilInRealTime([&] { return !saveSystem->IsSaving(); }, 30);
}

int Play(const Arguments& arguments) {
    std::ifstream script(arguments.script);
    if (!script) {
        std::fprintf(stderr, "playtest: cannot read %s\n", arguments.script.c_str());
        return EXIT_FAILURE;
    }
    app::RegisterAllTypes();
    int errors = 0;
    int warnings = 0;
    host::Log::SetSink([&](const host::LogEntry& entry) {
        errors += entry.level == host::LogLevel::Error;
        warnings += warningsFail && entry.level == host::LogLevel::Warning;
        host::Log::Print(entry);
    });
    const auto logFault = [&] { return errors > 0 ? "an error" : warnings > 0 ? "a warning" : nullptr; };

    // A fresh folder, whatever a run before left: a folder named after the process would be met
    // again by a later process of the same number, with the saves of a run that failed.
    std::optional<support::TemporaryFolder> freshFolder;
    if (arguments.dataFolder.empty()) freshFolder.emplace();
    const auto dataFolder = freshFolder ? freshFolder->Path() : std::filesystem::path(arguments.dataFolder);
    host::World world({.gameFolder = arguments.gameFolder,
                       .dataFolder = dataFolder,
                       .seed = arguments.seed,
                       .screenWidth = arguments.size[0],
                       .screenHeight = arguments.size[1]});
    host::GameFile::Current().CheckScenes();
    host::Scenes::Load(0);
    host::Scenes::ApplyRequests();
    // A window smaller than the game's menus need shows the game drawn at the least size and scaled
    // down, and the script plays what such a window shows.
    const glm::ivec2 asked(arguments.size[0], arguments.size[1]);
    if (const glm::ivec2 screen = host::Screen::Fitted(asked, PW::PlayerMenus::LeastScreenSize()); screen != asked) {
        std::fprintf(stderr, "playtest: a %dx%d window shows the game drawn at %dx%d and scaled down\n", asked.x,
                     asked.y, screen.x, screen.y);
        host::Screen::Resize(screen.x, screen.y);
    }

    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        const auto words = Words(line);
        if (words.empty()) continue;
        try {
            Run(words, arguments);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s:%d: %s: %s\n", arguments.script.c_str(), lineNumber, line.c_str(), failure.what());
            return EXIT_FAILURE;
        }
        if (const char* fault = logFault()) {
            std::fprintf(stderr, "%s:%d: %s: the log has %s\n", arguments.script.c_str(), lineNumber, line.c_str(),
                         fault);
            return EXIT_FAILURE;
        }
    }
    if (!FinishSaves()) {
        std::fprintf(stderr, "%s: a save was still being written after 30 s\n", arguments.script.c_str());
        return EXIT_FAILURE;
    }
    if (const char* fault = logFault()) {
        std::fprintf(stderr, "%s: the log has %s after the last line\n", arguments.script.c_str(), fault);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (const auto stop = playtest::ReadArguments(argc, argv, arguments)) return *stop;

    try {
        return Play(arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "playtest: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
