#pragma once

#include <string>

#include "core/kick_starter.h"
#include "speech_sound/runtime_languages.h"

namespace PW {

/// The text in a language; itself for the original language.
inline std::string Translate(const std::string& text, int lineID, int language, PW_TextType textType) {
    const auto languages = language > 0 ? KickStarter::runtimeLanguages() : nullptr;
    return languages ? languages->GetTranslation(text, lineID, language, textType) : text;
}

}  // namespace PW
