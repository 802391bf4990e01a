/*
 * Keeps preferences as typed values in an in-memory map, where reads go through Find and writes
 * through Assign, and a getter answers only for the kind last stored under its key.
 */
#include "engine/store/MemoryPrefStore.h"

#include <cstring>

namespace eng {

const MemoryPrefStore::Value* MemoryPrefStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool MemoryPrefStore::HasKey(std::string_view key) const { return Find(key) != nullptr; }

std::optional<PrefStore::Kind> MemoryPrefStore::KindOf(std::string_view key) const {
    const Value* v = Find(key);
    if (!v) return std::nullopt;
    return KindOfValue(*v);
}

std::optional<int> MemoryPrefStore::GetInt(std::string_view key) const {
    const Value* v = Find(key);
    // Kinds are not converted: after SetFloat with 2.0f, GetInt gives nullopt, just as for a
    // missing key.
    if (!v || !std::holds_alternative<int>(*v)) return std::nullopt;
    return std::get<int>(*v);
}

std::optional<float> MemoryPrefStore::GetFloat(std::string_view key) const {
    const Value* v = Find(key);
    if (!v || !std::holds_alternative<float>(*v)) return std::nullopt;
    return std::get<float>(*v);
}

std::optional<std::string> MemoryPrefStore::GetString(std::string_view key) const {
    const Value* v = Find(key);
    if (!v || !std::holds_alternative<std::string>(*v)) return std::nullopt;
    return std::get<std::string>(*v);
}

namespace {

bool SameValue(const MemoryPrefStore::Value& a, const MemoryPrefStore::Value& b) {
    if (a.index() != b.index()) return false;
    // Compared by bits: 0.0f and -0.0f differ here though == calls them equal, and a NaN matches
    // the same NaN.
    if (auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

}  // namespace

// Returns the stored value if something changed, nullptr if not. Setting int 1 twice gives a
// pointer, then nullptr; float 1.0f after that replaces the int, as the kind differs.
const MemoryPrefStore::Value* MemoryPrefStore::Assign(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) return &values_.emplace(std::string(key), std::move(value)).first->second;
    if (SameValue(it->second, value)) return nullptr;
    it->second = std::move(value);
    return &it->second;
}

void MemoryPrefStore::SetInt(std::string_view key, int value) { Assign(key, value); }
void MemoryPrefStore::SetFloat(std::string_view key, float value) { Assign(key, value); }
void MemoryPrefStore::SetString(std::string_view key, std::string_view value) { Assign(key, std::string(value)); }

void MemoryPrefStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    // A missing key is left alone without an error.
    if (it != values_.end()) values_.erase(it);
}

void MemoryPrefStore::DeleteAll() { values_.clear(); }

}  // namespace eng
