/*
 * Puts an animator, a drag track, a video player and a list of path nodes through their saved text
 * and back. The fixture writes its own assets and starts a game of three objects, each pairing a
 * component with the one that records it. The component tests change the live object, hand
 * LoadData a text from SaveData or a record built by hand, and then look at the object again.
 */
#include <filesystem>

#include "characters/paths.h"
#include "host/animation/animator.h"
#include "host/text/strings.h"
#include "host/video/video_player.h"
#include "persistence/remember_animator.h"
#include "persistence/remember_track.h"
#include "persistence/remember_video_player.h"
#include "persistence/serializer.h"
#include "scene_objects/drag_track.h"
#include "scene_objects/track_snap_data.h"
#include "support/game_test.h"

namespace {

using PW::Serializer;

/// A one-layer puppet that idles in a loop and waves once, and a rail with two snap points.
class RememberedState : public support::GameTest {
protected:
    // The assets are written before StartGame, whose scene names them by path. Records built by
    // hand in the tests carry the same constant IDs as the components here: 8 for the track, 9 for
    // the video.
    RememberedState() {
        std::filesystem::create_directories(GameFolder() / "video");
        std::filesystem::copy_file(SourceFolder() / "tests/fixtures/video/red_then_blue.mp4",
                                   GameFolder() / "video/film.mp4");
        WriteImage("art/puppet.svg", 10, 10);
        for (const auto& [name, loop] : {std::pair{"idle", "true"}, std::pair{"wave", "false"}}) {
            // The doubled braces come out of fmt::format as single ones, and the bare pair takes
            // the loop flag as an unquoted JSON boolean. Apart from their names, that flag is all
            // that sets the two clips apart.
            WriteFile(fmt::format("resources/{}.json", name),
                      fmt::format(R"({{ "type": "AnimationClip", "loop": {}, "frames": ["art/puppet.svg"],
                "tracks": [{{ "path": "", "property": "position.y", "keys": [[0, 0], [2, 0]] }}] }})",
                                  loop));
        }
        // The order of the parameters matters: parameterData lists their values by position,
        // without names.
        WriteFile("resources/puppet.json", R"({ "type": "AnimatorController",
            "parameters": [{ "name": "Speed" }, { "name": "Count", "type": "Int" },
                           { "name": "Happy", "type": "Bool" }, { "name": "Jump", "type": "Trigger" }],
            "layers": [{ "states": [{ "name": "Idle", "clip": "resources/idle.json" },
                                    { "name": "Wave", "clip": "resources/wave.json" }] }] })");
        StartGame(R"(
            { "name": "Puppet", "components": [
                { "type": "Animator", "controller": "resources/puppet.json" },
                { "type": "RememberAnimator", "constantID": 7 } ] },
            { "name": "Rail", "components": [
                { "type": "DragTrack_Straight", "generateColliders": false,
                  "allTrackSnapData": [{ "id": 2, "positionAlong": 0 }, { "id": 5, "positionAlong": 1 }] },
                { "type": "RememberTrack", "constantID": 8 } ] },
            { "name": "Screen", "components": [
                { "type": "VideoPlayer", "clip": "video/film.mp4", "playOnWake": false },
                { "type": "RememberVideoPlayer", "constantID": 9 } ] })");
    }

    template <class Data>
    static Data Record(const std::string& text) {
        const auto record = Serializer::LoadScriptData<Data>(text);
        EXPECT_TRUE(record);
        return record.value_or(Data());
    }

    /// The normalised time of the stored state of layer 0.
    static float StoredTime(const PW::AnimatorData& data) {
        // The text has the form hash,time| for the one layer. A time of 0.5 leaves 0.5| as the
        // second piece, which parses once the bar is removed. A time that cannot be read gives -1,
        // which no test expects.
        const auto pieces = host::Split(data.stateData, ',');
        EXPECT_EQ(pieces.size(), 2u) << data.stateData;
        EXPECT_TRUE(data.stateData.ends_with('|')) << data.stateData;
        const auto time = pieces.size() == 2 ? host::ParseFloat(host::Replace(pieces[1], "|", "")) : std::nullopt;
        EXPECT_TRUE(time) << data.stateData;
        return time.value_or(-1);
    }
};

TEST_F(RememberedState, AnAnimatorKeepsItsParametersAndItsState) {
    const auto animator = Find<host::Animator>("Puppet");
    const auto remember = Find<PW::RememberAnimator>("Puppet");
    animator->SetFloat("Speed", 0.25f);
    animator->SetInteger("Count", 3);
    animator->SetBool("Happy", true);
    animator->SetTrigger("Jump");
    animator->Play("Wave", 0, 0.5f);
    Step();

    const auto text = remember->SaveData();
    const auto record = Record<PW::AnimatorData>(text);
    // The values stand in the controller's order, each closed by a bar: Speed, Count, Happy as 1,
    // and Jump as 0 although its trigger was set before the step.
    EXPECT_EQ(record.parameterData, "0.25|3|1|0|");
    EXPECT_EQ(record.layerWeightData, "") << "layer 0 has no stored weight";
    EXPECT_TRUE(record.stateData.starts_with(fmt::format("{},", host::Animator::StringToHash("Wave"))));
    EXPECT_NEAR(StoredTime(record), 0.5f, 0.05f);

    // Speed, Count, Happy and the state all leave their recorded values, so only the load can
    // bring them back.
    animator->SetFloat("Speed", 0);
    animator->SetInteger("Count", 0);
    animator->SetBool("Happy", false);
    animator->Play("Idle", 0, 0);
    Step();
    remember->LoadData(text);
    Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f);
    EXPECT_EQ(animator->GetInteger("Count"), 3);
    EXPECT_TRUE(animator->GetBool("Happy"));
    EXPECT_TRUE(animator->CurrentState(0).IsName("Wave"));
    EXPECT_TRUE(remember->LoadedData());
}

TEST_F(RememberedState, AStateTimePastOnePassIsFoldedBack) {
    const auto animator = Find<host::Animator>("Puppet");
    const auto remember = Find<PW::RememberAnimator>("Puppet");
    // Idle loops, so 2.25 passes keep only the fraction 0.25. Wave does not loop, so 3.5 is held
    // at its end, 1, and 0.75 stays as it is.
    for (const auto& [state, time, expected] :
         {std::tuple{"Idle", 2.25f, 0.25f}, std::tuple{"Wave", 3.5f, 1.f}, std::tuple{"Wave", 0.75f, 0.75f}}) {
        animator->Play(state, 0, time);
        Step();
        EXPECT_NEAR(StoredTime(Record<PW::AnimatorData>(remember->SaveData())), expected, 0.05f) << state << time;
    }
}

TEST_F(RememberedState, ATrackKeepsItsSnapPointsByIdentifier) {
    const auto rail = Find<PW::DragTrack>("Rail");
    const auto remember = Find<PW::RememberTrack>("Rail");
    rail->GetSnapData(5)->SetIsEnabled(false);
    const auto text = remember->SaveData();
    const auto record = Record<PW::TrackData>(text);
    // Each point is written as its ID, a colon and 1 or 0, so the numbers are the IDs 2 and 5 and
    // not places in the list.
    EXPECT_EQ(record.enabledStates, "2:1|5:0|");
    EXPECT_FALSE(record.isOn);

    rail->GetSnapData(5)->SetIsEnabled(true);
    remember->LoadData(text);
    EXPECT_TRUE(rail->GetSnapData(2)->IsEnabled());
    EXPECT_FALSE(rail->GetSnapData(5)->IsEnabled());

    // Pieces without exactly two parts, and unknown points, are passed over.
    PW::TrackData damaged;
    damaged.objectID = 8;
    // Only the first piece, 5:1, counts. Point 5 was off and must come on, and point 2 must stay
    // on, which it would not if 2:0:0 were read as 2:0.
    damaged.enabledStates = "5:1|2|2:0:0|9:0|x:0||";
    remember->LoadData(Serializer::SaveScriptData(damaged));
    EXPECT_TRUE(rail->GetSnapData(2)->IsEnabled());
    EXPECT_TRUE(rail->GetSnapData(5)->IsEnabled());
}

TEST_F(RememberedState, AVideoPlaysPausesOrStopsAsRecorded) {
    const auto player = Find<host::VideoPlayer>("Screen");
    const auto remember = Find<PW::RememberVideoPlayer>("Screen");
    // What the record says, then what the player must show. A pause recorded at 0.6 leaves a
    // prepared player that does not play, while time 0 without playing leaves it unprepared.
    struct Case {
        bool isPlaying;
        double time;
        bool prepared, playing;
    };
    // A stopped video at the start is stopped, not paused.
    for (const auto& [isPlaying, time, prepared, playing] :
         {Case{true, 0.3, true, true}, Case{false, 0.6, true, false}, Case{false, 0, false, false}}) {
        player->Stop();
        Step();
        PW::VideoPlayerData record;
        record.objectID = 9;
        record.isPlaying = isPlaying;
        record.currentTime = time;
        remember->LoadData(Serializer::SaveScriptData(record));
        Step(3);
        EXPECT_EQ(player->IsPrepared(), prepared) << isPlaying << time;
        EXPECT_EQ(player->IsPlaying(), playing) << isPlaying << time;
        if (playing) {
            EXPECT_GE(player->Time(), time) << "it plays on from the stored time";
        } else {
            EXPECT_NEAR(player->Time(), time, 0.01) << isPlaying << time;
        }
    }
}

TEST_F(RememberedState, APathStringKeepsItsNodesAndADamagedOneChangesNothing) {
    const auto path = Spawn<PW::Paths>("Route");
    // These coordinates are exact in binary floating point, so the text and the restored nodes can
    // be compared without a tolerance.
    path->nodes = {{0, 0, 0}, {1.5f, -2, 0.25f}};
    const auto text = Serializer::CreatePathData(*path);
    EXPECT_EQ(text, "0:0:0|1.5:-2:0.25");

    path->nodes.clear();
    EXPECT_TRUE(Serializer::RestorePathData(*path, text));
    EXPECT_EQ(path->nodes, (std::vector<host::Vec3>{{0, 0, 0}, {1.5f, -2, 0.25f}}));

    // In order: a node of two numbers before a sound one, a node of four, a letter, a nan, and two
    // empty nodes. Even 3:4:5, sound by itself, must not be taken over alone.
    for (const char* damaged : {"1:2|3:4:5", "1:2:3:4", "1:x:3", "1:nan:3", "|"}) {
        EXPECT_FALSE(Serializer::RestorePathData(*path, damaged)) << damaged;
        EXPECT_EQ(path->nodes.size(), 2u) << damaged;
    }
}

}  // namespace
