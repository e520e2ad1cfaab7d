#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "interaction/cursor_icon.h"
#include "interaction/interaction_types.h"

namespace PW {

class Action;
class ActionList;
class ActionListAsset;
class Conversation;
class DialogueOption;
class MenuDialogList;

enum class ConversationAction { ReturnToConversation, Stop, RunOtherConversation };

/// One option of a conversation.
class ButtonDialog : public host::Record {
public:
    static void Describe(host::Type<ButtonDialog>& type);

    ButtonDialog() = default;
    explicit ButtonDialog(const std::vector<int>& usedIDs);
    ButtonDialog(int id, std::string text, bool startEnabled);
    ButtonDialog(int id, std::string text, bool startEnabled, DialogueOption* list, bool endsConversation);
    ButtonDialog(int id, std::string text, bool startEnabled, std::shared_ptr<ActionListAsset> list,
                 bool endsConversation);

    std::string label;
    int lineID = -1;
    std::shared_ptr<host::Texture> icon;  ///< Of old data; moved into `cursorIcon`.
    CursorIconBase cursorIcon;
    bool isOn = true;
    bool isLocked = false;
    ConversationAction conversationAction = ConversationAction::ReturnToConversation;
    host::Ref<Conversation> newConversation;
    int ID = 0;  ///< From 1. An option left at 0 is given the first free one.
    bool hasBeenChosen = false;
    bool autoTurnOff = false;
    bool linkToInventory = false;
    int linkedInventoryID = 0;
    host::Ref<DialogueOption> dialogueOption;
    std::shared_ptr<ActionListAsset> assetFile;
    host::Ref<host::Object> customScriptObject;
    std::string customScriptFunction;

    bool CanShow() const;
    /// Whether the old icon was moved.
    bool Upgrade();
};

/// A list of dialogue options. A slot counts only the options that can show.
class Conversation : public host::Component, public ITranslatable {
public:
    static void Describe(host::Type<Conversation>& type);

    InteractionSource interactionSource = InteractionSource::InScene;
    std::vector<std::shared_ptr<ButtonDialog>> options;
    int lastOption = -1;    ///< The index of the option last chosen; -1 once it has been read.
    bool autoPlay = false;  ///< A lone option runs without being shown.
    bool isTimed = false;
    float timer = 5;        ///< Seconds.
    int defaultOption = 0;  ///< The index that runs when the time is up; negative for none.

    void Interact();
    /// Starts it with its options overridden: choosing one runs `actionList` again from `startingAction`.
    void Interact(ActionList* actionList, const Action* startingAction);
    /// Starts it as usual; when it ends, `actionList` runs again from `startingAction`.
    void InteractAndResume(ActionList* actionList, const Action* startingAction);
    /// Whether it has ended for a list that was waiting for that, once.
    bool TakeFinished() { return std::exchange(finished_, false); }
    void TurnOn() { Interact(); }
    void TurnOff();
    bool IsActive(bool includeResponses) const;
    bool HasActionListOverride() const { return overrideActiveList.has_value(); }
    /// The index of the option that was chosen under an override, once.
    std::optional<int> TakeOverrideChoice();

    /// With `force`, `slot` counts every option.
    void RunOption(int slot, bool force = false);
    void RunOptionWithID(int id);
    void RunOption(ButtonDialog& option);

    /// -1 when there is no such slot.
    int ConvertSlotToOption(int slot, bool force = false) const;
    std::shared_ptr<ButtonDialog> GetOption(int slot) const;
    std::shared_ptr<ButtonDialog> GetOptionWithID(int id) const;
    std::string GetOptionName(int slot) const;
    std::string GetOptionNameWithID(int id) const;
    CursorIconBase* GetOptionIcon(int slot) const;
    CursorIconBase* GetOptionIconWithID(int id) const;
    int GetCount() const;
    int GetNumEnabledOptions() const;
    bool SlotIsAvailable(int slot) const { return ConvertSlotToOption(slot) >= 0; }
    bool OptionHasBeenChosen(int slot) const;
    bool OptionWithIDHasBeenChosen(int id) const;
    bool OptionWithIDIsActive(int id) const;
    std::vector<int> GetIDArray() const;

    void TurnOptionOn(int id);
    void TurnOptionOff(int id);
    void SetOptionState(int id, bool flag, bool isLocked);
    void TurnAllOptionsOn(bool includeLocked);
    void RenameOption(int id, std::string newLabel, int newLineID);

    /// The fraction of the time that is left.
    float GetTimeRemaining() const;
    host::Ref<MenuDialogList> LinkedDialogList() const { return linkedDialogList; }
    void SetLinkedDialogList(MenuDialogList* dialogList);

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where a list goes on. A list made from an asset is gone by then, so the asset is kept instead.
    struct Continuation {
        host::Ref<ActionList> list;
        std::shared_ptr<ActionListAsset> asset;
        int index = 0;

        static std::optional<Continuation> At(ActionList* actionList, const Action* action);
        void Resume() const;
    };

    void Upgrade();
    void Begin();
    void Choose(std::shared_ptr<ButtonDialog> option);
    host::Routine RunOptionAfterDelay(std::shared_ptr<ButtonDialog> option);
    host::Routine RunDefault();
    void StartCountdown();
    void MarkChosen(ButtonDialog& option);
    void RunOptionList(const ButtonDialog& option);
    host::Ref<Conversation> FollowUp(const ButtonDialog& option);
    bool HasList(const ButtonDialog& option) const;
    void LogMissingList() const;
    void OnEndActionList(ActionList* list, ActionListAsset* asset, bool isSkipping);
    void OnEndConversation(Conversation* conversation);
    void OnFinishLoading();

    float startTime = 0;
    std::optional<Continuation> overrideActiveList;
    std::optional<Continuation> onFinishActiveList;
    host::Ref<MenuDialogList> linkedDialogList;
    host::RoutineHandle countdown_;
    bool overrideChoiceMade_ = false;
    bool finished_ = false;
    /// Within `Begin`. The action that called it is still running, and sees the outcome for itself.
    bool beginning_ = false;
};

}  // namespace PW
