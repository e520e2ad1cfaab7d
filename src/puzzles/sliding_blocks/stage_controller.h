#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "host/render/texture.h"

namespace host {
class Body2D;
class SpriteRenderer;
}  // namespace host

namespace Puzzle_Games::SlidingBlocks::Scripts {

class StageLayout;

/// The stages of Sliding Blocks: which one the player has reached, kept in a global integer, and the
/// block layout and cover of each.
class StageController : public host::Component {
public:
    static void Describe(host::Type<StageController>& type);

    int TestPuzzleLevel = 2;                  ///< The stage when the variable is missing.
    std::string _stageCompletedVariableName;  ///< The label of the global integer read at set-up.
    int StageCompletedVariableIndex = 0;      ///< The identifier of the same variable, written at each new stage.
    std::vector<std::shared_ptr<StageLayout>> _stages;
    std::shared_ptr<host::Sprite> _defaultCover;
    host::Ref<host::SpriteRenderer> _coverTarget;

    /// Reads the stage reached and lays it out.
    void InitializeStage(std::vector<host::Ref<host::Body2D>> blocks);
    /// Takes every block out of the simulation, switches it on, and puts it where stage `index` has it.
    void SetStage(int index);
    /// Puts the blocks back into the simulation one by one, a physics step apart.
    host::Routine EnableSimulation();
    /// Stores the stage reached, lays it out and starts its blocks.
    host::Routine NextStage();
    void FreezeBlocks() const;
    bool IsStagesCompleted() const;
    /// The stage now: the number of stages completed.
    int StageCompletedLevel() const { return _stageCompletedLevel; }
    void CompleteStage();

private:
    void SetCover() const;

    std::vector<host::Ref<host::Body2D>> _blocks;
    int _stageCompletedLevel = 0;
    float _physicsActiveStateWaitTime = 0.02f;
};

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
