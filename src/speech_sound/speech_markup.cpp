/*
 * Turns a written line of speech into plain text plus notes of what happens at which character.
 * DetermineGaps runs first: it takes out the square-bracket tokens and notes each gap at the
 * length the text has reached by then. DetermineRichTextTags follows, takes out the matched
 * angle-bracket tags and shifts the positions already noted, so it has to come second.
 * GetTextPortion then rebuilds a range of the visible text with the tags that cover it. Positions
 * count UTF-32 characters, not UTF-8 bytes.
 */
#include "speech_sound/speech_markup.h"

#include "core/event_manager.h"
#include "host/text/strings.h"

namespace PW {

namespace {

/// Notes one token, given without its brackets. False when it is none, and stays as text.
bool TakeToken(SpeechMarkup& markup, const std::string& token, const SpeechMarkup::Context& context);

// Appends to markup.text, so a nested call for a replacement carries on where the outer one
// stands. When a bracket opens no token, just the "[" is copied and the scan resumes behind it: in
// "[a[wait]" the "[a" stays as text and "[wait]" is still found.
void Scan(SpeechMarkup& markup, std::u32string_view rest, const SpeechMarkup::Context& context) {
    while (!rest.empty()) {
        const auto close = rest.front() == U'[' ? rest.find(U']') : rest.npos;
        if (close != rest.npos && TakeToken(markup, host::EncodeUtf8(rest.substr(1, close - 1)), context)) {
            rest.remove_prefix(close + 1);
        } else {
            markup.text += rest.front();
            rest.remove_prefix(1);
        }
    }
}

bool TakeKeyedToken(SpeechMarkup& markup, const std::string& key, const std::string& value,
                    const SpeechMarkup::Context& context) {
    // Taken before a replacement is scanned in, so the token's gap stands in front of the
    // replacement's text.
    const int index = markup.Length();
    if (key == "expression") {
        // Without the function the token still vanishes from the text, but leaves no gap.
        if (context.expressionID)
            markup.speechGaps.push_back(SpeechGap::ForExpression(index, context.expressionID(value)));
    } else if (key == "wait") {
        // Text that is no number, an infinity, a NaN or a negative value becomes a pause of 0
        // seconds, so a timed gap cannot hold the -1 that means "no timed pause".
        const float seconds = host::ParseFloat(value).value_or(0);
        markup.speechGaps.push_back(SpeechGap::Timed(index, std::isfinite(seconds) ? std::max(seconds, 0.f) : 0));
    } else if (std::ranges::find(context.eventKeys, key) != context.eventKeys.end()) {
        markup.speechGaps.push_back(SpeechGap::ForToken(index, key, value));
        // Without the event keys, so that a replacement cannot ask for itself.
        if (context.replacement)
            Scan(markup, host::DecodeUtf8(context.replacement(key, value)), {context.expressionID});
    } else {
        return false;
    }
    return true;
}

bool TakeToken(SpeechMarkup& markup, const std::string& token, const SpeechMarkup::Context& context) {
    if (token == "continue") {
        // The last "[continue]" wins.
        markup.continueIndex = markup.Length();
    } else if (token == "hold") {
        // Keeps the place of an earlier "[continue]": "ab[continue]cd[hold]" holds forever with
        // continueIndex 2, not 4.
        if (markup.continueIndex < 0) markup.continueIndex = markup.Length();
        markup.holdForever = true;
    } else if (token == "wait") {
        markup.speechGaps.push_back(SpeechGap::Indefinite(markup.Length()));
    } else {
        // Splits at the first colon, so the value may hold more of them: "key:a:b" gives "key" and
        // "a:b".
        const auto colon = token.find(':');
        return colon != token.npos && TakeKeyedToken(markup, token.substr(0, colon), token.substr(colon + 1), context);
    }
    return true;
}

/// The length of the opening tag at the start of `rest`, or 0.
std::size_t OpeningLength(const RichTextTag& tag, std::u32string_view rest) {
    if (!rest.starts_with(tag.openTag)) return 0;
    // With parameters, openTag is just a beginning such as "<color=", and the tag runs to the next
    // ">": 11 characters for "<color=red>".
    if (!tag.usesParameters) return tag.openTag.size();
    const auto close = rest.find(U'>');
    return close == rest.npos ? 0 : close + 1;
}

/// The matched pairs, in order of opening, by their positions in `text` itself.
std::vector<RichTextTagInstance> FindTagPairs(std::u32string_view text, const std::vector<RichTextTag>& tags) {
    std::vector<RichTextTagInstance> pairs;
    for (auto position = text.find(U'<'); position != text.npos; position = text.find(U'<', position + 1)) {
        const auto rest = text.substr(position);
        const int index = static_cast<int>(position);
        for (const auto& tag : tags) {
            if (const auto length = OpeningLength(tag, rest)) {
                pairs.push_back({index, -1, std::u32string(rest.substr(0, length)), tag.closeTag});
                // Leaves the position on the tag's last character, so the next search starts right
                // behind it.
                position += length - 1;
                break;
            }
            if (!rest.starts_with(tag.closeTag)) continue;
            // Searching from the back gives a closing tag to the latest opening still unclosed, so
            // nested tags of one kind pair from the inside out.
            const auto open = std::find_if(pairs.rbegin(), pairs.rend(), [&](const auto& pair) {
                return !pair.IsValid() && pair.closeText == tag.closeTag;
            });
            if (open != pairs.rend()) open->endIndex = index;
            break;
        }
    }
    // Openings that were never closed are dropped here, and so stay in the text as written.
    std::erase_if(pairs, [](const auto& pair) { return !pair.IsValid(); });
    return pairs;
}

}  // namespace

void SpeechGap::CallEvent(Speech& speech) const {
    // Other kinds of gap have an empty value, and a token written without one, as "[key:]", raises
    // nothing either.
    if (!tokenValue.empty()) EventManager::Call_OnSpeechToken(&speech, tokenKey, tokenValue);
}

// "b" gives "<b>" and "</b>"; "color=" gives "<color=" and "</color>", the last character being
// cut as the "=". The strings are built in the body because usesParameters is declared after them
// and so initialised later.
RichTextTag::RichTextTag(std::string_view name) : usesParameters(host::Contains(name, "=")) {
    const auto word = host::DecodeUtf8(name);
    openTag = U"<" + word + (usesParameters ? U"" : U">");
    closeTag = U"</" + word.substr(0, word.size() - (usesParameters ? 1 : 0)) + U">";
}

SpeechMarkup SpeechMarkup::DetermineGaps(std::string_view message, const Context& context) {
    SpeechMarkup markup;
    Scan(markup, host::DecodeUtf8(message), context);
    return markup;
}

// Call it once: a second call would replace the pairs that the first one found.
void SpeechMarkup::DetermineRichTextTags(const std::vector<std::string>& tagNames) {
    richTextTagInstances = FindTagPairs(text, std::vector<RichTextTag>(tagNames.begin(), tagNames.end()));
    std::vector<bool> isTag(text.size());
    for (const auto& pair : richTextTagInstances) {
        std::fill_n(isTag.begin() + pair.startIndex, pair.openText.size(), true);
        std::fill_n(isTag.begin() + pair.endIndex, pair.closeText.size(), true);
    }

    std::u32string visible;
    // Entry i counts the visible characters before position i. It has one entry more than the
    // text, for gaps at the very end. For "<b>hi</b>", position 4 maps to 1, and the pair's 0 and
    // 5 become 0 and 2.
    std::vector<int> visibleBefore = {0};
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!isTag[index]) visible += text[index];
        visibleBefore.push_back(static_cast<int>(visible.size()));
    }
    text = std::move(visible);

    const auto move = [&](int& index) { index = visibleBefore[static_cast<std::size_t>(index)]; };
    for (auto& gap : speechGaps) move(gap.characterIndex);
    for (auto& pair : richTextTagInstances) {
        move(pair.startIndex);
        move(pair.endIndex);
    }
    // An unset index of -1 must stay so, and could not be looked up.
    if (continueIndex >= 0) move(continueIndex);
}

// Both bounds must lie within the text. A tag cut by a bound is opened or closed there: with "<b>"
// over 0 to 2 of "hi you", the portion from 1 to 3 is "<b>i</b> ".
std::string SpeechMarkup::GetTextPortion(int start, int end) const {
    std::u32string portion;
    for (int index = start; index < end; ++index) {
        const auto covers = [&](const RichTextTagInstance& pair) {
            // A pair round no visible text has equal indices, covers nothing and is left out.
            return pair.startIndex <= index && index < pair.endIndex;
        };
        for (const auto& pair : richTextTagInstances) {
            if (covers(pair) && (index == pair.startIndex || index == start)) portion += pair.openText;
        }
        portion += text[static_cast<std::size_t>(index)];
        // Runs backwards, so that tags ending together close in the reverse of their opening
        // order.
        for (auto pair = richTextTagInstances.rbegin(); pair != richTextTagInstances.rend(); ++pair) {
            if (covers(*pair) && (index + 1 == pair->endIndex || index + 1 == end)) portion += pair->closeText;
        }
    }
    return host::EncodeUtf8(portion);
}

float SpeechMarkup::WaitSeconds() const {
    float seconds = 0;
    // Expression and indefinite gaps hold -1, which must not be subtracted from the total.
    for (const auto& gap : speechGaps) seconds += std::max(gap.waitTime, 0.f);
    return seconds;
}

}  // namespace PW
