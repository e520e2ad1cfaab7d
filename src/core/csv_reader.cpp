/*
 * Converts table text into a column-first grid, and rows of cells back into text. Reading first
 * unifies the line breaks and cuts the text into lines; the parser for the format then splits each
 * line into fields, and MakeGrid turns the rows into columns. Lines are cut before quotes are
 * looked at, so each record takes one line.
 */
#include "core/csv_reader.h"

#include "core/pw_debug.h"
#include "host/text/log.h"
#include "host/text/strings.h"

namespace PW {
namespace {

using Row = std::vector<std::string>;

// Two rows of three columns give 4 vectors of 3 strings. Short rows leave empty cells, and cells
// beyond `columns` are dropped.
CSVGrid MakeGrid(const std::vector<Row>& rows, std::size_t columns) {
    CSVGrid grid(columns + 1, std::vector<std::string>(rows.size() + 1));
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < std::min(columns, rows[row].size()); ++column)
            grid[column][row] = rows[row][column];
    }
    return grid;
}

// The widest line sets the column count, so no cell is dropped. Blank lines are not filtered out,
// which keeps row numbers equal to line numbers.
CSVGrid SplitLegacy(const std::vector<std::string>& lines) {
    std::vector<Row> rows;
    std::size_t columns = 0;
    for (const std::string& line : lines) columns = std::max(columns, rows.emplace_back(host::Split(line, '|')).size());
    return MakeGrid(rows, columns);
}

std::string Unquoted(std::string_view field) {
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (field.size() < 2 || !field.starts_with('"') || !field.ends_with('"')) return std::string(field);
    return host::Replace(field.substr(1, field.size() - 2), "\"\"", "\"");
}

Row SplitOutsideQuotes(std::string_view line) {
    Row fields;
    auto quotesLeft = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesLeft;
        // A comma separates fields only when an even number of quotes follows it. In `a,"b,c"` two
        // quotes follow the first comma, so it splits; one follows the second, so it does not.
        if (line[i] != ',' || quotesLeft % 2 != 0) continue;
        fields.push_back(Unquoted(line.substr(start, i - start)));
        start = i + 1;
    }
    // The rest of the line is always added, so a row has at least one field and front() is valid
    // on it.
    fields.push_back(Unquoted(line.substr(start)));
    return fields;
}

CSVGrid SplitStandard(const std::vector<std::string>& lines) {
    std::vector<Row> rows;
    for (const std::string& line : lines) {
        if (!line.empty()) rows.push_back(SplitOutsideQuotes(line));
    }

    // The first line that is not blank is the header, and its width holds for the whole grid.
    const std::size_t columns = rows.empty() ? 0 : rows.front().size();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t missing = rows[row].size(); missing < columns; ++missing) {
            host::Log::Warning(fmt::format(
                "Error importing file row: {}, line ID: {} - its column count differs from the header. Skipping.", row,
                rows[row].front()));
        }
    }
    return MakeGrid(rows, columns);
}

std::string JoinStandard(Row fields) {
    for (std::string& field : fields) {
        // For example, `a,"b"` is written as `"a,""b"""`, which Unquoted turns back.
        if (field.find_first_of(",\"") != std::string::npos) field = '"' + host::Replace(field, "\"", "\"\"") + '"';
    }
    return host::Join(fields, ",");
}

// One field with the separator keeps the whole row out of the export. The loop still goes on, so
// each such field is logged.
bool FitsLegacy(const Row& fields, std::size_t row) {
    bool fits = true;
    for (const std::string& field : fields) {
        if (!host::Contains(field, "|")) continue;
        PWDebug::LogWarning(fmt::format(
            "Skipping CSV export of text '{}' on row #{} because it contains the character '|'.", field, row));
        fits = false;
    }
    return fits;
}

}  // namespace

CSVGrid CSVReader::SplitCsvGrid(std::string_view text, CSVFormat format) {
    // The pair has to be replaced first; otherwise "\r\n" would become two line breaks.
    const auto lines = host::Split(host::Replace(host::Replace(text, "\r\n", "\n"), "\r", "\n"), '\n');
    switch (format) {
        case CSVFormat::Legacy: return SplitLegacy(lines);
        case CSVFormat::Standard: return SplitStandard(lines);
    }
    return {};
}

std::string CSVReader::CreateCSVGrid(const std::vector<Row>& rows, CSVFormat format) {
    std::string text;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (format == CSVFormat::Standard) {
            text += JoinStandard(rows[row]) + '\n';
        } else if (FitsLegacy(rows[row], row)) {
            text += host::Join(rows[row], "|") + '\n';
        }
    }
    return text;
}

}  // namespace PW
