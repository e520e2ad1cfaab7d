// A save may come in any frame of the story: one asked for while a threaded save is still being
// written waits its turn. A list that has ended while a cutscene goes on waits in the skip queue, and
// a save records it by its constant ID, so every list of the sample that can wait there needs one.
#include <gmock/gmock.h>

#include "actionlists/action_list.h"
#include "actionlists/action_list_manager.h"
#include "actionlists/active_list.h"
#include "core/kick_starter.h"
#include "host/content/game_file.h"
#include "host/content/json_form.h"
#include "host/objects/scene.h"
#include "host/ui/selectable.h"
#include "persistence/level_storage.h"
#include "speech_sound/dialog.h"
#include "support/world_test.h"

namespace {

class SampleListSaves : public support::WorldTest, public testing::WithParamInterface<std::string> {
protected:
    /// Records the open scenes in each frame while the list runs, within `seconds`, and for a few
    /// frames after, and gives the warnings that the records raised.
    std::set<std::string> SaveInEachFrame(const std::string& scene, const PW::ActionList& list, float seconds) {
        std::set<std::string> warnings;
        constexpr int framesAfter = 10;
        int after = 0;
        for (int frame = 0; frame < ToFrames(seconds) && after < framesAfter && host::Scenes::Active()->Name() == scene;
             ++frame) {
            if (const auto dialog = PW::KickStarter::dialog(); dialog->IsAnySpeechPlaying(true)) {
                dialog->KillDialog(false, false);
            }
            Step();
            // Only what the records say: a list may warn of its own doings.
            TakeLog("");
            PW::KickStarter::levelStorage()->StoreAllOpenLevelData();
            for (const auto& entry : Logged()) warnings.insert(entry.message.substr(0, entry.message.find('\n')));
            TakeLog("");
            if (!PW::KickStarter::actionListManager()->IsListRunning(&list)) ++after;
        }
        return warnings;
    }

    static int ToFrames(float seconds) { return static_cast<int>(seconds / frameTime); }

    /// The scene as the player finds it on arrival, whatever the list before did.
    void Arrive(const std::string& scene) {
        OpenScene(scene);
        StepSeconds(0.5f);
        // As the player does, who skips the opening and every line.
        const auto lists = PW::KickStarter::actionListManager();
        for (int frame = 0; frame < ToFrames(5) && lists->IsGameplayBlocked(); ++frame) {
            lists->EndCutscene();
            Step();
        }
        TakeLog("");
    }

    /// Shows the puzzle whose buttons run a list.
    static void Show(host::Object& object) {
        for (host::Object* shown = &object; shown; shown = shown->Parent().Get()) {
            if (!shown->IsActiveSelf()) shown->SetActive(true);
        }
    }

    /// A cutscene that holds the game, as one that shows a puzzle does while its buttons are used.
    static void HoldInACutscene() {
        const auto holder = host::Object::Create("Holder")->AddComponent<PW::ActionList>();
        host::FieldsFromJson(*holder, host::Json::Parse(R"({ "isSkippable": false,
            "actions": [{ "type": "ActionPause", "timeToPause": 100 }] })"));
        PW::LinkActions(holder->actions);
        holder->Interact();
    }

    /// In a fixed order, which a scene opened again keeps.
    static std::vector<host::Ref<PW::ActionList>> ListsOfScene() {
        auto lists = host::FindAll<PW::ActionList>(true);
        std::erase_if(lists, [](const auto& list) { return list->GetObject().GetScene() != host::Scenes::Active(); });
        return lists;
    }

    /// The lists that a button of the scene's canvases runs.
    static std::set<const PW::ActionList*> ListsOfButtons() {
        std::set<const PW::ActionList*> lists;
        for (const auto& button : host::FindAll<host::ui::Button>(true)) {
            for (const auto& call : button->onClick.calls) {
                if (const auto list = call.target.template As<PW::ActionList>()) lists.insert(list.Get());
            }
        }
        return lists;
    }
};

TEST_P(SampleListSaves, ASaveInAnyFrameOfAnyListWarnsOfNothing) {
    OpenSampleTitle();
    const std::string& scene = GetParam();
    for (std::size_t i = 0;; ++i) {
        Arrive(scene);
        if (i >= ListsOfScene().size()) break;
        const bool hasButton = ListsOfButtons().contains(ListsOfScene()[i].Get());
        for (const bool inCutscene : {false, true}) {
            if (inCutscene && !hasButton) continue;
            if (inCutscene) Arrive(scene);
            const auto list = ListsOfScene()[i];
            const std::string path = list->GetObject().Path();
            if (!list->GetObject().IsActive()) Show(list->GetObject());
            if (inCutscene) HoldInACutscene();
            list->Interact();
            for (const auto& warning : SaveInEachFrame(scene, *list, 6)) {
                ADD_FAILURE() << path << (inCutscene ? " in a cutscene" : "") << ": " << warning;
            }
        }
    }
}

// Every scene but the loading scene, which holds no list.
INSTANTIATE_TEST_SUITE_P(EachScene, SampleListSaves,
                         testing::Values("title", "quay", "cottage", "lamp_room", "telescope", "cellar", "workshop",
                                         "puzzle_gallery", "ending"),
                         [](const auto& info) { return info.param; });

using SampleScenes = support::WorldTest;

TEST_F(SampleScenes, AreTheScenesWhoseListsAreSavedInEachFrame) {
    std::vector<std::string> scenes;
    for (const auto& path : host::GameFile::Read(SourceFolder() / "sample").scenes) {
        if (const std::string name = std::filesystem::path(path).stem(); name != "loading") scenes.push_back(name);
    }
    EXPECT_THAT(scenes, testing::UnorderedElementsAre("title", "quay", "cottage", "lamp_room", "telescope", "cellar",
                                                      "workshop", "puzzle_gallery", "ending"));
}

}  // namespace
