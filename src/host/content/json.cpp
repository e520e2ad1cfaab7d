#include "host/content/json.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "host/text/strings.h"

namespace host {
namespace {

using Document = nlohmann::ordered_json;

Json FromDocument(const Document& document) {
    if (document.is_boolean()) return document.get<bool>();
    if (document.is_number_integer()) return document.get<std::int64_t>();
    if (document.is_number()) return document.get<double>();
    if (document.is_string()) return document.get<std::string>();
    if (document.is_array()) {
        Json::Array elements;
        for (const auto& element : document) elements.push_back(FromDocument(element));
        return elements;
    }
    if (!document.is_object()) return {};
    Json::Members members;
    for (const auto& [name, value] : document.items()) members.emplace_back(name, FromDocument(value));
    return members;
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsLong();
    if (json.IsNumber())
        return std::isfinite(json.AsDouble()) ? Document(json.AsDouble()) : Document(ToText(json.AsDouble()));
    if (json.IsString()) return json.AsString();
    if (json.IsNull()) return nullptr;
    Document document = json.IsArray() ? Document::array() : Document::object();
    if (json.IsArray()) {
        for (const Json& element : json.AsArray()) document.push_back(ToDocument(element));
    } else {
        for (const auto& [name, value] : json.AsObject()) document[name] = ToDocument(value);
    }
    return document;
}

/// Everything that walks a document recurses, so its depth is bounded here.
bool LimitDepth(int depth, Document::parse_event_t /*event*/, Document& /*parsed*/) {
    constexpr int deepest = 200;
    if (depth > deepest) throw ContentError("nested too deeply");
    return true;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : value_(value) {}
Json::Json(int value) : value_(std::int64_t{value}) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(ParseDouble(ToText(value)).value_or(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(Array elements) : value_(std::move(elements)) {}
Json::Json(Members members) : value_(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    value_.swap(other.value_);
    return *this;
}

Json Json::Parse(std::string_view text) {
    try {
        return FromDocument(Document::parse(text, LimitDepth, true, true));
    } catch (const Document::exception& error) {
        const std::string_view message = error.what();
        throw ContentError(std::string(Trim(message.substr(message.find(']') + 1))));
    }
}

std::string Json::Dump() const { return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace); }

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

std::int64_t Json::AsLong() const { return As<std::int64_t>("a whole number"); }

float Json::AsFloat() const { return ToFloat(AsDouble()); }

float Json::ToFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::isfinite(value) ? Clamp(value, -largest, largest) : value);
}

double Json::AsDouble() const {
    if (IsInteger()) return static_cast<double>(AsLong());
    return As<double>("a number");
}

std::optional<double> Json::SpelledNumber() const {
    const auto spelled = IsString() ? ParseDouble(AsString()) : std::nullopt;
    return spelled && !std::isfinite(*spelled) ? spelled : std::nullopt;
}

const std::string& Json::AsString() const { return As<std::string>("a text"); }

const Json::Array& Json::AsArray() const { return As<Array>("a list"); }

const Json::Members& Json::AsObject() const { return As<Members>("{ ... }"); }

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    const auto found = std::ranges::find(AsObject(), name, &Members::value_type::first);
    return found == AsObject().end() ? nullptr : &found->second;
}

}  // namespace host
