/*
 * Keeps the index of the current stage and applies it to the blocks and the cover sprite.
 * InitializeStage must come first, as it takes the blocks and reads the stored index; it leaves
 * the blocks out of the simulation until EnableSimulation runs. After a win CompleteStage raises
 * the index in memory and changes the cover, and NextStage then stores it, lays the stage out and
 * wakes the blocks.
 */
#include "puzzles/sliding_blocks/stage_controller.h"

#include <fmt/format.h>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/physics2d/body2d.h"
#include "host/render/renderer.h"
#include "host/text/log.h"
#include "puzzles/sliding_blocks/sliding_blocks_assets.h"

namespace Puzzle_Games::SlidingBlocks::Scripts {

void StageController::Describe(host::Type<StageController>& type) {
    type.About("The stages of Sliding Blocks: the one reached, kept in a global integer, and each one's blocks.");
    type.Field("TestPuzzleLevel", &StageController::TestPuzzleLevel)
        .Field("_stageCompletedVariableName", &StageController::_stageCompletedVariableName)
        .Field("StageCompletedVariableIndex", &StageController::StageCompletedVariableIndex)
        .Field("_stages", &StageController::_stages)
        .Field("_defaultCover", &StageController::_defaultCover)
        .Field("_coverTarget", &StageController::_coverTarget)
        .Field("_physicsActiveStateWaitTime", &StageController::_physicsActiveStateWaitTime)
        .Operation("SetStage", &StageController::SetStage)
        .Operation("FreezeBlocks", &StageController::FreezeBlocks);
    type.About("TestPuzzleLevel", "the stage to show when the variable is missing")
        .About("_stageCompletedVariableName", "the label of the global integer that keeps the stage reached")
        .About("StageCompletedVariableIndex", "the identifier of that same variable, written at each new stage")
        .About("_stages", "each stage's layout of blocks and its cover")
        .About("_defaultCover", "the cover shown for a stage that has none of its own")
        .About("_coverTarget", "the sprite that shows the cover")
        .About("_physicsActiveStateWaitTime",
               "seconds between the blocks' waking, one after another, once a stage is laid out");
}

void StageController::InitializeStage(std::vector<host::Ref<host::Body2D>> blocks) {
    _blocks = std::move(blocks);
    const auto variable = PW::GlobalVariables::GetVariable(_stageCompletedVariableName);
    int stage = variable ? variable->IntegerValue() : TestPuzzleLevel;
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number.
    const int last = static_cast<int>(_stages.size()) - 1;
    if (last < 0) {
        host::Log::Warning("Sliding Blocks has no stages.", this);
        stage = 0;
    } else if (stage < 0 || stage > last) {
        // With five stages last is 4, so a stored 7 shows stage 4 and a stored -1 shows stage 0.
        // The variable itself is not corrected here.
        const int clamped = std::clamp(stage, 0, last);
        host::Log::Warning(fmt::format("Sliding Blocks has no stage {}, so it shows stage {}.", stage, clamped), this);
        stage = clamped;
    }
    _stageCompletedLevel = stage;
    SetCover();
    SetStage(_stageCompletedLevel);
}

void StageController::SetCover() const {
    if (!_coverTarget) return;
    // The cover belongs to the stage completed last: at level 1 it is that of stage 0, and at
    // level 0 the index is -1, which gives the default.
    const int completed = _stageCompletedLevel - 1;
    const bool hasCover = completed >= 0 && static_cast<std::size_t>(completed) < _stages.size() &&
                          _stages[static_cast<std::size_t>(completed)];
    _coverTarget->sprite = hasCover ? _stages[static_cast<std::size_t>(completed)]->Cover : _defaultCover;
}

void StageController::SetStage(int index) {
    const StageLayout* layout = index >= 0 && static_cast<std::size_t>(index) < _stages.size()
                                    ? _stages[static_cast<std::size_t>(index)].get()
                                    : nullptr;
    // The loop still runs without a layout, so the blocks leave the simulation and are switched
    // on, but stay where they are.
    if (!layout) host::Log::Warning(fmt::format("Sliding Blocks has no stage {} to lay out.", index), this);
    for (std::size_t block = 0; block < _blocks.size(); ++block) {
        if (!_blocks[block]) continue;
        host::Body2D& body = *_blocks[block];
        // Out of the simulation before the move, so that the solver does not push apart blocks
        // that overlap while others still stand in the old layout.
        body.simulated = false;
        body.GetObject().SetActive(true);
        if (!layout) continue;
        if (block < layout->BlockPositions.size()) {
            body.GetObject().SetLocalPosition(layout->BlockPositions[block]);
        } else {
            host::Log::Warning(fmt::format("Stage {} gives no position for block {}.", index, block), this);
        }
    }
}

host::Routine StageController::EnableSimulation() {
    for (const auto& block : _blocks) {
        // The wait comes before each block, the first included, and an empty slot waits too: at
        // 0.02 s, five blocks are all awake after about 0.1 s.
        co_await host::Seconds(_physicsActiveStateWaitTime);
        if (block) block->simulated = true;
    }
}

host::Routine StageController::NextStage() {
    // Stored before the layout and the waits, so that leaving during them does not lose the stage.
    // CompleteStage has to run first, or the old index is stored again.
    PW::GlobalVariables::SetIntegerValue(StageCompletedVariableIndex, _stageCompletedLevel, true);
    SetStage(_stageCompletedLevel);
    co_await EnableSimulation();
}

void StageController::FreezeBlocks() const {
    for (const auto& block : _blocks) {
        if (block) block->Sleep();
    }
}

// Ask this before CompleteStage: with three stages it is true at level 2, as 2 + 1 is 3, and false
// again once the level is 3.
bool StageController::IsStagesCompleted() const { return _stageCompletedLevel + 1 == static_cast<int>(_stages.size()); }

void StageController::CompleteStage() {
    ++_stageCompletedLevel;
    SetCover();
}

}  // namespace Puzzle_Games::SlidingBlocks::Scripts
