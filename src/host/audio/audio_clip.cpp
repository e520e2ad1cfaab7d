/*
 * Describes sounds by their header and decodes them only when a reader is opened. Short clips are
 * decoded whole into the clip and read from memory, while long ones are read from the file block
 * by block. Both readers count in sample frames and fill up with silence where there is no sound.
 */
#include "host/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <limits>

#include "host/content/json.h"

namespace host {
namespace {

/// Longer clips are streamed.
constexpr float longestInMemory = 10;

using SoundFile = std::unique_ptr<SNDFILE, int (*)(SNDFILE*)>;

// The pointer is null when the file cannot be opened, and `info` is filled in as a side effect.
SoundFile OpenSoundFile(const std::filesystem::path& path, SF_INFO& info) {
    return {sf_open(path.c_str(), SFM_READ, &info), sf_close};
}

/// Copies what there is, from `first` on, and gives how much that was.
std::size_t CopyFrom(std::span<const float> source, std::size_t first, std::span<float> target) {
    // The comparison comes first because the unsigned subtraction would wrap round for a start
    // past the end.
    const std::size_t count = first < source.size() ? std::min(source.size() - first, target.size()) : 0;
    if (count > 0) std::copy_n(&source[first], count, target.begin());
    return count;
}

class MemoryReader : public AudioClip::Reader {
public:
    MemoryReader(std::span<const float> samples, int channels) : samples_(samples), channels_(channels) {}

    void Read(int first, std::span<float> samples) override {
        std::ranges::fill(samples.subspan(CopyFrom(samples_, first * channels_, samples)), 0.f);
    }

private:
    std::span<const float> samples_;
    std::size_t channels_;
};

class FileReader : public AudioClip::Reader {
public:
    FileReader(const std::filesystem::path& path, int channels)
        : file_(OpenSoundFile(path, info_)), channels_(channels) {}

    void Read(int first, std::span<float> samples) override {
        std::ranges::fill(samples, 0.f);
        // The file may have been replaced since the clip was loaded.
        if (!file_ || info_.channels != channels_) return;
        // Works through one block at a time: 1000 frames from frame 16000 take 384 from block 0
        // and 616 from block 1.
        for (std::int64_t frame = first; !samples.empty();) {
            if (frame / blockFrames != block_) LoadBlock(frame / blockFrames);
            const std::size_t count = CopyFrom(buffer_, frame % blockFrames * channels_, samples);
            // Nothing left means the end of the file; the remaining samples are silent already.
            if (count == 0) return;
            samples = samples.subspan(count);
            frame += static_cast<std::int64_t>(count) / channels_;
        }
    }

private:
    static constexpr std::int64_t blockFrames = 16384;

    void LoadBlock(std::int64_t block) {
        // The file already stands at the block after the last one read, so reading onwards needs
        // no seek. Starting `block_` at -1 makes block 0 such a case too.
        const bool isThere = block == block_ + 1 || sf_seek(file_.get(), block * blockFrames, SEEK_SET) >= 0;
        buffer_.resize(blockFrames * channels_);
        // Cuts the buffer to what was really read, which is how Read notices the end.
        buffer_.resize(isThere ? sf_readf_float(file_.get(), buffer_.data(), blockFrames) * channels_ : 0);
        block_ = block;
    }

    // Must stay declared before `file_`, whose initialiser fills it in; the other way round, it
    // would be cleared afterwards.
    SF_INFO info_{};
    SoundFile file_;
    int channels_;
    std::int64_t block_ = -1;
    std::vector<float> buffer_;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels_ = std::clamp(channels, 1, 2);
    clip->frequency_ = std::max(frequency, 1);
    // Whole frames only: 5 samples in two channels count as 2 frames.
    clip->frames_ = static_cast<int>(samples.size()) / clip->channels_;
    clip->samples_ = std::move(samples);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& path) {
    constexpr int highestFrequency = 384000;
    SF_INFO info{};
    // Frames are counted in an int from here on, so a longer file is refused rather than cut
    // short.
    if (!OpenSoundFile(path, info) || info.frames > std::numeric_limits<int>::max() ||
        info.samplerate > highestFrequency) {
        throw ContentError("not a sound that can be read");
    }
    if (info.channels > 2) throw ContentError("a sound can have two channels at most");
    auto clip = FromSamples({}, info.channels, info.samplerate);
    clip->frames_ = static_cast<int>(info.frames);
    clip->file_ = path;
    return clip;
}

std::unique_ptr<AudioClip::Reader> AudioClip::OpenReader() const {
    if (samples_.empty() && !file_.empty()) {
        auto reader = std::make_unique<FileReader>(file_, channels_);
        if (Length() > longestInMemory) return reader;
        // Decoded once and kept, so later readers skip the file. If it cannot be opened by now,
        // the clip stays silent.
        samples_.resize(static_cast<std::size_t>(frames_) * channels_);
        reader->Read(0, samples_);
    }
    return std::make_unique<MemoryReader>(samples_, channels_);
}

}  // namespace host
