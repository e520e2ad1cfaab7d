#pragma once

#include "puzzles/common/drag_drop_test_gameplay.h"

namespace Puzzle_Games::Pipes::Scripts {

/// Relays placed pieces to the Pipes test, and shows the full hatch while the last test succeeded.
class TestGameplay : public TestGameplayBase {
public:
    static void Describe(host::Type<TestGameplay>& type);

    TestGameplay();

    host::Ref<host::Object> _hatchFullGO;

protected:
    void TestResultAction(bool isSucceeded) override;
};

}  // namespace Puzzle_Games::Pipes::Scripts
