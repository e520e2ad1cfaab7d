/*
 * Runs a list file when a button or axis is used while the game is in one of a chosen set of
 * states. TestForInput passes three gates in turn, the enabled switch, the input, and then the
 * state and the list, before anything runs. The states are a bit mask, which Upgrade fills from
 * the single state of older data. Upgrade and LoadSaveData both change the settings manager's
 * activeInputs in place.
 */
#include "interaction/active_input.h"

#include "actionlists/action_list_asset.h"
#include "actionlists/action_list_asset_manager.h"
#include "core/hub.h"
#include "core/identifiers.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "host/objects/enums.h"
#include "host/objects/fields.h"
#include "host/text/strings.h"
#include "interaction/player_input.h"

namespace PW {

// Takes the bits as a number or an array of state names. The names are combined from 0, not from
// the default of 1, so an empty array gives a set that matches no state. States with the values 0
// and 2 give 1 | 4 = 5, and a repeated name changes nothing.
FlagsGameState FlagsGameState::FromJson(const host::Json& json) {
    if (json.IsInteger()) return {json.AsInt()};
    FlagsGameState flags{0};
    for (const auto& name : json.AsArray()) {
        const auto state = host::ParseEnum<GameState>(name.AsString());
        if (!state) throw host::ContentError("unknown game state \"" + name.AsString() + '"');
        flags.bits |= Of(*state).bits;
    }
    return flags;
}

void ActiveInput::Describe(host::Type<ActiveInput>& type) {
    type.About("A button or axis that runs a list whenever it is used in one of the chosen game states.");
    PW_FIELDS(type, label, ID, inputName, enabledOnStart, gameState, gameStateFlags, actionListAsset, inputType,
              axisThreshold, buttonType, hasUpgraded);
    type.About("label", "its name, for authors")
        .About("ID", "its identifier, from 1")
        .About("inputName", "the input that runs it")
        .About("enabledOnStart", "it is on when the game starts")
        .About("gameState", "the one game state of older files in which it works")
        .About("gameStateFlags", "the game states in which it works")
        .About("actionListAsset", "the list file run when the input is given")
        .About("inputType", "whether the input is a button or an axis")
        .About("axisThreshold", "how far an axis must go: above a positive threshold, or below a negative one")
        .About("buttonType", "whether it runs when the button goes down or comes up")
        .About("hasUpgraded", "set once older data has been brought up to date; leave it false");
}

// The search starts at 1 because Upgrade reads an ID of 0 as not yet given.
ActiveInput::ActiveInput(const std::vector<int>& usedIDs) : ID(SmallestUnusedID(usedIDs, 1)) {}

// Calling this again changes nothing, since by then no ID is 0 and hasUpgraded is set.
void ActiveInput::Upgrade() {
    const auto settings = KickStarter::settingsManager();
    if (!settings) return;
    int index = 0;
    for (const auto& input : settings->activeInputs) {
        // Null entries are counted too, so a new ID is the place in the list: a third entry with
        // ID 0 gets 3 even if the second is null.
        ++index;
        if (!input) continue;
        if (input->ID == 0) {
            input->ID = index;
            input->enabledOnStart = true;
        }
        // Without this flag, each call would overwrite the chosen gameStateFlags with the old
        // single state.
        if (!input->hasUpgraded) {
            input->gameStateFlags = FlagsGameState::Of(input->gameState);
            input->hasUpgraded = true;
        }
    }
}

// Only switching on can be refused; switching off always works.
void ActiveInput::SetIsEnabled(bool enabled) {
    if (enabled && inputName.empty()) {
        PWDebug::LogWarning("Active input " + host::ToText(ID) + " has no input name!");
        return;
    }
    isEnabled = enabled;
}

bool ActiveInput::IsPresent() const {
    const auto& input = Hub::Input();
    if (inputType == SimulateInputType::Axis) {
        const float value = input.InputGetAxis(inputName);
        // The sign of the threshold sets the direction, and the threshold itself does not pass.
        // With 0.2, a value of 0.3 passes and 0.2 does not; with -0.2, -0.3 passes. Zero counts as
        // positive.
        return axisThreshold >= 0 ? value > axisThreshold : value < axisThreshold;
    }
    return buttonType == ActiveInputButtonType::OnButtonUp ? input.InputGetButtonUp(inputName)
                                                           : input.InputGetButtonDown(inputName);
}

bool ActiveInput::TestForInput() { return isEnabled && IsPresent() && TriggerIfStateMatches(); }

// Looks at neither isEnabled nor the input, which are tested by TestForInput.
bool ActiveInput::TriggerIfStateMatches() {
    if (!actionListAsset || !IsGameStateValid(Hub::State().gameState())) return false;
    const auto manager = KickStarter::actionListAssetManager();
    // A list limited to one instance is not started again while it runs. Without a manager it is
    // taken as not running.
    if (!actionListAsset->canRunMultipleInstances && manager && manager->IsListRunning(actionListAsset)) return false;
    PWGame::RunActionListAsset(actionListAsset);
    return true;
}

// An enabled input 1 and a disabled input 2 give "1:1|2:0", the form that LoadSaveData reads.
std::string ActiveInput::CreateSaveData(const std::vector<std::shared_ptr<ActiveInput>>& activeInputs) {
    std::vector<std::string> entries;
    for (const auto& input : activeInputs) {
        if (input) entries.push_back(host::ToText(input->ID) + ':' + (input->isEnabled ? '1' : '0'));
    }
    return host::Join(entries, "|");
}

// Malformed entries are skipped and the rest still apply. An input that the text does not mention
// keeps its present state.
void ActiveInput::LoadSaveData(std::string_view text) {
    const auto settings = KickStarter::settingsManager();
    if (!settings || text.empty()) return;
    for (const auto& entry : host::Split(text, '|')) {
        const auto fields = host::Split(entry, ':');
        if (fields.size() != 2) continue;
        const auto id = host::ParseInt(fields[0]);
        const auto state = host::ParseInt(fields[1]);
        if (!id || !state) continue;
        // A stored state bypasses the warning of `SetIsEnabled`: the input was saved in that state.
        for (const auto& input : settings->activeInputs) {
            if (input && input->ID == *id) input->isEnabled = *state == 1;
        }
    }
}

}  // namespace PW
