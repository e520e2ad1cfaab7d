/*
 * Turns JSON text into Json values and back, and hands out their contents by kind. Parse has the
 * library's event parser call Builder, which keeps a stack of open containers and puts each
 * finished value into the one around it; the outermost value becomes the result. Dump walks a
 * value recursively through Write. The As methods check the kind held and throw ContentError on a
 * mismatch.
 */
#include "host/content/json.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <unordered_map>

#include "host/text/strings.h"

namespace host {
namespace {

using Document = nlohmann::ordered_json;

/// Builds a value as the parser meets its parts, so that a member costs the same however many
/// come before it. The library's own document would look each key up among those before it.
class Builder {
public:
    explicit Builder(std::vector<std::string>* repeated) : repeated_(repeated) {}

    Json Result() { return std::move(result_); }

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    /// Beyond the signed range a whole number is the nearest double, as one beyond 64 bits is.
    bool number_unsigned(std::uint64_t value) {
        // For example, 9223372036854775807 stays an integer, while 9223372036854775808 is kept as
        // the double 2^63, which AsLong later refuses.
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string& /*text*/) { return Add(value); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(Document::binary_t& /*bytes*/) { return Add(Json()); }

    bool start_object(std::size_t /*size*/) { return Open(true); }
    bool key(std::string& name) {
        Frame& frame = open_.back();
        const auto earlier = frame.IndexOf(name);
        if (earlier) {
            const std::string place = Place() + fmt::format("\"{}\" is given twice", name);
            if (!repeated_) throw ContentError(place);
            repeated_->push_back(place);
        }
        // With {"a": 1, "b": 2, "a": 3} the third key finds index 0, so 3 replaces 1 and the order
        // stays a, b. A new key points one past the end, where Insert then puts it.
        frame.next = earlier.value_or(frame.members.size());
        if (!earlier) frame.Insert(std::move(name));
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t /*size*/) { return Open(false); }
    bool end_array() { return Close(); }

    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        // The library's message opens with a bracketed identifier, which is cut off here. With no
        // bracket, find gives npos, and npos + 1 wraps to 0, so the whole message stays.
        const std::string_view message = error.what();
        throw ContentError(std::string(Trim(message.substr(message.find(']') + 1))));
    }

private:
    struct Frame {
        /// Only an object of more members than this is worth an index of its keys.
        static constexpr std::size_t fewToScan = 16;

        bool isObject = false;
        Json::Array elements;
        Json::Members members;
        std::size_t next = 0;  ///< The member whose value comes next.
        std::unordered_map<std::string, std::size_t> index;

        std::optional<std::size_t> IndexOf(const std::string& name) const {
            if (members.size() <= fewToScan) {
                const auto found = std::ranges::find(members, name, &Json::Members::value_type::first);
                return found == members.end() ? std::nullopt : std::optional(found - members.begin());
            }
            const auto found = index.find(name);
            return found == index.end() ? std::nullopt : std::optional(found->second);
        }

        void Insert(std::string name) {
            // The index is filled late: when the 17th member arrives, the 16 before it are
            // entered, then the new one under 16. IndexOf turns to the index from 17 members on,
            // so both must keep to the same limit.
            if (members.size() == fewToScan) {
                for (std::size_t i = 0; i < members.size(); ++i) index.emplace(members[i].first, i);
            }
            if (members.size() >= fewToScan) index.emplace(name, members.size());
            members.emplace_back(std::move(name), Json());
        }
    };

    /// Everything that walks a value recurses, so its depth is bounded here.
    bool Open(bool isObject) {
        constexpr std::size_t deepest = 200;
        // The 200th nested container still opens, and the 201st throws.
        if (open_.size() >= deepest) throw ContentError("nested too deeply");
        open_.emplace_back().isObject = isObject;
        return true;
    }

    bool Close() {
        // The frame leaves the stack first, since Add puts the value into whichever frame is then
        // on top, and that has to be the parent.
        Frame frame = std::move(open_.back());
        open_.pop_back();
        return frame.isObject ? Add(std::move(frame.members)) : Add(std::move(frame.elements));
    }

    bool Add(Json value) {
        if (open_.empty()) {
            result_ = std::move(value);
        } else if (Frame& frame = open_.back(); frame.isObject) {
            frame.members[frame.next].second = std::move(value);
        } else {
            frame.elements.push_back(std::move(value));
        }
        return true;
    }

    /// "objects[2].components[0]: " for a value being read there.
    std::string Place() const {
        std::string place;
        // The innermost frame is left out, because the repeated key belongs to it. An element
        // joins its list only once it is complete, so the list's size is the index of the one
        // still being read: with two elements done, it gives [2].
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            const Frame& frame = open_[i];
            if (frame.isObject) {
                place.append(place.empty() ? "" : ".").append(frame.members[frame.next].first);
            } else {
                place += fmt::format("[{}]", frame.elements.size());
            }
        }
        return place.empty() ? place : place + ": ";
    }

    std::vector<std::string>* repeated_;
    std::vector<Frame> open_;
    Json result_;
};

/// The library writes each scalar, and the containers are joined here, since its ordered objects
/// would look each key up among those before it.
void Write(const Json& json, std::string& text) {
    const auto scalar = [&](const Document& document) {
        // No indentation, and text beyond ASCII stays as it is. Bytes that are not valid UTF-8
        // become the replacement character, where the library would by default throw.
        text += document.dump(-1, ' ', false, Document::error_handler_t::replace);
    };
    if (json.IsArray()) {
        text += '[';
        for (const Json& element : json.AsArray()) {
            if (&element != json.AsArray().data()) text += ',';
            Write(element, text);
        }
        text += ']';
    } else if (json.IsObject()) {
        text += '{';
        for (const auto& [name, value] : json.AsObject()) {
            if (&name != &json.AsObject().front().first) text += ',';
            scalar(name);
            text += ':';
            Write(value, text);
        }
        text += '}';
    } else if (json.IsBool()) {
        text += json.AsBool() ? "true" : "false";
    } else if (json.IsInteger()) {
        text += std::to_string(json.AsLong());
    } else if (json.IsNumber()) {
        // The library would write null for an infinity or NaN and lose which it was, so these go
        // out as text for SpelledNumber.
        std::isfinite(json.AsDouble()) ? scalar(json.AsDouble()) : scalar(ToText(json.AsDouble()));
    } else if (json.IsString()) {
        scalar(json.AsString());
    } else {
        text += "null";
    }
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
// Widened directly, 0.1f would become 0.10000000149011612. Going through its text gives the double
// 0.1; the plain widening remains for a text that does not parse.
Json::Json(float value) : value_(ParseDouble(ToText(value)).value_or(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array elements) : value_(std::move(elements)) {}
Json::Json(Members members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The argument is a separate value, so a Json can be assigned from one of its own members: the old
// content is released only after the swap.
Json& Json::operator=(Json other) noexcept {
    value_.swap(other.value_);
    return *this;
}

Json Json::Parse(std::string_view text) {
    Builder builder(nullptr);
    // The two flags refuse further text after the value and allow comments. The returned success
    // flag is not needed, as Builder throws on an error.
    Document::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return builder.Result();
}

Json Json::Parse(std::string_view text, std::vector<std::string>& repeated) {
    Builder builder(&repeated);
    Document::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, true);
    return builder.Result();
}

std::string Json::Dump() const {
    std::string text;
    Write(*this, text);
    return text;
}

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(value_); }
bool Json::IsBool() const { return std::holds_alternative<bool>(value_); }
bool Json::IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
bool Json::IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
bool Json::IsString() const { return std::holds_alternative<std::string>(value_); }
bool Json::IsArray() const { return std::holds_alternative<Array>(value_); }
bool Json::IsObject() const { return std::holds_alternative<Members>(value_); }

template <class T>
const T& Json::As(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    const std::string found = IsArray() ? "a list" : IsObject() ? "{ ... }" : Substring(Dump(), 0, 60);
    throw ContentError(fmt::format("expected {}, found {}", expected, found));
}

bool Json::AsBool() const { return As<bool>("true or false"); }

int Json::AsInt() const {
    if (!std::in_range<int>(AsLong())) throw ContentError(fmt::format("{} is out of range", AsLong()));
    return static_cast<int>(AsLong());
}

std::int64_t Json::AsLong() const {
    // A whole number beyond the signed 64 bits was read as a double.
    constexpr double beyond = 0x1p63;
    // Only such large doubles get this message. 1.5, and 2.0 too, fall through to the one about
    // whole numbers, since a number written with a fraction is held as a double.
    if (const double* value = std::get_if<double>(&value_); value && std::abs(*value) >= beyond) {
        throw ContentError(fmt::format("{} is out of range", Dump()));
    }
    return As<std::int64_t>("a whole number");
}

float Json::AsFloat() const { return ToFloat(AsDouble()); }

float Json::ToFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    // 1e300 becomes the largest float, about 3.4e38; without the clamp, casting a finite double
    // outside a float's range is undefined. Infinities and NaN pass through unchanged.
    return static_cast<float>(std::isfinite(value) ? Clamp(value, -largest, largest) : value);
}

double Json::AsDouble() const {
    if (IsInteger()) return static_cast<double>(AsLong());
    return As<double>("a number");
}

std::optional<double> Json::SpelledNumber() const {
    const auto spelled = IsString() ? ParseDouble(AsString()) : std::nullopt;
    // The text "12" parses but is finite, so it yields nothing.
    return spelled && !std::isfinite(*spelled) ? spelled : std::nullopt;
}

const std::string& Json::AsString() const { return As<std::string>("a text"); }

const Json::Array& Json::AsArray() const { return As<Array>("a list"); }

const Json::Members& Json::AsObject() const { return As<Members>("{ ... }"); }

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    // A scan in order, so the cost grows with the members. The pointer leads into this value and
    // holds only while its members stay as they are.
    const auto found = std::ranges::find(AsObject(), name, &Members::value_type::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

}  // namespace host
