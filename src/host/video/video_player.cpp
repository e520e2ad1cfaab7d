/*
 * Plays films as components, each with a decoder, a texture and a child object for the sound. Play
 * and Prepare only ask for a film to be opened; the next Advance opens it, and later ones move the
 * time, show the picture and handle the end. VideoPlayers advances the enabled players in the
 * Timelines phase. A film started by PlayFullScreen instead holds the world, is advanced in the
 * Input phase, and lets the world go when it ends or is skipped.
 */
#include "host/video/video_player.h"

#include "host/audio/audio_source.h"
#include "host/content/content.h"
#include "host/input/input.h"
#include "host/objects/time.h"
#include "host/objects/world.h"
#include "host/register_types.h"
#include "host/render/draw_list.h"
#include "host/text/log.h"
#include "host/video/video_decoder.h"

namespace host {

/// Advances the enabled players, and ends the film that holds the game.
class VideoPlayers : public Service {
public:
    void Run(Phase phase) override {
        if (phase == Phase::Input && World::Current().IsHeld()) WatchFullScreen();
        if (phase != Phase::Timelines) return;
        for (VideoPlayer* player : players) Guarded(player, [&] { player->Advance(host::Time::UnscaledDelta()); });
    }

    Registry<VideoPlayer> players;
    Ref<VideoPlayer> fullScreen;
    bool canSkip = false;

private:
    // The film is tested again after Advance, since listeners called from there may have destroyed
    // it. The hold is lifted even when the film has vanished, or the game would stay held.
    void WatchFullScreen() const {
        if (fullScreen) fullScreen->Advance(Time::UnscaledDelta());
        if (fullScreen && fullScreen->IsPlaying() && !(canSkip && Input::AnyPressed())) return;
        if (fullScreen) fullScreen->GetObject().DestroyNow();
        World::Current().SetHeld(false);
    }
};

void VideoPlayer::Describe(Type<VideoPlayer>& type) {
    type.About("Plays a film with its sound; turning it off stops it.");
    type.Base<Drawable>()
        .Field("clip", &VideoPlayer::clip)
        .Field("playOnWake", &VideoPlayer::playOnWake)
        .Field("isLooping", &VideoPlayer::isLooping)
        .Field("renderMode", &VideoPlayer::renderMode)
        .Field("targetCameraAlpha", &VideoPlayer::targetCameraAlpha)
        .Field("volume", &VideoPlayer::volume)
        .Operation("Prepare", &VideoPlayer::Prepare)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
    type.About("clip", "the film, a .mp4, .webm, .ogv, .mov or .avi file; changing it stops the player")
        .About("playOnWake", "it plays from when it is turned on")
        .About("isLooping", "it begins again at the film's end; otherwise it stops there")
        .About("renderMode",
               "beside its texture, Material shows the film on the object's renderer, FullScreen over all")
        .About("targetCameraAlpha", "the opacity of the FullScreen picture, 0 to 1")
        .About("volume", "the loudness of the film's sound, 0 to 1");
}

// Opens the film at once instead of at the next Advance, so that a failure can be returned before
// the world is held. An earlier full-screen film is replaced only when the new one has opened.
bool VideoPlayer::PlayFullScreen(std::string_view path, bool canSkip) {
    const auto player = Object::Create("Full-screen video")->AddComponent<VideoPlayer>();
    player->GetObject().KeepAcrossScenes();
    player->renderMode = VideoRenderMode::FullScreen;
    player->sortingOrder = std::numeric_limits<int>::max();
    try {
        player->clip = Content::Load<VideoClip>(path);
    } catch (const ContentError& error) {
        // The clip stays null after this, which makes Open fail, so both kinds of failure are
        // cleaned up in one place.
        Log::Warning(error.what());
    }
    // Goes before Open, which starts the sound only if the player is already playing.
    player->Play();
    player->Open();
    if (player->HasFailed()) {
        Log::Error("Cannot play the film " + std::string(path));
        player->GetObject().DestroyNow();
        return false;
    }

    VideoPlayers& all = PerRun<VideoPlayers>();
    if (all.fullScreen) all.fullScreen->GetObject().DestroyNow();
    all.fullScreen = player;
    all.canSkip = canSkip;
    World::Current().SetHeld(true);
    return true;
}

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
    Drawable::OnEnable();
    PerRun<VideoPlayers>().players.Add(this);
    // Only notes the wish; Advance checks playOnWake later. Until then Play, Pause or Stop cancels
    // it.
    autoPlayPending_ = clip != nullptr;
}

void VideoPlayer::OnDisable() {
    Drawable::OnDisable();
    PerRun<VideoPlayers>().players.Remove(this);
    Stop();
}

// Comparing the clips is how a change of the plain field clip is noticed.
bool VideoPlayer::IsPrepared() const { return decoder_ && openClip_ == clip; }

// Closes a film opened for another clip and leaves the opening to Advance. A film that is already
// open is kept.
void VideoPlayer::Prepare() {
    if (decoder_ && !IsPrepared()) Close();
    // A disabled player is never advanced, so whoever waits for it must hear that it will not come.
    failed_ = !IsActiveAndEnabled();
    preparing_ = !IsPrepared() && !failed_;
}

// Prepare goes first because closing an old film clears playing_. A film that reached its end
// starts over, while a paused one goes on from time_.
void VideoPlayer::Play() {
    Prepare();
    autoPlayPending_ = false;
    if (std::exchange(ended_, false)) time_ = 0;
    playing_ = true;
    SyncSound(true);
}

void VideoPlayer::Pause() {
    playing_ = autoPlayPending_ = false;
    SyncSound(false);
}

void VideoPlayer::Stop() {
    Close();
    time_ = 0;
    preparing_ = autoPlayPending_ = false;
}

// Leaves time_ alone, so a film opened afterwards starts at that time; Stop is what returns to 0.
void VideoPlayer::Close() {
    decoder_ = nullptr;
    openClip_ = nullptr;
    texture_ = nullptr;
    playing_ = ended_ = false;
    if (sound_) sound_->GetObject().DestroyNow();
}

// Negative times and NaN become 0. Clearing ended_ makes a later Play start from here and not from
// the beginning. The picture follows at the next Advance, even while paused.
void VideoPlayer::SetTime(double seconds) {
    time_ = seconds > 0 ? seconds : 0;
    ended_ = false;
    SyncSound(true);
}

// At 25 frames a second, 2 seconds give frame 50.
std::int64_t VideoPlayer::Frame() const { return IsPrepared() ? ToInt(time_ * decoder_->FrameRate()) : 0; }

// Reads the first picture and the whole sound track in one go, so it can take a while. A missing
// clip fails without a warning of its own.
void VideoPlayer::Open() {
    preparing_ = false;
    decoder_ = clip ? VideoDecoder::Open(clip->file) : nullptr;
    failed_ = !decoder_;
    if (failed_) {
        playing_ = false;
        if (clip) Log::Warning("Cannot open the film " + clip->Path(), this);
        return;
    }
    openClip_ = clip;
    texture_ = std::make_shared<Texture>();
    // Shows the picture for time_ even if the player is not playing, so a prepared film has
    // something to draw.
    decoder_->Show(time_, *texture_);
    if (const auto renderer = GetComponent<Renderer>(); renderer && renderMode == VideoRenderMode::Material) {
        renderer->OwnMaterial().mainTexture = texture_;
    }
    if (auto track = VideoDecoder::ReadSound(clip->file)) {
        sound_ = Object::Create("Sound track")->AddComponent<AudioSource>();
        sound_->GetObject().SetParent(&GetObject());
        sound_->clip = std::move(track);
        sound_->ignoreListenerPause = true;
        SyncSound(true);
    }
    // Raised last, so listeners find the picture and the sound in place.
    prepareCompleted.Raise();
}

// The order matters: a pending start sets preparing_, a changed clip stops the old film, and only
// then is a film opened or moved on.
void VideoPlayer::Advance(double seconds) {
    if (std::exchange(autoPlayPending_, false) && playOnWake) Play();
    if (decoder_ && !IsPrepared()) Stop();
    // The time of this step is not added, so the film starts at time_ and does not skip what
    // passed before it was open.
    if (preparing_) return Open();
    if (!decoder_) return;

    if (playing_) time_ += seconds;
    // Show runs while paused too, which makes SetTime visible. Only a playing film can end.
    const bool isOver = !decoder_->Show(time_, *texture_) && playing_;
    if (isOver) {
        // A loop goes back to 0 and plays on. Otherwise the time rests at the end and ended_ makes
        // the next Play start over.
        time_ = isLooping ? 0 : decoder_->EndTime();
        playing_ = isLooping;
        ended_ = !isLooping;
    }
    SyncSound(isOver);
}

// The sound runs by itself between jumps, so an ordinary step only passes on the volume. A seek
// stops it and, if the film is playing, starts it again at time_; without a seek, a film that is
// not playing just has its sound stopped.
void VideoPlayer::SyncSound(bool seek) {
    if (!sound_) return;
    sound_->volume = volume;
    if (seek || !playing_) sound_->Stop();
    if (!seek || !playing_) return;
    sound_->SetTime(static_cast<float>(time_));
    sound_->Play();
}

// A black quad covers the viewport first, so the parts that the fitted picture leaves free are
// black. Both use the same opacity. Nothing is drawn before the film is open.
void VideoPlayer::Draw(DrawList& list, const Camera* /*camera*/) {
    if (renderMode != VideoRenderMode::FullScreen || !texture_) return;
    const Rect screen = list.state.viewport;
    list.AddQuad(nullptr, Mat4(1), screen, DrawList::wholeTexture, Color::Black().WithAlpha(targetCameraAlpha));
    list.AddQuad(texture_, Mat4(1), screen.Fitted(Vec2(texture_->Width(), texture_->Height())), DrawList::wholeTexture,
                 Color::White().WithAlpha(targetCameraAlpha));
}

void RegisterVideoTypes(TypeRegistry& types) {
    types.Add<VideoPlayer>("VideoPlayer");
    // Loading a clip only records where its file is. Whether it can be decoded shows when a player
    // opens it.
    Content::AddMediaLoader<VideoClip>({".mp4", ".webm", ".ogv", ".mov", ".avi"},
                                       [](const std::string& path, std::string_view) -> std::shared_ptr<Asset> {
                                           auto clip = std::make_shared<VideoClip>();
                                           clip->path = path;
                                           clip->file = Content::Resolve(path);
                                           return clip;
                                       });
}

}  // namespace host
