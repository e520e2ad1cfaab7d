#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace host {

/// A mistake in a game's content. On its way out of the loader its text gains the file and place.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose members keep their order. Reading it as the wrong kind throws `ContentError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Keeps the float's shortest text: 0.1f is written "0.1".
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string text);
    Json(Array elements);
    Json(Members members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Comments are allowed. Throws `ContentError`, with the line and column, or with the place of a
    /// member given twice.
    static Json Parse(std::string_view text);
    /// The same, but of a member given twice the later is kept, in the place of the first, and
    /// `repeated` gets its place: "objects[2].name: \"x\" is given twice".
    static Json Parse(std::string_view text, std::vector<std::string>& repeated);
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    /// Written text is not a number here, not even "Infinity": see `SpelledNumber`.
    float AsFloat() const;
    double AsDouble() const;
    /// JSON has no infinities, so `Dump` writes them as text, "Infinity", "-Infinity" or "NaN"; this
    /// reads such a text back, and is empty for anything else.
    std::optional<double> SpelledNumber() const;
    /// The nearest float; beyond a float's range, its largest.
    static float ToFloat(double value);
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The member of that name, or null.
    const Json* Find(std::string_view name) const;

private:
    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> value_;
};

}  // namespace host
