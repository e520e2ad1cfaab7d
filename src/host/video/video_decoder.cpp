/*
 * Decodes films with FFmpeg, giving pictures by time and the sound track as a whole. MediaStream
 * opens a file and yields the frames of one stream in turn. VideoDecoder stays one frame ahead: it
 * sets aside each frame that is due and stops at the first that is not, so only the last one due
 * is converted for the texture. Sound is read through a second MediaStream of its own, so the two
 * do not disturb each other's position.
 */
#include "host/video/video_decoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace host {

/// The decoded frames of a file's best stream of one kind, one after another.
class MediaStream {
public:
    // A failure at any step leaves stream_ null, and Next then returns false. The methods that use
    // stream_ without a check may be called only once Next has succeeded.
    MediaStream(const std::filesystem::path& file, AVMediaType kind) {
        av_log_set_level(AV_LOG_QUIET);
        // Some formats are lists of other files or addresses; none of those is allowed.
        AVDictionary* options = nullptr;
        av_dict_set(&options, "protocol_whitelist", "file", 0);
        av_dict_set(&options, "format_whitelist", "mov,mp4,matroska,webm,ogg,avi", 0);
        const bool opened = avformat_open_input(&format_, file.c_str(), nullptr, &options) == 0;
        // FFmpeg leaves the options it did not use in the dictionary, so it is freed whether or
        // not the file opened.
        av_dict_free(&options);
        if (!opened || avformat_find_stream_info(format_, nullptr) < 0) return;

        const AVCodec* codec = nullptr;
        const int index = av_find_best_stream(format_, kind, -1, -1, &codec, 0);
        if (index < 0) return;
        codec_ = avcodec_alloc_context3(codec);
        if (avcodec_parameters_to_context(codec_, format_->streams[index]->codecpar) >= 0 &&
            avcodec_open2(codec_, codec, nullptr) == 0) {
            stream_ = format_->streams[index];
        }
    }
    MediaStream(const MediaStream&) = delete;
    // These calls accept null, so a file that failed halfway needs no special case. The format
    // goes last, as stream_ belongs to it.
    ~MediaStream() {
        sws_freeContext(scaler_);
        swr_free(&resampler_);
        av_frame_free(&frame_);
        av_frame_free(&kept_);
        av_packet_free(&packet_);
        avcodec_free_context(&codec_);
        avformat_close_input(&format_);
    }

    /// False at the end, or at damage.
    bool Next() {
        while (stream_) {
            // Receiving overwrites frame_, so a picture still needed must go through Keep first.
            // EAGAIN means that the decoder wants another packet.
            const int status = avcodec_receive_frame(codec_, frame_);
            if (status != AVERROR(EAGAIN)) return status == 0;
            const bool hasPacket = av_read_frame(format_, packet_) == 0;
            // At the end of the file an empty packet makes the decoder hand out the frames it
            // still holds, which the following rounds receive.
            if (!hasPacket && avcodec_send_packet(codec_, nullptr) != 0) return false;
            // Packets of other streams are dropped.
            if (hasPacket && packet_->stream_index == stream_->index) avcodec_send_packet(codec_, packet_);
            av_packet_unref(packet_);
        }
        return false;
    }

    /// To the key frame at or before `time`.
    void Seek(double time) {
        // Converts seconds to the stream's ticks: with a time base of 1/90000, 2 seconds are
        // 180000 ticks after the start.
        av_seek_frame(format_, stream_->index, Start() + ToInt(time / av_q2d(stream_->time_base)),
                      AVSEEK_FLAG_BACKWARD);
        // Drops frames from before the jump and ends the draining state, so decoding can go on
        // even after the end was reached. The next frame still has to be fetched with Next.
        avcodec_flush_buffers(codec_);
    }

    // Seconds from the start of the stream, which need not have the timestamp 0. A frame without a
    // timestamp counts as 0.
    double FrameTime() const {
        const std::int64_t stamp = frame_->best_effort_timestamp;
        return stamp == AV_NOPTS_VALUE ? 0 : static_cast<double>(stamp - Start()) * av_q2d(stream_->time_base);
    }

    double FrameRate() const {
        const double rate = av_q2d(av_guess_frame_rate(format_, stream_, nullptr));
        return rate > 0 ? rate : 25;
    }

    /// Sets the present frame aside for `KeptPicture`.
    void Keep() {
        // Moving a frame into kept_ without releasing the old one would leak it. The move empties
        // frame_, so FrameTime must be read before Keep.
        av_frame_unref(kept_);
        av_frame_move_ref(kept_, frame_);
    }

    Bitmap KeptPicture() {
        // The scaler writes a little past the end of the last row, so it is given one more.
        Bitmap bitmap(kept_->width, kept_->height + 1);
        scaler_ = sws_getCachedContext(scaler_, kept_->width, kept_->height, static_cast<AVPixelFormat>(kept_->format),
                                       bitmap.width, bitmap.height - 1, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                       nullptr);
        const std::array<std::uint8_t*, 4> planes{bitmap.bytes.data()};
        const std::array<int, 4> strides{bitmap.width * 4};
        if (scaler_) sws_scale(scaler_, kept_->data, kept_->linesize, 0, kept_->height, planes.data(), strides.data());
        // Takes the spare row off again: 640 by 360 was given 361 rows and ends with 921600 bytes.
        bitmap.bytes.resize(std::size_t{4} * bitmap.width * --bitmap.height);
        return bitmap;
    }

    /// Appends the present frame as stereo.
    void AppendSound(std::vector<float>& samples) {
        AVChannelLayout stereo{};
        av_channel_layout_default(&stereo, 2);
        // Made from the first frame's format and kept for the rest of the stream.
        if (!resampler_) {
            swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_FLT, SampleRate(), &frame_->ch_layout,
                                static_cast<AVSampleFormat>(frame_->format), SampleRate(), 0, nullptr);
            if (resampler_) swr_init(resampler_);
        }
        if (!resampler_ || !swr_is_initialized(resampler_)) return;
        const std::size_t before = samples.size();
        // The rate does not change, so a frame of 1024 samples needs room for 2048 floats, left
        // and right in turn.
        samples.resize(before + 2 * static_cast<std::size_t>(frame_->nb_samples));
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + before);
        swr_convert(resampler_, &out, frame_->nb_samples, const_cast<const std::uint8_t**>(frame_->extended_data),
                    frame_->nb_samples);
    }

    int SampleRate() const { return codec_->sample_rate; }

private:
    std::int64_t Start() const { return stream_->start_time == AV_NOPTS_VALUE ? 0 : stream_->start_time; }

    AVFormatContext* format_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    AVStream* stream_ = nullptr;
    AVPacket* packet_ = av_packet_alloc();
    AVFrame* frame_ = av_frame_alloc();
    AVFrame* kept_ = av_frame_alloc();
    SwsContext* scaler_ = nullptr;
    SwrContext* resampler_ = nullptr;
};

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file) {
    auto decoder = std::make_unique<VideoDecoder>(std::make_unique<MediaStream>(file, AVMEDIA_TYPE_VIDEO));
    return decoder->hasNext_ ? std::move(decoder) : nullptr;
}

std::shared_ptr<AudioClip> VideoDecoder::ReadSound(const std::filesystem::path& file) {
    MediaStream stream(file, AVMEDIA_TYPE_AUDIO);
    std::vector<float> samples;
    while (stream.Next()) stream.AppendSound(samples);
    // Having samples proves that the codec was opened, which SampleRate needs.
    return samples.empty() ? nullptr : AudioClip::FromSamples(std::move(samples), 2, stream.SampleRate());
}

// The first frame is decoded here, which tells Open whether there is a picture. stream_ must stay
// declared before hasNext_, which reads it.
VideoDecoder::VideoDecoder(std::unique_ptr<MediaStream> stream)
    : stream_(std::move(stream)), hasNext_(stream_->Next()) {}

// Defined where MediaStream is complete, as unique_ptr needs that to delete it.
VideoDecoder::~VideoDecoder() = default;

double VideoDecoder::FrameRate() const { return stream_->FrameRate(); }

// Time normally moves forward by decoding. At 25 frames a second, going from 1.00 to 1.09 passes
// 1.04, shows 1.08 and leaves 1.12 waiting.
bool VideoDecoder::Show(double time, Texture& texture) {
    constexpr double slack = 1e-4;
    constexpr double longestSkip = 2;
    // Going back before the shown frame needs a seek, and a long way forward is quicker with one.
    // Once no frames are left there is nothing ahead to seek to.
    const bool seeks = time + slack < shownTime_ || (hasNext_ && time > shownTime_ + longestSkip);
    if (seeks) {
        stream_->Seek(time);
        hasNext_ = stream_->Next();
    }
    bool changed = false;
    // After a seek, or at the very first call, one frame is taken even if it starts later, so that
    // there is a picture.
    while (hasNext_ && (stream_->FrameTime() <= time + slack || (!changed && (seeks || shownTime_ < 0)))) {
        // Such an early frame is recorded at the asked time; otherwise the next call would look
        // like a step back and seek again.
        shownTime_ = std::min(stream_->FrameTime(), time);
        stream_->Keep();
        changed = true;
        hasNext_ = stream_->Next();
    }
    if (changed) texture.SetPixels(stream_->KeptPicture());
    // The last frame still lasts its own length: one at 9.96 ends at 10.00 at 25 frames a second.
    return hasNext_ || time < EndTime();
}

}  // namespace host
