/*
 * Checks the helpers that turn text into other text or numbers: escaping for saves, CSV grids,
 * tokens in texts, formulas and interpolation, with some logging, naming and geometry beside them.
 * Conversions that need no game are plain tests. The others run in a game of their own, where
 * tokens read the variables configured before its start and the custom tokens held by the runtime
 * variables.
 */
#include <cmath>

#include "actionlists/global_variables.h"
#include "actionlists/runtime_variables.h"
#include "core/csv_reader.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "core/pw_debug.h"
#include "core/pw_game.h"
#include "core/settings_manager.h"
#include "core/variables_manager.h"
#include "support/game_test.h"

namespace {

using PW::CSVFormat;
using PW::CSVReader;
using PW::KickStarter;
using PW::PWGame;

TEST(SaveStrings, FreeTextSurvivesTheSeparators) {
    for (std::string_view text : {"", "a|b", "a:b", "|:|", "Zoë"}) {
        const auto stored = PWGame::PrepareStringForSaving(text);
        // The stored form may hold neither character, so it can stand between such separators
        // without being cut apart.
        EXPECT_EQ(stored.find_first_of("|:"), std::string::npos) << text;
        EXPECT_EQ(PWGame::PrepareStringForLoading(stored), text);
    }
}

TEST(CsvGrid, LegacyFieldsSplitAtPipesOnly) {
    // The grid is indexed by column and then by row. The comma stays within its field, the
    // carriage return is dropped, and the last line has no second field, so that cell is empty.
    const auto grid = CSVReader::SplitCsvGrid("ID|Text\n1|one, two\r\n2", CSVFormat::Legacy);
    ASSERT_EQ(grid.size(), 3u);     // Two fields and the spare column.
    ASSERT_EQ(grid[0].size(), 4u);  // Three lines and the spare row.
    EXPECT_EQ(grid[1][1], "one, two");
    EXPECT_EQ(grid[0][2], "2");
    EXPECT_EQ(grid[1][2], "");
}

TEST(CsvGrid, StandardFieldsHonourQuotes) {
    const struct {
        std::string_view line;
        std::vector<std::string> fields;
    } cases[] = {
        {R"(a,"b,c",d)", {"a", "b,c", "d"}},
        {R"("say ""hi""",x)", {R"(say "hi")", "x"}},
        {R"(",x)", {"\"", "x"}},  // A lone quote is kept.
        {",", {"", ""}},
    };
    for (const auto& [line, fields] : cases) {
        const auto grid = CSVReader::SplitCsvGrid(line, CSVFormat::Standard);
        // The spare column counts here too: a line of two fields gives a grid of three columns.
        ASSERT_EQ(grid.size(), fields.size() + 1) << line;
        for (std::size_t column = 0; column < fields.size(); ++column)
            EXPECT_EQ(grid[column][0], fields[column]) << line;
    }
}

TEST(CsvGrid, StandardTextWithoutRowsIsTheSpareCell) {
    // Blank lines make no rows, so each of these texts leaves one column with one empty cell.
    for (std::string_view text : {"", "\n\n", "\r\n"}) {
        const auto grid = CSVReader::SplitCsvGrid(text, CSVFormat::Standard);
        ASSERT_EQ(grid.size(), 1u) << text;
        EXPECT_EQ(grid[0], std::vector<std::string>{""});
    }
}

TEST(CsvGrid, StandardWritingReadsBack) {
    const std::vector<std::vector<std::string>> rows = {{"ID", "Text"}, {"1", R"(a "quoted", text)"}};
    // The writer takes rows first and the reader gives columns first. Cell [1][1] lies on the
    // diagonal, so both sides mean the same one.
    const auto grid = CSVReader::SplitCsvGrid(CSVReader::CreateCSVGrid(rows, CSVFormat::Standard), CSVFormat::Standard);
    EXPECT_EQ(grid[1][1], rows[1][1]);
}

class Tokens : public support::GameTest {
protected:
    Tokens() {
        Configure(*Managers().variablesManager, R"({ "vars": [
            { "id": 1, "label": "name", "variableType": "String", "textVal": "Ann" },
            { "id": 2, "label": "coins", "variableType": "Integer", "val": 12 } ] })");
        StartGame();
    }
};

TEST_F(Tokens, ReplaceVariablesAndCustomTokens) {
    // Custom tokens come last, so their own tokens stay.
    KickStarter::runtimeVariables()->SetCustomToken(4, "[var:1] has [var:2]");
    // The keyword matches with a capital too, so "[Var:2]" becomes 12.
    EXPECT_EQ(PWGame::ConvertTokens("[var:1]: [Var:2] coins"), "Ann: 12 coins");
    EXPECT_EQ(PWGame::ConvertTokens("[token:4]."), "[var:1] has [var:2].");
    // There is no variable 9, and a token without a variable stays as written.
    EXPECT_EQ(PWGame::ConvertTokens("[var:9] stays"), "[var:9] stays");
}

TEST_F(Tokens, EachKindStopsAtItsFirstUnreadableToken) {
    // In "[var:2] [var:x]" the first token becomes 12 before the unreadable one ends the search.
    // In "[var:x] [var:2]" the search ends at once, so even the good token after it stays.
    const struct {
        std::string_view text, shown;
    } cases[] = {
        {"[var:2]+[var:2]", "12+12"},
        {"[var:2] [var:x]", "12 [var:x]"},
        {"[var:x] [var:2]", "[var:x] [var:2]"},
        {"[compvar:0:2]", "[compvar:0:2]"},
        {"[localvar:2] [var:]", "[localvar:2] [var:]"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(PWGame::ConvertTokens(text), shown) << text;
}

TEST_F(Tokens, ATextHoldingItsOwnTokenEnds) {
    // A player can type a token into a text field.
    PW::GlobalVariables::SetStringValue(1, "[var:1][var:1]");
    const auto text = PWGame::ConvertTokens("[var:1]");
    EXPECT_LT(text.size(), 200'000u);
    EXPECT_NE(text.find("[var:1]"), std::string::npos);
}

TEST_F(Tokens, CustomTokensSurviveTheirSaveString) {
    const auto variables = KickStarter::runtimeVariables();
    variables->SetCustomToken(3, "a|b:c");
    variables->SetCustomToken(1, "one");
    const auto stored = variables->GetCustomTokensAsString();

    variables->ClearCustomTokens();
    // Token 7 is set after the string was taken. Loading must replace the whole set and not merge
    // into it, so "[token:7]" is left as written below.
    variables->SetCustomToken(7, "left over");
    variables->AssignCustomTokensFromString(stored);
    EXPECT_EQ(PWGame::ConvertTokens("[token:3] [token:1] [token:7]"), "a|b:c one [token:7]");

    // A save without tokens has none.
    variables->AssignCustomTokensFromString("");
    EXPECT_EQ(PWGame::ConvertTokens("[token:3]"), "[token:3]");
}

class Formulas : public support::GameTest {};

TEST_F(Formulas, ComputeArithmeticAndRefuseWords) {
    // The product binds first: 3*4 is 12, and 2 more make 14.
    EXPECT_DOUBLE_EQ(PWGame::CalculateFormula("2+3*4"), 14);
    EXPECT_DOUBLE_EQ(PWGame::CalculateFormula("7%4"), 3);
    // Division is done in floating point, so dividing by zero gives infinity and no error.
    EXPECT_TRUE(std::isinf(PWGame::CalculateFormula("1/0")));
    // A token that was not replaced.
    EXPECT_DOUBLE_EQ(PWGame::CalculateFormula("[var:3]+1"), 0);
    EXPECT_EQ(TakeLog("Cannot compute formula"), 1);
}

TEST(Interpolation, CurvesMeetTheirEnds) {
    // Smooth is checked at its middle and the easings at their end, where the result is known
    // without their exact shape. A custom curve that is missing gives 1, whatever the weight.
    const struct {
        PW::MoveMethod method;
        float weight, result;
    } cases[] = {
        {PW::MoveMethod::Linear, 0.25f, 0.25f}, {PW::MoveMethod::Smooth, 0.5f, 0.5f},   {PW::MoveMethod::EaseIn, 1, 1},
        {PW::MoveMethod::EaseOut, 1, 1},        {PW::MoveMethod::CustomCurve, 0.3f, 1},  // Without a curve.
    };
    for (const auto& [method, weight, result] : cases)
        EXPECT_NEAR(PWGame::Interpolate(weight, method, host::Curve()), result, 1e-6f) << host::EnumName(method);
}

class Helpers : public support::GameTest {};

TEST_F(Helpers, AHiddenMessageStillReachesItsListeners) {
    StartGame();
    Settings().showDebugLogs = PW::ShowDebugLogs::OnlyWarningsOrErrors;
    std::vector<bool> shown;
    // The listener hears each message with a flag that tells whether it will be displayed. It
    // returns the text unchanged, so the log can be searched for the same words afterwards.
    PW::EventManager::OnDebugLog().Subscribe(
        [&](const std::string& message, PW::DebugLogType, const host::Entity*, bool isDisplayed) {
            shown.push_back(isDisplayed);
            return message;
        });
    PW::PWDebug::Log("quiet note");
    PW::PWDebug::LogWarning("loud note");
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    EXPECT_EQ(TakeLog("quiet note"), 0);
    EXPECT_EQ(TakeLog("loud note"), 1);
}

TEST_F(Helpers, NamesAndTextsJoinPlainly) {
    StartGame(R"({ "name": "Crate" }, { "name": "Crate2" })");
    EXPECT_EQ(PWGame::UniqueName("Barrel"), "Barrel");
    // Both "Crate" and "Crate2" are taken in this scene, so the first free number is 3.
    EXPECT_EQ(PWGame::UniqueName("Crate"), "Crate3");
    EXPECT_EQ(PWGame::CombineLanguageString("one", "two", 0, true), "one two");
    // An empty first part adds no leading space.
    EXPECT_EQ(PWGame::CombineLanguageString("", "two", 0, true), "two");
}

TEST_F(Helpers, GeometryNeedsNoSettingsAsset) {
    StartGame();
    // The manager is kept here so that the last line can put it back. KickStarter holds a
    // reference of its own, which has to be emptied as well.
    const auto settings = std::exchange(Managers().settingsManager, nullptr);
    KickStarter::SetSettingsManager(nullptr);
    ASSERT_FALSE(KickStarter::settingsManager());
    const host::Vec3 target(1, 2, 3);
    // Without settings the point comes back as it was given.
    EXPECT_EQ(PWGame::GetScreenNavMesh(target), target);
    EXPECT_NEAR(glm::length(PWGame::GetCharLookVector(PW::CharDirection::Right, nullptr)), 1, 1e-4f);
    PWGame::SetMixerVolume(nullptr, "musicVolume", 0.5f);
    Managers().settingsManager = settings;
}

}  // namespace
