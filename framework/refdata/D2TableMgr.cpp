/*
 * Parses tab-separated text into rows of named cells. Lines are counted to find the column line
 * and the first content line, then each content line is paired with the columns by position.
 * Faulty lines are logged and skipped, so one bad row does not cost the rest of the table.
 */
#include "framework/refdata/D2TableMgr.h"

#include <unordered_set>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"

namespace {

// The pieces are views into the text, which must outlive them. With keepEmpty, "a\t\tb" gives
// three pieces, the middle one empty, so cells stay under their columns.
std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // Start may equal the size, so that a separator at the very end still yields a last empty
    // piece.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        if (keepEmpty || !piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

}  // namespace

const std::string* TableRow::Find(std::string_view column) const {
    for (const auto& [name, cell] : cells) {
        if (name == column) return &cell;
    }
    return nullptr;
}

// A column name that occurs twice keeps its first place and takes the later cell.
void TableRow::Set(const std::string& column, std::string cell) {
    for (auto& [name, value] : cells) {
        if (name == column) {
            value = std::move(cell);
            return;
        }
    }
    cells.emplace_back(column, std::move(cell));
}

ParsedTable D2TableMgr::LoadTable(std::string_view tableName, const std::string* text, int fieldLine,
                                  int contentLine) {
    if (!text) return {};
    return LoadTableByText(tableName, *text, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                        int contentLine) {
    using eng::culture::Trim;
    ParsedTable table;
    std::vector<std::string> columns;
    bool haveColumns = false;
    std::unordered_set<std::string_view> firstCells;
    int number = 0;
    // Empty lines are dropped before counting, so they do not shift the column line; a line of
    // only white space is counted, then skipped.
    for (std::string_view piece : Split(tableText, '\n', false)) {
        ++number;
        if (Trim(piece).empty()) continue;
        if (number == fieldLine) {
            columns.clear();
            for (std::string_view name : Split(piece, '\t', true)) columns.emplace_back(Trim(name));
            haveColumns = true;
            continue;
        }
        if (number < contentLine) continue;
        // Reached when the column line was blank: without columns no row can be read, so the table
        // stays empty.
        if (!haveColumns) {
            eng::Log::Error("ParseTable fieldCnt null(fieldLine: " + std::to_string(fieldLine) +
                            "), name: " + std::string(tableName));
            return table;
        }
        std::vector<std::string_view> cells = Split(piece, '\t', true);
        // A single cell is accepted only when the table has no more than one column.
        if (cells.size() <= 1 && cells.size() < columns.size()) {
            eng::Log::Error("这是一个空行,表:" + std::string(tableName) + " , 行:" + std::to_string(number));
            continue;
        }
        // The first row with a given first cell wins. Cells are compared untrimmed, so "1" and "
        // 1" are different keys.
        if (firstCells.count(cells[0])) {
            eng::Log::Error("An item with the same key has already been added. " + std::string(tableName) +
                            " : 键:" + std::string(cells[0]) + " , 行:" + std::to_string(number));
            continue;
        }
        TableRow row;
        row.cells.reserve(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            // A short row is filled up with empty cells; cells beyond the last column are ignored.
            row.Set(columns[i], i < cells.size() ? std::string(Trim(cells[i])) : std::string());
        }
        firstCells.insert(cells[0]);
        table.rows.emplace_back(std::string(cells[0]), std::move(row));
    }
    return table;
}
