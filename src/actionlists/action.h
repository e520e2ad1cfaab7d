#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actionlists/action_end.h"
#include "actionlists/action_parameter.h"
#include "core/enums.h"
#include "host/objects/fields.h"
#include "host/objects/object.h"

// A whole action, which flashes a hotspot that is given by reference, by constant identifier or by a
// parameter of its list:
//
//     class ActionFlash : public Action {
//     public:
//         ActionFlash() : Action(ActionCategory::Hotspot, "Flash", "Flashes a Hotspot.") {}
//         static void Describe(host::Type<ActionFlash>& type) {
//             PW_FIELDS(type.Base<Action>(), hotspot, constantID, parameterID, time, timeParameterID);
//         }
//         static std::shared_ptr<ActionFlash> CreateNew(Hotspot* hotspot) {
//             const auto action = Action::CreateNew<ActionFlash>();
//             action->hotspot = hotspot;
//             return action;
//         }
//
//         host::Ref<Hotspot> hotspot;
//         int constantID = 0;
//         int parameterID = -1;
//         float time = 1;
//         int timeParameterID = -1;
//
//         void AssignValues(const ActionParameters* parameters) override {
//             runtimeHotspot = AssignFile(parameters, parameterID, constantID, hotspot);
//             time = AssignFloat(parameters, timeParameterID, time);
//         }
//         float Run() override {
//             if (isRunning || !runtimeHotspot) return Finish();
//             runtimeHotspot->Flash();
//             return willWait ? Wait(time) : Finish();
//         }
//
//     private:
//         host::Ref<Hotspot> runtimeHotspot;
//     };
//
// Its folder's `register_types.cpp` has `types.Add<ActionFlash>("ActionFlash")`. A check derives from
// `ActionCheck` and overrides `CheckCondition`. In content, an action goes on to the next one unless
// its "endings" say otherwise, and a check stops when it fails:
//
//     { "type": "ActionVarCheck", "variableID": 3, "endings": ["Continue", "locked"] },
//     { "type": "ActionFlash", "hotspot": "@Door", "willWait": true, "endings": ["Stop"] },
//     { "step": "locked", "type": "ActionComment", "commentText": "The door is locked." }

namespace PW {

class ActionList;
class GVar;
class Player;
class Variables;

enum class ActionCategory {
    ActionList,
    Camera,
    Character,
    Container,
    Dialogue,
    Document,
    Engine,
    Hotspot,
    Input,
    Inventory,
    Menu,
    Moveable,
    Object,
    Objective,
    Player,
    Save,
    Scene,
    Sound,
    ThirdParty,
    Variable,
    Custom,
};

/// A list's steps. Null entries are allowed, and end the list.
using Actions = std::vector<std::shared_ptr<Action>>;

/// One step of an action list.
class Action : public host::Record {
public:
    /// What `Run` returns to be run again at the end of the frame.
    static constexpr float defaultPauseTime = -1;
    static constexpr int noOutputYet = -10;

    static void Describe(host::Type<Action>& type);

    template <std::derived_from<Action> T>
    static std::shared_ptr<T> CreateNew() {
        return std::make_shared<T>();
    }
    /// Null when no action is registered under that name.
    static std::shared_ptr<Action> CreateNew(std::string_view className);

    int id = 0;
    std::string step;  ///< A name by which the endings of its list can lead here.
    ActionCategory category = ActionCategory::Custom;
    std::string title = "Untitled";
    std::string description;
    std::string comment;  ///< May hold tokens. The settings say when it is logged.
    bool showComment = false;
    bool willWait = false;   ///< Whether it waits for what it starts.
    bool isRunning = false;  ///< Part-way through a run that spans frames.
    bool isEnabled = true;
    bool isAssetFile = false;
    std::vector<ActionEnd> endings;

    // The older form of a single output, which `Upgrade` moves into empty `endings`.
    ResultAction endAction = ResultAction::Continue;
    int skipAction = -1;
    host::Ref<Action> skipActionActual;
    host::Ref<Cutscene> linkedCutscene;
    std::shared_ptr<ActionListAsset> linkedAsset;

    // For editing tools.
    bool isDisplayed = true;
    bool isMarked = false;
    bool isBreakPoint = false;

    virtual ActionCategory Category() const { return category; }
    virtual std::string Title() const { return title; }
    virtual std::string Description() const { return description; }
    virtual int NumSockets() const { return 1; }
    virtual bool RunAllOutputs() const { return false; }

    // The runner calls these, in this order.

    virtual void AssignParentList(ActionList* /*actionList*/) {}
    /// `parameters` is null when the list uses none.
    virtual void AssignValues(const ActionParameters* /*parameters*/) {}
    virtual void Upgrade();
    /// Performs the action, or one step of it. Returns 0 when done; else, with `isRunning` set, the
    /// seconds to wait before the next call, or a negative number for the end of the frame.
    virtual float Run() { return 0; }
    /// Reaches the action's end state at once, in place of `Run`.
    virtual void Skip() { Run(); }
    /// The ending to follow; one that does not exist stops the branch.
    virtual int GetNextOutputIndex() { return endings.empty() ? -1 : 0; }
    virtual void SetLastResult(int result) { lastRunOutput = result; }

    virtual void Reset(ActionList* /*actionList*/) { isRunning = false; }

    int LastRunOutput() const { return lastRunOutput; }
    void ResetLastResult() { lastRunOutput = noOutputYet; }
    /// A skipped cutscene is replayed from its start. This is true inside a `Skip` that repeats what the
    /// player has already watched, where an action that adds to something must not add again.
    bool IsReplay() const { return isReplay_; }

    void SetOutputs(const std::vector<ActionEnd>& ends);
    void SetOutput(const ActionEnd& end) { endings = {end}; }
    static ActionEnd GenerateActionEnd(ResultAction resultAction, std::shared_ptr<ActionListAsset> asset,
                                       Cutscene* cutscene, int skipIndex, Action* skipTarget, const Actions& actions);
    static ActionEnd GenerateStopActionEnd() { return ActionEnd(true); }

    void PrintComment(ActionList* actionList, const ActionListAsset* asset = nullptr) const;
    // Each says which action of which list the message is from.
    void Log(std::string_view message, const host::Entity* context = nullptr) const;
    void LogWarning(std::string_view message, const host::Entity* context = nullptr) const;
    void LogError(std::string_view message, const host::Entity* context = nullptr) const;

    // Each gives the value of the parameter of that identifier if it has the right type, and else `field`.

    static std::string AssignString(const ActionParameters* parameters, int parameterID, const std::string& field);
    static int AssignInteger(const ActionParameters* parameters, int parameterID, int field);
    static BoolValue AssignBoolean(const ActionParameters* parameters, int parameterID, BoolValue field);
    static bool AssignBoolean(const ActionParameters* parameters, int parameterID, bool field);
    static float AssignFloat(const ActionParameters* parameters, int parameterID, float field);
    static host::Vec3 AssignVector3(const ActionParameters* parameters, int parameterID, host::Vec3 field);
    static int AssignVariableID(const ActionParameters* parameters, int parameterID, int field);
    static std::shared_ptr<GVar> AssignVariable(const ActionParameters* parameters, int parameterID,
                                                std::shared_ptr<GVar> field);
    static host::Ref<Variables> AssignVariablesComponent(const ActionParameters* parameters, int parameterID,
                                                         const host::Ref<Variables>& field);
    static int AssignInvItemID(const ActionParameters* parameters, int parameterID, int field);
    static int AssignDocumentID(const ActionParameters* parameters, int parameterID, int field);
    static host::AnyRef AssignObject(const ActionParameters* parameters, int parameterID, const host::AnyRef& field);
    template <std::derived_from<host::Asset> T>
    static std::shared_ptr<T> AssignObject(const ActionParameters* parameters, int parameterID,
                                           const std::shared_ptr<T>& field) {
        const auto asset = AssignObject(parameters, parameterID, host::AnyRef()).AsAsset<T>();
        return asset ? asset : field;
    }

    /// The object, or its `T`, that the parameter names; without one, that with the constant identifier; else `field`.
    template <class T>
    static host::Ref<T> AssignFile(const ActionParameters* parameters, int parameterID, int constantID,
                                   const host::Ref<T>& field) {
        const auto object = FindObject(parameters, parameterID, constantID,
                                       [](host::Object* candidate) { return PartOf<T>(candidate) != nullptr; });
        return object ? PartOf<T>(*object) : field;
    }
    template <class T>
    static host::Ref<T> AssignFile(int constantID, const host::Ref<T>& field) {
        return AssignFile(nullptr, -1, constantID, field);
    }
    /// The active player, unless player switching is on and the identifier is not negative.
    host::Ref<Player> AssignPlayer(int playerID, const ActionParameters* parameters, int parameterID) const;

    static std::shared_ptr<ActionParameter> GetParameterWithID(const ActionParameters* parameters, int parameterID);
    /// Null as well when the parameter is of another type.
    static std::shared_ptr<ActionParameter> GetParameterWithID(const ActionParameters* parameters, int parameterID,
                                                               ParameterType type);

protected:
    /// In `skipAction`, marks that the older output fields have been moved.
    static constexpr int upgraded = -99;

    Action() = default;
    Action(ActionCategory actionCategory, std::string actionTitle, std::string actionDescription = {});

    /// For `Run` to return: call again after `seconds`, by default at the end of the frame.
    float Wait(float seconds = defaultPauseTime) {
        isRunning = true;
        return seconds;
    }
    /// For `Run` to return: done.
    float Finish() {
        isRunning = false;
        return 0;
    }
    /// The list that is running it, or ran it last.
    host::Ref<ActionList> ParentList() const { return parentList_; }

private:
    friend class ActionList;
    friend class RuntimeActionList;

    /// How often an action has run since the variables were last backed up for a skip.
    struct Tally {
        int backup = -1;
        int runs = 0;
    };

    template <class T>
    static host::Ref<T> PartOf(host::Object* object) {
        if constexpr (std::is_same_v<T, host::Object>) {
            return object;
        } else {
            return object ? object->GetComponent<T>() : nullptr;
        }
    }
    /// Nothing when neither the parameter nor the identifier applies; null when the parameter names no object.
    static std::optional<host::Object*> FindObject(const ActionParameters* parameters, int parameterID, int constantID,
                                                   bool (*suits)(host::Object*));

    int lastRunOutput = noOutputYet;
    host::Ref<ActionList> parentList_;
    host::Ref<Action> original_;  ///< The asset's action that this is a copy of.
    Tally tally_;
    bool isReplay_ = false;
};

/// An action with two outputs: the first when its condition holds, the second when it does not.
class ActionCheck : public Action {
public:
    static void Describe(host::Type<ActionCheck>& type);

    // The older form of the two outputs, which `Upgrade` moves into empty `endings`.
    ResultAction resultActionTrue = ResultAction::Continue;
    int skipActionTrue = -1;
    host::Ref<Action> skipActionTrueActual;
    host::Ref<Cutscene> linkedCutsceneTrue;
    std::shared_ptr<ActionListAsset> linkedAssetTrue;
    ResultAction resultActionFail = ResultAction::Stop;
    int skipActionFail = -1;
    host::Ref<Action> skipActionFailActual;
    host::Ref<Cutscene> linkedCutsceneFail;
    std::shared_ptr<ActionListAsset> linkedAssetFail;

    int NumSockets() const override { return 2; }
    void Upgrade() override;
    int GetNextOutputIndex() override { return CheckCondition() ? 0 : 1; }
    virtual bool CheckCondition() { return false; }

    using Action::SetOutputs;
    void SetOutputs(const ActionEnd& pass, const ActionEnd& fail) { endings = {pass, fail}; }

protected:
    using Action::Action;
};

/// An action with a counted number of outputs, among which `GetNextOutputIndex` chooses.
class ActionCheckMultiple : public Action {
public:
    static void Describe(host::Type<ActionCheckMultiple>& type);

    int numSockets = 2;

    int NumSockets() const override { return numSockets; }

protected:
    using Action::Action;
};

}  // namespace PW
