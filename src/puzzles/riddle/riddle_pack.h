#pragma once

#include <string>

#include "host/ui/rect_transform.h"
#include "puzzles/riddle/riddle_base.h"

namespace RiddlePuzzle {

/// Ten riddles, of which the round variable chooses one.
class RiddlePack : public RiddleBase<host::ui::RectTransform> {
public:
    static void Describe(host::Type<RiddlePack>& type);

    /// Shared by every pack: the label of the global integer that selects the riddle. Set by the `RiddlePuzzle`.
    static std::string& RoundIndexVariableName();

protected:
    void OnStart() override;
};

}  // namespace RiddlePuzzle
