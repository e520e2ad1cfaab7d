#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/actions/action_var_set.h"
#include "bench/figures.h"
#include "core/variables_manager.h"
#include "host/objects/object.h"
#include "host/objects/type.h"
#include "support/game_test.h"
#include "support/world_test.h"

namespace {

struct Game : bench::Rig<support::GameTest> {
    Game() {
        Configure(*Managers().variablesManager, R"({ "vars": [{ "variableType": "Integer" }] })");
        StartGame();
    }
    using Rig::Spawn;
};

void InstantAction(benchmark::State& state) {
    constexpr int count = 1000;
    const Game game;
    const auto list = Game::Spawn<PW::ActionList>();
    for (int i = 0; i < count; ++i)
        list->actions.push_back(PW::ActionVarSet::CreateNew(PW::VariableAddress::Global(0), i));

    const double seconds = bench::Measure(state, [&] {
        list->Interact();
        Game::Step();
    });
    bench::Report("an instant action", seconds * 1e6 / count, 1, "µs");
}
BENCHMARK(InstantAction);

void IdleFrame(benchmark::State& state) {
    const Game game;
    bench::Report("an idle frame of the whole loop", bench::Measure(state, [] { Game::Step(); }) * 1e6, 10, "µs");
}
BENCHMARK(IdleFrame);

/// Does the least that a per-frame callback can.
class Ticker : public host::Component {
public:
    static void Describe(host::Type<Ticker>& /*type*/) {}

    int frames = 0;

private:
    void OnFrame() override { benchmark::DoNotOptimize(++frames); }
};

/// Has no per-frame callback at all.
class Sleeper : public host::Component {
public:
    static void Describe(host::Type<Sleeper>& /*type*/) {}
};

using World = bench::Rig<support::WorldTest>;

/// Spreads `count` components of `T` over objects of ten components each, and lets them start.
template <class T>
void Populate(int count) {
    host::Types().Add<T>(typeid(T) == typeid(Ticker) ? "BenchTicker" : "BenchSleeper");
    constexpr int perObject = 10;
    for (int i = 0; i < count; i += perObject) {
        const auto object = host::Object::Create(fmt::format("Holder {}", i));
        for (int j = 0; j < perObject && i + j < count; ++j) object->AddComponent<T>();
    }
    World::Step(2);
}

/// Measures the frames of a world holding `count` components of `T`, and how often they allocate.
template <class T>
std::pair<double, double> MeasureFrames(benchmark::State& state, int count) {
    const World world;
    Populate<T>(count);
    const double seconds = bench::Measure(state, [] { World::Step(); });
    // Counted apart from the timed loop, which allocates now and then for itself.
    constexpr int frames = 100;
    const std::size_t allocationsBefore = bench::Allocations();
    World::Step(frames);
    const auto allocations = static_cast<double>(bench::Allocations() - allocationsBefore);
    return {seconds * 1e6, allocations / frames};
}

void UpdateFrame(benchmark::State& state) {
    const auto count = static_cast<int>(state.range(0));
    const auto [microseconds, allocations] = MeasureFrames<Ticker>(state, count);
    const double target = count == 1000 ? 20 : 20 * 12;
    bench::Report(fmt::format("a frame that updates {} components", count), microseconds, target, "µs");
    bench::Report(fmt::format("allocations in a frame that updates {} components", count), allocations, 0, "");
}
BENCHMARK(UpdateFrame)->Arg(1000)->Arg(10000);

// An empty world first, to take its frame from that of the full one.
void FrameWithoutCallbacks(benchmark::State& state) {
    static double emptyFrame = 0;
    const auto count = static_cast<int>(state.range(0));
    const auto [microseconds, allocations] = MeasureFrames<Sleeper>(state, count);
    if (count == 0) {
        emptyFrame = microseconds;
        return;
    }
    bench::Report(fmt::format("a frame's cost of {} components without a per-frame callback", count),
                  std::max(microseconds - emptyFrame, 0.0), 0.5, "µs");
    bench::Report(fmt::format("allocations in a frame with {} components without callbacks", count), allocations, 0,
                  "");
}
BENCHMARK(FrameWithoutCallbacks)->Arg(0)->Arg(10000);

}  // namespace
