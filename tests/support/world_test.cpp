/*
 * Runs a test in a world of its own, on a game written into a temporary folder. The constructor
 * captures the log, writes the game file and starts the world; helpers then write content, open
 * scenes and look up objects. The destructor ends the world and turns each error still in the log
 * into a test failure.
 */
#include "support/world_test.h"

#include <fmt/format.h>

#include <fstream>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/objects/scene.h"
#include "host/text/strings.h"

namespace support {

// The sink comes first so that messages from the start of the world are kept, and the game file
// must exist before Restart, since a world reads it as it begins.
WorldTest::WorldTest() {
    host::Log::SetSink([this](const host::LogEntry& entry) { log_.push_back(entry); });
    WriteFile("game.json", R"({ "name": "Test", "sortingLayers": ["Back", "Default", "Front"],
        "scenes": ["scenes/main.json", "scenes/second.json", "scenes/third.json", "scenes/loading.json"] })");
    Restart();
}

WorldTest::~WorldTest() {
    // The world goes first, so that errors logged while it ends count too. The sink goes next,
    // because it writes to `log_`, which is about to be destroyed.
    world_.reset();
    host::Log::SetSink(nullptr);
    for (const host::LogEntry& entry : log_) {
        if (entry.level == host::LogLevel::Error) ADD_FAILURE() << "Logged: " << entry.context << ": " << entry.message;
    }
    if (HasFailure()) std::ranges::for_each(log_, host::Log::Print);
}

void WorldTest::WriteFile(std::string_view path, std::string_view text) const {
    std::filesystem::create_directories((GameFolder() / path).parent_path());
    std::ofstream(GameFolder() / path, std::ios::binary) << text;
}

void WorldTest::WriteImage(std::string_view path, int width, int height, std::string_view color) const {
    WriteFile(path, fmt::format(R"(<svg width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="{2}"/></svg>)",
                                width, height, color));
}

void WorldTest::WriteTone(std::string_view path, float seconds, float amplitude) const {
    // One sine wave spans 16 frames, so the tone is 8000 / 16 = 500 Hz.
    constexpr int rate = 8000;
    const int frames = host::RoundToInt(seconds * rate);
    std::string bytes;
    // Writes the lowest byte first, as WAV requires: 8000 in 4 bytes becomes 40 1F 00 00.
    const auto add = [&](int value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    bytes += "RIFF";
    // The size counts what follows it: 36 bytes of headers and 2 per frame. Half a second is 4000
    // frames, so 8036.
    add(36 + 2 * frames, 4);
    bytes += "WAVEfmt ";
    for (const auto& [value, size] : {std::pair(16, 4), {1, 2}, {1, 2}, {rate, 4}, {2 * rate, 4}, {2, 2}, {16, 2}})
        add(value, size);
    bytes += "data";
    add(2 * frames, 4);
    for (int i = 0; i < frames; ++i)
        add(host::RoundToInt(amplitude * 32767 * std::sin(static_cast<float>(i % 16) * host::pi / 8)), 2);
    WriteFile(path, bytes);
}

void WorldTest::Restart(const std::filesystem::path& gameFolder) {
    // Ends the old world before the new one is built; the assignment alone would let both exist
    // for a while.
    world_.reset();
    world_ =
        std::make_unique<host::World>(host::WorldOptions{gameFolder.empty() ? GameFolder() : gameFolder, DataFolder()});
}

void WorldTest::WriteScene(std::string_view name, std::string_view objects) const {
    WriteFile(fmt::format("scenes/{}.json", name), fmt::format(R"({{ "objects": [{}] }})", objects));
}

void WorldTest::OpenSampleTitle() {
    Restart(SourceFolder() / "sample");
    host::Scenes::Load(0);
    host::Scenes::ApplyRequests();
    StepSeconds(1);
}

// A failed ASSERT leaves only this function, so the caller's test goes on unless it checks for
// that.
void WorldTest::PlaySampleIntoQuay() {
    Tap({640, 375});  // "New game"
    ASSERT_TRUE(StepUntil([] { return host::Scenes::Active()->Name() == "quay"; })) << "the title opens the quay";
    StepSeconds(0.5f);
    Tap({1160, 60});  // the skip button, over the opening
    ASSERT_TRUE(StepUntil(
        [] {
            const auto seen = PW::GlobalVariables::GetVariable("SeenOpening");
            return seen && seen->BooleanValue();
        },
        5));
    ASSERT_TRUE(StepUntil([] { return PW::KickStarter::stateHandler()->IsInGameplay(); }, 5));
    StepSeconds(0.5f);
}

void WorldTest::OpenScene(std::string_view name) {
    host::Scenes::Load(name);
    host::Scenes::ApplyRequests();
}

void WorldTest::LoadScene(std::string_view objects) {
    WriteScene("main", objects);
    OpenScene("main");
}

// After a failure this still returns the empty reference, so the caller must not count on an
// object.
host::Ref<host::Object> WorldTest::Find(std::string_view path) const {
    const auto object = FindObject(path);
    EXPECT_TRUE(object) << "there is no object at " << path;
    return object;
}

// Claimed entries leave the log, so the destructor no longer fails the test for them.
int WorldTest::TakeLog(std::string_view text) {
    return static_cast<int>(
        std::erase_if(log_, [&](const host::LogEntry& entry) { return host::Contains(entry.message, text); }));
}

}  // namespace support
