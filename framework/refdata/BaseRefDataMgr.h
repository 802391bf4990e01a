#pragma once
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/routine/Routine.h"
#include "framework/core/Singleton.h"
#include "framework/pool/LocalAssetMgr.h"
#include "framework/refdata/D2TableMgr.h"

// Turns parsed tables into rows of a row class.
class TableLoader {
public:
    // The table name of a row class: its name without "Ref", lower-cased (RefProduceSpeed -> producespeed).
    template <typename TValue>
    static std::string TableName() {
        std::string name = eng::TypeName<TValue>().substr(3);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }

    template <typename TValue>
    static bool LoadByTable(const ParsedTable& table) {
        std::string name = TableName<TValue>();
        int ordinal = 3;
        for (const auto& [firstCell, cells] : table.rows) {
            try {
                LoadGenericLineBySelf<TValue>(cells, ordinal);
            } catch (const std::exception& failure) {
                eng::Log::Error(failure.what());
                eng::Log::Error(name + "表第" + std::to_string(ordinal) +
                                "行解析错误 字段填写错误或是枚举不存在或是存在空行");
            }
            ++ordinal;
        }
        eng::Log::Info("LoadTable:<" + name + "> end !!! cnt:" + std::to_string(TValue::GetMap().size()));
        return true;
    }

    template <typename TValue>
    static void LoadGenericLineBySelf(const TableRow& cells, int ordinal) {
        auto row = std::make_unique<TValue>();
        const std::string* keyCell = cells.Find(row->GetFirstKeyName());
        typename TValue::KeyType key{};
        if constexpr (std::is_same_v<typename TValue::KeyType, int>) {
            key = keyCell ? eng::culture::ParseInt(*keyCell).value_or(0) : 0;
        } else {
            key = keyCell ? *keyCell : std::string();
        }
        row->LoadByLine(cells, ordinal);
        row->ClearData();
        TValue::Table().Put(key, std::move(row));
    }
};

// Loads tables through the asset loader; pendings counts requested files not yet turned into rows.
template <typename T>
class BaseRefDataMgr : public Singleton<T> {
public:
    // Loads one table now.
    template <typename TValue>
    void LoadGeneric() {
        std::string name = TableLoader::TableName<TValue>();
        eng::Log::Info("LoadTable:<" + name + "> start ...");
        Request<TValue>(name);
    }

    // Loads one table and ends once no table of this manager is pending.
    template <typename TValue>
    eng::Routine Co_LoadGeneric(std::string tableName = {}) {
        if (tableName.empty()) tableName = TableLoader::TableName<TValue>();
        Request<TValue>(tableName);
        while (pendings >= 1) co_await eng::NextFrame{};
    }

    // Replaces a table's rows with those of a table text, logging as a shipped load does.
    template <typename TValue>
    void LoadTableText(std::string_view text) {
        TValue::Table().Clear();
        ParsedTable table = D2TableMgr::LoadTableByText(TableLoader::TableName<TValue>(), text, 2, 3);
        TableLoader::LoadByTable<TValue>(table);
    }

    int pendings = 0;
    // Tables whose file was missing or held no row: the shipped data is broken.
    std::vector<std::string> failedTables;

private:
    template <typename TValue>
    void Request(const std::string& name) {
        ++pendings;
        LocalAssetMgr::Instance().Load_RefData(name, [this, &name](const std::string* text) {
            ParsedTable table = D2TableMgr::LoadTable(name, text, 2, 3);
            if (table.empty()) failedTables.push_back(name);
            if (TableLoader::LoadByTable<TValue>(table)) --pendings;
        });
    }
};
