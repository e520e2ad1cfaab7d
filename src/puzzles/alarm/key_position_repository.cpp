/*
 * Reads and writes the key's frame in a global integer variable. Both directions go through
 * Variable, which looks the variable up by its label and keeps the reference.
 */
#include "puzzles/alarm/key_position_repository.h"

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "host/objects/fields.h"

namespace Puzzle_Games::Alarm::Scripts {

void KeyPositionRepository::Describe(host::Type<KeyPositionRepository>& type) {
    type.About("Keeps the key's frame in a global integer, so that it stays turned across visits and saves.");
    PW_FIELDS(type, _keyPositionVariableName)
        .Operation("GetKeyPosition", &KeyPositionRepository::GetKeyPosition)
        .Operation("SetKeyPosition", &KeyPositionRepository::SetKeyPosition);
    type.About("_keyPositionVariableName", "the label of the global integer that holds the key's frame");
}

// Called only to fill the cached reference; the result is not needed.
void KeyPositionRepository::OnStart() { Variable(); }

PW::GVar* KeyPositionRepository::Variable() {
    // A lookup that finds nothing leaves the reference empty, so the next call tries again. While
    // the reference holds, a change of the label has no effect.
    if (!_keyPositionVariable && !_keyPositionVariableName.empty()) {
        _keyPositionVariable = PW::GlobalVariables::GetVariable(_keyPositionVariableName);
    }
    return _keyPositionVariable.Get();
}

int KeyPositionRepository::GetKeyPosition() {
    const auto* variable = Variable();
    return variable ? variable->IntegerValue() : 0;
}

void KeyPositionRepository::SetKeyPosition(int position) {
    if (auto* variable = Variable()) variable->SetIntegerValue(position);
}

}  // namespace Puzzle_Games::Alarm::Scripts
