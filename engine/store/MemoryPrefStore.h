#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/store/PrefStore.h"

namespace eng {

// The in-memory store of unit tests; also the read cache of the SQLite store.
class MemoryPrefStore : public PrefStore {
public:
    using Value = std::variant<int, float, std::string>;
    // Hashes keys held and keys looked up alike, so a lookup makes no string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    // In no order; a value stays at its address until its key is deleted.
    using Values = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    bool HasKey(std::string_view key) const override;
    std::optional<Kind> KindOf(std::string_view key) const override;
    std::optional<int> GetInt(std::string_view key) const override;
    std::optional<float> GetFloat(std::string_view key) const override;
    std::optional<std::string> GetString(std::string_view key) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    size_t Size() const override { return values_.size(); }

    const Values& values() const { return values_; }
    static Kind KindOfValue(const Value& value) { return static_cast<Kind>(value.index()); }
    const Value* Find(std::string_view key) const;
    // Sets the key and returns its stored value; nullptr when it already held this very value
    // (same kind, same bits). The value stays where it is until the key is deleted.
    const Value* Assign(std::string_view key, Value value);

private:
    Values values_;
};

}  // namespace eng
