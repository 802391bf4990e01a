#include "framework/refdata/D2TableMgr.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator, bool keepEmpty) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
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

ParsedTable D2TableMgr::LoadTable(std::string_view tableName, const std::string* text, int fieldLine,
                                  int contentLine) {
    if (!text) return {};
    return LoadTableByText(tableName, *text, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                        int contentLine) {
    using eng::culture::Trim;
    ParsedTable table;
    // Distinct column names in order of first appearance, each reading the cell of its last appearance.
    std::vector<std::pair<std::string, size_t>> columns;
    size_t columnCount = 0;
    bool haveColumns = false;
    std::unordered_set<std::string_view> firstCells;
    int number = 0;
    for (std::string_view piece : Split(tableText, '\n', false)) {
        ++number;
        if (Trim(piece).empty()) continue;
        if (number == fieldLine) {
            columns.clear();
            std::unordered_map<std::string_view, size_t> firstAt;
            std::vector<std::string_view> names = Split(piece, '\t', true);
            for (size_t i = 0; i < names.size(); ++i) {
                std::string_view name = Trim(names[i]);
                auto [it, added] = firstAt.emplace(name, columns.size());
                if (added) {
                    columns.emplace_back(std::string(name), i);
                } else {
                    columns[it->second].second = i;
                }
            }
            columnCount = names.size();
            haveColumns = true;
            continue;
        }
        if (number < contentLine) continue;
        if (!haveColumns) {
            eng::Log::Error("ParseTable fieldCnt null(fieldLine: " + std::to_string(fieldLine) +
                            "), name: " + std::string(tableName));
            return table;
        }
        std::vector<std::string_view> cells = Split(piece, '\t', true);
        if (cells.size() <= 1 && cells.size() < columnCount) {
            eng::Log::Error("这是一个空行,表:" + std::string(tableName) + " , 行:" + std::to_string(number));
            continue;
        }
        if (firstCells.count(cells[0])) {
            eng::Log::Error("An item with the same key has already been added. " + std::string(tableName) +
                            " : 键:" + std::string(cells[0]) + " , 行:" + std::to_string(number));
            continue;
        }
        TableRow row;
        row.cells.reserve(columns.size());
        for (const auto& [name, index] : columns) {
            row.cells.emplace_back(name, index < cells.size() ? std::string(Trim(cells[index])) : std::string());
        }
        firstCells.insert(cells[0]);
        table.rows.emplace_back(std::string(cells[0]), std::move(row));
    }
    return table;
}
