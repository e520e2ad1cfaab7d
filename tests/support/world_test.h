#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/world.h"
#include "host/text/log.h"
#include "support/driver.h"
#include "support/temporary_folder.h"

namespace support {

/// A test with a game folder, a data folder and a world of its own. An error in the log fails it,
/// unless `TakeLog` has claimed that error.
class WorldTest : public testing::Test, public Driver {
protected:
    WorldTest();
    ~WorldTest() override;

    /// The project's root, for "sample" and "tests/fixtures".
    static std::filesystem::path SourceFolder();
    std::filesystem::path GameFolder() const { return folder_.Path() / "game"; }
    std::filesystem::path DataFolder() const { return folder_.Path() / "data"; }

    /// Writes a file of the test's game. The game file is read when a world begins; the rest when loaded.
    void WriteFile(std::string_view path, std::string_view text) const;
    /// Writes a plain image, as SVG.
    void WriteImage(std::string_view path, int width, int height, std::string_view color = "#ffffff") const;
    /// Writes a steady tone, as WAV.
    void WriteTone(std::string_view path, float seconds, float amplitude = 0.5f) const;

    /// Ends the world and begins another on the same data folder, as a new process would; by default
    /// on the test's own game, whose scenes are "main", "second", "third" and "loading".
    void Restart(const std::filesystem::path& gameFolder = {});
    /// Writes "scenes/NAME.json" from the elements of its "objects" array.
    void WriteScene(std::string_view name, std::string_view objects) const;
    /// Opens a scene of the build list in place of the open ones. Its objects wake, but have not started.
    void OpenScene(std::string_view name);
    /// Writes and opens the scene "main".
    void LoadScene(std::string_view objects);
    /// Begins a world on the sample game and lets its title come up.
    void OpenSampleTitle();
    /// From the sample's title, begins a new game and skips its opening, until the quay is in play.
    static void PlaySampleIntoQuay();

    /// The object at a "Parent/Child" path, active or not, or its `T`. The test fails without one.
    host::Ref<host::Object> Find(std::string_view path) const;
    template <class T>
    host::Ref<T> Find(std::string_view path) const {
        const auto component = Find(path)->GetComponent<T>();
        EXPECT_TRUE(component) << path << " has no such component";
        return component;
    }
    /// A `T` on a new object.
    template <class T>
    static host::Ref<T> Spawn(std::string name = "Object") {
        return host::Object::Create(std::move(name))->AddComponent<T>();
    }

    /// Removes the entries of any level that contain `text`, and gives how many there were.
    int TakeLog(std::string_view text);
    const std::vector<host::LogEntry>& Logged() const { return log_; }

private:
    TemporaryFolder folder_;
    std::vector<host::LogEntry> log_;
    std::unique_ptr<host::World> world_;
};

}  // namespace support
