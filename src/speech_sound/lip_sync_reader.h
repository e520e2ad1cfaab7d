#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "speech_sound/lip_sync_shape.h"

namespace PW {

/// Turns a line's text, or a lip-sync file, into mouth shapes that begin now.
class LipSyncReader {
public:
    /// Each phoneme entry is the letter groups of one mouth frame, joined by "/".
    LipSyncReader(const std::vector<std::string>& phonemes, float speed);

    void ReadText(std::string_view text);
    void ReadPamela(std::string_view file);
    void ReadSapi(std::string_view file);
    void ReadPapagayo(std::string_view file);

    /// In order of time, beginning with the closed mouth.
    std::vector<LipSyncShape> Shapes() const;
    /// How many lines of a file could not be read.
    int DamagedLines() const { return damagedLines_; }

private:
    struct Group {
        std::string letters;
        int frame;
    };

    std::optional<int> FrameOf(std::string_view letters) const;
    std::optional<int> FrameContaining(std::string_view letters) const;
    void Add(int frame, std::string_view time, float fps);

    std::vector<Group> groups_;
    float speed_;
    std::vector<LipSyncShape> shapes_;
    int damagedLines_ = 0;
};

}  // namespace PW
