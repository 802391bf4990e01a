#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/runtime/Runtime.h"
#include "engine/store/MemoryPrefStore.h"
#include "engine/store/SqliteHandle.h"
#include "engine/store/SqlitePrefStore.h"
#include "framework/save/LocalSave.h"

namespace fs = std::filesystem;

namespace {

constexpr int kKeys = 2000;
constexpr int kSetsPerFrame = 10;

// The naive way to persist preferences: the whole file is written again on every set.
class RewriteFileStore : public eng::MemoryPrefStore {
public:
    explicit RewriteFileStore(fs::path file) : file_(std::move(file)) {}
    void SetInt(std::string_view key, int value) override {
        MemoryPrefStore::SetInt(key, value);
        Save();
    }
    void SetFloat(std::string_view key, float value) override {
        MemoryPrefStore::SetFloat(key, value);
        Save();
    }
    void SetString(std::string_view key, std::string_view value) override {
        MemoryPrefStore::SetString(key, value);
        Save();
    }

private:
    void Save() {
        std::string text;
        for (const auto& [key, value] : values()) {
            text += key;
            if (auto* i = std::get_if<int>(&value)) text += "\tint\t" + std::to_string(*i);
            else if (auto* f = std::get_if<float>(&value)) text += "\tfloat\t" + eng::culture::FormatFloat(*f);
            else text += "\tstring\t" + std::get<std::string>(value);
            text += '\n';
        }
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << text;
    }
    fs::path file_;
};

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "prefbench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

using StoreMaker = std::function<std::unique_ptr<eng::PrefStore>(const fs::path& folder)>;

// Preference writes through LocalSave on a store holding 2,000 keys, a commit every ten sets,
// one frame of a 60 Hz game clock apart (so the store's minute sync is part of the cost).
// Wall time, since the file store waits on the file system.
void BM_PrefWrites(benchmark::State& state, StoreMaker make) {
    ScratchFolder folder;
    eng::Runtime runtime;
    runtime.SetStore(make(folder.path));
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("Factory_" + std::to_string(i) + "_Coin");
    for (int i = 0; i < kKeys; ++i) LocalSave::SetInt(keys[i], i);
    runtime.store().Commit();

    size_t next = 0;
    for (auto _ : state) {
        for (int s = 0; s < kSetsPerFrame; ++s, ++next) {
            LocalSave::SetInt(keys[next % kKeys], static_cast<int>(next));
        }
        runtime.store().AdvanceClock(1.0 / 60);
        runtime.store().Commit();
    }
    state.SetItemsProcessed(state.iterations() * kSetsPerFrame);
}

BENCHMARK_CAPTURE(BM_PrefWrites, Sqlite, [](const fs::path& folder) -> std::unique_ptr<eng::PrefStore> {
    return eng::SqlitePrefStore::Open(folder);
})->UseRealTime();
BENCHMARK_CAPTURE(BM_PrefWrites, RewriteWholeFile, [](const fs::path& folder) -> std::unique_ptr<eng::PrefStore> {
    return std::make_unique<RewriteFileStore>(folder / "prefs.txt");
})->UseRealTime();

// The floor: the same table and the same writes as raw SQLite batched upserts, one prepared
// statement and one transaction per ten sets, with no store or save layer in between.
class RawSqlite {
public:
    RawSqlite(const fs::path& file, std::initializer_list<const char*> settings) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        db_.reset(raw);
        for (const char* setting : settings) Exec(setting);
        Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)");
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_.get(),
                           "INSERT INTO prefs(key, kind, value) VALUES(?1, 'int', ?2) "
                           "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                           -1, &stmt, nullptr);
        upsert_.reset(stmt);
    }
    bool ok() const { return db_ && upsert_; }
    void Exec(const char* sql) { sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr); }
    void Upsert(const std::string& key, int value) {
        sqlite3_bind_text(upsert_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(upsert_.get(), 2, value);
        sqlite3_step(upsert_.get());
        sqlite3_reset(upsert_.get());
    }

private:
    eng::SqliteDb db_;
    eng::SqliteStatement upsert_;
};

void RunRawSqliteBatched(benchmark::State& state, std::initializer_list<const char*> settings) {
    ScratchFolder folder;
    RawSqlite db(folder.path / "prefs.db", settings);
    if (!db.ok()) {
        state.SkipWithError("could not open the database");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("Factory_" + std::to_string(i) + "_Coin");
    db.Exec("BEGIN");
    for (int i = 0; i < kKeys; ++i) db.Upsert(keys[i], i);
    db.Exec("COMMIT");

    size_t next = 0;
    for (auto _ : state) {
        db.Exec("BEGIN");
        for (int s = 0; s < kSetsPerFrame; ++s, ++next) db.Upsert(keys[next % kKeys], static_cast<int>(next));
        db.Exec("COMMIT");
    }
    state.SetItemsProcessed(state.iterations() * kSetsPerFrame);
}

void BM_PrefWrites_RawSqliteBatched(benchmark::State& state) {
    RunRawSqliteBatched(state, {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"});
}
BENCHMARK(BM_PrefWrites_RawSqliteBatched)->UseRealTime();

// The same upserts with the settings the store opens its file with: 1 KiB pages, the lock held
// by the connection, an 8 MiB log before each checkpoint.
void BM_PrefWrites_RawSqliteBatchedStoreSettings(benchmark::State& state) {
    RunRawSqliteBatched(state, {"PRAGMA page_size=1024", "PRAGMA locking_mode=EXCLUSIVE", "PRAGMA journal_mode=WAL",
                                "PRAGMA synchronous=NORMAL", "PRAGMA wal_autocheckpoint=8192"});
}
BENCHMARK(BM_PrefWrites_RawSqliteBatchedStoreSettings)->UseRealTime();

}  // namespace
