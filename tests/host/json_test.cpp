/*
 * Parses literal JSON texts and checks what comes back: the order of members, the exact text Dump
 * writes, repeated members, numbers past 64 bits, and the words of the errors. The cases share no
 * state. Mistakes are expected as ContentError, whose message gives the place of the fault.
 */
#include "host/content/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace host {
namespace {

TEST(Json, MembersKeepTheirOrderAndTheTextRoundTrips) {
    const std::string text =
        R"({"z":1,"a":[true,false,null],"m":{"q":"tab\tand \"quote\"","p":-9223372036854775808},"f":0.1,)"
        R"("e":[],"o":{},"big":9223372036854775807,"inf":"Infinity"})";
    const Json json = Json::Parse(text);
    std::vector<std::string> names;
    for (const auto& [name, value] : json.AsObject()) names.push_back(name);
    EXPECT_THAT(names, testing::ElementsAre("z", "a", "m", "f", "e", "o", "big", "inf"));
    EXPECT_EQ(json.Dump(), text);
    // JSON has no number for infinity, so it is written as a string. A float prints in its own
    // shortest form, 0.1, and not widened to 0.10000000149011612.
    EXPECT_EQ(Json(Json::Members{{"x", std::numeric_limits<double>::infinity()}, {"y", 0.1f}}).Dump(),
              R"({"x":"Infinity","y":0.1})");
}

TEST(Json, AMemberGivenTwiceIsRefusedWithItsPlaceOrKeptLastWhenAsked) {
    const std::string text = R"({ "objects": [{}, { "name": "a", "name": "b", "tag": "t" }] })";
    try {
        Json::Parse(text);
        ADD_FAILURE() << "a repeated member was taken";
    } catch (const ContentError& error) {
        EXPECT_STREQ(error.what(), R"(objects[1]: "name" is given twice)");
    }

    std::vector<std::string> repeated;
    // With a list to fill, the repeat is noted there in the same words and parsing goes on. The
    // later value takes the first one's slot, so "name" stays at index 0 and now holds "b".
    const Json json = Json::Parse(text, repeated);
    EXPECT_THAT(repeated, testing::ElementsAre(R"(objects[1]: "name" is given twice)"));
    const Json& object = json.Find("objects")->AsArray()[1];
    ASSERT_EQ(object.AsObject().size(), 2);
    EXPECT_EQ(object.AsObject()[0].first, "name");
    EXPECT_EQ(object.AsObject()[0].second.AsString(), "b");

    // Past the few members that are searched one by one.
    std::string many = "{";
    for (int i = 0; i < 40; ++i) many += fmt::format(R"("k{}": {}, )", i, i);
    repeated.clear();
    EXPECT_EQ(Json::Parse(many + R"("k3": "again" })", repeated).Find("k3")->AsString(), "again");
    EXPECT_THAT(repeated, testing::ElementsAre(R"("k3" is given twice)"));
}

TEST(Json, WholeNumbersBeyondSixtyFourBitsAreNotWrapped) {
    for (const std::string_view text : {"18446744073709551615", "9223372036854775808", "-9223372036854775809"}) {
        const Json json = Json::Parse(text);
        EXPECT_FALSE(json.IsInteger()) << text;
        // The band runs from 1e17 to 1.85e19. It takes in 2^64-1, about 1.845e19, while the same
        // number wrapped to -1 would fall outside.
        EXPECT_NEAR(std::abs(json.AsDouble()), 9.3e18, 9.2e18) << text;
        try {
            json.AsLong();
            ADD_FAILURE() << text << " was read as " << json.AsLong();
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::EndsWith("is out of range")) << text;
        }
    }
    EXPECT_THAT([] { Json::Parse("1e400"); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr("overflow")));
}

TEST(Json, MistakesAreNamedByLineAndColumn) {
    for (const auto& [text, message] : std::vector<std::pair<std::string, std::string>>{
             {"{ oops", "parse error at line 1, column 3"},
             {"[1, 2] 3", "parse error at line 1, column 8"},
             {"// a comment\n[1,\n", "parse error at line 3, column 1"},
             {std::string(201, '[') + std::string(201, ']'), "nested too deeply"}}) {
        EXPECT_THAT([&] { Json::Parse(text); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
            << text;
    }
    // Two hundred levels are the deepest nesting taken; 201 are refused above.
    EXPECT_NO_THROW(Json::Parse(std::string(200, '[') + std::string(200, ']')));
}

}  // namespace
}  // namespace host
