#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace PW {

class Speech;

/// A point of a line at which something happens. Indices count characters.
struct SpeechGap {
    static SpeechGap Timed(int index, float seconds) { return {index, seconds}; }
    static SpeechGap Indefinite(int index) { return {index, -1, true}; }
    static SpeechGap ForExpression(int index, int expression) { return {index, -1, false, expression}; }
    static SpeechGap ForToken(int index, std::string key, std::string value) {
        return {index, 0, false, -1, std::move(key), std::move(value)};
    }

    int characterIndex = 0;
    float waitTime = -1;  ///< Seconds; -1 when it is no timed pause.
    bool pauseIsIndefinite = false;
    int expressionID = -1;
    std::string tokenKey;
    std::string tokenValue;

    /// Raises the speech-token event, if this is a token.
    void CallEvent(Speech& speech) const;
};

/// One kind of formatting tag, from a name such as "b" or "color=".
struct RichTextTag {
    explicit RichTextTag(std::string_view name);

    std::u32string openTag;
    std::u32string closeTag;
    bool usesParameters = false;
};

/// A formatted stretch of a line.
struct RichTextTagInstance {
    int startIndex = -1;
    int endIndex = -1;
    std::u32string openText;
    std::u32string closeText;

    bool IsValid() const { return startIndex >= 0 && endIndex >= 0; }
};

/// A line's text, with its markup taken out and noted by position.
struct SpeechMarkup {
    /// What the tokens need to know of the game.
    struct Context {
        std::function<int(const std::string& name)> expressionID;  ///< Empty for the narrator.
        std::vector<std::string> eventKeys;
        std::function<std::string(const std::string& key, const std::string& value)> replacement;
    };

    /// Takes the tokens in square brackets out of `message`.
    static SpeechMarkup DetermineGaps(std::string_view message, const Context& context);
    /// Takes the matched pairs of these tags out too, so that indices count visible characters.
    void DetermineRichTextTags(const std::vector<std::string>& tagNames);

    int Length() const { return static_cast<int>(text.size()); }
    /// The characters from `start` up to `end`, inside the tags that cover them.
    std::string GetTextPortion(int start, int end) const;
    /// The total of the timed pauses.
    float WaitSeconds() const;

    std::u32string text;
    std::vector<SpeechGap> speechGaps;  ///< In order of position.
    std::vector<RichTextTagInstance> richTextTagInstances;
    int continueIndex = -1;  ///< Of "[continue]" or "[hold]".
    bool holdForever = false;
};

}  // namespace PW
