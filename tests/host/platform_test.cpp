/*
 * Drives the host's platform services and checks what they answer. Streamed loads, bundles and the
 * local games service are asked in one frame and answer in a later one, so their tests look before
 * and after Step. Restart begins a new run and shows what outlasts the old one. The pacing tests
 * need no world: they feed invented display times to a FramePacer, some through DisplayModel, a
 * simulated loop that reports frames to Shown and sleeps until the time from NextAfter. The XML
 * tests parse text directly and expect an empty result for bad input.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "host/content/content.h"
#include "host/objects/time.h"
#include "host/platform/asset_bundle.h"
#include "host/platform/frame_pacer.h"
#include "host/platform/games_service.h"
#include "host/platform/platform.h"
#include "host/platform/streaming.h"
#include "host/platform/xml.h"
#include "host/storage/files.h"
#include "support/world_test.h"

namespace host {
namespace {

/// Runs routines for a test.
struct Runner : Component {};

class PlatformTest : public support::WorldTest {
protected:
    PlatformTest() { LoadScene(""); }
};

using Streaming = PlatformTest;

TEST_F(Streaming, ALoadCompletesSomeFramesLaterAndEachHasItsOwnTemplate) {
    WriteFile("props/lamp.json", R"({ "name": "Lamp", "position": [1, 2, 3] })");
    // Zero is the edge case: the load must still wait for the next Step, so a caller has time to
    // subscribe to completed after LoadAsync returns.
    StreamingSettings::Get().framesPerLoad = 0;
    const AssetReference lamp{"props/lamp.json"};
    const auto first = lamp.LoadAsync();
    const auto second = lamp.LoadAsync();
    int completions = 0;
    first->completed.Subscribe([&](StreamingLoad& load) {
        EXPECT_EQ(&load, first.get());
        ++completions;
    });
    EXPECT_FALSE(first->IsDone()) << "never at once, however short the delay";

    Step();
    ASSERT_TRUE(first->IsDone());
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(first->Succeeded());
    ASSERT_TRUE(second->Succeeded());
    // Two loads of the same path build two templates, so releasing one cannot take away the object
    // that the other still holds.
    EXPECT_NE(first->Result(), second->Result());
    EXPECT_EQ(first->Result()->Name(), "Lamp");
    EXPECT_EQ(first->Result()->Position(), Vec3(1, 2, 3));

    // The copy is made before the release, since Result() is empty afterwards. The test steps a
    // frame before it checks that the template has gone, so it does not rely on the object
    // vanishing inside Release.
    const Ref<Object> copy = first->Result()->Instantiate();
    EXPECT_TRUE(first->Release());
    Step();
    EXPECT_FALSE(first->Result());
    EXPECT_FALSE(first->IsValid());
    EXPECT_TRUE(copy) << "copies outlive their template";
    EXPECT_FALSE(first->Release()) << "there is nothing left to free";
    // Further frames show that neither the release nor the refused second one raises completed
    // again.
    Step(3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Streaming, TheDelayIsSetAndAFailureIsReportedLikeASuccess) {
    WriteFile("props/bad.json", R"({ "name": "Bad", "components": [{ "type": "NoSuchThing" }] })");
    // With a delay of 4, three steps must leave the load pending and the fourth must complete it.
    // The three paths fail for different reasons: no file, a component type that does not exist,
    // and a path that leads out of the content folder.
    StreamingSettings::Get().framesPerLoad = 4;
    for (const char* path : {"props/missing.json", "props/bad.json", "../outside.json"}) {
        const auto load = AssetReference{path}.LoadAsync();
        bool completed = false;
        load->completed.Subscribe([&](StreamingLoad& /*load*/) { completed = true; });
        Step(3);
        EXPECT_FALSE(completed) << path;
        Step();
        EXPECT_TRUE(completed) << path;
        EXPECT_TRUE(load->IsDone());
        EXPECT_FALSE(load->Succeeded());
        // A failed load holds no template, so Release has nothing to free and gives false.
        EXPECT_FALSE(load->Release());
    }
    // Each failure is logged once, with the path or the unknown type in the message.
    EXPECT_EQ(TakeLog("props/missing.json"), 1);
    EXPECT_EQ(TakeLog("NoSuchThing"), 1);
    EXPECT_EQ(TakeLog("outside.json"), 1);
}

TEST_F(Streaming, ReleasingALoadInFlightCallsItOff) {
    WriteFile("props/lamp.json", R"({ "name": "Lamp" })");
    const auto load = AssetReference{"props/lamp.json"}.LoadAsync();
    bool completed = false;
    load->completed.Subscribe([&](StreamingLoad& /*load*/) { completed = true; });
    // False here means that no template was freed, yet the call still cancels the load. After it
    // IsDone stays false, so code that waits for IsDone on a released load would wait forever.
    EXPECT_FALSE(load->Release());
    Step(10);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(load->IsDone());
}

TEST_F(PlatformTest, ABundleIsAFolderLoadedInAFrameAndItsAssetsStayInIt) {
    WriteFile("bundles/speech_fr/line1.txt", "Bonjour");
    WriteFile("resources/line1.txt", "Hello");
    // Both pointers start out set, so that the test can tell a result not yet written from a null
    // one. The routines write through the addresses given to them, so both variables must outlive
    // the routines.
    auto bundle = std::make_shared<AssetBundle>("");
    std::shared_ptr<AssetBundle> missing = bundle;
    const auto loader = Object::Create("Loader")->AddComponent<Runner>();
    loader->StartRoutine(AssetBundle::LoadAsync("speech_fr", &bundle));
    loader->StartRoutine(AssetBundle::LoadAsync("speech_de", &missing));
    EXPECT_EQ(bundle->Name(), "") << "it takes a frame";
    Step();
    ASSERT_TRUE(bundle);
    // A folder that does not exist overwrites the pointer with null; the bundle that was there
    // before is not kept.
    EXPECT_FALSE(missing);
    EXPECT_EQ(bundle->Load<TextAsset>("line1")->text, "Bonjour");
    EXPECT_FALSE(bundle->Load<TextAsset>("line2"));
    // From bundles/speech_fr this path leads to resources/line1.txt, which exists. The empty
    // result therefore comes from leaving the bundle, not from a missing file.
    EXPECT_FALSE(bundle->Load<TextAsset>("../../resources/line1"));
    TakeLog("line1");
}

TEST_F(PlatformTest, TheLocalGamesServiceAnswersLaterAndKeepsProgressInTheDataFolder) {
    GamesService& service = GamesService::Get();
    std::vector<std::string> answers;
    const auto note = [&](std::string what) {
        // The label is captured by value because the parameter is gone by the time the answer
        // comes, a frame later. The list is captured by reference and outlives the callbacks.
        return [&, what](bool success) { answers.push_back(what + (success ? " yes" : " no")); };
    };

    // This report precedes the sign-in and is refused, although both are answered in the same
    // frame. Answers keep the order of the calls, and the refused report leaves the progress at 0.
    service.ReportProgress("rusty", 100, note("early"));
    service.SignIn(note("sign-in"));
    EXPECT_FALSE(service.IsSignedIn());
    EXPECT_TRUE(answers.empty()) << "nothing is answered inside the call";
    Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"early no", "sign-in yes"}));
    EXPECT_TRUE(service.IsSignedIn());
    EXPECT_EQ(service.Progress("rusty"), 0);

    service.ReportProgress("rusty", 100, note("rusty"));
    service.ReportProgress("fisher", 40, note("fisher"));
    Step();
    // A lower value is accepted as a valid report, so the answer is yes, but the stored progress
    // stays at the higher 40.
    service.ReportProgress("fisher", 10, note("fisher again"));
    Step();
    EXPECT_EQ(answers.back(), "fisher again yes");
    EXPECT_EQ(service.Progress("fisher"), 40) << "progress never falls";

    Restart();
    // Being signed in belongs to one run, while progress is read back from the data folder. The
    // test calls Get() again instead of using the earlier reference, since a new run can have
    // another service object.
    EXPECT_FALSE(GamesService::Get().IsSignedIn());
    EXPECT_EQ(GamesService::Get().Progress("rusty"), 100);
    EXPECT_EQ(GamesService::Get().Progress("fisher"), 40);
    EXPECT_FALSE(std::filesystem::is_empty(DataFolder()));
}

TEST_F(PlatformTest, AReplacementServiceServesTheRun) {
    // Answers every request with false, and does so inside the call, unlike the local service,
    // which waits for the next frame.
    struct Refusing : GamesService {
        void Activate() override {}
        void SignIn(Callback done) override { done(false); }
        bool IsSignedIn() const override { return false; }
        void ReportProgress(const std::string& /*id*/, double /*percent*/, Callback done) override { done(false); }
        double Progress(const std::string& /*id*/) const override { return 0; }
    };
    // The test keeps its own pointer, so the object is still alive after the restart. A new
    // service therefore cannot get the same address, and the comparison of addresses below stays
    // meaningful.
    const auto refusing = std::make_shared<Refusing>();
    GamesService::Replace(refusing);
    EXPECT_EQ(&GamesService::Get(), refusing.get());
    Restart();
    EXPECT_NE(&GamesService::Get(), refusing.get()) << "a new run has the local service again";
}

TEST_F(PlatformTest, LinksOpenOnlyForTheWebAndMailWithoutAShell) {
    std::vector<std::string> opened;
    // Records addresses in place of opening them. OpenLink filters before it calls this, so the
    // list shows exactly which addresses got through.
    Platform::Get().linkOpener = [&](const std::string& address) {
        opened.push_back(address);
        return true;
    };
    for (const char* address : {"https://example.org/wish?list=1&x=2", "http://example.org", "mailto:a@b.c"}) {
        EXPECT_TRUE(Platform::Get().OpenLink(address)) << address;
    }
    // Another scheme, a bare path, script, shell text and an empty address are all refused. The
    // count of three below proves that none of the five reached the opener, and each leaves one
    // log message.
    for (const char* address : {"file:///etc/passwd", "/bin/sh", "javascript:alert(1)", "; rm -rf ~", ""}) {
        EXPECT_FALSE(Platform::Get().OpenLink(address)) << address;
    }
    EXPECT_EQ(opened.size(), 3);
    EXPECT_EQ(TakeLog("Cannot open the link"), 5);

    // Without an opener even a permitted address fails and is logged. Clearing it also drops the
    // lambda, which refers to a local variable of this test.
    Platform::Get().linkOpener = nullptr;
    EXPECT_FALSE(Platform::Get().OpenLink("https://example.org"));
    EXPECT_EQ(TakeLog("Cannot open the link"), 1);
    EXPECT_EQ(Platform::Get().sleepTimeout, Platform::systemSleep);
}

TEST(FramePacing, FramesAreHeldApartOnlyWhereTheDisplayDoesNotHoldThem) {
    using namespace std::chrono_literals;
    using Clock = FramePacer::Clock;
    // One display's behaviour and the verdict expected of the pacer. A rate of 0 means that the
    // display does not tell its rate, and mayWait says whether it was asked to wait for its
    // refresh.
    struct Case {
        const char* display;
        int rate;
        bool mayWait;
        std::vector<Clock::duration> gaps;  ///< Between the frames that it shows.
        bool paces;
        double busyShare = 1;  ///< Of each frame, the part in which the game did not wait.
    };
    // At 60 a second a refresh takes about 16.7 ms. Gaps of 2 or 12 ms are too short for a display
    // that waits, so the pacer must hold frames, while 20 ms or more needs no holding. A few early
    // frames among regular ones do not count. With an untold rate, 7 ms gaps could mean a faster
    // display, and the busy share decides: at 0.3 the game was mostly waiting, so the display
    // holds it; at 0.7 it was not.
    const std::vector<Case> cases = {
        {"waits, letting two frames through early at first",
         60,
         true,
         {2ms, 3ms, 16ms, 17ms, 16ms, 18ms, 15ms, 17ms, 16ms, 17ms},
         false},
        {"waits, and is sometimes late", 60, true, {16ms, 33ms, 16ms, 10ms, 17ms, 33ms, 12ms, 16ms}, false},
        {"does not wait", 60, true, {2ms, 2ms, 3ms, 2ms, 2ms, 2ms}, true},
        {"does not wait, and draws at a little more than its rate", 60, true, {12ms, 12ms, 12ms, 12ms, 12ms}, true},
        {"does not wait, at a rate that it does not tell", 0, true, {12ms, 12ms, 12ms, 12ms, 12ms}, true},
        {"does not wait, but the game is slower than the display", 60, true, {20ms, 25ms, 20ms, 20ms, 30ms}, false},
        {"was not asked to wait", 60, false, {}, true},
        {"waits at 144 frames a second", 144, true, {7ms, 7ms, 7ms, 7ms, 7ms, 7ms}, false},
        {"waits at 144 frames a second, a rate that it does not tell",
         0,
         true,
         {7ms, 7ms, 7ms, 7ms, 7ms, 7ms},
         false,
         0.3},
        {"waits at 120 frames a second, a rate that it does not tell",
         0,
         true,
         {8ms, 9ms, 8ms, 8ms, 9ms, 8ms},
         false,
         0.2},
        {"does not wait, at a rate that it does not tell, the game waiting for its pixels",
         0,
         true,
         {7ms, 7ms, 7ms, 7ms, 7ms, 7ms},
         true,
         0.7},
    };
    for (const Case& test : cases) {
        FramePacer pacer(test.rate, test.mayWait);
        Clock::time_point shown = Clock::now();
        // The first time has no frame before it; the gaps are measured from here. Times are passed
        // in, so nothing really sleeps.
        pacer.Shown(shown);
        for (const auto gap : test.gaps) pacer.Shown(shown += gap, test.busyShare);
        EXPECT_EQ(pacer.Paces(), test.paces) << test.display;
        const auto start = Clock::now();
        EXPECT_EQ(pacer.NextAfter(start), test.paces ? start + pacer.Period() : start) << test.display;
        // A fresh pacer is asked, because NextAfter above has already moved the schedule of the
        // other one. An idle frame is held for a full period whatever the verdict on the display.
        EXPECT_EQ(FramePacer(test.rate, test.mayWait).NextAfterIdle(start), start + pacer.Period())
            << "nothing holds a frame that shows nothing";
    }
    // An unknown rate falls back to 60 frames a second. The tolerance covers rounding to the
    // clock's ticks.
    EXPECT_NEAR(std::chrono::duration<double>(FramePacer(0, false).Period()).count(), 1 / 60.0, 1e-6);
    EXPECT_NEAR(std::chrono::duration<double>(FramePacer(144, false).Period()).count(), 1 / 144.0, 1e-6);
}

/// The window's loop of frames on a display, in a time of its own: each frame keeps the game busy for
/// `work`, and a display that waits shows it at the first refresh after the one that showed the frame
/// before, keeping the game waiting until then.
class DisplayModel {
public:
    using Clock = FramePacer::Clock;

    DisplayModel(double rate, bool waits) : refresh_(Seconds(1 / rate)), waits_(waits) {}

    void SetWaits(bool waits) { waits_ = waits; }

    /// Runs the loop for `seconds`; gives the refreshes between the frames shown.
    std::vector<int> Run(FramePacer& pacer, double seconds, Clock::duration work = std::chrono::milliseconds(2)) {
        std::vector<int> refreshesApart;
        // Time carries on from the previous Run, so several calls make one unbroken history for
        // the pacer.
        for (const auto end = now_ + Seconds(seconds); now_ < end;) {
            now_ = std::max(now_, next_);
            const auto start = now_;
            now_ += work;
            // The refresh grid is counted from the clock's zero, and lastShown_ need not lie on
            // it. The second bound keeps a full refresh between two frames even where the grid
            // offers a nearer point.
            if (waits_) now_ = std::max(RefreshAtOrAfter(now_), lastShown_ + refresh_);
            using Exact = std::chrono::duration<double>;
            // Rounded to the nearest whole refresh: at 60 a second a gap of 33 ms gives 2, and one
            // of 2 ms gives 0.
            refreshesApart.push_back(static_cast<int>(std::lround(Exact(now_ - lastShown_) / Exact(refresh_))));
            lastShown_ = now_;
            // With 2 ms of work and a wait up to a 16.7 ms refresh the share is about 0.12;
            // without a wait it is 1.
            pacer.Shown(now_, std::chrono::duration<double>(work) / (now_ - start));
            // The period counts from the frame's start, so the work is part of it and is not added
            // on top.
            next_ = pacer.NextAfter(start);
        }
        return refreshesApart;
    }

private:
    static Clock::duration Seconds(double seconds) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    Clock::time_point RefreshAtOrAfter(Clock::time_point time) const {
        const auto since = time - Clock::time_point{};
        // Rounds up to a multiple of the refresh and leaves a time that is already on one. With a
        // refresh of 10 ticks, 20 gives 29 / 10 * 10 = 20, and 21 gives 30.
        return Clock::time_point{} + (since + refresh_ - Clock::duration(1)) / refresh_ * refresh_;
    }

    Clock::duration refresh_;
    bool waits_;
    // Must stay declared before next_ and lastShown_, which are initialised from it.
    Clock::time_point now_ = Clock::time_point{} + std::chrono::hours(1);
    Clock::time_point next_ = now_;
    Clock::time_point lastShown_ = now_;
};

/// Of the last second's frames of a run, how many were not one refresh after the frame before.
int Uneven(const std::vector<int>& refreshesApart, int rate) {
    // The list must hold at least `rate` entries, or the range would start before its beginning.
    // Earlier frames are left out, as the pacer may need some to settle.
    return static_cast<int>(
        std::count_if(refreshesApart.end() - rate, refreshesApart.end(), [](int refreshes) { return refreshes != 1; }));
}

TEST(FramePacing, ADisplayThatWaitsShowsAFrameEveryRefreshAtAnyRate) {
    for (const int rate : {60, 120, 144}) {
        for (const bool tells : {true, false}) {
            const auto display = fmt::format("{} a second, {}", rate, tells ? "told" : "not told");
            DisplayModel model(rate, true);
            // The untold pacer assumes 60 a second, so at 120 and 144 it has to learn from the
            // waiting that the display already holds the frames. Holding them itself would halve
            // the rate or worse.
            FramePacer pacer(tells ? rate : 0, true);
            const auto shown = model.Run(pacer, 2);
            EXPECT_FALSE(pacer.Paces()) << display;
            EXPECT_NEAR(static_cast<double>(shown.size()) / 2, rate, 1) << display;
            EXPECT_EQ(Uneven(shown, rate), 0) << display;
        }
    }
}

TEST(FramePacing, ADisplayThatDoesNotWaitIsHeldToItsRefresh) {
    for (const int rate : {0, 60, 144}) {
        // A pacer without a rate uses 60, so the model refreshes at 60 to match.
        const int shows = rate > 0 ? rate : 60;
        DisplayModel model(shows, false);
        FramePacer pacer(rate, true);
        // The first second lets the pacer find out that nothing holds the frames; those frames are
        // not counted.
        model.Run(pacer, 1);
        EXPECT_TRUE(pacer.Paces()) << rate;
        // Trials of whether the display waits again add a few frames now and then, never many.
        const auto shown = model.Run(pacer, 8);
        // The margin of 1.5 percent allows 0.9 extra frames a second at 60, or about seven over
        // the eight seconds.
        EXPECT_NEAR(static_cast<double>(shown.size()) / 8, shows, shows * 0.015) << rate;
        EXPECT_TRUE(pacer.Paces()) << rate;
    }
}

TEST(FramePacing, PacingStopsWhenTheDisplayWaitsAgain) {
    // As a window that was covered for a while, where the driver lets frames through unheld.
    DisplayModel model(144, true);
    FramePacer pacer(144, true);
    model.Run(pacer, 1);
    model.SetWaits(false);
    model.Run(pacer, 2);
    EXPECT_TRUE(pacer.Paces()) << "a covered window is held to the display's refresh";
    model.SetWaits(true);
    // The pacer notices the waiting through occasional trials, so it gets several seconds before
    // the verdict is checked.
    model.Run(pacer, 5);
    EXPECT_FALSE(pacer.Paces());
    const auto shown = model.Run(pacer, 1);
    EXPECT_EQ(Uneven(shown, 144), 0) << "no frame is held on top of the display";
}

TEST(FramePacing, AWindowMovedToAFasterDisplayShowsAtItsRate) {
    DisplayModel slow(60, true);
    FramePacer pacer(60, true);
    slow.Run(pacer, 1);
    // Without the new rate, gaps of about 7 ms would look too short for a 60 a second display, and
    // the pacer would start to hold frames back.
    pacer.SetRefreshRate(144);
    DisplayModel fast(144, true);
    const auto shown = fast.Run(pacer, 2);
    EXPECT_FALSE(pacer.Paces());
    EXPECT_NEAR(static_cast<double>(shown.size()) / 2, 144, 1);
    EXPECT_EQ(Uneven(shown, 144), 0);
}

TEST(FramePacing, HeldFramesKeepTheDisplaysRateThoughEachWakesLate) {
    using namespace std::chrono_literals;
    FramePacer pacer(50, false);
    const auto period = pacer.Period();
    const auto first = FramePacer::Clock::now();
    auto due = pacer.NextAfter(first);
    // A second of frames, each woken 2 ms after it was due: still fifty of them, whether they show
    // something or, as while a paused game shows the same menu, nothing.
    for (int frame = 1; frame < 50; ++frame) {
        due = frame % 3 == 0 ? pacer.NextAfterIdle(due + 2ms) : pacer.NextAfter(due + 2ms);
    }
    // The first call and the 49 in the loop each add exactly one 20 ms period. Counting from the
    // waking time would add 2 ms in each turn of the loop and end 98 ms late. Idle and shown
    // frames share one schedule, or every third frame would break it.
    EXPECT_EQ(due, first + 50 * period);

    // A stall of a quarter of a second is not made up for by frames one after another.
    const auto afterStall = due + 250ms;
    // Small delays are absorbed, but after a long one the schedule starts anew from the late time.
    // Keeping the old one would leave twelve periods of 20 ms to catch up.
    EXPECT_EQ(pacer.NextAfter(afterStall), afterStall + period);
    EXPECT_EQ(pacer.NextAfter(afterStall + period), afterStall + 2 * period);
}

TEST(Xml, ElementsKeepTheirOrderAttributesAndText) {
    const auto root = XmlElement::Parse(R"(<?xml version="1.0"?>
        <resources><string name="achievement_rusty" translatable="false">CgkI_rusty</string>
        <group><string name="achievement_fisher">CgkI_fisher</string><empty a="1"/></group></resources>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "resources");
    ASSERT_EQ(root->children.size(), 2);
    // Refers into the tree, so root must stay alive while it is used.
    const XmlElement& rusty = root->children[0];
    EXPECT_EQ(rusty.attributes, (std::vector<std::pair<std::string, std::string>>{{"name", "achievement_rusty"},
                                                                                  {"translatable", "false"}}));
    EXPECT_EQ(rusty.text, "CgkI_rusty");
    EXPECT_EQ(root->children[1].children[0].text, "CgkI_fisher");
    EXPECT_EQ(root->children[1].children[1].text, "");

    // Ten thousand nested elements must give an empty result without exhausting the stack. The
    // failure message is cut to 20 characters because this text has 30,000.
    std::string deep;
    for (int i = 0; i < 10000; ++i) deep += "<a>";
    for (const std::string& bad : {std::string("<a><b></a>"), std::string(""), std::string("text"), deep}) {
        EXPECT_FALSE(XmlElement::Parse(bad)) << bad.substr(0, 20);
    }
}

TEST(Xml, FormulasGiveNumbersOrNothing) {
    // Multiplication binds tighter than addition: 1 + 6 = 7, not 9.
    EXPECT_EQ(EvaluateXPathNumber("1 + 2 * 3"), 7);
    EXPECT_EQ(EvaluateXPathNumber("7 mod 4"), 3);
    EXPECT_EQ(EvaluateXPathNumber("(2 + 3) div 2"), 2.5);
    // An unfinished formula and a call that would read a document both give no value, which
    // differs from a result of 0.
    EXPECT_EQ(EvaluateXPathNumber("1 +"), std::nullopt);
    EXPECT_EQ(EvaluateXPathNumber("document('/etc/passwd')"), std::nullopt);
}

}  // namespace
}  // namespace host
