#pragma once

#include <string>

#include "puzzles/riddle/riddle_base.h"
#include "puzzles/riddle/riddle_pack.h"

namespace RiddlePuzzle {

/// Shows one riddle out of three packs of ten: the pack variable chooses the pack, the round variable
/// the riddle in it. The answer and its effects are the scene's.
class RiddlePuzzle : public RiddleBase<RiddlePack> {
public:
    static void Describe(host::Type<RiddlePuzzle>& type);

    std::string _roundIndexVariableName;  ///< The label of the global integer that selects the riddle in a pack.

    /// Shows the chosen pack, then has it show its chosen riddle.
    void ChoosePack() override;

protected:
    void OnStart() override;
};

}  // namespace RiddlePuzzle
