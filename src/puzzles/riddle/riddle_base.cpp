/*
 * Turns a global integer into one visible entry: ChoosePack hides the entry shown, reads the
 * variable, brings it into range and shows the new one. Derived classes supply the objects through
 * EntryObject and set _numberOfPack when they start. Entries count from 1 in the variable and in
 * _currentPackIndex, but from 0 in CurrentPackIndex and EntryObject.
 */
#include "puzzles/riddle/riddle_base.h"

#include <fmt/format.h>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/text/log.h"

namespace RiddlePuzzle {

void RiddleChooser::Describe(host::Type<RiddleChooser>& type) {
    type.About("The base of the riddle puzzle and its packs: it shows the entry that a global integer chooses.");
    type.Field("_packIndexVariableName", &RiddleChooser::_packIndexVariableName)
        .Operation("ChoosePack", &RiddleChooser::ChoosePack);
    type.About("_packIndexVariableName",
               "the label of the global integer that chooses the entry, from 1; packs use the round one");
}

std::optional<int> RiddleChooser::CurrentPackIndex() const {
    if (!_currentPackIndex) return std::nullopt;
    return *_currentPackIndex - 1;
}

void RiddleChooser::OnStart() {
    // A start that comes after a choice must not run again, or it would clear _currentPackIndex
    // while the entry is still shown.
    if (_isStarted) return;
    if (!_packIndexVariable && !_packIndexVariableName.empty()) {
        _packIndexVariable = PW::GlobalVariables::GetVariable(_packIndexVariableName);
    }
    _currentPackIndex.reset();
    _isStarted = true;
}

void RiddleChooser::ChoosePack() {
    // The call is virtual, so the derived class sets _numberOfPack before the range test; at its
    // initial 0, every value would fall back to 1.
    if (!_isStarted) OnStart();
    SetShown(false);

    int entry = _packIndexVariable ? _packIndexVariable->IntegerValue() : 1;
    // With three entries in use, 3 is kept while 0 and 4 both become 1.
    if (entry > _numberOfPack || entry < 1) {
        entry = 1;
        if (_packIndexVariable) _packIndexVariable->SetIntegerValue(1);
    }
    _currentPackIndex = entry;
    SetShown(true);
}

void RiddleChooser::SetShown(bool shown) const {
    if (!_currentPackIndex) return;
    if (auto* object = EntryObject(*_currentPackIndex - 1)) {
        object->SetActive(shown);
    } else if (shown) {
        host::Log::Warning(fmt::format("{} has no entry {} to show.", Name(), *_currentPackIndex), this);
    }
}

}  // namespace RiddlePuzzle
