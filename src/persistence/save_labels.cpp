/*
 * Describes the default labels of saves and serves each text and its translation line by index, so
 * that a translator can go through them in step.
 */
#include "persistence/save_labels.h"

#include "host/objects/fields.h"

namespace PW {

void SaveLabels::Describe(host::Type<SaveLabels>& type) {
    type.About("The labels that saves take when they are given none of their own.");
    PW_FIELDS(type, defaultSaveLabel, saveLabelID, defaultImportLabel, importLabelID, defaultAutosaveLabel,
              autosaveLabelID);
    type.About("defaultSaveLabel", "the word before the number of a save's default label")
        .About("saveLabelID", "its line for translation; -1 for none")
        .About("defaultImportLabel", "the word before the number of an imported save's label")
        .About("importLabelID", "its line for translation; -1 for none")
        .About("defaultAutosaveLabel", "the label of the autosave")
        .About("autosaveLabelID", "its line for translation; -1 for none");
}

// Every index other than 0 and 1 gives the autosave text; nothing is checked.
std::string SaveLabels::GetTranslatableString(int index) const {
    if (index == 0) return defaultSaveLabel;
    return index == 1 ? defaultImportLabel : defaultAutosaveLabel;
}

// Must choose by index just as `GetTranslatableString` does, or a text would be shown with the
// translation of another.
int SaveLabels::GetTranslationID(int index) const {
    if (index == 0) return saveLabelID;
    return index == 1 ? importLabelID : autosaveLabelID;
}

}  // namespace PW
