// A save's screenshot is of the playable area, which the bars of an enforced aspect ratio make odd sizes
// of even on ordinary windows.
#include <fmt/format.h>

#include "cameras/main_camera.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "host/render/screen.h"
#include "host/render/texture.h"
#include "persistence/save_file.h"
#include "persistence/save_system.h"
#include "support/game_test.h"

namespace persistence_tests {
namespace {

class SaveScreenshotArea : public support::GameTest {
protected:
    SaveScreenshotArea() {
        Settings().saveScreenshots = PW::SaveScreenshots::Always;
        Settings().saveWithThreading = false;
        StartGame();
        // The handler holds its own share of the counter instead of the fixture, so a late call
        // still has an integer to raise. The member initialiser has made the counter before this
        // body runs.
        PW::EventManager::OnFinishSaving().Subscribe([saved = saved_](const PW::SaveFile*) { ++*saved; });
    }

    bool SaveAndWait() {
        // The count runs on through the loop's six saves, so a save is finished once it passes the
        // value read here, not when it reaches a fixed number.
        const int before = *saved_;
        EXPECT_TRUE(PW::SaveSystem::SaveGame(1));
        return StepUntil([&] { return *saved_ > before; }, 5);
    }

private:
    std::shared_ptr<int> saved_ = std::make_shared<int>(0);
};

TEST_F(SaveScreenshotArea, TheScreenshotIsThePlayableAreaAtEverySize) {
    struct Case {
        int width, height;
        PW::AspectRatioEnforcement enforcement;
        float ratio, factor;
    };
    using enum PW::AspectRatioEnforcement;
    // At 1366x766 a 4:3 area is about 1021 wide, and a quarter of it is about 255 by 191.5, which
    // is no whole size. 21:9 is wider than the 1025x577 window, so there the height shrinks, to
    // about 439. The last case has no bars, and its ratio goes unchecked.
    for (const Case& test : {Case{1366, 766, Fixed, 4.f / 3, 0.25f}, Case{1280, 720, Fixed, 4.f / 3, 0.25f},
                             Case{1279, 719, Fixed, 1.6f, 0.5f}, Case{1025, 577, Fixed, 21.f / 9, 0.25f},
                             Case{641, 361, Fixed, 1, 0.3f}, Case{1366, 766, NoneEnforced, 1, 0.25f}}) {
        SCOPED_TRACE(fmt::format("{}x{} at {} and {}", test.width, test.height, test.ratio, test.factor));
        Settings().aspectRatioEnforcement = test.enforcement;
        Settings().wantedAspectRatio = test.ratio;
        Settings().screenshotResolutionFactor = test.factor;
        host::Screen::Resize(test.width, test.height);
        Step(2);
        const host::Rect area = PW::KickStarter::mainCamera()->GetPlayableScreenArea(false);
        if (test.enforcement == Fixed) {
            EXPECT_NEAR(area.width / area.height, test.ratio, 0.01f) << "the bars leave the asked shape";
        }

        ASSERT_TRUE(SaveAndWait());
        const auto listed = PW::KickStarter::saveSystem()->GetSaveFile(1);
        ASSERT_TRUE(listed && listed->screenShot);
        // A difference of one pixel is allowed, because the product need not be a whole number.
        EXPECT_NEAR(listed->screenShot->Width(), area.width * test.factor, 1);
        EXPECT_NEAR(listed->screenShot->Height(), area.height * test.factor, 1);
    }
}

}  // namespace
}  // namespace persistence_tests
