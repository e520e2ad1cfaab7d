#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "host/objects/world.h"
#include "host/text/log.h"

namespace fuzz {

/// A run of an empty game, for the readers that ask the run for their format handlers and defaults.
/// Its log is dropped: damage is expected and told there, and only a crash or a sanitizer's report is
/// a finding.
inline void BeginWorld() {
    static const auto world = [] {
        host::Log::SetSink([](const host::LogEntry&) {});
        std::string folder = std::filesystem::temp_directory_path() / "plotwright-fuzz-XXXXXX";
        if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a temporary folder");
        std::ofstream(std::filesystem::path(folder) / "game.json") << R"({ "name": "Fuzz" })";
        return std::make_unique<host::World>(host::WorldOptions{folder, std::filesystem::path(folder) / "data"});
    }();
}

}  // namespace fuzz
