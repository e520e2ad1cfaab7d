/*
 * Turns a line's text or a lip-sync file into a timed list of mouth frames. The constructor maps
 * letter groups to frames and puts a closed mouth at the start; a Read method then appends its
 * shapes, and Shapes hands them out sorted. The file readers pass each time through Add, which
 * counts a line whose time cannot be used. Letters that match no group show frame 0, save for one
 * case in ReadPapagayo.
 */
#include "speech_sound/lip_sync_reader.h"

#include "host/objects/time.h"
#include "host/text/strings.h"

namespace PW {

namespace {

constexpr float textRate = 15;
constexpr float pamelaRate = 24;
constexpr float sapiRate = 60;
constexpr float papagayoRate = 24;
constexpr std::size_t longestGroup = 5;

/// Trimmed, and without the empty ones.
std::vector<std::string> LinesOf(std::string_view file) {
    std::vector<std::string> lines;
    // Carriage returns become line feeds, so all three styles of line ending split alike; the
    // empty lines that this makes of a CR and LF pair are dropped.
    for (const auto& line : host::Split(host::Replace(file, "\r", "\n"), '\n')) {
        if (const auto trimmed = host::Trim(line); !trimmed.empty()) lines.emplace_back(trimmed);
    }
    return lines;
}

}  // namespace

// With `time` 30, `speed` 1 and `fps` 15, the shape begins 30 / 1 / 15 = 2 seconds from now;
// `speed` 2 makes it 1 second.
LipSyncShape::LipSyncShape(int mouthFrame, float time, float speed, float fps)
    : frame(mouthFrame), timeIndex(time / speed / fps + host::Time::Now()) {}

// A speed of zero or less becomes 1, since each time is divided by it. If the second entry is
// "a/e", both "a" and "e" get frame 1.
LipSyncReader::LipSyncReader(const std::vector<std::string>& phonemes, float speed) : speed_(speed > 0 ? speed : 1) {
    int frame = 0;
    for (const auto& entry : phonemes) {
        for (const auto& letters : host::Split(host::ToLower(entry), '/')) groups_.push_back({letters, frame});
        ++frame;
    }
    shapes_.emplace_back(0, 0.f, speed_);
}

std::optional<int> LipSyncReader::FrameOf(std::string_view letters) const {
    const auto found = std::ranges::find(groups_, host::ToLower(letters), &Group::letters);
    return found == groups_.end() ? std::nullopt : std::optional(found->frame);
}

std::optional<int> LipSyncReader::FrameContaining(std::string_view letters) const {
    // Exact matches go first: with the groups "ah" and "a" in that order, "A" gets the frame of
    // "a", although "ah" contains it too.
    if (const auto exact = FrameOf(letters)) return exact;
    const auto part = host::ToLower(letters);
    const auto found =
        std::ranges::find_if(groups_, [&](const Group& group) { return host::Contains(group.letters, part); });
    return found == groups_.end() ? std::nullopt : std::optional(found->frame);
}

void LipSyncReader::Add(int frame, std::string_view time, float fps) {
    // A time that is not finite is refused as well, since NaN has no place in the order by which
    // Shapes sorts.
    if (const auto number = host::ParseFloat(time); number && std::isfinite(*number)) {
        shapes_.emplace_back(frame, *number, speed_, fps);
    } else {
        ++damagedLines_;
    }
}

void LipSyncReader::ReadText(std::string_view text) {
    const auto characters = host::DecodeUtf8(text);
    for (std::size_t position = 0; position < characters.size();) {
        // The longest group wins: with "t" and "th" known, "the" fails at three characters,
        // matches "th" and moves on by two. A single character is taken even without a match, so
        // the loop moves forward each time.
        auto length = std::min(longestGroup, characters.size() - position);
        const auto match = [&] { return FrameOf(host::EncodeUtf8(characters.substr(position, length))); };
        while (length > 1 && !match()) --length;
        shapes_.emplace_back(match().value_or(0), static_cast<float>(position), speed_, textRate);
        position += length;
    }
}

void LipSyncReader::ReadPamela(std::string_view file) {
    float fps = pamelaRate;
    bool inSpeech = false;
    for (const auto& line : LinesOf(file)) {
        const auto fields = host::Split(line, ':');
        // Tested before the section, so a rate counts wherever it stands, but only for the lines
        // after it.
        if (host::Contains(line, "framespersecond:")) {
            const float rate = host::ParseFloat(fields[1]).value_or(0);
            if (rate > 0) {
                fps = rate;
            } else {
                ++damagedLines_;
            }
        } else if (!inSpeech) {
            inSpeech = host::Contains(line, "[Speech]");
        } else if (fields.size() >= 2 && !host::Trim(fields[1]).empty()) {
            Add(FrameContaining(host::Trim(fields[1])).value_or(0), fields[0], fps);
        } else if (!line.starts_with('[')) {
            ++damagedLines_;
        }
    }
    if (!inSpeech) ++damagedLines_;
}

void LipSyncReader::ReadSapi(std::string_view file) {
    constexpr std::size_t timeField = 1;
    constexpr std::size_t phonemeField = 4;
    for (const auto& line : LinesOf(file)) {
        if (!line.starts_with("phn ")) continue;
        // "phn 120 x y ah" has its time in field 1 and its phoneme in field 4: the shape begins
        // 120 / 60 = 2 seconds in, at speed 1.
        if (const auto fields = host::Split(line, ' '); fields.size() > phonemeField) {
            Add(FrameOf(fields[phonemeField]).value_or(0), fields[timeField], sapiRate);
        } else {
            ++damagedLines_;
        }
    }
}

void LipSyncReader::ReadPapagayo(std::string_view file) {
    for (const auto& line : LinesOf(file)) {
        if (host::Contains(line, "MohoSwitch")) continue;
        const auto fields = host::Split(host::ToLower(line), ' ');
        if (fields.size() != 2) {
            ++damagedLines_;
            continue;
        }
        const auto frame = fields[1] == "rest" ? 0 : FrameOf(fields[1]);
        // "etc" without a group of its own adds no shape, so the one before it stays; other
        // unknown names close the mouth.
        if (frame || fields[1] != "etc") Add(frame.value_or(0), fields[0], papagayoRate);
    }
}

std::vector<LipSyncShape> LipSyncReader::Shapes() const {
    auto shapes = shapes_;
    // Stable, so shapes with equal times keep the order in which they were added, the
    // constructor's closed mouth first.
    std::ranges::stable_sort(shapes, {}, &LipSyncShape::timeIndex);
    return shapes;
}

}  // namespace PW
