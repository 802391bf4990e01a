#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// One parsed row: column name to trimmed cell, in column order.
struct TableRow {
    std::vector<std::pair<std::string, std::string>> cells;
    const std::string* Find(std::string_view column) const;
    void Set(const std::string& column, std::string cell);
};

// A parsed table: rows under their first cell as written, in file order.
struct ParsedTable {
    std::vector<std::pair<std::string, TableRow>> rows;
    bool empty() const { return rows.empty(); }
    size_t size() const { return rows.size(); }
};

// The tab-separated table format: line 1 ignored, the column line, then one row per line.
class D2TableMgr {
public:
    // A missing text yields an empty table.
    static ParsedTable LoadTable(std::string_view tableName, const std::string* text, int fieldLine, int contentLine);
    static ParsedTable LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                       int contentLine);
};
