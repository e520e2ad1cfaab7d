/*
 * Checks how text and three kinds of lip-sync file become timed mouth frames, and what a spoken
 * line then does with them. The first tests run a bare reader through Read, which turns its shapes
 * into pairs of frame and milliseconds. The last two go through the dialog of a started game, one
 * with a damaged file and one with a voice that moves a jaw bone.
 */
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "characters/npc.h"
#include "core/event_manager.h"
#include "core/kick_starter.h"
#include "host/audio/audio_clip.h"
#include "host/content/content.h"
#include "host/objects/time.h"
#include "speech_sound/dialog.h"
#include "speech_sound/lip_sync_reader.h"
#include "speech_sound/speech.h"
#include "speech_sound/speech_manager.h"
#include "support/game_test.h"

namespace speech_sound_tests {
namespace {

/// Frame 0 is the closed mouth; then "ai/a/ah", "e" and "o".
class LipSyncTest : public support::GameTest {
protected:
    /// The frames read, and their times from now in milliseconds, after the closed mouth that every list starts with.
    static std::vector<std::pair<int, long>> Read(void (PW::LipSyncReader::*read)(std::string_view),
                                                  std::string_view file, float speed = 1, int* damaged = nullptr) {
        // A phoneme's place in this list is its frame number, and a slash separates the spellings
        // that share a frame.
        PW::LipSyncReader reader({"", "ai/a/ah", "e", "o"}, speed);
        (reader.*read)(file);
        if (damaged) *damaged = reader.DamagedLines();
        std::vector<std::pair<int, long>> shapes;
        const auto all = reader.Shapes();
        // Starts at 1 to leave out the opening closed mouth. Rounding to whole milliseconds lets
        // the lists be compared exactly although the times are floats.
        for (std::size_t i = 1; i < all.size(); ++i)
            shapes.emplace_back(all[i].frame, std::lround((all[i].timeIndex - host::Time::Now()) * 1000));
        return shapes;
    }
};

using Shapes = std::vector<std::pair<int, long>>;

// A shape's time is the position of its first letter over the rate: the space at position 2 closes
// the mouth at 2 / 15 s = 133 ms, and the e at position 3 comes at 200 ms.
TEST_F(LipSyncTest, TextIsReadByItsLongestLetterGroups) {
    StartGame();
    // Fifteen letters a second; "ah" is one group, not "a" and then nothing.
    EXPECT_EQ(Read(&PW::LipSyncReader::ReadText, "ah e"), (Shapes{{1, 0}, {0, 133}, {2, 200}}));
    // A capital matches too, and position 0 gives time 0 at any speed.
    EXPECT_EQ(Read(&PW::LipSyncReader::ReadText, "O", 2), (Shapes{{3, 0}}));
}

TEST_F(LipSyncTest, EachFileKindGivesItsShapesAtItsOwnRate) {
    StartGame();
    // Lines ahead of [Speech] give no shapes. Frame 12 at 24 a second is 500 ms.
    EXPECT_EQ(Read(&PW::LipSyncReader::ReadPamela, "[Header]\nx\n[Speech]\n12:AI\n24:zz\n"),
              (Shapes{{1, 500}, {0, 1000}}))
        << "24 frames a second without a rate; an unknown phoneme closes the mouth";
    // The file's own rate counts here, 6 / 12 s = 500 ms, and the carriage returns must not end up
    // in the phoneme.
    EXPECT_EQ(Read(&PW::LipSyncReader::ReadPamela, "framespersecond:12\r\n[Speech]\r\n6:E\r\n"), (Shapes{{2, 500}}));
    // These times are in sixtieths of a second, so 30 is 500 ms; the wrd line gives no shape.
    EXPECT_EQ(Read(&PW::LipSyncReader::ReadSapi, "phn 30 0 0 o\nwrd 1 2\nphn 60 0 0 q\n"),
              (Shapes{{3, 500}, {0, 1000}}));
    // At 24 frames a second and speed 2, frame 12 falls at 12 / 24 / 2 s = 250 ms.
    EXPECT_EQ(Read(&PW::LipSyncReader::ReadPapagayo, "MohoSwitch1\n12 rest\n24 AI\n36 etc\n48 E\n", 2),
              (Shapes{{0, 250}, {1, 500}, {2, 1000}}))
        << "rest closes the mouth and etc gives nothing";
}

TEST_F(LipSyncTest, DamagedLinesAreSkippedAndCounted) {
    StartGame();
    int damaged = 0;
    // The three damaged lines are the one with a word for its frame, the one without a phoneme and
    // the one with three fields. The first line is a header and is not counted.
    EXPECT_EQ(Read(&PW::LipSyncReader::ReadPapagayo, "MohoSwitch1\nfour AI\n12\n24 E\n1 2 3\n", 1, &damaged),
              (Shapes{{2, 1000}}));
    EXPECT_EQ(damaged, 3);
    // A rate of 0 and a speed of 0 cannot divide a time, so 24 and 1 stand in and frame 24 lands
    // at 1000 ms. The zero rate counts as damage, together with the missing and the unreadable
    // frame number.
    EXPECT_EQ(Read(&PW::LipSyncReader::ReadPamela, "framespersecond:0\n[Speech]\n:AI\nx:E\n24:O\n", 0, &damaged),
              (Shapes{{3, 1000}}))
        << "the default rate and speed";
    // Each Read makes a new reader, so this is 3 and not the sum with the count before.
    EXPECT_EQ(damaged, 3);
    EXPECT_EQ(Read(&PW::LipSyncReader::ReadSapi, "phn 30\nphn x 0 0 e\n", 1, &damaged), Shapes{});
    EXPECT_EQ(damaged, 2);
}

TEST_F(LipSyncTest, ADamagedFileWarnsAndTheLineIsSpokenAnyway) {
    Configure(*Managers().speechManager, R"({ "lipSyncMode": "ReadPapagayoFile", "phonemes": ["", "ai/a", "e"],
                                              "scrollSubtitles": false })");
    StartGame(R"({ "name": "Wren", "components": [{ "type": "NPC", "spriteChild": "@Wren/Sprite" }],
                   "children": [{ "name": "Sprite", "components": [{ "type": "SpriteRenderer" }] }] })");
    const auto wren = Find<PW::NPC>("Wren");
    auto file = std::make_shared<host::TextAsset>();
    // One unreadable line and one good one, so the line can still be lip-synced from what is left.
    file->text = "MohoSwitch1\n%%%\n6 AI\n";
    const auto line = PW::KickStarter::dialog()->StartDialog(wren.Get(), "Aye", false, -1, false, false, nullptr, file);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(TakeLog("of its lines could not be read."), 1);
    EXPECT_TRUE(wren->isLipSyncing);
    StepSeconds(0.2f);
    EXPECT_TRUE(line->isAlive);

    // Asks for the shapes directly, as the list that the spoken line uses is not looked at here.
    // The file is read again and so warns again; it was made in memory without a name, hence the
    // empty quotes in the message.
    const auto shapes = PW::KickStarter::dialog()->GenerateLipSyncShapes(PW::LipSyncMode::ReadPapagayoFile, -1,
                                                                         wren.Get(), "", "Aye", file.get());
    ASSERT_EQ(shapes.size(), 2u) << "the closed mouth, and the readable line";
    EXPECT_EQ(shapes[1].frame, 1);
    EXPECT_EQ(TakeLog("Lipsync file '' is damaged - 1 of its lines could not be read."), 1);
}

TEST_F(LipSyncTest, AutoLipSyncOpensTheJawWithTheVoiceAndClosesItAfter) {
    WriteTone("audio/voice.wav", 0.5f);
    StartGame(R"({ "name": "Tobias", "components": [{ "type": "AudioSource", "playOnWake": false },
        { "type": "NPC", "speechAudioSource": "@Tobias", "spriteChild": "@Tobias/Sprite" },
        { "type": "AutoLipSync", "jawBone": "@Tobias/Jaw", "coordinateToAffect": "Z", "isAdditive": false }],
        "children": [{ "name": "Sprite", "components": [{ "type": "SpriteRenderer" }] }, { "name": "Jaw" }] })");
    const auto jaw = Find("Tobias/Jaw");
    // Taken before the voice starts, as the rest position that both checks compare with.
    const auto closed = jaw->LocalRotation();
    PW::KickStarter::dialog()->StartDialog(Find<PW::NPC>("Tobias").Get(), "Mm", false, -1, false, false,
                                           host::Content::Load<host::AudioClip>("audio/voice.wav"));
    // Still inside the 0.5 s voice; the further second below goes well past its end.
    StepSeconds(0.3f);
    EXPECT_LT(jaw->LocalRotation().z, closed.z - 0.01f) << "open while the voice is heard";
    StepSeconds(1);
    EXPECT_NEAR(jaw->LocalRotation().z, closed.z, 0.001f);
}

}  // namespace
}  // namespace speech_sound_tests
