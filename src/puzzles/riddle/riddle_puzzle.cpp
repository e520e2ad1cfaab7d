/*
 * Applies the same choosing step twice: the puzzle shows a pack, then that pack shows one of its
 * riddles. The puzzle passes the round variable's label down through one shared string, which each
 * pack copies when it starts.
 */
#include "puzzles/riddle/riddle_puzzle.h"

#include "host/objects/world.h"
#include "host/ui/rect_transform.h"

namespace RiddlePuzzle {
namespace {

struct Shared {
    std::string roundIndexVariableName;
};

}  // namespace

void RiddlePack::Describe(host::Type<RiddlePack>& type) {
    type.About("Ten riddles, of which the round variable chooses one.");
    type.Base<RiddleBase<host::ui::RectTransform>>();
}

std::string& RiddlePack::RoundIndexVariableName() { return host::PerRun<Shared>().roundIndexVariableName; }

void RiddlePack::OnStart() {
    if (_isStarted) return;
    // Must precede the base's OnStart, which looks the variable up by this label.
    _packIndexVariableName = RoundIndexVariableName();
    RiddleChooser::OnStart();
    _numberOfPack = 10;
}

void RiddlePuzzle::Describe(host::Type<RiddlePuzzle>& type) {
    type.About("The Riddle puzzle: shows one riddle of three packs of ten, chosen by the pack and round variables.");
    type.Base<RiddleBase<RiddlePack>>().Field("_roundIndexVariableName", &RiddlePuzzle::_roundIndexVariableName);
    type.About("_roundIndexVariableName", "the label of the global integer that chooses the riddle in a pack");
}

void RiddlePuzzle::OnStart() {
    if (_isStarted) return;
    RiddleChooser::OnStart();
    _numberOfPack = 3;
    // Packs copy the label only once, so it has to be set before a pack starts; ChoosePack keeps
    // that order by starting the puzzle first.
    RiddlePack::RoundIndexVariableName() = _roundIndexVariableName;
}

void RiddlePuzzle::ChoosePack() {
    RiddleBase::ChoosePack();
    // The range allows three packs however many are listed: with two in the list, a value of 3
    // gives index 2, which is skipped here.
    if (const auto index = CurrentPackIndex(); index && *index < static_cast<int>(_packs.size())) {
        if (const auto& pack = _packs[static_cast<std::size_t>(*index)]) pack->ChoosePack();
    }
}

}  // namespace RiddlePuzzle
