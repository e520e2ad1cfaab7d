/*
 * Holds one editable text with its line ID and hands both over through ITranslatable, so that code
 * which knows only that interface can read them.
 */
#pragma once

#include <string>

#include "host/objects/fields.h"
#include "host/objects/object.h"
#include "speech_sound/translatable.h"

namespace PW {

/// Shows how a component of a game's own offers a text for translation.
class CustomTranslatableExample : public host::Component, public ITranslatable {
public:
    static void Describe(host::Type<CustomTranslatableExample>& type) {
        type.About("An example of a game's own component that offers a text for translation.");
        PW_FIELDS(type, myCustomText, myCustomLineID);
        type.About("myCustomText", "the text that it offers for translation")
            .About("myCustomLineID", "the text's line ID among the speech manager's lines; -1 for none yet");
    }

    std::string myCustomText;
    int myCustomLineID = -1;

    // The index is ignored because there is just one text; a component with several would choose
    // by it, and GetTranslationID would have to choose the same way.
    std::string GetTranslatableString(int /*index*/) const override { return myCustomText; }
    int GetTranslationID(int /*index*/) const override { return myCustomLineID; }
};

}  // namespace PW
