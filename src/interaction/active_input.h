#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/type.h"
#include "interaction/input_states.h"

namespace PW {

class ActionListAsset;
enum class GameState;

enum class ActiveInputButtonType { OnButtonDown, OnButtonUp };

/// A set of game states, one bit for each. Content gives a list of their names, or the bits as a number.
struct FlagsGameState {
    static FlagsGameState Of(GameState state) { return {1 << static_cast<int>(state)}; }
    static FlagsGameState FromJson(const host::Json& json);
    host::Json ToJson() const { return bits; }

    int bits = 1;
};

/// A button or axis that runs a list whenever it is used in one of the chosen game states.
class ActiveInput : public host::Record {
public:
    static void Describe(host::Type<ActiveInput>& type);
    /// Brings the settings' active inputs of old data up to date.
    static void Upgrade();
    static std::string CreateSaveData(const std::vector<std::shared_ptr<ActiveInput>>& activeInputs);
    static void LoadSaveData(std::string_view text);

    ActiveInput() = default;
    explicit ActiveInput(const std::vector<int>& usedIDs);

    std::string label;
    int ID = 0;  ///< From 1.
    std::string inputName;
    bool enabledOnStart = true;
    GameState gameState{};  ///< Of old data, which has no `gameStateFlags`.
    FlagsGameState gameStateFlags;
    std::shared_ptr<ActionListAsset> actionListAsset;
    SimulateInputType inputType = SimulateInputType::Button;
    float axisThreshold = 0.2f;  ///< The axis must be above a positive one, or below a negative one.
    ActiveInputButtonType buttonType = ActiveInputButtonType::OnButtonDown;
    bool hasUpgraded = false;

    std::string Label() const { return label.empty() ? "(Untitled)" : label; }
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool enabled);
    void SetDefaultState() { isEnabled = enabledOnStart; }
    /// Whether the input was there and ran the list.
    bool TestForInput();
    bool TriggerIfStateMatches();
    bool IsGameStateValid(GameState state) const { return (gameStateFlags.bits & FlagsGameState::Of(state).bits) != 0; }

private:
    bool IsPresent() const;

    bool isEnabled = false;
};

}  // namespace PW
