// The sample game as a player meets it: how soon it starts, how fast and how big its busiest room is,
// and whether changing rooms leaks.
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>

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

/// The whole program, from its start until it has shown the title's first frame and closed again. It
/// runs without a display, on the same software renderer.
void StartToTitle(benchmark::State& state) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "plotwright";
    const support::TemporaryFolder data;
    const std::string folder = Sample::SampleFolder().string();
    const std::string dataFolder = data.Path().string();
    std::vector<std::string> arguments = {program.string(), folder, "--frames", "1", "--data-dir", dataFolder};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);

    double longest = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        pid_t child = 0;
        int status = 1;
        if (posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data()) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(fmt::format("{} did not start and end cleanly", program.string()).c_str());
            break;
        }
        longest = std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
    }
    posix_spawn_file_actions_destroy(&quiet);
    // A run that failed has no figure, rather than a good one.
    if (state.error_occurred()) return;
    bench::Report("from start to the title's first frame, exit included: the slowest run", longest, 0.5, "s");
}
BENCHMARK(StartToTitle)->Unit(benchmark::kMillisecond)->Iterations(10);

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
