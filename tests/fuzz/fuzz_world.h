#pragma once

#include <fstream>
#include <memory>

#include "host/objects/world.h"
#include "host/text/log.h"
#include "support/temporary_folder.h"

namespace fuzz {

/// A run of an empty game, for the readers that ask the run for their format handlers and defaults.
/// Its log is dropped: damage is expected and told there, and only a crash or a sanitizer's report is
/// a finding.
inline void BeginWorld() {
    static const support::TemporaryFolder folder;
    static const auto world = [] {
        host::Log::SetSink([](const host::LogEntry&) {});
        std::ofstream(folder.Path() / "game.json") << R"({ "name": "Fuzz" })";
        return std::make_unique<host::World>(host::WorldOptions{folder.Path(), folder.Path() / "data"});
    }();
}

}  // namespace fuzz
