#pragma once

#include <memory>
#include <string>

#include "actionlists/action.h"
#include "speech_sound/translatable.h"

namespace PW {

class Conversation;

/// Starts a conversation. With `overrideOptions`, each option has an output of its own, where the
/// list goes on once that option is chosen.
class ActionConversation : public Action {
public:
    ActionConversation();
    static void Describe(host::Type<ActionConversation>& type);
    static std::shared_ptr<ActionConversation> CreateNew(Conversation* conversation, bool overrideOptions = false);

    host::Ref<Conversation> conversation;
    int constantID = 0;
    int parameterID = -1;
    bool overrideOptions = false;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    int GetNextOutputIndex() override;
    void Reset(ActionList* actionList) override;

private:
    /// The output to take; -1 ends the branch, to be run again from here once an option is chosen.
    int chosenOutput = 0;
    host::Ref<Conversation> runtimeConversation;
};

enum class DialogOptionSwitch { On, Off, OnForever, OffForever };

class ActionDialogOption : public Action {
public:
    ActionDialogOption();
    static void Describe(host::Type<ActionDialogOption>& type);
    static std::shared_ptr<ActionDialogOption> CreateNew(Conversation* conversation, int optionNumber,
                                                         DialogOptionSwitch switchType);

    host::Ref<Conversation> conversation;
    int constantID = 0;
    int parameterID = -1;
    DialogOptionSwitch switchType = DialogOptionSwitch::On;
    int optionNumber = 0;  ///< The option's ID less one, as older content counts them.

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    host::Ref<Conversation> runtimeConversation;
};

class ActionDialogOptionRename : public Action, public ITranslatable {
public:
    ActionDialogOptionRename();
    static void Describe(host::Type<ActionDialogOptionRename>& type);
    static std::shared_ptr<ActionDialogOptionRename> CreateNew(Conversation* conversation, int optionID,
                                                               std::string newLabel, int lineID = -1);

    host::Ref<Conversation> conversation;
    int constantID = 0;
    int parameterID = -1;
    int optionID = 1;
    std::string newLabel;
    int lineID = -1;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    std::string GetTranslatableString(int /*index*/) const override { return newLabel; }
    int GetTranslationID(int /*index*/) const override { return lineID; }

private:
    host::Ref<Conversation> runtimeConversation;
};

}  // namespace PW
