#pragma once

#include <string>

namespace PW {

/// What was said, and by whom.
struct SpeechLog {
    std::string fullText;  ///< Without markup.
    std::string speakerName;
    int lineID = -1;
    std::string textWithRichTextTags;

    void Clear() { *this = {}; }
};

}  // namespace PW
