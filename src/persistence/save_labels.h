#pragma once

#include <string>

#include "host/objects/type.h"
#include "speech_sound/translatable.h"

namespace PW {

/// The words of which the default labels of saves are made: texts 0 (save), 1 (import) and 2 (autosave).
struct SaveLabels : ITranslatable {
    static void Describe(host::Type<SaveLabels>& type);

    std::string defaultSaveLabel = "Save";
    int saveLabelID = -1;
    std::string defaultImportLabel = "Import";
    int importLabelID = -1;
    std::string defaultAutosaveLabel = "Autosave";
    int autosaveLabelID = -1;

    std::string GetTranslatableString(int index) const override;
    int GetTranslationID(int index) const override;
};

}  // namespace PW
