#include "engine/store/SqlitePrefStore.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

namespace {

namespace fs = std::filesystem;

// How long a write waits for another connection's lock before it fails for this frame.
constexpr int kBusyMs = 250;

// The log is copied into the database once it holds this much. Each copy waits on the disk
// twice whatever its size, so a longer log spreads the wait over more frames.
constexpr int kCheckpointLogBytes = 8 << 20;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK (kind IN ('int','float','string')), "
    "value NOT NULL)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value RETURNING rowid";
// For a row whose id and kind are known: a failed commit forgets the ids it handed out.
constexpr const char* kUpdateValue = "UPDATE prefs SET value = ?2 WHERE rowid = ?1";

constexpr const char* kKindNames[] = {"int", "float", "string"};

std::optional<PrefStore::Kind> KindNamed(std::string_view name) {
    for (size_t i = 0; i < std::size(kKindNames); ++i) {
        if (name == kKindNames[i]) return static_cast<PrefStore::Kind>(i);
    }
    return std::nullopt;
}

// Binds a value as the statement's parameter at index.
void BindValue(sqlite3_stmt* stmt, int index, const MemoryPrefStore::Value& value) {
    if (auto* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(stmt, index, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_double(stmt, index, *f);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

// The columns of the prefs table as PRAGMA table_info reports them: name, type, notnull, pk.
struct Column {
    std::string name, type;
    int notNull, pk;
    bool operator==(const Column&) const = default;
};
const Column kColumns[] = {{"key", "TEXT", 0, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}};

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

bool IsUnreadable(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsLocked(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A path as the path part of a file: URI.
std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            const char* hex = "0123456789ABCDEF";
            out += '%';
            out += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            out += hex[static_cast<unsigned char>(c) & 0xF];
        } else {
            out += c;
        }
    }
    return out;
}

// SQLite counts the memory it holds under a process-wide lock on every allocation, and the game
// reads no count. The setting takes effect only before SQLite first starts in the process.
void StopMemoryCounts() {
    static const int once = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)once;
}

// Each connection is used from one thread at a time.
int OpenFlags(int flags) {
    StopMemoryCounts();
    return flags | SQLITE_OPEN_NOMUTEX;
}

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// Puts one row into the cache; a value that does not match its kind is left out. Returns the
// row's kind, if it names one.
std::optional<PrefStore::Kind> LoadRow(sqlite3_stmt* stmt, const std::string& key, MemoryPrefStore& into) {
    using Kind = PrefStore::Kind;
    std::string name = ColumnText(stmt, 1);
    std::optional<Kind> kind = KindNamed(name);
    int type = sqlite3_column_type(stmt, 2);
    if (kind == Kind::Int && type == SQLITE_INTEGER) {
        sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            into.SetInt(key, static_cast<int>(v));
            return kind;
        }
    } else if (kind == Kind::Float && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        into.SetFloat(key, static_cast<float>(sqlite3_column_double(stmt, 2)));
        return kind;
    } else if (kind == Kind::String && type == SQLITE_TEXT) {
        into.SetString(key, ColumnText(stmt, 2));
        return kind;
    }
    Log::Error("prefs: the stored value of " + Quoted(key) + " is not a valid " + name + "; ignored");
    return kind;
}

}  // namespace

std::unique_ptr<SqlitePrefStore> SqlitePrefStore::Open(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Log::Error("prefs: cannot create the save folder " + folder.string() + ": " + ec.message());
    return std::make_unique<SqlitePrefStore>(folder / kFileName);
}

fs::path SqlitePrefStore::DefaultFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "eggfactory";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "eggfactory";
    return fs::current_path() / "eggfactory";
}

SqlitePrefStore::SqlitePrefStore(fs::path file) : file_(std::move(file)) { Start(); }

SqlitePrefStore::~SqlitePrefStore() { Flush(); }

// Opens the file; an unreadable one is moved aside and a fresh one made in its place.
void SqlitePrefStore::Start() {
    std::string reason;
    OpenResult result = OpenFile(reason);
    if (result == OpenResult::InUse) {
        Drop();
        inUse_ = true;
        Log::Error("prefs: " + file_.string() + " is in use by another running copy of the game (" + reason +
                   "); it is left as it is, and this copy keeps its progress in memory only");
        return;
    }
    if (result == OpenResult::Unreadable) {
        Drop();
        std::string aside;
        if (!MoveAside(aside)) {
            Log::Error("prefs: " + file_.string() + " is unreadable (" + reason +
                       ") and cannot be moved aside; keeping preferences in memory only");
            return;
        }
        Log::Error("prefs: " + file_.string() + " is unreadable (" + reason + "); moved aside to " + aside +
                   ", starting fresh");
        result = OpenFile(reason);
    }
    if (result != OpenResult::Ok) {
        Drop();
        if (OpenToRead()) {
            Log::Error("prefs: the save folder of " + file_.string() + " cannot be written (" + reason +
                       "); the saved progress is loaded, but progress from now on will not be kept");
            return;
        }
        Log::Error("prefs: cannot open " + file_.string() + " (" + reason + "); keeping preferences in memory only");
    }
}

// Loads a file that can be read but not written, and closes it again: it is never touched.
// Without the log's index file beside it, a file in a locked folder opens only as immutable,
// which skips the log: a log left by a killed game is then read from a copy.
bool SqlitePrefStore::OpenToRead() {
    std::error_code ec;
    if (!fs::is_regular_file(file_, ec)) return false;
    std::string path = "file:" + UriPath(file_.string());
    readOnly_ = LoadReadOnly(path + "?mode=ro") || LoadCopyWithLog() || LoadReadOnly(path + "?mode=ro&immutable=1");
    return readOnly_;
}

bool SqlitePrefStore::LoadReadOnly(const std::string& uri) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(uri.c_str(), &raw, OpenFlags(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI), nullptr);
    db_.reset(raw);
    bool empty = false;
    std::string reason;
    bool loaded = rc == SQLITE_OK && CheckSchema(empty, reason) == OpenResult::Ok && Load(reason) == OpenResult::Ok;
    Close();
    return loaded;
}

// Copies the file and its log to a scratch folder and loads the copy.
bool SqlitePrefStore::LoadCopyWithLog() {
    std::error_code ec;
    fs::path log = file_.string() + "-wal";
    if (!fs::is_regular_file(log, ec)) return false;
    std::string scratch = (fs::temp_directory_path(ec) / "eggfactory-save-XXXXXX").string();
    if (ec || !mkdtemp(scratch.data())) return false;
    fs::path copy = fs::path(scratch) / kFileName;
    bool loaded = fs::copy_file(file_, copy, ec) && fs::copy_file(log, copy.string() + "-wal", ec) &&
                  LoadReadOnly("file:" + UriPath(copy.string()) + "?mode=ro");
    fs::remove_all(scratch, ec);
    return loaded;
}

SqlitePrefStore::OpenResult SqlitePrefStore::OpenFile(std::string& reason) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file_.c_str(), &raw, OpenFlags(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        reason = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return IsUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, kBusyMs);
    // The first read takes the file's lock and the connection keeps it: no other process
    // writes the save under this one, and a frame's commit takes no locks. With the lock held
    // from the start the log's index lives in memory, with no shared-memory file.
    if (!Exec("PRAGMA locking_mode=EXCLUSIVE")) return Failure(reason);
    // Checked before anything is written, so a file moved aside is left as it was found.
    bool empty = false;
    OpenResult result = CheckSchema(empty, reason);
    if (result != OpenResult::Ok) return result;
    // A new file gets 1 KiB pages: a frame's few changed rows then write a few small pages to
    // the log rather than 4 KiB ones. An existing file keeps its page size.
    if ((empty && !Exec("PRAGMA page_size=1024")) || !Exec("PRAGMA journal_mode=WAL") ||
        !Exec("PRAGMA synchronous=NORMAL") || (empty && !Exec(kCreateTable)) || !SetCheckpointSize()) {
        return Failure(reason);
    }
    result = Load(reason);
    if (result == OpenResult::Ok && !Prepare()) {
        reason = LastError();
        result = OpenResult::Failed;
    }
    return result;
}

// A database must pass a quick check and hold the prefs table exactly, or be empty.
SqlitePrefStore::OpenResult SqlitePrefStore::CheckSchema(bool& empty, std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    auto fail = [&] { return Failure(reason); };
    if (sqlite3_prepare_v2(db_.get(), "PRAGMA quick_check", -1, &raw, nullptr) != SQLITE_OK) return fail();
    SqliteStatement check(raw);
    int rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail();
    if (std::string verdict = ColumnText(check.get(), 0); verdict != "ok") {
        reason = "integrity check: " + verdict;
        return OpenResult::Unreadable;
    }
    check.reset();

    if (sqlite3_prepare_v2(db_.get(), "PRAGMA table_info(prefs)", -1, &raw, nullptr) != SQLITE_OK) return fail();
    SqliteStatement info(raw);
    std::vector<Column> columns;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        columns.push_back({ColumnText(info.get(), 1), ColumnText(info.get(), 2), sqlite3_column_int(info.get(), 3),
                           sqlite3_column_int(info.get(), 5)});
    }
    if (rc != SQLITE_DONE) return fail();
    if (columns.empty()) {
        if (sqlite3_prepare_v2(db_.get(), "SELECT count(*) FROM sqlite_master", -1, &raw, nullptr) != SQLITE_OK)
            return fail();
        SqliteStatement count(raw);
        if (sqlite3_step(count.get()) != SQLITE_ROW) return fail();
        if (sqlite3_column_int(count.get(), 0) != 0) {
            reason = "no prefs table";
            return OpenResult::Unreadable;
        }
        empty = true;
        return OpenResult::Ok;
    }
    if (!std::equal(columns.begin(), columns.end(), std::begin(kColumns), std::end(kColumns))) {
        reason = "unexpected prefs table";
        return OpenResult::Unreadable;
    }
    return OpenResult::Ok;
}

// Why the last call failed, as an open result with its reason.
SqlitePrefStore::OpenResult SqlitePrefStore::Failure(std::string& reason) const {
    reason = LastError();
    int rc = db_ ? sqlite3_extended_errcode(db_.get()) : SQLITE_ERROR;
    if (IsUnreadable(rc)) return OpenResult::Unreadable;
    return IsLocked(rc) ? OpenResult::InUse : OpenResult::Failed;
}

SqlitePrefStore::OpenResult SqlitePrefStore::Load(std::string& reason) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, kind, value, rowid FROM prefs", -1, &raw, nullptr);
    SqliteStatement select(raw);
    MemoryPrefStore loaded;
    Rows rows;
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
            std::string key = ColumnText(select.get(), 0);
            Row row{.id = sqlite3_column_int64(select.get(), 3), .kind = LoadRow(select.get(), key, loaded)};
            rows.emplace(std::move(key), row);
        }
    }
    if (rc != SQLITE_DONE) return Failure(reason);
    cache_ = std::move(loaded);
    rows_ = std::move(rows);
    return OpenResult::Ok;
}

// Sets the log size that starts a checkpoint, in pages of this file.
bool SqlitePrefStore::SetCheckpointSize() {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), "PRAGMA page_size", -1, &raw, nullptr) != SQLITE_OK) return false;
    SqliteStatement pageSize(raw);
    if (sqlite3_step(pageSize.get()) != SQLITE_ROW) return false;
    int pages = kCheckpointLogBytes / std::max(sqlite3_column_int(pageSize.get(), 0), 512);
    return sqlite3_wal_autocheckpoint(db_.get(), pages) == SQLITE_OK;
}

bool SqlitePrefStore::Prepare() {
    auto prepare = [&](SqliteStatement& into, const char* sql) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        into.reset(raw);
        return rc == SQLITE_OK;
    };
    return prepare(stmts_.begin, "BEGIN IMMEDIATE") && prepare(stmts_.commit, "COMMIT") &&
           prepare(stmts_.rollback, "ROLLBACK") && prepare(stmts_.upsert, kUpsert) &&
           prepare(stmts_.update, kUpdateValue) &&
           prepare(stmts_.remove, "DELETE FROM prefs WHERE key = ?1") &&
           prepare(stmts_.removeAll, "DELETE FROM prefs");
}

void SqlitePrefStore::Close() {
    stmts_ = {};
    db_.reset();
}

// Closes the file and forgets what was loaded from it.
void SqlitePrefStore::Drop() {
    Close();
    cache_.DeleteAll();
    rows_.clear();
    pending_.clear();
}

// Renames the file and its log files to <name>.corrupt-<unix time>[-n].
bool SqlitePrefStore::MoveAside(std::string& aside) {
    auto now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    std::string base = file_.string() + ".corrupt-" + std::to_string(now.count());
    fs::path target = base;
    for (int n = 2; fs::exists(target); ++n) target = base + "-" + std::to_string(n);
    std::error_code ec;
    fs::rename(file_, target, ec);
    if (ec) return false;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file_.string() + suffix;
        if (fs::exists(side, ec)) fs::rename(side, target.string() + suffix, ec);
    }
    aside = target.string();
    return true;
}

void SqlitePrefStore::Record(std::string_view key, const MemoryPrefStore::Value* value) {
    auto row = rows_.find(key);
    if (row == rows_.end()) row = rows_.emplace(std::string(key), Row{}).first;
    row->second.value = value;
    if (row->second.pending) return;
    row->second.pending = true;
    pending_.push_back(&*row);
}

// A set that leaves the value as it was writes nothing: an unrecorded key's cached value is
// the one on disk, and a recorded one is written anyway.
void SqlitePrefStore::SetInt(std::string_view key, int value) {
    if (const auto* stored = cache_.Assign(key, value)) Record(key, stored);
}

void SqlitePrefStore::SetFloat(std::string_view key, float value) {
    if (const auto* stored = cache_.Assign(key, value)) Record(key, stored);
}

void SqlitePrefStore::SetString(std::string_view key, std::string_view value) {
    if (const auto* stored = cache_.Assign(key, std::string(value))) Record(key, stored);
}

void SqlitePrefStore::DeleteKey(std::string_view key) {
    cache_.DeleteKey(key);
    Record(key, nullptr);
}

void SqlitePrefStore::DeleteAll() {
    cache_.DeleteAll();
    rows_.clear();
    pending_.clear();
    clearAll_ = true;
}

void SqlitePrefStore::Commit() {
    if (!db_ || held_ || (HasChanges() && !WriteChanges(false))) return;
    if (SyncDue()) SyncLog();
}

// Writes the recorded changes in one transaction. On failure they are kept for the next commit.
// A commit that fails on a full disk may fail for want of room in the log, which a checkpoint
// frees: so each retry checkpoints first.
bool SqlitePrefStore::WriteChanges(bool flushing) {
    if (writeFailing_ && (flushing || clock_ >= retryAt_)) {
        retryAt_ = clock_ + kRetrySeconds;
        Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
    }
    if (!WritePending()) {
        std::string error = LastError();
        if (!sqlite3_get_autocommit(db_.get())) Run(stmts_.rollback.get());
        ForgetIds();
        if (!writeFailing_) Log::Error("prefs: cannot write " + file_.string() + ": " + error);
        writeFailing_ = true;
        return false;
    }
    if (writeFailing_) Log::Info("prefs: writing " + file_.string() + " again");
    writeFailing_ = false;
    Written();
    clearAll_ = false;
    if (!unsyncedSince_) unsyncedSince_ = clock_;
    return true;
}

bool SqlitePrefStore::SyncDue() const {
    if (!unsyncedSince_ || clock_ < retryAt_) return false;
    return !sessionSynced_ || newRows_ || clock_ - *unsyncedSince_ >= kSyncSeconds;
}

// A checkpoint syncs the log before it copies it into the file, and the file after.
bool SqlitePrefStore::Checkpoint(int mode) {
    int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, mode, nullptr, nullptr);
    if (rc == SQLITE_OK) return Synced();
    retryAt_ = clock_ + kRetrySeconds;
    if (IsLocked(rc)) return false;
    return SyncFailed("checkpoint failed: " + LastError());
}

// Every commit is in the log, so a synced log holds them all: one wait on the disk, where a
// checkpoint would wait on it three times (the log, the file, the log's restart after).
bool SqlitePrefStore::SyncLog() {
    sqlite3_file* log = nullptr;
    if (sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
        !log->pMethods) {
        return Checkpoint(SQLITE_CHECKPOINT_PASSIVE);
    }
    const int rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    if (rc == SQLITE_OK) return Synced();
    retryAt_ = clock_ + kRetrySeconds;
    return SyncFailed("cannot sync the log: " + std::string(sqlite3_errstr(rc)));
}

bool SqlitePrefStore::Synced() {
    if (syncFailing_) Log::Info("prefs: syncs of " + file_.string() + " work again");
    syncFailing_ = false;
    unsyncedSince_.reset();
    sessionSynced_ = true;
    newRows_ = false;
    return true;
}

bool SqlitePrefStore::SyncFailed(const std::string& why) {
    if (!syncFailing_ && !writeFailing_) Log::Error("prefs: " + why);
    syncFailing_ = true;
    return false;
}

bool SqlitePrefStore::WritePending() {
    if (!Run(stmts_.begin.get())) return false;
    if (clearAll_ && !Run(stmts_.removeAll.get())) return false;
    for (Rows::value_type* row : pending_) {
        if (!WriteKey(*row)) return false;
    }
    return Run(stmts_.commit.get());
}

// A deleted key's row gets id 0.
bool SqlitePrefStore::WriteKey(Rows::value_type& row) {
    const std::string& key = row.first;
    Row& written = row.second;
    const MemoryPrefStore::Value* value = written.value;
    if (!value) {
        written.id = 0;
        sqlite3_bind_text(stmts_.remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return Run(stmts_.remove.get());
    }
    // Most writes keep the key's kind and row: updating the value alone by the row's id skips
    // the key index and the kind check.
    Kind kind = MemoryPrefStore::KindOfValue(*value);
    if (written.id != 0 && written.kind == kind) {
        sqlite3_bind_int64(stmts_.update.get(), 1, written.id);
        BindValue(stmts_.update.get(), 2, *value);
        if (!Run(stmts_.update.get())) return false;
        if (sqlite3_changes(db_.get()) > 0) return true;
    }
    if (written.id == 0) newRows_ = true;
    sqlite3_stmt* upsert = stmts_.upsert.get();
    sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert, 2, kKindNames[static_cast<int>(kind)], -1, SQLITE_STATIC);
    BindValue(upsert, 3, *value);
    if (!Run(upsert, &written.id)) return false;
    written.kind = kind;
    return true;
}

// After a commit, deleted keys leave the rows and the others have nothing left to write.
void SqlitePrefStore::Written() {
    for (Rows::value_type* row : pending_) {
        if (row->second.id == 0) {
            rows_.erase(rows_.find(row->first));
        } else {
            row->second.pending = false;
            row->second.value = nullptr;
        }
    }
    pending_.clear();
}

// After a rolled-back commit the ids it gave to new rows may go to other keys, so its keys
// are written by key next time.
void SqlitePrefStore::ForgetIds() {
    for (Rows::value_type* row : pending_) row->second.id = 0;
}

void SqlitePrefStore::Flush() {
    if (!db_ || held_ || (HasChanges() && !WriteChanges(true))) return;
    Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
}

bool SqlitePrefStore::Exec(const char* sql) { return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool SqlitePrefStore::Run(sqlite3_stmt* stmt, sqlite3_int64* rowid) {
    int rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW && rowid) *rowid = sqlite3_column_int64(stmt, 0);
    sqlite3_reset(stmt);  // every parameter is bound again before the next run
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void SqlitePrefStore::KeepInMemory() {
    for (Rows::value_type* row : pending_) {
        row->second.pending = false;
        row->second.value = nullptr;
    }
    pending_.clear();
    clearAll_ = false;
    Close();
    keptInMemory_ = true;
}

std::string SqlitePrefStore::LastError() const { return db_ ? sqlite3_errmsg(db_.get()) : "no database"; }

}  // namespace eng
