#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/store/MemoryPrefStore.h"
#include "engine/store/SqliteHandle.h"

namespace eng {

// The preference store of the game: one SQLite database in WAL mode with one table
//   prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), value NOT NULL)
// Every value is loaded at open and read from memory. Sets and deletes are recorded and
// written by Commit in one transaction, so a killed process loses at most the frame it was in.
// A commit reaches the log unsynced; the log is synced at the first commit of a session, at
// one that gives a key its first row (a first-start choice), and once the oldest unsynced
// commit is kSyncSeconds old on the game's clock. So a power cut takes at most the last minute
// of play, and the frame's commit rarely waits on the disk. The log is copied into the file
// once it is long, and at a flush.
// While writes fail (a full disk) the changes are kept, and each retry first checkpoints,
// which frees the log.
// The connection holds the file's lock while it is open: a second copy of the game finds the
// save in use, says so and keeps its own progress in memory, leaving the file as it was.
// A file that is not a readable store is renamed aside (never deleted) and replaced by a fresh one.
// Used from the game's thread only: its connections run without SQLite's locks.
class SqlitePrefStore : public PrefStore {
public:
    static constexpr const char* kFileName = "prefs.db";

    // Creates the folder when missing and opens the store file in it.
    static std::unique_ptr<SqlitePrefStore> Open(const std::filesystem::path& folder);
    // $XDG_DATA_HOME/eggfactory, else ~/.local/share/eggfactory.
    static std::filesystem::path DefaultFolder();

    explicit SqlitePrefStore(std::filesystem::path file);
    ~SqlitePrefStore() override;
    SqlitePrefStore(const SqlitePrefStore&) = delete;
    SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

    bool HasKey(std::string_view key) const override { return cache_.HasKey(key); }
    std::optional<Kind> KindOf(std::string_view key) const override { return cache_.KindOf(key); }
    std::optional<int> GetInt(std::string_view key) const override { return cache_.GetInt(key); }
    std::optional<float> GetFloat(std::string_view key) const override { return cache_.GetFloat(key); }
    std::optional<std::string> GetString(std::string_view key) const override { return cache_.GetString(key); }

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    size_t Size() const override { return cache_.Size(); }

    static constexpr double kSyncSeconds = 60;
    // How often a failing write or sync is tried again, on the game's clock (a flush always tries).
    static constexpr double kRetrySeconds = 1;

    void Commit() override;
    // Commits and checkpoints the log into the database file.
    void Flush() override;
    void AdvanceClock(double seconds) override { clock_ += seconds; }
    bool writeFailing() const override { return writeFailing_; }

    // False when no file could be opened: values then live in memory only.
    bool persistent() const { return db_ != nullptr; }
    // True when the file was loaded but cannot be written: values then live in memory only.
    bool readOnly() const { return readOnly_; }
    // True when another running copy of the game holds the file: values then live in memory only.
    bool inUse() const { return inUse_; }
    // While held, commits and flushes write nothing and the changes wait in memory for the
    // first commit after the release.
    void HoldWrites(bool held) { held_ = held; }
    // Writes nothing more for the rest of the session: changes not yet written stay in memory
    // only, and the file is closed as it stands.
    void KeepInMemory();
    bool keptInMemory() const { return keptInMemory_; }
    const std::filesystem::path& file() const { return file_; }

private:
    enum class OpenResult { Ok, Unreadable, InUse, Failed };
    // A key's row on disk (id 0 while it has none) with its kind there and, while the key has
    // changes to write, its cached value (nullptr to delete it).
    struct Row {
        sqlite3_int64 id = 0;
        const MemoryPrefStore::Value* value = nullptr;
        std::optional<Kind> kind;
        bool pending = false;
    };
    using Rows = std::unordered_map<std::string, Row, MemoryPrefStore::KeyHash, std::equal_to<>>;

    void Start();
    OpenResult OpenFile(std::string& reason);
    OpenResult CheckSchema(bool& empty, std::string& reason);
    OpenResult Failure(std::string& reason) const;
    OpenResult Load(std::string& reason);
    bool SetCheckpointSize();
    bool Prepare();
    void Close();
    void Drop();
    bool MoveAside(std::string& aside);
    bool OpenToRead();
    bool LoadReadOnly(const std::string& uri);
    bool LoadCopyWithLog();

    bool Exec(const char* sql);
    bool Run(sqlite3_stmt* stmt, sqlite3_int64* rowid = nullptr);
    bool HasChanges() const { return !pending_.empty() || clearAll_; }
    bool WriteChanges(bool flushing);
    bool SyncDue() const;
    bool Checkpoint(int mode);
    bool SyncLog();
    bool Synced();
    bool SyncFailed(const std::string& why);
    bool WriteKey(Rows::value_type& row);
    void Written();
    void ForgetIds();
    bool WritePending();
    std::string LastError() const;

    void Record(std::string_view key, const MemoryPrefStore::Value* value);

    std::filesystem::path file_;
    MemoryPrefStore cache_;
    Rows rows_;
    std::vector<Rows::value_type*> pending_;  // nodes stay put as the rows grow
    bool clearAll_ = false;
    bool writeFailing_ = false;
    bool syncFailing_ = false;

    double clock_ = 0;
    std::optional<double> unsyncedSince_;  // the game time of the oldest commit not yet synced
    bool sessionSynced_ = false;
    bool newRows_ = false;  // an unsynced commit gave a key its first row
    double retryAt_ = 0;
    bool readOnly_ = false;
    bool inUse_ = false;
    bool keptInMemory_ = false;
    bool held_ = false;

    SqliteDb db_;
    struct Statements {
        SqliteStatement begin, commit, rollback, upsert, update, remove, removeAll;
    } stmts_;  // after db_: finalized before the connection closes
};

}  // namespace eng
