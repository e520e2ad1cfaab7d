#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/pw_editor_prefs.h"

namespace PW {

/// Cells as `grid[column][row]`, with one spare column and one spare row beyond the data.
using CSVGrid = std::vector<std::vector<std::string>>;

/// Reads and writes translation tables. The legacy format separates fields by "|" and knows no quotes.
class CSVReader {
public:
    /// No columns at all for an unknown format.
    static CSVGrid SplitCsvGrid(std::string_view text, CSVFormat format = PWEditorPrefs::GetCSVFormat());
    static std::string CreateCSVGrid(const std::vector<std::vector<std::string>>& rows,
                                     CSVFormat format = PWEditorPrefs::GetCSVFormat());
};

}  // namespace PW
