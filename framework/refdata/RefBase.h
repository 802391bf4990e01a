#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/refdata/D2TableMgr.h"
#include "framework/refdata/EnumText.h"

// A row that cannot be built (an enumeration column missing, for instance).
class TableRowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of the reference rows: the row being read and the typed cell readers.
class RefBase {
public:
    virtual ~RefBase() = default;

    virtual std::string GetFirstKeyName() const { return "refbase"; }
    // Keeps the row's cells for the readers; row classes call this first, then read their columns.
    virtual void LoadByLine(const TableRow& cells, int lineNumber);
    void ClearData() { lineValue = nullptr; }

    int line = 0;

protected:
    virtual std::string RowTypeName() const { return "RefBase"; }

    int GetInt(std::string_view column) const;
    float GetFloat(std::string_view column) const;
    bool GetBool(std::string_view column) const;
    std::string GetString(std::string_view column) const;

    template <typename E>
    E GetEnum(std::string_view column) const {
        const std::string* cell = Cell(column);
        if (!cell) {
            ColumnError(column, "");
            throw TableRowError("column " + std::string(column) + " is missing");
        }
        if (cell->empty()) return static_cast<E>(0);
        if (auto member = EnumParse<E>(*cell)) return *member;
        eng::Log::Error("字段名" + std::string(column) + ":填写错误 " + std::string(EnumTraits<E>::name) + "枚举不存在" +
                        *cell + "这个值, 将返回一个默认值");
        return static_cast<E>(0);
    }

    const std::string* Cell(std::string_view column) const;
    void ColumnError(std::string_view column, std::string_view cell) const;

    const TableRow* lineValue = nullptr;
};
