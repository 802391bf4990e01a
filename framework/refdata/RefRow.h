#pragma once
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/core/Singleton.h"
#include "framework/refdata/RefBase.h"

// The rows of one table: owned here, in file order, and by key.
template <typename T, typename Key>
class RefTable {
public:
    // A key already present keeps its place and takes the new row.
    void Put(const Key& key, std::unique_ptr<T> row) {
        RegisterReset();
        T* raw = row.get();
        auto it = map_.find(key);
        if (it != map_.end()) {
            for (auto& owned : rows_) {
                if (owned.get() == it->second) owned = std::move(row);
            }
            for (auto& listed : list_) {
                if (listed == it->second) listed = raw;
            }
            it->second = raw;
            return;
        }
        map_.emplace(key, raw);
        list_.push_back(raw);
        rows_.push_back(std::move(row));
    }
    void Clear() {
        map_.clear();
        list_.clear();
        rows_.clear();
    }
    const std::vector<T*>& list() const { return list_; }
    const std::map<Key, T*>& map() const { return map_; }

private:
    // Tests start from a fresh game: the rows go with the singletons.
    void RegisterReset() {
        if (registered_) return;
        registered_ = true;
        SingletonRegistry::Register([this] {
            Clear();
            registered_ = false;
        });
    }

    std::vector<std::unique_ptr<T>> rows_;
    std::vector<T*> list_;
    std::map<Key, T*> map_;
    bool registered_ = false;
};

// Base of a row class T keyed by Key: its table, the look-up and its miss line.
template <typename T, typename Key = int>
class RefRow : public RefBase {
public:
    using KeyType = Key;

    static RefTable<T, Key>& Table() {
        static RefTable<T, Key> table;
        return table;
    }
    // Rows in file order.
    static const std::vector<T*>& GetList() { return Table().list(); }
    static const std::map<Key, T*>& GetMap() { return Table().map(); }

    static T* GetRef(int id)
        requires std::is_same_v<Key, int>
    {
        const auto& map = Table().map();
        auto it = map.find(id);
        if (it != map.end()) return it->second;
        eng::Log::Error("error " + eng::TypeName<T>() + " key:" + std::to_string(id));
        return nullptr;
    }

protected:
    std::string RowTypeName() const override { return eng::TypeName<T>(); }
};
