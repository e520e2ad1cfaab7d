/*
 * Declares the actions for save games, profiles and options, along with the enums that choose what
 * each one does. SaveSlotAction holds the choice of a slot, shared by the action that saves and
 * loads and the one that deletes and renames. The profile, check and option actions stand apart
 * from it and keep their own fields. The public fields are the whole setup: the factories only
 * fill them in, and AssignValues, which the action for profiles, the check and the option action
 * each override, can replace numbers before the action runs.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "actionlists/action.h"
#include "persistence/selective_load.h"

namespace PW {

struct SaveFile;
// An enum class declared this way has int as its underlying type, which is enough to hold a member
// and to use {} as a default. Its values cannot be named in this header.
enum class SplitLanguageType;

// The choice decides which field is read: none for Autosave, saveIndex for SetSlotIndex and
// SetSaveID, and slotVarID for SlotIndexFromVariable.
enum class SelectSaveType { Autosave, SetSlotIndex, SlotIndexFromVariable, SetSaveID };

/// An action about one save slot. A position counts from the top of the named saves list, as it is scrolled.
class SaveSlotAction : public Action {
public:
    static void Describe(host::Type<SaveSlotAction>& type);

    // The factories that set no slot rely on this default to mean the autosave.
    SelectSaveType selectSaveType = SelectSaveType::Autosave;
    int saveIndex = 0;  ///< A position, or with `SetSaveID` an ID.
    int saveIndexParameterID = -1;
    int varID = 0;      ///< The global string variable that holds a label.
    int slotVarID = 0;  ///< The global integer variable that holds a position.
    std::string menuName;
    std::string elementName;

    void AssignValues(const ActionParameters* parameters) override;
    void Skip() override;

protected:
    // One number with its reading. The autosave is {0, true}, while {0, false} is the first
    // position, so the number means nothing without the flag.
    struct Slot {
        int number;
        bool isID;
    };

    using Action::Action;

    /// Nothing when the variable is missing.
    std::optional<Slot> ChooseSlot() const;
    // Switches the choice to SetSlotIndex, so it overrides any selection made before it.
    void AimAtPosition(std::string menu, std::string element, int position);
};

// The order matters: Saves() takes everything from OverwriteExistingSave on as saving. A new way
// of loading must go before that value, and a new way of saving after it.
enum class SaveHandling { LoadGame, ContinueFromLastSave, OverwriteExistingSave, SaveNewGame };

// Starts a save or a load and then waits for the event that reports its outcome, so Run can be
// called several times for one job.
class ActionSaveHandle : public SaveSlotAction {
public:
    static void Describe(host::Type<ActionSaveHandle>& type);
    /// A negative variable ID leaves the default label.
    static std::shared_ptr<ActionSaveHandle> CreateNew_SaveNew(int labelVariableID = -1);
    static std::shared_ptr<ActionSaveHandle> CreateNew_SaveAutosave();
    static std::shared_ptr<ActionSaveHandle> CreateNew_SaveInSlot(std::string menu, std::string element, int position,
                                                                  int labelVariableID = -1);
    static std::shared_ptr<ActionSaveHandle> CreateNew_LoadFromSlot(std::string menu, std::string element,
                                                                    int position);
    static std::shared_ptr<ActionSaveHandle> CreateNew_LoadAutosave();
    static std::shared_ptr<ActionSaveHandle> CreateNew_ContinueLast();

    ActionSaveHandle() : SaveSlotAction(ActionCategory::Save, "Save or load", "Saves and loads save-game files") {}

    SaveHandling saveHandling = SaveHandling::LoadGame;
    // Has no effect unless customLabel is set too, and none on a new save, which needs customLabel
    // alone.
    bool updateLabel = false;  ///< An overwritten save gets a new label.
    bool customLabel = false;  ///< The label comes from `varID`.
    bool doSelectiveLoad = false;
    // Read only when doSelectiveLoad is set, and only for loading.
    SelectiveLoad selectiveLoad;

    // Follows saveHandling, so changing that field between loading and saving changes the number
    // of sockets.
    int NumSockets() const override { return Saves() ? 1 : 0; }
    float Run() override;

private:
    static std::shared_ptr<ActionSaveHandle> Make(SaveHandling handling, int labelVariableID = -1);
    bool Saves() const { return saveHandling >= SaveHandling::OverwriteExistingSave; }
    /// Each says whether an event will tell of the outcome.
    bool Save();
    // False also covers a missing slot variable, in which case nothing was started and there is
    // nothing to wait for.
    bool Load();
    // ChooseSlot with a warning when it finds nothing.
    std::optional<Slot> RequireSlot() const;
    // Call it before starting the job; it resets recievedCallback and subscribes to the pair of
    // events that fits saveHandling.
    void Hook();
    void Unhook();

    // True once there is nothing to wait for: after success, after failure, or when the job did
    // not start. It does not tell these apart.
    bool recievedCallback = false;
};

enum class ManageSaveType { DeleteSave, RenameSave };

// Deletes or renames a save within one call. Unlike ActionSaveHandle it waits for no event.
class ActionManageSaves : public SaveSlotAction {
public:
    static void Describe(host::Type<ActionManageSaves>& type);
    static std::shared_ptr<ActionManageSaves> CreateNew_DeleteSave(std::string menu, std::string element, int position);
    static std::shared_ptr<ActionManageSaves> CreateNew_RenameSave(std::string menu, std::string element,
                                                                   int labelVariableID, int position);

    ActionManageSaves()
        : SaveSlotAction(ActionCategory::Save, "Manage saves", "Renames and deletes save game files.") {}

    ManageSaveType manageSaveType = ManageSaveType::DeleteSave;

    float Run() override;

private:
    void Rename(Slot slot) const;
};

enum class ManageProfileType { CreateProfile, DeleteProfile, RenameProfile, SwitchActiveProfile };
// Used for renaming and switching as well as deleting. Only the two middle values need a list; the
// others give the profile directly.
enum class DeleteProfileType { ActiveProfile, SetSlotIndex, SlotIndexFromVariable, SetProfileID };

// Has slot fields like those of SaveSlotAction but does not derive from it, because a position in
// a profiles list also depends on whether the list shows the active profile.
class ActionManageProfiles : public Action {
public:
    static void Describe(host::Type<ActionManageProfiles>& type);
    static std::shared_ptr<ActionManageProfiles> CreateNew_CreateProfile(int labelVariableID = -1);
    /// `number` is the position, the ID or the position's variable, as `which` calls for.
    static std::shared_ptr<ActionManageProfiles> CreateNew_DeleteProfile(DeleteProfileType which, std::string menu,
                                                                         std::string element, int number);
    static std::shared_ptr<ActionManageProfiles> CreateNew_RenameProfile(int labelVariableID, DeleteProfileType which,
                                                                         std::string menu, std::string element,
                                                                         int number);
    static std::shared_ptr<ActionManageProfiles> CreateNew_SwitchActiveProfile(DeleteProfileType which,
                                                                               std::string menu, std::string element,
                                                                               int number);

    ActionManageProfiles()
        : Action(ActionCategory::Save, "Manage profiles", "Creates, renames and deletes save game profiles.") {}

    ManageProfileType manageProfileType = ManageProfileType::CreateProfile;
    DeleteProfileType deleteProfileType = DeleteProfileType::ActiveProfile;  ///< Which profile, for all but creating.
    // A position with SetSlotIndex and an ID with SetProfileID, where a negative value counts as
    // 0. The other choices ignore it.
    int profileIndex = 0;
    int profileIndexParameterID = -1;
    int varID = 0;
    int slotVarID = 0;
    // Read only when creating. A rename takes its label from varID regardless.
    bool useCustomLabel = false;
    std::string menuName;
    std::string elementName;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    void Skip() override;

private:
    std::optional<std::string> Label() const;
    // For the active profile or a given ID; no list is involved.
    void ManageByID(int profileID, const std::string& label) const;
    // For a position, given directly or held by a variable. It changes nothing if the variable is
    // missing or the list shows one fixed profile.
    void ManageByPosition(const std::string& label) const;
};

enum class SaveCheck {
    NumberOfSaveGames,
    NumberOfProfiles,
    IsSavingPossible,
    IsSlotEmpty,
    DoesProfileExist,
    DoesProfileNameExist
};

// Answers yes or no about saves and profiles. The saveCheck field decides which of the other
// fields are read.
class ActionSaveCheck : public ActionCheck {
public:
    static void Describe(host::Type<ActionSaveCheck>& type);
    static std::shared_ptr<ActionSaveCheck> CreateNew_NumberOfSaveGames(int number, bool countAutosave = true,
                                                                        IntCondition condition = IntCondition::EqualTo);
    static std::shared_ptr<ActionSaveCheck> CreateNew_NumberOfProfiles(int number,
                                                                       IntCondition condition = IntCondition::EqualTo);
    // Tests an ID; the position reading needs checkByElementIndex and the list names to be set by
    // hand.
    static std::shared_ptr<ActionSaveCheck> CreateNew_IsSlotEmpty(int saveID);
    static std::shared_ptr<ActionSaveCheck> CreateNew_IsSavingPossible();
    static std::shared_ptr<ActionSaveCheck> CreateNew_DoesProfileExist(int profileID);
    static std::shared_ptr<ActionSaveCheck> DoesProfileNameExist(int labelVariableID);

    ActionSaveCheck()
        : ActionCheck(ActionCategory::Save, "Check",
                      "Queries the number of save files or profiles created, or if saving is possible.") {}

    SaveCheck saveCheck = SaveCheck::NumberOfSaveGames;
    bool includeAutoSaves = true;
    bool checkByElementIndex = false;  ///< `intValue` is a position rather than an ID.
    bool checkByName = false;          ///< For editing tools.
    // A count to compare with, an ID, or a position, depending on saveCheck and
    // checkByElementIndex. Checks for a profile name or for whether saving is possible ignore it.
    int intValue = 0;
    int checkParameterID = -1;
    IntCondition intCondition = IntCondition::EqualTo;
    std::string menuName;
    std::string elementName;
    int profileVarID = 0;

    void AssignValues(const ActionParameters* parameters) override;
    bool CheckCondition() override;

private:
    static std::shared_ptr<ActionSaveCheck> Make(SaveCheck check, int value = 0);
};

enum class OptionSetMethod { Language, Subtitles, SFXVolume, SpeechVolume, MusicVolume };

// Sets one option for each run. The language and subtitles read index, the three volumes read
// volume.
class ActionOptionSet : public Action {
public:
    static void Describe(host::Type<ActionOptionSet>& type);
    // The default {} is the enum value equal to zero. It counts only if the speech manager keeps
    // voice and text languages separate.
    static std::shared_ptr<ActionOptionSet> CreateNew_Language(int language, SplitLanguageType split = {});
    static std::shared_ptr<ActionOptionSet> CreateNew_Subtitles(bool areOn);
    static std::shared_ptr<ActionOptionSet> CreateNew_SFXVolume(float newVolume);
    static std::shared_ptr<ActionOptionSet> CreateNew_MusicVolume(float newVolume);
    static std::shared_ptr<ActionOptionSet> CreateNew_SpeechVolume(float newVolume);

    ActionOptionSet() : Action(ActionCategory::Save, "Set Option", "Set an Options variable to a specific value") {}

    OptionSetMethod method = OptionSetMethod::Language;
    int index = 0;  ///< The language; for subtitles, 1 for on.
    int indexParameterID = -1;
    float volume = 0;
    int volumeParameterID = -1;
    SplitLanguageType splitLanguageType{};

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;

private:
    static std::shared_ptr<ActionOptionSet> Make(OptionSetMethod option, int newIndex, float newVolume);
    // Checks index against the speech manager's list first and changes nothing when it is out of
    // range.
    void SetLanguage() const;
};

}  // namespace PW
