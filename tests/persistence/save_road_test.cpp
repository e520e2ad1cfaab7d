/*
 * Plays a small two-scene game through whole saves and loads, with real files on disk between
 * them, and checks what comes back, what is reported and what a failure leaves untouched. Event
 * handlers put each outcome into the lists saved and loaded, and the helpers step frames until a
 * list grows. Relaunch followed by Begin stands for quitting and starting again, so only what
 * reached the data folder can be restored. Several tests take away disk room or file handles for
 * one scope, or overwrite a save file by hand before loading it.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "actionlists/g_var.h"
#include "actionlists/global_variables.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/variables_manager.h"
#include "host/render/screen.h"
#include "host/render/texture.h"
#include "host/storage/files.h"
#include "interaction/hotspot.h"
#include "persistence/level_storage.h"
#include "persistence/options.h"
#include "persistence/save_system.h"
#include "persistence/scene_changer.h"
#include "persistence/serializer.h"
#include "speech_sound/music.h"
#include "support/full_disk.h"
#include "support/game_test.h"
#include "support/no_file_handles.h"

namespace {

using PW::FileAccessState;
using PW::GlobalVariables;
using PW::KickStarter;
using PW::SaveSystem;

/// A door that can be shut and a crate that can be moved, in a game with one global integer.
constexpr std::string_view room = R"(
    { "name": "Door", "components": [{ "type": "Hotspot" }, { "type": "RememberHotspot", "constantID": 5 }] },
    { "name": "Crate", "components": [{ "type": "RememberTransform", "constantID": 6 }] })";

// Scene 0 is the room with the door and the crate, and scene 1 is the one named second. Slot IDs,
// scene indices and the one variable's ID, 1, are used as plain numbers throughout.
class SaveRoad : public support::GameTest {
protected:
    SaveRoad() { Begin(); }

    // Runs once for each launch: from the constructor, and again after a Relaunch when a test
    // wants to play on. The managers are configured before StartGame, and the events are
    // subscribed to after it.
    void Begin() {
        WriteTone("audio/theme.wav", 20);
        Configure(*Managers().variablesManager,
                  R"({ "vars": [{ "id": 1, "label": "coins", "variableType": "Integer" }] })");
        Configure(Settings(), R"({ "musicStorages": [{ "ID": 4, "audioClip": "audio/theme.wav" }] })");
        WriteGameScene("second");
        StartGame(room);
        ListenForOutcomes();
    }

    /// The events outlive the test's own fields, since a write still under way reports as the world ends.
    void ListenForOutcomes() {
        // Begin empties both lists through here, so a test that wants the reports made while
        // quitting must read them before it calls Begin again.
        saved.clear();
        loaded.clear();
        // The handlers capture this shared pointer by value and not the fixture, so the lists stay
        // alive for as long as a handler does.
        const auto outcomes = outcomes_;
        PW::EventManager::OnFinishSaving().Subscribe(
            [outcomes](const PW::SaveFile* file) { outcomes->saved.push_back(file ? file->saveID : -1); });
        // Slot 1 failing gives -101 and slot 0 gives -100, so a failure can be mistaken neither
        // for a slot ID nor for the -1 of a missing file.
        PW::EventManager::OnFailSaving().Subscribe(
            [outcomes](int saveID) { outcomes->saved.push_back(-100 - saveID); });
        PW::EventManager::OnFinishLoading().Subscribe([outcomes] { outcomes->loaded.push_back(1); });
        PW::EventManager::OnFailLoading().Subscribe([outcomes](int) { outcomes->loaded.push_back(0); });
    }

    // True means that a report came, not that the save succeeded: the caller looks at saved.back()
    // for that. The count is taken before the call, so a report made inside SaveGame is seen too.
    // SaveGame itself must return true, even for a save that is reported as failed later.
    bool SaveAndWait(int saveID) {
        const auto reports = saved.size();
        EXPECT_TRUE(SaveSystem::SaveGame(saveID));
        return StepUntil([&] { return saved.size() > reports; }, 5);
    }

    // As with SaveAndWait, true covers a failed load as well. Once the report has come, two more
    // frames run, and the comma expression then yields true; without a report they are skipped.
    bool LoadAndWait(int saveID) {
        const auto reports = loaded.size();
        SaveSystem::LoadGame(saveID);
        return StepUntil([&] { return loaded.size() > reports; }, 5) && (Step(2), true);
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void GoTo(int sceneIndex) {
        ASSERT_TRUE(KickStarter::sceneChanger()->ChangeScene(sceneIndex, true));
        ASSERT_TRUE(StepUntil([&] { return PW::SceneChanger::CurrentSceneIndex() == sceneIndex; }, 5));
        Step(2);
    }

    // Changes one thing of each recorded kind: a global variable, a component's state and a
    // transform. ExpectAsPlayed looks for the same three.
    void Play() const {
        GlobalVariables::SetIntegerValue(1, 3);
        Find<PW::Hotspot>("Door")->TurnOff();
        Find("Crate")->SetPosition({2, 1, 0});
    }

    // The door and the crate exist in scene 0 only, so that scene must be open.
    void ExpectAsPlayed() const {
        EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 3);
        EXPECT_FALSE(Find<PW::Hotspot>("Door")->IsOn());
        EXPECT_EQ(Find("Crate")->Position(), host::Vec3(2, 1, 0));
    }

    // The suffix comes from SaveSystem itself, so a test that damages, plants or deletes a file
    // reaches the one the game uses for that slot.
    std::filesystem::path SaveFilePath(int saveID) const {
        return DataFolder() / ("Test" + SaveSystem::GenerateSaveSuffix(saveID) + ".save");
    }

    // A missing file and an empty one both give an empty string.
    std::string SaveFileText(int saveID) const { return host::Files::Read(SaveFilePath(saveID)).value_or(""); }

    struct Outcomes {
        std::vector<int> saved;   ///< Slot IDs of finished saves; -100 - ID for failed ones.
        std::vector<int> loaded;  ///< 1 for a finished load, 0 for a failed one.
    };
    // Declared before the two references below, which bind to its vectors: members are initialised
    // in the order of their declaration.
    const std::shared_ptr<Outcomes> outcomes_ = std::make_shared<Outcomes>();
    std::vector<int>& saved = outcomes_->saved;
    std::vector<int>& loaded = outcomes_->loaded;
};

// No save file takes part here: the rooms live in the level storage between visits.
TEST_F(SaveRoad, RoomsAreAsTheyWereLeftOnReturn) {
    Play();
    GoTo(1);
    GoTo(0);
    ExpectAsPlayed();
    // This time the room that is left was itself restored, so its state has to survive being
    // recorded from a restored scene.
    GoTo(1);
    GoTo(0);
    // One entry a scene, the second visit's.
    EXPECT_EQ(KickStarter::levelStorage()->allLevelData.size(), 2u);
    ExpectAsPlayed();
}

TEST_F(SaveRoad, AGameLoadedInAnotherProcessIsTheGameThatWasSaved) {
    Play();
    // Visiting the other scene first gives the save records of both scenes to carry.
    GoTo(1);
    GoTo(0);
    KickStarter::music()->Play(4, true, false, 0);
    // Lets the track move off its start, as the recorded position must be above zero.
    StepSeconds(1);
    ASSERT_TRUE(KickStarter::music()->IsPlayingTrack(4));
    ASSERT_TRUE(SaveAndWait(1));
    EXPECT_EQ(saved.back(), 1);
    const auto firstText = SaveFileText(1);
    ASSERT_TRUE(firstText.starts_with("Binary"));

    Relaunch();
    Begin();
    // Shows that the new launch starts from fresh values; otherwise ExpectAsPlayed could pass
    // without the load doing anything.
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 0);
    EXPECT_TRUE(Find<PW::Hotspot>("Door")->IsOn());
    ASSERT_TRUE(LoadAndWait(1));
    ASSERT_EQ(loaded.back(), 1);
    ExpectAsPlayed();
    EXPECT_TRUE(KickStarter::music()->IsPlayingTrack(4));

    // Saving the loaded game again and comparing the two files also covers fields that
    // ExpectAsPlayed does not look at.
    ASSERT_TRUE(SaveAndWait(2));
    const auto secondText = SaveFileText(2);
    // The music has played on for the frames in between.
    auto first = PW::Serializer::ExtractMainData(firstText);
    auto second = PW::Serializer::ExtractMainData(secondText);
    EXPECT_GT(first.mainData.musicTimeSamples, 0);
    EXPECT_GE(second.mainData.musicTimeSamples, first.mainData.musicTimeSamples);
    EXPECT_LT(second.mainData.musicTimeSamples, first.mainData.musicTimeSamples + 44100);
    // The music position is the one field that may differ. Once it is within its bounds it is made
    // equal, so that the whole records can be compared as text.
    second.mainData.musicTimeSamples = first.mainData.musicTimeSamples;
    EXPECT_EQ(PW::Serializer::SerializeObject(second), PW::Serializer::SerializeObject(first));
    const PW::FileFormatHandler_Binary binary;
    EXPECT_EQ(binary.SerializeAllRoomData(PW::Serializer::ExtractSceneData(secondText)),
              binary.SerializeAllRoomData(PW::Serializer::ExtractSceneData(firstText)));
}

TEST_F(SaveRoad, AFailedWriteIsReportedAndKeepsTheEarlierSave) {
    Play();
    ASSERT_TRUE(SaveAndWait(1));
    const auto earlier = SaveFileText(1);
    ASSERT_FALSE(earlier.empty());

    // The refused save would hold 9 and the earlier one holds 3, so the load at the end tells
    // which of them is on disk.
    GlobalVariables::SetIntegerValue(1, 9);
    {
        // The disk counts as full only while this object lives, so the block must span the wait
        // for the report and end before the load.
        const support::FullDisk full;
        ASSERT_TRUE(SaveAndWait(1));
    }
    EXPECT_EQ(saved.back(), -101);
    EXPECT_EQ(TakeLog("Could not save data to file"), 1);
    EXPECT_EQ(SaveFileText(1), earlier);
    EXPECT_EQ(PW::Options::optionsData()->lastSaveID, 1);

    ASSERT_TRUE(LoadAndWait(1));
    EXPECT_EQ(loaded.back(), 1);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 3);
}

// The disk may have room for the picture and not for the game: the slot must still show the save it holds.
TEST_F(SaveRoad, AFailedSaveKeepsTheSlotsScreenshot) {
    Settings().saveScreenshots = PW::SaveScreenshots::Always;
    Settings().screenshotResolutionFactor = 0.25f;
    const auto screenshot = DataFolder() / "Test_1.jpg";
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "threaded" : "on the main thread");
        Settings().saveWithThreading = threaded;
        // The first wait of each round is for a list that is no longer empty, so the reports of
        // the round before have to go.
        saved.clear();
        ASSERT_TRUE(SaveSystem::SaveGame(1));
        ASSERT_TRUE(StepUntilInRealTime([&] { return !saved.empty(); }));
        ASSERT_EQ(saved.back(), 1);
        const auto picture = host::Files::Read(screenshot);
        ASSERT_TRUE(picture);
        // The limit must lie between the size of the picture and that of the game. The two ASSERTs
        // stop the test if either outgrows or undercuts it, since the case would then no longer be
        // the one meant. The name hides the scene text called room.
        constexpr std::size_t room = 4000;
        ASSERT_LT(picture->size(), room);
        ASSERT_GT(SaveFileText(1).size(), room);
        const auto earlier = SaveFileText(1);
        // A picture that this save cannot have taken.
        ASSERT_TRUE(host::Files::WriteAtomically(screenshot, "the picture of the save on disk"));

        Play();
        {
            const support::FullDisk full(room);
            ASSERT_TRUE(SaveSystem::SaveGame(1));
            // The list already holds the 1 of the first save, so the wait is for the failure code
            // and not for any entry.
            ASSERT_TRUE(StepUntilInRealTime([&] { return saved.back() == -101; }));
        }
        EXPECT_EQ(TakeLog("Could not save data to file"), 1);
        EXPECT_EQ(SaveFileText(1), earlier);
        EXPECT_TRUE(host::Files::Read(screenshot) == "the picture of the save on disk");
    }
}

// Two copies of the game in one data folder, whose lists each show slot 2 as free.
TEST_F(SaveRoad, TwoCopiesSavingNewGamesAtOnceKeepBoth) {
    ASSERT_TRUE(SaveAndWait(1));
    // Reads the variable straight from the slot's file, without loading the game. The game has a
    // single variable, so the front one is the coins; -1 stands for no file.
    const auto coinsIn = [&](int saveID) {
        const auto text = SaveFileText(saveID);
        if (text.empty()) return -1;
        const auto variables = SaveSystem::UnloadVariablesData(
            PW::Serializer::ExtractMainData(text).mainData.runtimeVariablesData.value_or(""), false,
            GlobalVariables::GetAllVars());
        return variables.front()->IntegerValue();
    };
    // The last round leaves room for one more save only.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(fmt::format("round {}", round));
        const bool hasRoomForOne = round == 5;
        Settings().maxSaves = hasRoomForOne ? 2 : 20;
        // Every round starts with slot 1 alone on disk. The list is gathered before the fork, so
        // both processes begin with the same view, in which slot 2 is free.
        for (int slot = 2; slot < 5; ++slot) host::Files::Delete(SaveFilePath(slot));
        KickStarter::saveSystem()->GatherSaveFiles();
        // The parent starts the child through go, and the child returns its slot through told.
        // Both pipes are made before the fork so that each process inherits the ends.
        std::array<int, 2> go{}, told{};
        ASSERT_EQ(pipe(go.data()), 0);
        ASSERT_EQ(pipe(told.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        const bool isChild = child == 0;
        // From the fork on, both processes run the same code on their own copies of the game. The
        // coins, 100 or 200, mark whose game a file holds.
        GlobalVariables::SetIntegerValue(1, isChild ? 100 : 200);
        char signal = 'g';
        if (isChild) {
            // The child blocks here until the parent's byte arrives, which brings the two saves
            // close together in time.
            if (read(go[0], &signal, 1) != 1) _exit(1);
        } else {
            ASSERT_EQ(write(go[1], &signal, 1), 1);
        }
        const auto reports = saved.size();
        SaveSystem::SaveNewGame();
        const bool reported = StepUntil([&] { return saved.size() > reports; }, 5);
        const int slot = reported ? saved.back() : -1;
        // The child leaves by _exit, which skips static destructors and exit handlers, so it never
        // goes on into the parent's checks or the rest of the test run.
        if (isChild) _exit(write(told[1], &slot, sizeof slot) == sizeof slot ? 0 : 1);

        int childSlot = -1, status = 0;
        ASSERT_EQ(read(told[0], &childSlot, sizeof childSlot), static_cast<ssize_t>(sizeof childSlot));
        waitpid(child, &status, 0);
        for (const int descriptor : {go[0], go[1], told[0], told[1]}) close(descriptor);
        if (hasRoomForOne) {
            // One is saved, and the other told of the failure, with the slot it chose.
            EXPECT_EQ(std::min(slot, childSlot), -102);
            // If the parent wins, slot is 2 and childSlot is -102: the smaller is the failure for
            // slot 2 and the larger the slot that was saved. Swapped results pass equally.
            EXPECT_EQ(std::max(slot, childSlot), 2);
            EXPECT_EQ(coinsIn(2), slot == 2 ? 200 : 100);
            // The log belongs to its process, so the parent finds the warning only when its own
            // save was the one refused.
            EXPECT_EQ(TakeLog("maximum number of save files"), slot == 2 ? 0 : 1);
            continue;
        }
        // Slot 1 is taken, so a new game lands on 2 or above. This also rules out the -1 of a
        // missing report and the failure codes.
        EXPECT_GE(slot, 2);
        EXPECT_GE(childSlot, 2);
        EXPECT_NE(slot, childSlot);
        // Each slot holds the game of the copy that was told of it.
        EXPECT_EQ(coinsIn(slot), 200);
        EXPECT_EQ(coinsIn(childSlot), 100);
    }
}

TEST_F(SaveRoad, ADamagedFileFailsToLoadAndLeavesTheGameAlone) {
    Play();
    ASSERT_TRUE(SaveAndWait(1));
    const auto good = SaveFileText(1);
    // The running game now differs from the saved one, 4 against 3 and the door on against off, so
    // a load that applied even part of a damaged file would show.
    GlobalVariables::SetIntegerValue(1, 4);
    Find<PW::Hotspot>("Door")->TurnOn();

    // In order: the first half of the file, the text before its first double bar, the marker with
    // nothing behind it, one character at index 40 replaced without changing the length, the start
    // of an XML save, and an empty file.
    const std::vector<std::string> damages{good.substr(0, good.size() / 2),
                                           good.substr(0, good.find("||")),
                                           "Binary||",
                                           good.substr(0, 40) + "#" + good.substr(41),
                                           "<?xml version=\"1.0\"?><SaveData>",
                                           ""};
    for (const std::string& damaged : damages) {
        ASSERT_TRUE(host::Files::WriteAtomically(SaveFilePath(1), damaged));
        ASSERT_TRUE(LoadAndWait(1));
        EXPECT_EQ(loaded.back(), 0);
        EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 4);
        EXPECT_TRUE(Find<PW::Hotspot>("Door")->IsOn());
        // A save asked for during a load waits for it, so a failed load that never returned to No
        // would hold up later saves.
        EXPECT_EQ(KickStarter::saveSystem()->loadingGame(), PW::LoadingGame::No);
    }
    // Each names the file.
    EXPECT_EQ(TakeLog("Could not read save file '" + SaveFilePath(1).string() + "': "), std::ssize(damages));

    // Nothing is left waiting: a save still goes through.
    ASSERT_TRUE(host::Files::WriteAtomically(SaveFilePath(1), good));
    ASSERT_TRUE(SaveAndWait(2));
    EXPECT_EQ(saved.back(), 2);
}

TEST_F(SaveRoad, AFileThatCannotBeReadIsToldFromAnEmptyOne) {
    Play();
    ASSERT_TRUE(SaveAndWait(1));
    const auto good = SaveFileText(1);
    const std::string named = "Could not read save file '" + SaveFilePath(1).string() + "': ";

    // The tests run as root, who reads a file whatever its permissions say; without a free handle
    // nobody reads one.
    {
        // LoadGame is called directly and not through LoadAndWait, so that only the call, and not
        // the frames after it, runs without handles.
        const support::NoFileHandles none;
        SaveSystem::LoadGame(1);
    }
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }, 5));
    EXPECT_EQ(loaded.back(), 0);
    EXPECT_EQ(TakeLog(named + "the file cannot be read (Too many open files)."), 1);

    ASSERT_TRUE(host::Files::WriteAtomically(SaveFilePath(1), ""));
    ASSERT_TRUE(LoadAndWait(1));
    EXPECT_EQ(loaded.back(), 0);
    EXPECT_EQ(TakeLog(named + "the file is empty."), 1);

    ASSERT_TRUE(host::Files::WriteAtomically(SaveFilePath(1), good));
    ASSERT_TRUE(LoadAndWait(1));
    EXPECT_EQ(loaded.back(), 1);
}

TEST_F(SaveRoad, AThreadedSaveReportsOnceAndLaterSavesWaitTheirTurn) {
    Settings().saveWithThreading = true;
    Play();
    // All three are asked for without a frame between them, and each is accepted at once.
    // Comparing the whole list then shows the order, with slot 1 written twice and nothing merged
    // or dropped.
    EXPECT_TRUE(SaveSystem::SaveGame(1));
    EXPECT_TRUE(SaveSystem::SaveGame(2));
    EXPECT_TRUE(SaveSystem::SaveGame(1));
    ASSERT_TRUE(StepUntilInRealTime([&] { return saved.size() >= 3; }));
    EXPECT_EQ(saved, (std::vector<int>{1, 2, 1}));
    EXPECT_FALSE(SaveFileText(2).empty());
    ASSERT_TRUE(LoadAndWait(2));
    ExpectAsPlayed();
}

TEST_F(SaveRoad, ASaveIsListedWithItsScreenshot) {
    Settings().saveScreenshots = PW::SaveScreenshots::Always;
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded ? "threaded" : "on the main thread");
        Settings().saveWithThreading = threaded;
        Play();
        // Each pass has its own slot, so the second cannot be satisfied by the picture of the
        // first.
        const int saveID = threaded ? 1 : 2;
        ASSERT_TRUE(SaveSystem::SaveGame(saveID));
        ASSERT_TRUE(StepUntilInRealTime([&] { return std::ranges::count(saved, saveID) == 1; }));
        // The list was gathered again as the save reported, and found the picture already written.
        const auto listed = KickStarter::saveSystem()->GetSaveFile(saveID);
        ASSERT_TRUE(listed);
        ASSERT_TRUE(listed->screenShot);
        EXPECT_EQ(listed->screenShot->Width(), host::Screen::Width());
    }
}

// A window may have any size, odd ones too, and the factor shrinks it by any amount.
TEST_F(SaveRoad, AScreenshotHasTheAskedSizeAtEveryWindowSize) {
    Settings().saveScreenshots = PW::SaveScreenshots::Always;
    struct Case {
        int width, height;
        float factor;
    };
    for (const Case& test : {Case{1366, 766, 0.25f}, Case{1279, 719, 0.25f}, Case{1281, 721, 0.25f},
                             Case{1919, 1079, 0.25f}, Case{641, 361, 0.25f}, Case{1025, 577, 0.25f},
                             Case{1281, 721, 0.5f}, Case{641, 361, 0.1f}, Case{9, 7, 0.2f}, Case{1280, 720, 1}}) {
        SCOPED_TRACE(fmt::format("{}x{} at {}", test.width, test.height, test.factor));
        host::Screen::Resize(test.width, test.height);
        Settings().screenshotResolutionFactor = test.factor;
        Step();
        ASSERT_TRUE(SaveAndWait(1));
        ASSERT_EQ(saved.back(), 1);
        const auto listed = KickStarter::saveSystem()->GetSaveFile(1);
        ASSERT_TRUE(listed && listed->screenShot);
        // The product is cut off, not rounded: 1366 x 766 at 0.25 gives 341.5 x 191.5 and so 341 x
        // 191, and 9 x 7 at 0.2 gives 1 x 1.
        EXPECT_EQ(listed->screenShot->Width(), static_cast<int>(test.width * test.factor));
        EXPECT_EQ(listed->screenShot->Height(), static_cast<int>(test.height * test.factor));
    }
}

TEST_F(SaveRoad, QuittingWritesEverySaveAskedFor) {
    struct Case {
        const char* name;
        bool threaded;
        PW::SaveScreenshots screenshots;
    };
    for (const Case& test : {Case{"threaded", true, PW::SaveScreenshots::Never},
                             Case{"waiting for its picture", false, PW::SaveScreenshots::Always}}) {
        SCOPED_TRACE(test.name);
        Settings().saveWithThreading = test.threaded;
        Settings().saveScreenshots = test.screenshots;
        Play();
        // The first is under way or waits for the end of the frame; the second waits its turn.
        ASSERT_TRUE(SaveSystem::SaveGame(1));
        ASSERT_TRUE(SaveSystem::SaveGame(2));
        // No frame is stepped after the two requests, so both saves must be finished as the game
        // shuts down.
        Relaunch();
        EXPECT_EQ(saved, (std::vector<int>{1, 2}));
        Begin();
        for (int saveID : {1, 2}) {
            ASSERT_TRUE(LoadAndWait(saveID));
            EXPECT_EQ(loaded.back(), 1);
            ExpectAsPlayed();
        }
        // Without this the next case could load the files of this one and pass without having
        // written its own.
        for (int saveID : {1, 2}) std::filesystem::remove(SaveFilePath(saveID));
        Relaunch();
        Begin();
    }
}

TEST_F(SaveRoad, QuittingDuringALoadKeepsTheSlotAsItWas) {
    GoTo(1);
    ASSERT_TRUE(SaveAndWait(1));
    ASSERT_TRUE(SaveAndWait(2));
    const auto earlier = SaveFileText(2);
    GoTo(0);
    Play();
    SaveSystem::LoadGame(1);
    // The load has to change from scene 0 to scene 1, so it is still under way and the save waits
    // for it. Quitting now means the save is accepted but never written, and it is reported as
    // -102.
    ASSERT_TRUE(SaveSystem::SaveGame(2));
    Relaunch();
    EXPECT_EQ(saved.back(), -102);
    EXPECT_EQ(TakeLog("Could not save to slot 2 before quitting"), 1);
    EXPECT_EQ(SaveFileText(2), earlier);
}

TEST_F(SaveRoad, NewSlotsStayBelowTheLimit) {
    // Found IDs 3 and 4 give 5; a full run above takes the lowest free from 1.
    for (int saveID : {3, 4}) ASSERT_TRUE(SaveAndWait(saveID));
    ASSERT_TRUE(SaveSystem::SaveNewGame());
    ASSERT_TRUE(StepUntil([&] { return saved.size() == 3; }, 5));
    EXPECT_EQ(saved.back(), 5);

    // The limit on the number of saves is raised so that only the limit on slot IDs comes into
    // play.
    Settings().maxSaves = 100;
    // Fills every ID from 6 up to the last with copies of slot 3. With 3, 4 and 5 already saved,
    // only 1 and 2 are left below them.
    for (int saveID = 6; saveID < SaveSystem::MAX_SAVES; ++saveID) {
        ASSERT_TRUE(host::Files::WriteAtomically(SaveFilePath(saveID), SaveFileText(3)));
    }
    // Files put on disk by hand do not count until the list is gathered again.
    KickStarter::saveSystem()->GatherSaveFiles();
    ASSERT_TRUE(SaveSystem::SaveNewGame());
    ASSERT_TRUE(StepUntil([&] { return saved.size() == 4; }, 5));
    EXPECT_EQ(saved.back(), 1);

    // An explicit ID past the last slot is refused.
    ASSERT_TRUE(SaveAndWait(SaveSystem::MAX_SAVES));
    EXPECT_EQ(saved.back(), -100 - SaveSystem::MAX_SAVES);
    TakeLog("maximum number of save files");
}

TEST_F(SaveRoad, TheSlotLimitCountsTheAutosaveAndAllowsOverwriting) {
    Settings().maxSaves = 2;
    // Slots 0 and 1 make up the two allowed, so slot 2 is refused. Saving to slot 1 again adds no
    // file and goes through at the limit.
    ASSERT_TRUE(SaveAndWait(0));
    ASSERT_TRUE(SaveAndWait(1));
    ASSERT_TRUE(SaveAndWait(2));
    EXPECT_EQ(saved.back(), -102);
    EXPECT_EQ(TakeLog("Cannot save - maximum number of save files has already been reached."), 1);
    ASSERT_TRUE(SaveAndWait(1));
    EXPECT_EQ(saved.back(), 1);
}

TEST_F(SaveRoad, ASelectiveLoadHoldsForThatLoadOnly) {
    Play();
    ASSERT_TRUE(SaveAndWait(1));
    GlobalVariables::SetIntegerValue(1, 7);
    Find<PW::Hotspot>("Door")->TurnOn();

    PW::SelectiveLoad sceneOnly;
    sceneOnly.loadVariables = false;
    // Set before the load and used up by it: the first load keeps the 7 and restores the door,
    // while the second, without new options, brings back the 3.
    KickStarter::saveSystem()->SetSelectiveLoadOptions(sceneOnly);
    ASSERT_TRUE(LoadAndWait(1));
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 7);
    EXPECT_FALSE(Find<PW::Hotspot>("Door")->IsOn());

    ASSERT_TRUE(LoadAndWait(1));
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 3);
}

TEST_F(SaveRoad, WithoutItsSceneASaveOfAnotherSceneIsRestoredHere) {
    GoTo(1);
    GlobalVariables::SetIntegerValue(1, 6);
    ASSERT_TRUE(SaveAndWait(1));
    GoTo(0);
    // Moves the variable off the saved 6, so that the value can only come from the file even
    // though the scene stays 0.
    GlobalVariables::SetIntegerValue(1, 0);

    PW::SelectiveLoad here;
    here.loadScene = false;
    KickStarter::saveSystem()->SetSelectiveLoadOptions(here);
    ASSERT_TRUE(LoadAndWait(1));
    EXPECT_EQ(loaded.back(), 1);
    EXPECT_EQ(PW::SceneChanger::CurrentSceneIndex(), 0);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 6);
}

TEST_F(SaveRoad, AFilesVariablesCanBeReadWithoutLoadingIt) {
    GlobalVariables::SetIntegerValue(1, 5);
    ASSERT_TRUE(SaveAndWait(1));
    GlobalVariables::SetIntegerValue(1, 2);
    // Copies the entry, so it can still be used after the file behind it has been overwritten.
    const auto file = *KickStarter::saveSystem()->GetSaveFile(1);
    const auto vars = SaveSystem::ExtractSaveFileVariables(file);
    ASSERT_TRUE(vars);
    ASSERT_FALSE(vars->empty());
    EXPECT_EQ(vars->front()->IntegerValue(), 5);
    EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 2);
    EXPECT_TRUE(SaveSystem::DoImportCheck(SaveFileText(1), 99) == false);

    ASSERT_TRUE(host::Files::WriteAtomically(SaveFilePath(1), "Binary!!||"));
    EXPECT_FALSE(SaveSystem::ExtractSaveFileVariables(file));
    EXPECT_EQ(TakeLog("Cannot extract variable data from save file ID = 1"), 1);
    TakeLog("Could not read save file");
}

TEST_F(SaveRoad, ASaveAskedForDuringALoadRecordsTheLoadedGame) {
    GoTo(1);
    GlobalVariables::SetIntegerValue(1, 6);
    ASSERT_TRUE(SaveAndWait(1));
    GoTo(0);
    Play();

    // The load changes scene; the save must wait for it, and record the loaded scene and values.
    SaveSystem::LoadGame(1);
    // The request returns true at once but is held back until the load is over. Its record must
    // therefore show scene 1 and the value 6, not scene 0 and the 3 that Play has set.
    ASSERT_TRUE(SaveSystem::SaveGame(2));
    ASSERT_TRUE(StepUntil([&] { return saved.size() == 2; }, 5));
    EXPECT_EQ(saved.back(), 2);
    EXPECT_EQ(PW::SceneChanger::CurrentSceneIndex(), 1);
    const auto record = PW::Serializer::ExtractMainData(SaveFileText(2));
    EXPECT_EQ(record.mainData.runtimeVariablesData, std::optional<std::string>("1:6"));
    ASSERT_FALSE(record.playerData.empty());
    EXPECT_EQ(record.playerData.front().currentScene, 1);
    // The abandoned scene's state is the one recorded when it was left, not the changes made since.
    const auto scenes = PW::Serializer::ExtractSceneData(SaveFileText(2));
    // Scene 0 was recorded as it was left for scene 1, before Play moved the crate to x = 2. A 2
    // in its transforms would mean that the abandoned room had been recorded again.
    const auto main = std::ranges::find(scenes, 0, &PW::SingleLevelData::sceneNumber);
    ASSERT_NE(main, scenes.end());
    EXPECT_TRUE(
        std::ranges::none_of(main->allTransformData, [](const auto& transform) { return transform.LocX == 2; }));
}

}  // namespace
