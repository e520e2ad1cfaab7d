#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/type.h"
#include "host/render/texture.h"
#include "speech_sound/translatable.h"

namespace PW {

enum class ObjectiveStateType { Active = 1, Complete = 2, Fail = 3 };
enum class ObjectiveDisplayType { All, ActiveOnly, CompleteOnly, FailedOnly };

/// One stage of an objective.
class ObjectiveState : public host::Record, public ITranslatable {
public:
    static void Describe(host::Type<ObjectiveState>& type);

    ObjectiveState() = default;
    ObjectiveState(int id, std::string text, ObjectiveStateType type)
        : ID(id), label(std::move(text)), stateType(type) {}
    explicit ObjectiveState(const std::vector<int>& usedIDs);

    int ID = 0;
    std::string label;
    int labelLineID = -1;
    std::string description;
    int descriptionLineID = -1;
    ObjectiveStateType stateType = ObjectiveStateType::Active;

    std::string Label() const { return label.empty() ? "(Untitled)" : label; }
    std::string GetLabel(int language = 0) const;
    std::string GetDescription(int language = 0) const;
    bool DisplayTypeMatches(ObjectiveDisplayType displayType) const;

    std::string GetTranslatableString(int index) const override { return index == 0 ? label : description; }
    int GetTranslationID(int index) const override { return index == 0 ? labelLineID : descriptionLineID; }
};

/// A task for the player. Unless content lists others, its states are 0 "Started" and 1 "Completed".
class Objective : public host::Record, public ITranslatable {
public:
    static void Describe(host::Type<Objective>& type);
    /// The inventory manager's objective, or null.
    static std::shared_ptr<Objective> Find(int objectiveID);

    Objective() : Objective(std::vector<int>()) {}
    explicit Objective(const std::vector<int>& usedIDs);

    int ID = 0;
    std::string title;
    int titleLineID = -1;
    std::string description;
    int descriptionLineID = -1;
    bool perPlayer = false;
    std::shared_ptr<host::Texture> texture;
    std::vector<std::shared_ptr<ObjectiveState>> states;
    bool lockStateWhenComplete = true;
    bool lockStateWhenFail = true;

    std::string Title() const { return title.empty() ? "(Untitled)" : title; }
    std::string GetTitle(int language = 0) const;
    std::string GetDescription(int language = 0) const;
    std::shared_ptr<ObjectiveState> GetState(int stateID) const;
    /// Whether it has the state; warns when it has not.
    bool RequireState(int stateID) const;

    std::string GetTranslatableString(int index) const override { return index == 0 ? title : description; }
    int GetTranslationID(int index) const override { return index == 0 ? titleLineID : descriptionLineID; }
};

/// An objective that has been started, and the state that it is in.
class ObjectiveInstance : public host::Record {
public:
    explicit ObjectiveInstance(int objectiveID, int startingStateID = 0);
    explicit ObjectiveInstance(std::string_view saveData);

    /// Null for an unknown objective.
    const std::shared_ptr<Objective>& GetObjective() const { return linkedObjective; }
    /// Null when a saved game names a state that the objective no longer has.
    std::shared_ptr<ObjectiveState> CurrentState() const;
    int CurrentStateID() const { return currentStateID; }
    /// Refuses a state that does not exist, and any change to a locked objective.
    void SetCurrentStateID(int stateID);
    std::string SaveData() const;

private:
    std::shared_ptr<Objective> linkedObjective;
    int currentStateID = 0;
};

}  // namespace PW
