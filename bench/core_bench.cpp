#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/actions/action_var_set.h"
#include "bench/figures.h"
#include "core/variables_manager.h"
#include "support/game_test.h"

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

}  // namespace
