#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "host/objects/event.h"
#include "host/render/renderer.h"

namespace host {

class AudioSource;
class VideoDecoder;

/// A film. Content names a ".mp4", ".webm", ".ogv", ".mov" or ".avi" file, which is opened by its player.
class VideoClip : public Asset {
public:
    /// As the game's folder names it, or the clip's name when code made it.
    const std::string& Path() const { return path.empty() ? name : path; }

    std::string path;
    std::filesystem::path file;
};

/// Where a player shows its frames, besides its texture.
enum class VideoRenderMode { TextureOnly, Material, FullScreen };

/// Plays a film with its sound, in real time. Disabling it stops it.
class VideoPlayer : public Drawable {
public:
    static void Describe(Type<VideoPlayer>& type);
    /// Plays a film of the game's folder over everything, and holds the game until it ends or, with
    /// `canSkip`, until any input. False, with an error in the log, when it cannot be opened.
    static bool PlayFullScreen(std::string_view path, bool canSkip);

    VideoPlayer();
    ~VideoPlayer() override;

    std::shared_ptr<VideoClip> clip;  ///< Changing it stops the player.
    bool playOnWake = true;
    bool isLooping = false;
    VideoRenderMode renderMode = VideoRenderMode::TextureOnly;  ///< `Material` is that of the object's renderer.
    float targetCameraAlpha = 1;                                ///< The opacity of `FullScreen`.
    float volume = 1;                                           ///< Of its sound track.

    Event<void()> prepareCompleted;

    /// Opens the clip, by the next frame and never at once.
    void Prepare();
    /// Prepares first if need be.
    void Play();
    void Pause();
    /// Closes the clip, and rewinds.
    void Stop();

    bool IsPrepared() const;
    bool IsPreparing() const { return preparing_; }
    /// False until it is prepared, and again after the end of a clip that does not loop.
    bool IsPlaying() const { return IsPrepared() && playing_; }
    /// The last preparation failed: there is no clip, or it cannot be opened.
    bool HasFailed() const { return failed_; }

    double Time() const { return time_; }
    /// Also before it is prepared.
    void SetTime(double seconds);
    std::int64_t Frame() const;
    /// The current picture; null until it is prepared.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    Queue GetQueue() const override { return Queue::Overlay; }
    Bounds WorldBounds() const override { return {}; }
    void Draw(DrawList& list, const Camera* camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class VideoPlayers;

    void Advance(double seconds);
    void Open();
    void Close();
    void SyncSound(bool seek);

    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<VideoClip> openClip_;
    std::shared_ptr<Texture> texture_;
    Ref<AudioSource> sound_;
    double time_ = 0;
    bool preparing_ = false;
    bool playing_ = false;
    bool failed_ = false;
    bool ended_ = false;
    bool autoPlayPending_ = false;
};

}  // namespace host
