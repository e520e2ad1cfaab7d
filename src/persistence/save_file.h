#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace host {
class Texture;
}

namespace PW {

/// One found or requested save.
struct SaveFile {
    /// The `updatedTime` of a file that was written `seconds` after the start of 2015.
    static int SortKey(std::int64_t seconds);

    int saveID = 0;
    int profileID = 0;
    std::string label;
    std::shared_ptr<host::Texture> screenShot;
    std::string fileName;
    std::string screenshotFilename;
    int updatedTime = 0;  ///< Lower is newer; 0 for the autosave.

    bool IsAutoSave() const { return saveID == 0; }
    /// Takes a label as `GetSafeLabel` gives it.
    void SetLabel(std::string_view safeLabel);
    std::string GetSafeLabel() const;
};

}  // namespace PW
