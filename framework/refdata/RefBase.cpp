/*
 * Reads typed values by column name from the row last given to LoadByLine. A missing column or an
 * unreadable cell is logged and gives zero, false or empty text, so loading goes on; an empty cell
 * gives the same without a log line.
 */
#include "framework/refdata/RefBase.h"

#include "engine/core/Culture.h"

void RefBase::LoadByLine(const TableRow& cells, int lineNumber) {
    // Only the address is kept: the getters may be used only while the caller's row lives.
    lineValue = &cells;
    line = lineNumber;
}

const std::string* RefBase::Cell(std::string_view column) const {
    // Before LoadByLine there is no row, so every column counts as missing.
    return lineValue ? lineValue->Find(column) : nullptr;
}

void RefBase::ColumnError(std::string_view column, std::string_view cell) const {
    eng::Log::Error("表\"" + RowTypeName() + "\"：第" + std::to_string(line) + "行第" + std::string(column) +
                    "列数据填写错误: " + std::string(cell));
}

int RefBase::GetInt(std::string_view column) const {
    const std::string* cell = Cell(column);
    if (!cell) {
        ColumnError(column, "");
        return 0;
    }
    if (cell->empty()) return 0;
    auto value = eng::culture::ParseInt(*cell);
    // A cell such as "abc" ends here: logged with its column and line, then read as 0.
    if (!value) {
        ColumnError(column, *cell);
        return 0;
    }
    return *value;
}

float RefBase::GetFloat(std::string_view column) const {
    const std::string* cell = Cell(column);
    if (!cell) {
        ColumnError(column, "");
        return 0;
    }
    if (cell->empty()) return 0;
    // Thousands separators are allowed here, so "1,250" reads as 1250.
    auto value = eng::culture::ParseFloat(*cell, /*allowThousands=*/true);
    if (!value) {
        eng::Log::Error(*cell + " Error:Input string was not in a correct format.");
        return 0;
    }
    return *value;
}

bool RefBase::GetBool(std::string_view column) const {
    const std::string* cell = Cell(column);
    if (!cell) {
        ColumnError(column, "");
        return false;
    }
    if (cell->empty()) return false;
    auto value = eng::culture::ParseBool(*cell);
    if (!value) {
        ColumnError(column, *cell);
        return false;
    }
    return *value;
}

std::string RefBase::GetString(std::string_view column) const {
    const std::string* cell = Cell(column);
    if (!cell) {
        ColumnError(column, "");
        return {};
    }
    return *cell;
}
