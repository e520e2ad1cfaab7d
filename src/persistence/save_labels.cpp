#include "persistence/save_labels.h"

#include "host/objects/fields.h"

namespace PW {

void SaveLabels::Describe(host::Type<SaveLabels>& type) {
    PW_FIELDS(type, defaultSaveLabel, saveLabelID, defaultImportLabel, importLabelID, defaultAutosaveLabel,
              autosaveLabelID);
}

std::string SaveLabels::GetTranslatableString(int index) const {
    if (index == 0) return defaultSaveLabel;
    return index == 1 ? defaultImportLabel : defaultAutosaveLabel;
}

int SaveLabels::GetTranslationID(int index) const {
    if (index == 0) return saveLabelID;
    return index == 1 ? importLabelID : autosaveLabelID;
}

}  // namespace PW
