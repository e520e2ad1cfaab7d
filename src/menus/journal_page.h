#pragma once

#include <string>

#include "host/objects/type.h"

namespace PW {

/// A page of a journal or of a document. Content may give just its text.
struct JournalPage {
    static void Describe(host::Type<JournalPage>& type);

    int lineID = -1;  ///< Its translation, by which it is also saved; -1 for none.
    std::string text;
};

}  // namespace PW
