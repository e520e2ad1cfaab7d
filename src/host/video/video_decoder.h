#pragma once

#include <filesystem>
#include <memory>

#include "host/audio/audio_clip.h"
#include "host/render/texture.h"

namespace host {

class MediaStream;

/// Reads the pictures of a film by time.
class VideoDecoder {
public:
    /// Null for a file without a picture that can be decoded.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file);
    /// The whole sound track; null without one.
    static std::shared_ptr<AudioClip> ReadSound(const std::filesystem::path& file);

    explicit VideoDecoder(std::unique_ptr<MediaStream> stream);
    ~VideoDecoder();

    /// Puts the picture for that time into `texture`. False when the time is past the end.
    bool Show(double time, Texture& texture);
    double FrameRate() const;
    /// Known once `Show` has reached the end.
    double EndTime() const { return shownTime_ + 1 / FrameRate(); }

private:
    std::unique_ptr<MediaStream> stream_;
    bool hasNext_ = false;
    double shownTime_ = -1;
};

}  // namespace host
