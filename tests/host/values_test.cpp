/*
 * Checks the host's small value helpers: turns, rounding, curves, number and character text,
 * Base64, seeded random numbers and stored preferences. The plain tests call functions and compare
 * results. Those on the Runs fixture call Restart to begin a new run on the same data folder, then
 * compare what the second run repeats or still finds.
 */
#include <gmock/gmock.h>

#include "host/math/curve.h"
#include "host/math/random.h"
#include "host/storage/files.h"
#include "host/storage/preferences.h"
#include "host/text/base64.h"
#include "host/text/strings.h"
#include "support/full_disk.h"
#include "support/world_test.h"

namespace host {
namespace {

TEST(Maths, TurnsFollowTheLeftHandedConventions) {
    EXPECT_TRUE(Approximately(FromEuler({0, 90, 0}) * Axis::forward, Axis::right));
    EXPECT_TRUE(Approximately(FromEuler({0, 0, 90}) * Axis::right, Axis::up));
    EXPECT_TRUE(Approximately(FromEuler({90, 0, 0}) * Axis::forward, -Axis::up));
    // The angles are compared number by number, so they must come back within 0 to 360: 350, not
    // -10. At a pitch of 90 yaw and roll turn about the same axis, and the whole turn is expected
    // in yaw.
    for (const Vec3 angles : {Vec3(10, 200, 350), Vec3(0, 0, 270), Vec3(300, 45, 0), Vec3(90, 30, 0)}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f) << ToText(angles);
    }
    // Straight up is the awkward case, as it runs along the usual up direction and leaves no
    // sideways axis to derive from the two.
    for (const Vec3 way : {Vec3(1, 2, 3), Axis::up, -Axis::forward}) {
        EXPECT_LT(glm::distance(LookRotation(way) * Axis::forward, Normalized(way)), 1e-5f) << ToText(way);
    }
    // Between opposite vectors the direction half-way is not unique, so only the length is
    // checked: half-way from 1 to 3.
    EXPECT_NEAR(glm::length(Slerp(Vec3(1, 0, 0), Vec3(-3, 0, 0), 0.5f)), 2, 1e-5f);
}

TEST(Maths, RoundingIsToEvenAndNeverOverflows) {
    // In float the quotient is exactly 3.5. Halves go to the even neighbour, so 3.5 gives 4 and
    // 2.5 gives 2.
    EXPECT_EQ(RoundToInt(0.35f / 0.1f), 4);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    // A plain cast of either value to int is undefined in C++.
    EXPECT_EQ(ToInt(INFINITY), INT_MAX);
    EXPECT_EQ(ToInt(NAN), 0);
}

TEST(Maths, CurvesFollowTheirTangentsAndLevelOff) {
    // The slope is 8 / 2 = 4, and 1.5 lies 0.5 after the first key.
    EXPECT_FLOAT_EQ(Curve::Linear(1, 0, 3, 8).Evaluate(1.5f), 2);
    const Curve eased{{0, 0}, {1, 1}};
    // Level tangents give 3t² - 2t³, at 0.25 that is 0.1875 - 0.03125.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.15625f);
    EXPECT_EQ(eased.Evaluate(7), 1);
}

TEST(Texts, NumbersAreShortestAndParsedWhole) {
    for (const char* text : {"2", "0.25", "-0.1", "0.000001", "Infinity"}) EXPECT_EQ(ToText(*ParseFloat(text)), text);
    // Text with a number only at its front is refused, rather than read as 3 or 1.
    for (const char* text : {"", "3x", "1,5", "inf", "nan(1)", "+-1"}) EXPECT_FALSE(ParseFloat(text)) << text;
    for (const char* text : {"1.0", "99999999999", "NaN"}) EXPECT_FALSE(ParseInt(text)) << text;
}

TEST(Texts, WorkOnCharactersRatherThanBytes) {
    // The stray byte is not valid UTF-8 and counts as one character, after the four real ones.
    EXPECT_EQ(CharacterCount("Zoë€\xFF"), 5);
    EXPECT_EQ(Substring("Zoë€!", 2, 2), "ë€");
    // The signs × and ÷ lie 32 code points apart, just as the Latin letter pairs around them do,
    // but they are no letters and must not change.
    EXPECT_EQ(Reversed(ToLower("ÉЖŁ×")), "×łжé");
    EXPECT_EQ(ToUpper("éжł÷"), "ÉЖŁ÷");
    EXPECT_THAT(Split("|a||", '|'), testing::ElementsAre("", "a", "", ""));
}

TEST(Texts, Base64IsStandardAndStrict) {
    // The last pair needs a slash in its text, which tells the standard alphabet from the one for
    // URLs.
    for (const auto& [bytes, text] :
         {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE\xFD!", "//79IQ=="}}) {
        EXPECT_EQ(EncodeBase64(bytes), text);
        EXPECT_EQ(DecodeBase64(text), bytes);
    }
    for (const char* text : {"Z", "Zg=", "Zg==Zg==", "Z*==", "===="}) EXPECT_FALSE(DecodeBase64(text)) << text;
}

using Runs = support::WorldTest;

TEST_F(Runs, TheSameSeedGivesTheSameNumbersWithinBounds) {
    const auto draw = [] {
        std::vector<int> numbers(100);
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const auto first = draw();
    // The upper bound is excluded: 2 is never drawn.
    EXPECT_THAT(std::set(first.begin(), first.end()), testing::ElementsAre(-1, 0, 1));
    Restart();
    EXPECT_EQ(draw(), first);
}

TEST_F(Runs, PreferencesOutliveTheRunAndSurviveFailureAndDamage) {
    const auto file = DataFolder() / "preferences.json";
    Preferences::SetInt("scene", 3);
    {
        const support::FullDisk full;
        // The failed value must not reach the file: the next run still reads 3.
        EXPECT_FALSE(Preferences::SetInt("scene", 4));
    }
    EXPECT_EQ(TakeLog("Cannot write the preferences to " + file.string() + ": File too large"), 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("scene"), 3);
    EXPECT_EQ(Preferences::GetString("scene", "none"), "none");

    // Each damaged file is kept, the first as it was.
    for (const std::string_view damage : {"{ broken", "[ also broken", "{ broken again"}) {
        // Written between runs, as the Restart below is what makes the preferences read the file
        // again. Setting a value then puts a good file in its place, so each round damages a fresh
        // one and gets its own numbered copy.
        ASSERT_TRUE(Files::WriteAtomically(file, damage));
        Restart();
        EXPECT_FALSE(Preferences::Has("scene"));
        EXPECT_TRUE(Preferences::SetInt("scene", 5));
    }
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), "{ broken");
    EXPECT_EQ(Files::Read(file.string() + ".damaged.2"), "[ also broken");
    EXPECT_EQ(Files::Read(file.string() + ".damaged.3"), "{ broken again");
    EXPECT_EQ(TakeLog("the file is kept as " + file.string() + ".damaged.3"), 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("scene"), 5);
}

TEST_F(Runs, PreferencesWrittenByHandKeepTheLaterOfAKeyGivenTwiceAndNoWrappedNumber) {
    const auto file = DataFolder() / "preferences.json";
    // The long number is 2 to the 64th less 1, which would wrap to -1 as an int. It counts as no
    // number, so the caller's default of 7 comes back.
    ASSERT_TRUE(Files::WriteAtomically(
        file, R"({ "scene": 1, "PW_ActiveProfile": 18446744073709551615, "name": "x", "scene": 2 })"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("scene"), 2);
    EXPECT_EQ(TakeLog(file.string() + R"(: "scene" is given twice; the later is kept)"), 1);
    EXPECT_EQ(Preferences::GetString("name"), "x");
    EXPECT_EQ(Preferences::GetInt("PW_ActiveProfile", 7), 7);
}

}  // namespace
}  // namespace host
