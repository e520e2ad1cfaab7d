#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host/objects/entity.h"

namespace host {

/// A sound. Content names a ".wav", ".ogg", ".flac" or ".mp3" file.
class AudioClip : public Asset {
public:
    /// Reads stretches of one clip. A long clip is decoded from its file as it is read.
    class Reader {
    public:
        virtual ~Reader() = default;
        /// Fills `samples` from sample frame `first` on, channel by channel, with silence past the end.
        virtual void Read(int first, std::span<float> samples) = 0;
    };

    /// `samples` holds one or two interleaved channels.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels, int frequency);
    /// Throws `ContentError`.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& path);

    /// In sample frames.
    int Samples() const { return frames_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    /// In seconds.
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }

    /// The clip must outlive its reader.
    std::unique_ptr<Reader> OpenReader() const;

private:
    int frames_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    std::filesystem::path file_;
    mutable std::vector<float> samples_;
};

}  // namespace host
