/*
 * Exercises how options, profiles and save slots survive on disk, by driving a running game and
 * then looking at the preferences, the files of the data folder and the list of found saves.
 * Options live in preferences under a key that ends in the profile ID, while saves are files named
 * after their slot and, when profiles are in use, the profile: `Test_3_1.save` is slot 3 of
 * profile 1. Settings that shape a launch are assigned before `StartGame`, and again after
 * `Relaunch`, since keys and file names depend on them. Changes made behind the save system's back
 * show up after `GatherSaveFiles`.
 */
#include <regex>

#include "core/kick_starter.h"
#include "host/storage/files.h"
#include "host/storage/preferences.h"
#include "persistence/options.h"
#include "persistence/save_system.h"
#include "support/game_test.h"

namespace {

using PW::KickStarter;
using PW::Options;
using PW::OptionsData;
using PW::SaveSystem;

class ProfilesAndSlots : public support::GameTest {
protected:
    // Steps the game before looking for the save, so callers may rely on the file and the found
    // list from here on. An `ASSERT_` leaves just this helper, not the test that called it, so a
    // failed save is reported and the test runs on.
    void SaveAndStep(int saveID) {
        ASSERT_TRUE(SaveSystem::SaveGame(saveID));
        Step(2);
        ASSERT_TRUE(SaveSystem::DoesSaveExist(saveID)) << saveID;
    }

    // Keeps the order of the found list, so comparing the result checks the sorting as well as the
    // membership.
    static std::vector<int> FoundIDs() {
        std::vector<int> ids;
        for (const auto& file : KickStarter::saveSystem()->foundSaveFiles) ids.push_back(file->saveID);
        return ids;
    }
};

TEST_F(ProfilesAndSlots, OptionsAreKeptUnderThePrefixedKeyOfTheirProfile) {
    Settings().saveFileName = "My Game";
    StartGame();
    // Differs from the default of 0.6, so reading 0.25 after the relaunch cannot come from rebuilt
    // options.
    Options::SetMusicVolume(0.25f);
    // The space of the game's name turns into an underscore; the final 0 is the profile ID.
    EXPECT_TRUE(host::Preferences::Has("PW_My_Game_0"));
    EXPECT_TRUE(host::Preferences::GetString("PW_My_Game_0").starts_with("Binary"));

    Relaunch();
    Settings().saveFileName = "My Game";
    StartGame();
    EXPECT_EQ(Options::GetMusicVolume(), 0.25f);
}

TEST_F(ProfilesAndSlots, AStoredTextOfAnotherFormOrDamagedGivesDefaults) {
    StartGame();
    // In turn: the tag of another form, the right tag with a payload that holds no options, and no
    // tag at all.
    for (std::string_view stored : {"Json{\"language\": 1}", "BinaryAAAA", "garbage"}) {
        ASSERT_TRUE(host::Preferences::SetString("PW_Test_0", stored));
        const auto read = Options::LoadPrefsFromID(0, false, false);
        ASSERT_TRUE(read) << stored;
        EXPECT_EQ(read->language, 0) << stored;
        EXPECT_EQ(read->musicVolume, 0.6f) << stored;
    }
    TakeLog("Error retrieving OptionsData for profile #0 - rebuilding..");
}

TEST_F(ProfilesAndSlots, PreviousSavesSkipPiecesThatAreNotNumbers) {
    OptionsData options;
    // Splitting at the semicolons gives 3, x and 5; x is dropped and the order of the others
    // stays.
    options.previousSaveIDs = "3;x;5";
    EXPECT_EQ(options.GetPreviousSaveIDs(), (std::vector<int>{3, 5}));
    options.SetPreviousSaveIDs({4, 7});
    EXPECT_EQ(options.previousSaveIDs, "4;7");
}

TEST_F(ProfilesAndSlots, ProfilesAreCreatedSwitchedRenamedAndDeleted) {
    Settings().useProfiles = true;
    StartGame();
    EXPECT_EQ(Options::GetNumProfiles(), 1);
    SaveAndStep(3);
    EXPECT_TRUE(host::Files::Exists(DataFolder() / "Test_3_0.save"));

    // Creating a profile also makes it the active one, which is why the found list is empty right
    // after: slot 3 belongs to profile 0.
    EXPECT_EQ(Options::CreateProfile("Second"), 1);
    EXPECT_EQ(Options::GetActiveProfileID(), 1);
    EXPECT_TRUE(KickStarter::saveSystem()->foundSaveFiles.empty());
    // Uses slot 3 again on purpose: the two saves differ just in the profile part of their names,
    // so neither may overwrite the other.
    SaveAndStep(3);
    EXPECT_TRUE(host::Files::Exists(DataFolder() / "Test_3_1.save"));
    EXPECT_EQ(Options::GetNumProfiles(), 2);
    EXPECT_TRUE(Options::DoesProfileExist(std::string("Second")));

    // Renames a profile that is not active, so the new label has to reach its stored options and
    // not those in memory.
    Options::RenameProfileID("First", 0);
    EXPECT_EQ(Options::GetProfileIDName(0), "First");
    ASSERT_TRUE(Options::SwitchProfileID(0));
    EXPECT_EQ(Options::optionsData()->label, "First");
    EXPECT_EQ(FoundIDs(), std::vector<int>{3});
    EXPECT_FALSE(Options::SwitchProfileID(7));
    EXPECT_EQ(TakeLog("Cannot switch to profile ID 7, as it has not been created."), 1);

    // Deleting a profile deletes its saves, and what writers of them that were killed midway left, of
    // slots with a save and without; deleting the last leaves profile 0 active.
    const std::vector<std::string> leftovers{"Test_3_1.save.Ab3dEf.tmp", "Test_7_1.save.Zz9yX1.tmp",
                                             "Test_7_1.jpg.q1w2e3.tmp"};
    for (const auto& name : leftovers) ASSERT_TRUE(host::Files::WriteAtomically(DataFolder() / name, "part"));
    KickStarter::saveSystem()->DeleteProfileID(1);
    for (const auto& name : leftovers) EXPECT_FALSE(host::Files::Exists(DataFolder() / name)) << name;
    EXPECT_FALSE(host::Files::Exists(DataFolder() / "Test_3_1.save"));
    // Shares slot 3 with the deleted save, so it would be gone if deletion went by slot and not by
    // profile.
    EXPECT_TRUE(host::Files::Exists(DataFolder() / "Test_3_0.save"));
    KickStarter::saveSystem()->DeleteProfileID(0);
    EXPECT_EQ(Options::GetActiveProfileID(), 0);
    EXPECT_EQ(Options::GetNumProfiles(), 1);
    ASSERT_TRUE(Options::optionsData());
    TakeLog("deleted");
}

TEST_F(ProfilesAndSlots, ANewProfileListsNoSavesThatAnEarlierOneLeft) {
    Settings().useProfiles = true;
    StartGame();
    SaveAndStep(2);
    ASSERT_EQ(Options::CreateProfile("Second"), 1);
    SaveAndStep(3);

    // The preferences are lost, and the saves of both profiles are still on disk.
    Relaunch();
    // Without these keys nothing records that profile 1 existed; its save files are the sole
    // trace.
    for (const auto* key : {"PW_Test_0", "PW_Test_1", "PW_ActiveProfile"}) host::Preferences::Delete(key);
    Settings().useProfiles = true;
    StartGame();
    EXPECT_EQ(FoundIDs(), std::vector<int>{2}) << "profile 0 is made again, and finds its own saves";

    const int created = Options::CreateProfile("Newcomer");
    // ID 1 looks free in the preferences, but `Test_3_1.save` still carries it. Handing it out
    // again would list that save under the newcomer, and the next save to slot 3 would overwrite
    // it.
    ASSERT_GE(created, 2);
    EXPECT_TRUE(FoundIDs().empty());
    SaveAndStep(3);
    EXPECT_EQ(FoundIDs(), std::vector<int>{3});
    EXPECT_TRUE(host::Files::Exists(DataFolder() / "Test_3_1.save")) << "nothing is lost";
    EXPECT_TRUE(host::Files::Exists(DataFolder() / fmt::format("Test_3_{}.save", created)));
}

TEST_F(ProfilesAndSlots, LabelsWithSeparatorsSurviveTheOptions) {
    StartGame();
    SaveAndStep(1);
    SaveAndStep(2);
    // The label contains both separators of `saveFileNames`, the bar between entries and the colon
    // between ID and label. The second argument is a position in the found list, not a save ID: 0
    // is slot 1 here, and 5 lies outside the list.
    KickStarter::saveSystem()->RenameSave("Dock | 12:30", 0);
    KickStarter::saveSystem()->RenameSave("ignored", 5);
    KickStarter::saveSystem()->RenameSave("", 1);

    Relaunch();
    StartGame();
    // A reference, so after the later `GatherSaveFiles` it shows the rebuilt list.
    const auto& found = KickStarter::saveSystem()->foundSaveFiles;
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->label, "Dock | 12:30");
    EXPECT_TRUE(found[1]->label.starts_with("Save 2 (")) << found[1]->label;

    // Label pieces without a colon or with a bad ID are passed over.
    Options::optionsData()->saveFileNames = "2|x:Nope|2:Two|";
    // Of the pieces "2", "x:Nope", "2:Two" and the empty last one, just "2:Two" counts. Slot 1 has
    // no entry left and goes back to its default label.
    KickStarter::saveSystem()->GatherSaveFiles();
    EXPECT_TRUE(found[0]->label.starts_with("Save 1 (")) << found[0]->label;
    EXPECT_EQ(found[1]->label, "Two");
}

TEST_F(ProfilesAndSlots, DeletingTheLastSaveFallsBackOnTheOneBefore) {
    StartGame();
    for (int saveID : {4, 7, 2}) SaveAndStep(saveID);
    EXPECT_EQ(Options::optionsData()->lastSaveID, 2);
    // Oldest first, without the last save itself. Deleting slot 2 therefore takes 7 from the end
    // as the new last save and leaves 4.
    EXPECT_EQ(Options::optionsData()->GetPreviousSaveIDs(), (std::vector<int>{4, 7}));

    SaveSystem::DeleteSave(2);
    EXPECT_FALSE(SaveSystem::DoesSaveExist(2));
    EXPECT_EQ(Options::optionsData()->lastSaveID, 7);
    EXPECT_EQ(Options::optionsData()->GetPreviousSaveIDs(), std::vector<int>{4});
    EXPECT_EQ(FoundIDs(), (std::vector<int>{4, 7}));

    // Positions outside the list are ignored.
    KickStarter::saveSystem()->DeleteSave(9, 0, false);
    EXPECT_EQ(FoundIDs(), (std::vector<int>{4, 7}));
    TakeLog("File deleted");
}

TEST_F(ProfilesAndSlots, NewestSavesComeFirstWhenOrderedByTime) {
    Settings().orderSavesByUpdateTime = true;
    Settings().saveTimeDisplay = PW::SaveTimeDisplay::DateOnly;
    StartGame();
    for (int saveID : {0, 1, 2}) SaveAndStep(saveID);
    // Older files, by their time stamps.
    std::filesystem::last_write_time(DataFolder() / "Test_2.save",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(48));
    // Reads the changed time stamp; the list in memory still has the time of saving.
    KickStarter::saveSystem()->GatherSaveFiles();
    // The sort key is negative today, so the autosave's 0 comes after every other save.
    EXPECT_EQ(FoundIDs(), (std::vector<int>{1, 2, 0}));
    EXPECT_LT(KickStarter::saveSystem()->foundSaveFiles[0]->updatedTime, 0);
    EXPECT_EQ(KickStarter::saveSystem()->foundSaveFiles[2]->updatedTime, 0);
    EXPECT_TRUE(KickStarter::saveSystem()->foundSaveFiles[0]->label.starts_with("Save 1 ("));
    EXPECT_TRUE(KickStarter::saveSystem()->foundSaveFiles[2]->label.starts_with("Autosave ("));
}

TEST_F(ProfilesAndSlots, LabelsTakeTheTimeInTheConfiguredPattern) {
    Settings().saveTimeDisplay = PW::SaveTimeDisplay::CustomFormat;
    Settings().customSaveFormat = "MMMM dd, yyyy";
    StartGame();
    SaveAndStep(1);
    // `regex_match` needs the whole label to fit, so a time of day after the year would fail.
    const std::regex monthDayYear(R"(Save 1 \([A-Z][a-z]+ \d\d, \d{4}\))");
    EXPECT_TRUE(std::regex_match(KickStarter::saveSystem()->GetSaveFile(1)->label, monthDayYear))
        << KickStarter::saveSystem()->GetSaveFile(1)->label;

    Settings().saveTimeDisplay = PW::SaveTimeDisplay::None;
    // The display setting is read while gathering, so it takes effect without a new launch.
    KickStarter::saveSystem()->GatherSaveFiles();
    EXPECT_EQ(KickStarter::saveSystem()->GetSaveFile(1)->updatedTime, 0);
}

}  // namespace
