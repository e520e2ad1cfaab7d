// The sample's options panel as a player uses it from the title: the music plays on while its level is
// set, and the chosen language is the one the menus speak.
#include <algorithm>
#include <cmath>

#include "core/kick_starter.h"
#include "core/state_handler.h"
#include "host/audio/audio_source.h"
#include "menus/menu_element.h"
#include "menus/player_menus.h"
#include "persistence/options.h"
#include "support/world_test.h"

namespace {

class SampleOptionsTest : public support::WorldTest {
protected:
    void SetUp() override {
        OpenSampleTitle();
        Tap({640, 198});  // "Options"
        ASSERT_TRUE(StepUntil([] { return PW::PlayerMenus::GetMenuWithName("Options")->IsOn(); }));
        StepSeconds(0.5f);
    }

    /// The loudest sample of the output over a few frames.
    static float Peak() {
        float peak = 0;
        for (int frame = 0; frame < 10; ++frame) {
            Step();
            for (const float sample : host::AudioOutput::LastFrame()) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }

    static std::string Label(std::string_view menu, std::string_view element) {
        const auto found = PW::PlayerMenus::GetElementWithName(menu, element);
        return found ? found->GetLabel(0, PW::Options::GetLanguage()) : "(none)";
    }
};

TEST_F(SampleOptionsTest, TheMusicPlaysOnWhileItsLevelIsSet) {
    ASSERT_TRUE(PW::KickStarter::stateHandler()->IsPaused()) << "the panel pauses the game";
    const float full = Peak();
    EXPECT_GT(full, 0.02f) << "the title's music is heard";

    // The music slider, near the left end of its track: a low level, heard at once.
    Tap({668, 522});
    ASSERT_LT(PW::Options::GetMusicVolume(), 0.3f);
    StepSeconds(0.5f);
    const float low = Peak();
    EXPECT_GT(low, 0.002f);
    EXPECT_LT(low, full * 0.6f);
}

TEST_F(SampleOptionsTest, TheMenusSpeakTheChosenLanguage) {
    Tap({640, 208});  // the language, once round to French
    StepSeconds(0.5f);
    ASSERT_EQ(PW::Options::GetLanguage(), 1);
    const struct {
        std::string_view menu, element, french;
    } labels[] = {{"Title", "NewGame", "Nouvelle partie"},
                  {"Title", "Profiles", "Joueurs"},
                  {"Options", "Back", "Retour"},
                  {"Options", "Music", "Musique"},
                  {"Pause", "Resume", "Reprendre"},
                  {"Pause", "Quit", "Écran titre"},
                  {"Crafting", "Hint", "Posez ici des objets du sac"},
                  {"DeletePlayer", "Keep", "Garder"}};
    for (const auto& [menu, element, french] : labels)
        EXPECT_EQ(Label(menu, element), french) << menu << "/" << element;
}

}  // namespace
