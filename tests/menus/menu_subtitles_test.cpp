/*
 * Plays speech lines and checks that each gets its own copy of a subtitle menu, which is removed
 * when the line ends. The lines run as actions, and the menus are read back from the list of
 * player menus that holds both the template and its copies.
 */
#include "menu_fixture.h"
#include "menus/menu_label.h"
#include "speech_sound/speech_manager.h"

namespace menus_tests {
namespace {

/// A subtitle menu that is copied for each line, with a label of the line.
class SubtitlesTest : public MenuTest {
protected:
    SubtitlesTest() {
        // Without scrolling the label holds the whole line at once, so a test can compare it after
        // 0.2 seconds.
        Managers().speechManager->scrollSubtitles = false;
        Menus(R"({ "menus": [{ "id": 0, "title": "Subtitles", "appearType": "WhenSpeechPlays", "oneMenuPerSpeech": true,
                               "forceSubtitles": true, "elements": [{ "type": "MenuLabel", "title": "Line", "labelType": "DialogueLine" }] }] })");
    }
    static std::string Say(std::string_view text) {
        // The text goes into the JSON unescaped, so it must not contain quotes or backslashes.
        return fmt::format(R"({{ "type": "ActionSpeech", "messageText": "{}", "isBackground": true }})", text);
    }
    static std::vector<std::string> Shown() {
        std::vector<std::string> lines;
        for (const auto& menu : PW::PlayerMenus::GetMenus(true)) {
            // The template is not a duplicate, and copies that are not enabled are skipped too.
            if (!menu->isDuplicate || !menu->IsEnabled()) continue;
            lines.push_back(std::dynamic_pointer_cast<PW::MenuLabel>(menu->elements[0])->GetLabel(0, 0));
        }
        return lines;
    }
};

TEST_F(SubtitlesTest, EachLineHasACopyOfItsOwnThatGoesWithIt) {
    StartGame();
    RunActions(Say("Ahoy there"));
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Ahoy there"});
    RunActions(Say("Who goes"));
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Who goes"}) << "the narrator's new line ends the last";
    EXPECT_TRUE(Menu("Subtitles")->IsOff()) << "the template itself stays off";
    // Six seconds outlast the line, leaving just the template in the list.
    StepSeconds(6);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(PW::PlayerMenus::GetMenus(true).size(), 1) << "the copies are gone";
}

}  // namespace
}  // namespace menus_tests
