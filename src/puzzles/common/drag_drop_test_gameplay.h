#pragma once

#include <string>

#include "host/objects/object.h"

namespace Puzzle_Games {

/// Relays a game's placed figures to a test of the arrangement, and acts on each result a moment later.
class TestGameplayBase : public host::Component {
public:
    static void Describe(host::Type<TestGameplayBase>& type);

    /// Shown to authors only: the wait is always 0.25 s.
    float _testDelay = 0.25f;

protected:
    struct EventNames {
        std::string testStarted;
        std::string testFinished;
        std::string figureReset;
        std::string figurePlaced;
    };
    /// Each game's relay names its events here.
    explicit TestGameplayBase(EventNames names = {}) : names_(std::move(names)) {}

    /// What a game does with a result, 0.25 s after the test; the base does nothing.
    virtual void TestResultAction(bool /*isSucceeded*/) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float testWait = 0.25f;

    void OnFigurePlaced();
    void OnTestFinished(bool isSucceeded);
    /// Figures raise the reset with a cell number, so this one never hears it.
    void OnFigureReset() {}
    host::Routine ReportResult(bool isSucceeded);

    EventNames names_;
};

}  // namespace Puzzle_Games
