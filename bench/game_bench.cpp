// The sample game as a player meets it: how soon it starts, how fast and how big its busiest room is,
// how often its window draws, and whether changing rooms leaks.
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <limits>
#include <optional>

#include "bench/figures.h"
#include "core/kick_starter.h"
#include "host/objects/scene.h"
#include "host/render/screen.h"
#include "persistence/scene_changer.h"
#include "support/world_test.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

/// The rooms of the story, in the order that it visits them.
constexpr std::array<std::string_view, 4> rooms = {"quay", "cottage", "cellar", "lamp_room"};

/// The process's resident memory, in MB.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// The sample game at 1280x720, on the drawing device that captures use: a real OpenGL ES context in
/// memory, which is Mesa's software renderer on a machine without a graphics card.
struct Sample : bench::Rig<support::WorldTest> {
    Sample() {
        host::Log::SetSink([errors = errors_](const host::LogEntry& entry) {
            if (entry.level == host::LogLevel::Error) *errors += fmt::format("{}: {}; ", entry.context, entry.message);
        });
        Restart(SampleFolder());
        host::Scenes::Load(0);
        host::Scenes::ApplyRequests();
        Step();
    }

    static std::filesystem::path SampleFolder() { return SourceFolder() / "sample"; }

    /// Into the story as a player goes, so that the title's menu is gone: "New game", then the opening
    /// skipped. False when the quay never opens.
    static bool StartStory() {
        StepSeconds(1);
        Tap({640, 375});
        if (!StepUntil([] { return host::Scenes::Active()->Name() == rooms[0]; })) return false;
        StepSeconds(0.5f);
        Tap({1160, 60});
        StepSeconds(1);
        return true;
    }

    /// Changes room as the game does, and plays until the room is open. False when it never opens.
    static bool ChangeRoom(std::string_view room) {
        if (host::Scenes::Active()->Name() == room) return true;
        if (!PW::KickStarter::sceneChanger()->ChangeScene(std::string(room), true)) return false;
        return StepUntil([&] { return host::Scenes::Active()->Name() == room; });
    }

    /// One whole frame: the game's, then its drawing, waited for until the pixels are there.
    static void Frame() {
        Step();
        host::Screen::Draw();
        benchmark::DoNotOptimize(host::Screen::Capture({0, 0, 1, 1}));
    }

    /// What went wrong, from the log; empty when nothing did.
    const std::string& Errors() const { return *errors_; }

    /// Only errors are kept, so that what the log says takes no memory of the game's.
    const std::shared_ptr<std::string> errors_ = std::make_shared<std::string>();
};

/// The program that plays a game in a window, beside this one.
std::filesystem::path WindowProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plotwright";
}

/// Starts a program with its output silenced, with `variables` added to the environment; and, when
/// `reportTo` is 0 or more, that descriptor of this process as its descriptor 3. 0 when it did not start.
pid_t Launch(std::vector<std::string> arguments, std::vector<std::string> variables, int reportTo = -1) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (reportTo >= 0) posix_spawn_file_actions_adddup2(&actions, reportTo, 3);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return started ? child : 0;
}

/// Waits for a program that `Launch` started; false unless it ended by itself without an error.
bool EndedCleanly(pid_t child) {
    int status = 1;
    return child != 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The whole program, from its start until it has shown the title's first frame and closed again. It
/// runs without a display, on the same software renderer.
void StartToTitle(benchmark::State& state) {
    const support::TemporaryFolder data;
    const std::vector<std::string> arguments = {
        WindowProgram().string(), Sample::SampleFolder().string(), "--frames", "1", "--data-dir", data.Path().string()};
    double longest = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!EndedCleanly(Launch(arguments, {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"}))) {
            state.SkipWithError(fmt::format("{} did not start and end cleanly", arguments[0]).c_str());
            break;
        }
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    // A run that failed has no figure, rather than a good one.
    if (state.error_occurred()) return;
    bench::Report("from start to the title's first frame, exit included: the slowest run", longest, 0.5, "s");
}
BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(10);

/// A virtual X display, for as long as it lives. Its presenting does not wait for a refresh,
/// and it tells no refresh rate, so a window on it should draw no more than 60 frames a second.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int report[2];
        if (pipe2(report, O_CLOEXEC) != 0) return;
        server_ = Launch({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {}, report[1]);
        close(report[1]);
        // The server writes its number once it takes clients.
        std::string number;
        char digit = 0;
        while (server_ != 0 && read(report[0], &digit, 1) == 1 && digit != '\n') number += digit;
        close(report[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        if (server_ == 0) return;
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
    }

    /// Empty when it did not start.
    const std::string& Name() const { return name_; }

private:
    pid_t server_ = 0;
    std::string name_;
};

/// The frames that the window draws each second in the quay while nobody plays, on a virtual display:
/// counted as the difference of two runs of different lengths, so that the start and the end cancel out.
/// The window is small, so that software GL could draw far more often than the display shows.
void IdleQuayOnAVirtualDisplay(benchmark::State& state) {
    constexpr int displayRate = 60;
    const VirtualDisplay display;
    if (display.Name().empty()) return state.SkipWithError("the virtual display (Xvfb) did not start");
    const support::TemporaryFolder data;
    const auto seconds = [&](int frames) -> std::optional<double> {
        const auto start = Clock::now();
        const bool ended = EndedCleanly(
            Launch({WindowProgram().string(), Sample::SampleFolder().string(), "--scene", std::string(rooms[0]),
                    "--frames", std::to_string(frames), "--size", "640x360", "--data-dir", data.Path().string()},
                   {"DISPLAY=" + display.Name(), "SDL_AUDIODRIVER=dummy"}));
        if (!ended) return std::nullopt;
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    constexpr int fewer = 60, more = 60 + 5 * displayRate;
    // A busy machine only ever slows a start, so the quickest run of each length is the truest.
    double shortest = std::numeric_limits<double>::max(), longest = shortest;
    for (auto _ : state) {
        const auto shorter = seconds(fewer), longer = seconds(more);
        if (!shorter || !longer) return state.SkipWithError("the window did not play the quay and end cleanly");
        shortest = std::min(shortest, *shorter);
        longest = std::min(longest, *longer);
    }
    const double rate = (more - fewer) / (longest - shortest);
    // A paced window draws at the display's rate, and starts still differ by some tens of milliseconds, so
    // the figure may read a fiftieth off it; one that is not paced draws twice as often, and one that is
    // held too long shows fewer frames than the display could.
    constexpr double measuring = 1.02;
    bench::Report(
        fmt::format("frames drawn a second in the idle quay on a virtual display of {} a second", displayRate), rate,
        displayRate * measuring, "fps", displayRate / measuring);
}
BENCHMARK(IdleQuayOnAVirtualDisplay)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The story's rooms, each measured over whole frames after it has settled; the slowest is reported.
void BusiestRoom(benchmark::State& state) {
    Sample game;
    if (!Sample::StartStory())
        return state.SkipWithError(("\"New game\" did not open the quay: " + game.Errors()).c_str());
    double slowest = 0;
    std::string_view busiest;
    double resident = 0;
    for (auto _ : state) {
        for (const std::string_view room : rooms) {
            if (!Sample::ChangeRoom(room)) {
                state.SkipWithError(fmt::format("the room \"{}\" did not open: {}", room, game.Errors()).c_str());
                return;
            }
            Sample::StepSeconds(2);
            constexpr int frames = 120;
            const auto start = Clock::now();
            for (int frame = 0; frame < frames; ++frame) Sample::Frame();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count() / frames;
            if (seconds > slowest) {
                slowest = seconds;
                busiest = room;
                resident = ResidentMegabytes();
            }
        }
    }
    if (const std::string errors = game.Errors(); !errors.empty()) return state.SkipWithError(errors.c_str());
    bench::Report(fmt::format("a whole frame of the busiest room ({}) at 1280x720 on software GL", busiest),
                  slowest * 1e3, 1e3 / 60, "ms");
    bench::Report(fmt::format("resident memory in the busiest room ({})", busiest), resident, 160, "MB");
}
BENCHMARK(BusiestRoom)->Unit(benchmark::kMillisecond)->Iterations(1);

/// 200 changes round the story's rooms. The first lap fills what is kept from room to room, so
/// growth is counted from its end.
void TwoHundredRoomChanges(benchmark::State& state) {
    Sample game;
    if (!Sample::StartStory())
        return state.SkipWithError(("\"New game\" did not open the quay: " + game.Errors()).c_str());
    const auto lap = [&](int changes) {
        for (int change = 0; change < changes; ++change) {
            if (!Sample::ChangeRoom(rooms[change % rooms.size()])) {
                state.SkipWithError(fmt::format("the room \"{}\" did not open, change {}: {}",
                                                rooms[change % rooms.size()], change, game.Errors())
                                        .c_str());
                return false;
            }
            Sample::Step(10);
        }
        return true;
    };
    double growth = 0;
    for (auto _ : state) {
        if (!lap(rooms.size())) break;
        const double before = ResidentMegabytes();
        if (!lap(200)) break;
        growth = ResidentMegabytes() - before;
    }
    if (const std::string errors = game.Errors(); !errors.empty()) state.SkipWithError(errors.c_str());
    if (state.error_occurred()) return;
    bench::Report("growth of resident memory over 200 room changes", growth, 1, "MB");
}
BENCHMARK(TwoHundredRoomChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
