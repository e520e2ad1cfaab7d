/*
 * Measures what saving costs in a game with a long history: how long a threaded save holds the
 * main thread at once, and how long it takes to decode the resulting file. Both benchmarks build
 * the same game, which writes the records of 50 scenes straight into level storage instead of
 * playing through them. A counter raised by the finish-saving event tells the measuring loop when
 * the save is over. The decoding benchmark must save once first, because it reads back the file of
 * that save.
 */
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "bench/figures.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "host/storage/files.h"
#include "interaction/hotspot.h"
#include "persistence/level_storage.h"
#include "persistence/remember_hotspot.h"
#include "persistence/save_system.h"
#include "persistence/serializer.h"
#include "support/game_test.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int sceneCount = 50;
constexpr int objectsPerScene = 200;

/// A game that has been through 50 scenes of 200 remembered objects each.
struct VisitedGame : bench::Rig<support::GameTest> {
    VisitedGame() {
        Settings().saveWithThreading = true;
        // The open scene's objects are recorded on the main thread, as part of the hold.
        std::string objects;
        // Each pass adds one object to a comma-separated list, with no comma before the first. The
        // doubled braces are fmt's escape for a literal brace. Identifiers run from 1 to 200.
        for (int object = 0; object < objectsPerScene; ++object) {
            objects += fmt::format(R"({}{{ "name": "Hotspot {}", "components": [{{ "type": "Hotspot" }},
                                       {{ "type": "RememberHotspot", "constantID": {} }}] }})",
                                   object == 0 ? "" : ",", object, object + 1);
        }
        StartGame(objects);
        // The storage is filled through a reference, so it must be taken after StartGame has set
        // up the game it belongs to.
        auto& scenes = PW::KickStarter::levelStorage()->allLevelData;
        for (int scene = 0; scene < sceneCount; ++scene) {
            PW::SingleLevelData& level = scenes.emplace_back();
            level.sceneNumber = scene + 10;
            level.sceneName = "Scene " + std::to_string(scene);
            level.localVariablesData = "0:1|1:7|2:Hello*COLON* there:-1";
            for (int object = 0; object < objectsPerScene; ++object) {
                // The step of 1000 keeps identifiers apart between these scenes as long as
                // objectsPerScene stays at or below 1000: object 7 of scene 3 gets 3008, and the
                // last object of scene 3 gets 3200.
                const int id = scene * 1000 + object + 1;
                PW::HotspotData hotspot;
                hotspot.objectID = id;
                hotspot.isOn = object % 2 == 0;
                hotspot.buttonStates = "0|0,1,0|0";
                hotspot.hotspotName = "Hotspot " + std::to_string(object);
                level.allScriptData.push_back({id, PW::Serializer::SaveScriptData(hotspot)});
                // Every fourth object also has a transform record, which makes 50 in each scene
                // and 2500 in all, beside 10,000 hotspot records.
                if (object % 4 == 0) {
                    PW::TransformData& transform = level.allTransformData.emplace_back();
                    transform.objectID = id;
                    transform.LocX = static_cast<float>(object);
                    transform.ScaleX = transform.ScaleY = transform.ScaleZ = 1;
                }
            }
        }
        // The handler holds its own share of the counter instead of a pointer to this game, so the
        // count stays valid however long the subscription lasts.
        PW::EventManager::OnFinishSaving().Subscribe([finished = finished_](const PW::SaveFile*) { ++*finished; });
    }

    /// The longest that the main thread is held at once, from asking for the save until it has reported.
    double SaveAndMeasureLongestHold() const {
        // The count is read before the save is requested, so a save that finishes inside SaveGame
        // is noticed too and the loop is skipped.
        const int before = *finished_;
        auto start = Clock::now();
        PW::SaveSystem::SaveGame(1);
        auto longest = Clock::now() - start;
        while (*finished_ == before) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            // The clock restarts after the sleep, so only time spent inside Step counts. If
            // SaveGame takes 3 ms and the steps take 1, 5 and 2 ms, the result is 0.005 seconds,
            // not the sum.
            start = Clock::now();
            Step();
            longest = std::max(longest, Clock::now() - start);
        }
        return std::chrono::duration<double>(longest).count();
    }

    const std::shared_ptr<int> finished_ = std::make_shared<int>(0);
};

void ThreadedSaveOfManyScenes(benchmark::State& state) {
    const VisitedGame game;
    double longest = 0;
    // The figure is the worst hold over all repetitions, not a mean, so the time that Measure
    // returns is not used.
    bench::Measure(state, [&] { longest = std::max(longest, game.SaveAndMeasureLongestHold()); });
    bench::Report("a threaded save of 50 scenes of 200 objects: longest hold of the main thread", longest * 1e3, 8,
                  "ms");
}
BENCHMARK(ThreadedSaveOfManyScenes)->Unit(benchmark::kMillisecond);

void DecodingASaveOfManyScenes(benchmark::State& state) {
    const VisitedGame game;
    game.SaveAndMeasureLongestHold();
    // The file is read once outside the measured body, so disk access is not part of the figure.
    // Slot 1 is the one that SaveAndMeasureLongestHold writes.
    const auto text = host::Files::Read(PW::KickStarter::saveSystem()->GetSaveFile(1)->fileName).value_or("");
    std::size_t scenes = 0;
    const double seconds = bench::Measure(state, [&] {
        const auto saveData = PW::Serializer::ExtractMainData(text);
        scenes = PW::Serializer::ExtractSceneData(text).size() + saveData.playerData.size();
        benchmark::DoNotOptimize(scenes);
    });
    bench::Report("decoding a save file of 50 scenes of 200 objects", seconds * 1e3, 30, "ms");
}
BENCHMARK(DecodingASaveOfManyScenes)->Unit(benchmark::kMillisecond);

}  // namespace
