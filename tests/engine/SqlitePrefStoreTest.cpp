#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "engine/core/Log.h"
#include "engine/store/SqlitePrefStore.h"
#include "framework/save/LocalSave.h"
#include "support/EngineFixture.h"
#include "support/JournalVfs.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;
using eng::LogCapture;
using eng::PrefStore;
using eng::SqlitePrefStore;

namespace {

// A second connection to the store file, to see what is on disk.
class RawDb {
public:
    explicit RawDb(const fs::path& file) {
        sqlite3* raw = nullptr;
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
        db_.reset(raw);
        sqlite3_busy_timeout(raw, 1000);
    }
    bool Exec(const std::string& sql) {
        return sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The rows of a query, each column as text.
    std::vector<std::vector<std::string>> Query(const std::string& sql) {
        std::vector<std::vector<std::string>> rows;
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return rows;
        eng::SqliteStatement stmt(raw);
        while (sqlite3_step(raw) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int c = 0; c < sqlite3_column_count(raw); ++c) {
                auto* t = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                row.emplace_back(t ? std::string(t, sqlite3_column_bytes(raw, c)) : "NULL");
            }
            rows.push_back(row);
        }
        return rows;
    }
    std::string One(const std::string& sql) {
        auto rows = Query(sql);
        return rows.empty() || rows[0].empty() ? "" : rows[0][0];
    }
    // key -> (kind, typeof(value))
    std::map<std::string, std::pair<std::string, std::string>> Kinds() {
        std::map<std::string, std::pair<std::string, std::string>> out;
        for (auto& r : Query("SELECT key, kind, typeof(value) FROM prefs")) out[r[0]] = {r[1], r[2]};
        return out;
    }

private:
    eng::SqliteDb db_;
};

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The store file and its log as a killed game would leave them now, copied aside and opened:
// an open store holds the file's lock, as the running game does.
class DiskImage {
public:
    explicit DiskImage(const fs::path& file) {
        for (const char* suffix : {"", "-wal"}) {
            fs::path from = file.string() + suffix;
            if (fs::exists(from)) fs::copy_file(from, copy_.path() / (file.filename().string() + suffix));
        }
        db_ = std::make_unique<RawDb>(copy_.path() / file.filename());
    }
    RawDb* operator->() { return db_.get(); }

private:
    TempFolder copy_;
    std::unique_ptr<RawDb> db_;
};

// Runs the check in a child process; returns the child's exit code.
int ExitCodeInChild(const std::function<int()>& check) {
    pid_t pid = fork();
    if (pid == 0) {
        eng::Log::SetEcho(false);
        _exit(check());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<fs::path> MovedAside(const fs::path& folder) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            out.push_back(e.path());
    }
    return out;
}

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return dir.path() / "prefs.db"; }
    std::unique_ptr<SqlitePrefStore> Open() { return SqlitePrefStore::Open(dir.path()); }
    DiskImage OnDisk() const { return DiskImage(File()); }
    // The bytes of the store file and its log.
    std::string DiskBytes() const { return ReadFile(File()) + ReadFile(File().string() + "-wal"); }
    TempFolder dir;
};

TEST_F(SqlitePrefStoreTest, EveryKindSurvivesReopenWithItsKind) {
    const std::string tricky("'; DROP TABLE prefs; --\0\xc3\xa9\xe4\xb8\xad", 29);
    {
        auto store = Open();
        ASSERT_TRUE(store->persistent());
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetFloat("tiny", 1.17549435e-38f);
        store->SetFloat("pi", 3.14159274f);
        store->SetString("empty", "");
        store->SetString("key with 'quote\"", tricky);
        store->SetString("changes", "text");
        store->SetInt("changes", 5);  // the last kind wins
        store->SetInt("changes later", 1);
        store->Commit();
        store->SetString("changes later", "text");  // a stored row takes the new kind
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("min"), INT_MIN);
    EXPECT_EQ(store->GetInt("max"), INT_MAX);
    EXPECT_EQ(store->GetFloat("tiny"), 1.17549435e-38f);
    EXPECT_EQ(store->GetFloat("pi"), 3.14159274f);
    EXPECT_EQ(store->GetString("empty"), "");
    EXPECT_EQ(store->GetString("key with 'quote\""), tricky);
    EXPECT_EQ(store->KindOf("changes"), PrefStore::Kind::Int);
    EXPECT_EQ(store->GetString("changes"), std::nullopt);
    EXPECT_EQ(store->GetString("changes later"), "text");
    EXPECT_EQ(store->Size(), 8u);

    DiskImage raw = OnDisk();
    EXPECT_EQ(raw->One("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(raw->One("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'"), "prefs");
    auto kinds = raw->Kinds();
    EXPECT_EQ(kinds["max"], (std::pair<std::string, std::string>{"int", "integer"}));
    EXPECT_EQ(kinds["pi"], (std::pair<std::string, std::string>{"float", "real"}));
    EXPECT_EQ(kinds["empty"], (std::pair<std::string, std::string>{"string", "text"}));
    EXPECT_EQ(kinds["changes later"], (std::pair<std::string, std::string>{"string", "text"}));
}

TEST_F(SqlitePrefStoreTest, SetsReachTheFileOnlyWithTheFrameCommit) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetString("b", "x");
    EXPECT_EQ(OnDisk()->One("SELECT count(*) FROM prefs"), "0");
    EXPECT_EQ(store->GetInt("a"), 1);  // reads come from memory

    store->Commit();
    EXPECT_EQ(OnDisk()->One("SELECT count(*) FROM prefs"), "2");

    store->SetInt("a", 2);
    store->Flush();
    EXPECT_EQ(OnDisk()->One("SELECT value FROM prefs WHERE key = 'a'"), "2");
}

TEST_F(SqlitePrefStoreTest, OnlySetsThatChangeAValueReachTheFile) {
    auto store = Open();
    auto setAll = [&](float f) {
        store->SetInt("a", 1);
        store->SetFloat("f", f);
        store->SetString("s", "x");
        store->Commit();
    };
    setAll(0.0f);
    const std::string written = DiskBytes();

    setAll(0.0f);
    EXPECT_TRUE(DiskBytes() == written) << "nothing is written";

    setAll(-0.0f);  // equal as floats, not as bits
    EXPECT_FALSE(DiskBytes() == written);

    store->DeleteAll();
    setAll(-0.0f);  // the same values again, after the table was cleared
    EXPECT_EQ(OnDisk()->One("SELECT group_concat(key) FROM (SELECT key FROM prefs ORDER BY key)"), "a,f,s");
}

TEST_F(SqlitePrefStoreTest, TheRuntimeCommitsAtFrameEndAndSaveDataAtOnce) {
    eng::Runtime runtime;
    runtime.SetStore(Open());
    LocalSave::SetInt("Level", 3);
    EXPECT_EQ(OnDisk()->One("SELECT count(*) FROM prefs"), "0");
    runtime.Frame(1.0 / 60);
    EXPECT_EQ(OnDisk()->One("SELECT value FROM prefs WHERE key = 'Level'"), "3");

    LocalSave::SetInt("Level", 4);
    LocalSave::SaveData();
    EXPECT_EQ(OnDisk()->One("SELECT value FROM prefs WHERE key = 'Level'"), "4");

    LocalSave::SetInt("Level", 5);
    runtime.SetFocus(false);
    EXPECT_EQ(OnDisk()->One("SELECT value FROM prefs WHERE key = 'Level'"), "5");
}

TEST_F(SqlitePrefStoreTest, DeletesPersist) {
    {
        auto store = Open();
        for (const char* k : {"a", "b", "c"}) store->SetInt(k, 1);
        store->Commit();
        store->DeleteKey("b");
        store->SetInt("c", 2);
        store->DeleteKey("c");  // set then deleted in one frame
        store->DeleteKey("a");
        store->SetInt("a", 1);  // deleted then set again in one frame
    }
    {
        auto store = Open();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        EXPECT_FALSE(store->HasKey("c"));
        store->DeleteAll();
        store->SetString("d", "after");  // a set after DeleteAll in the same frame stays
    }
    auto store = Open();
    EXPECT_EQ(store->Size(), 1u);
    EXPECT_EQ(store->GetString("d"), "after");
}

// Writes a store large enough to span many pages and closes it.
void WriteLargeStore(const fs::path& folder) {
    auto store = SqlitePrefStore::Open(folder);
    for (int i = 0; i < 2000; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

struct BrokenFile {
    const char* name;
    std::function<void(const fs::path& folder)> make;
};

const BrokenFile kBrokenFiles[] = {
    {"not a database",
     [](const fs::path& folder) { std::ofstream(folder / "prefs.db") << std::string(5000, 'x') << "not sqlite"; }},
    {"truncated",
     [](const fs::path& folder) {
         WriteLargeStore(folder);
         fs::resize_file(folder / "prefs.db", fs::file_size(folder / "prefs.db") / 2);
     }},
    {"header only",
     [](const fs::path& folder) {
         WriteLargeStore(folder);
         fs::resize_file(folder / "prefs.db", 100);
     }},
    {"no prefs table",
     [](const fs::path& folder) {
         RawDb(folder / "prefs.db").Exec("CREATE TABLE other(x); INSERT INTO other VALUES(1)");
     }},
    {"other prefs columns",
     [](const fs::path& folder) {
         RawDb(folder / "prefs.db").Exec("CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('a','1')");
     }},
};

TEST_F(SqlitePrefStoreTest, AnUnreadableFileIsMovedAsideLoggedAndReplaced) {
    for (const BrokenFile& broken : kBrokenFiles) {
        SCOPED_TRACE(broken.name);
        TempFolder folder;
        // RawDb opens with READWRITE only, so create the file first for the schema cases.
        std::ofstream(folder.path() / "prefs.db").close();
        broken.make(folder.path());
        std::string before = ReadFile(folder.path() / "prefs.db");
        LogCapture log;
        {
            auto store = SqlitePrefStore::Open(folder.path());
            EXPECT_TRUE(store->persistent());
            EXPECT_EQ(store->Size(), 0u);
            store->SetInt("fresh", 1);
        }
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("moved aside"));
        auto moved = MovedAside(folder.path());
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(ReadFile(moved[0]) == before) << "the moved file was changed";

        auto reopened = SqlitePrefStore::Open(folder.path());
        EXPECT_EQ(reopened->GetInt("fresh"), 1);
        EXPECT_EQ(log.ErrorCount(), 1);
    }
}

TEST_F(SqlitePrefStoreTest, RowsThatDoNotMatchTheirKindAreSkippedWithAnError) {
    Open().reset();
    RawDb(File()).Exec(
        "INSERT INTO prefs VALUES('textInt', 'int', 'abc'), ('big', 'int', 4294967296), "
        "('blob', 'string', x'00'), ('good', 'int', 7)");
    LogCapture log;
    auto store = Open();
    EXPECT_EQ(store->GetInt("good"), 7);
    EXPECT_FALSE(store->HasKey("textInt"));
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_FALSE(store->HasKey("blob"));
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("\"textInt\""));
    EXPECT_TRUE(MovedAside(dir.path()).empty());
}

// In a child process, a file size limit stands in for a full disk.
class DiskSpace {
public:
    DiskSpace() {
        signal(SIGXFSZ, SIG_IGN);
        known_ = getrlimit(RLIMIT_FSIZE, &normal_) == 0;
    }
    bool Fill() {
        rlimit full = normal_;
        full.rlim_cur = 0;
        return known_ && setrlimit(RLIMIT_FSIZE, &full) == 0;
    }
    bool Free() { return known_ && setrlimit(RLIMIT_FSIZE, &normal_) == 0; }

private:
    rlimit normal_{};
    bool known_ = false;
};

// The disk refuses writes for a while.
TEST_F(SqlitePrefStoreTest, AFailingWriteIsLoggedOnceAndRetriedLater) {
    int code = ExitCodeInChild([&] {
        DiskSpace disk;
        auto store = Open();
        LogCapture log;
        if (!disk.Fill()) return 11;
        store->SetInt("a", 1);
        store->Commit();
        store->SetInt("b", 2);
        store->Commit();
        if (log.ErrorCount() != 1 || store->GetInt("b") != 2) return 1;

        if (!disk.Free()) return 12;
        store->Commit();
        return log.ErrorCount() == 1 && log.Contains("again") ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    RawDb raw(File());
    EXPECT_EQ(raw.One("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(raw.One("SELECT group_concat(key || '=' || value) FROM (SELECT * FROM prefs ORDER BY key)"), "a=1,b=2");
}

// A rolled-back commit numbered "a" with the row id of "k4", whose delete it also rolled back.
// The next commit must write "a" as a row of its own, not over "k4". A key stored as an int and
// then set as text takes the new kind.
TEST_F(SqlitePrefStoreTest, AFailedCommitLeavesNoRowIdsBehind) {
    int code = ExitCodeInChild([&] {
        DiskSpace disk;
        auto store = Open();
        for (int i = 1; i <= 4; ++i) store->SetInt("k" + std::to_string(i), i);
        store->Commit();
        if (!disk.Fill()) return 11;
        store->DeleteKey("k4");
        store->SetInt("a", 10);
        store->Commit();
        if (!disk.Free()) return 12;
        store->SetInt("k4", 44);
        store->Commit();
        return 0;
    });
    ASSERT_EQ(code, 0);
    const char* rows = "SELECT group_concat(key || '=' || value) FROM (SELECT * FROM prefs ORDER BY key)";
    EXPECT_EQ(OnDisk()->One(rows), "a=10,k1=1,k2=2,k3=3,k4=44");

    Open()->SetString("k1", "one");
    EXPECT_EQ(OnDisk()->Kinds()["k1"], (std::pair<std::string, std::string>{"string", "text"}));
    EXPECT_EQ(Open()->GetString("k1"), "one");
}

// A second copy of the game started on the same save: it says so once, keeps its progress in
// memory and writes nothing, while the first copy goes on saving.
TEST_F(SqlitePrefStoreTest, ASecondCopyFindsTheSaveInUseAndLeavesItAlone) {
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        eng::Log::SetEcho(false);
        close(go[1]);
        auto store = Open();
        store->SetInt("Level", 3);
        store->Commit();
        char c = 1;
        if (write(ready[1], &c, 1) != 1 || read(go[0], &c, 1) != 1) _exit(1);
        store->SetInt("Level", 4);
        store->Commit();
        store.reset();
        _exit(0);
    }
    close(ready[1]);
    close(go[0]);
    char c = 0;
    EXPECT_EQ(read(ready[0], &c, 1), 1);
    {
        LogCapture log;
        auto second = Open();
        EXPECT_FALSE(second->persistent());
        EXPECT_EQ(second->Size(), 0u);
        EXPECT_EQ(log.ErrorCount(), 1);
        EXPECT_TRUE(log.Contains("in use by another running copy"));
        second->SetInt("Level", 1);
        second->SetInt("SecondCopy", 1);
        second->Flush();
    }
    EXPECT_EQ(write(go[1], &c, 1), 1);
    close(go[1]);
    close(ready[0]);
    int status = 0;
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto store = Open();
    EXPECT_EQ(store->GetInt("Level"), 4);
    EXPECT_FALSE(store->HasKey("SecondCopy"));
    EXPECT_TRUE(MovedAside(dir.path()).empty());
}

// Kept in memory, the store plays on with every value, and the file keeps only what was
// committed before: changes not yet written, later sets and deletes, and the final flush leave it.
TEST_F(SqlitePrefStoreTest, AStoreKeptInMemoryLeavesTheFileAsItWas) {
    auto store = Open();
    store->SetInt("kept", 1);
    store->SetString("gone", "x");
    store->Commit();
    store->SetInt("kept", 2);
    store->SetInt("unwritten", 3);
    store->KeepInMemory();
    EXPECT_TRUE(store->keptInMemory());
    EXPECT_FALSE(store->persistent());
    store->DeleteKey("gone");
    store->SetInt("later", 4);
    store->Commit();
    store->Flush();
    EXPECT_EQ(store->GetInt("kept"), 2);
    EXPECT_EQ(store->GetInt("unwritten"), 3);
    EXPECT_EQ(store->GetInt("later"), 4);
    EXPECT_FALSE(store->HasKey("gone"));
    store.reset();

    auto again = Open();
    ASSERT_TRUE(again->persistent());
    EXPECT_EQ(again->GetInt("kept"), 1);
    EXPECT_EQ(again->GetString("gone"), "x");
    EXPECT_FALSE(again->HasKey("unwritten"));
    EXPECT_FALSE(again->HasKey("later"));
}

TEST_F(SqlitePrefStoreTest, AFolderThatCannotBeMadeLeavesAMemoryOnlyStore) {
    std::ofstream(dir.path() / "file").close();
    LogCapture log;
    auto store = SqlitePrefStore::Open(dir.path() / "file" / "save");
    EXPECT_FALSE(store->persistent());
    EXPECT_GE(log.ErrorCount(), 1);
    store->SetInt("a", 1);
    store->Flush();
    EXPECT_EQ(store->GetInt("a"), 1);
}

// Runs the check in a child process that cannot write the folder (root drops to nobody, as
// root writes everywhere); returns the child's exit code.
int RunUnprivileged(const fs::path& folder, const std::function<int()>& check) {
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    int code = ExitCodeInChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 100;
        return check();
    });
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    return code;
}

// A good save in a folder that can be read but not written is loaded, said once, and left
// exactly as it was: no write, no move, no side file. A game killed after a commit leaves
// that commit in the log beside the file, and it is loaded too.
TEST_F(SqlitePrefStoreTest, AReadOnlyFolderLoadsTheSaveAndNeverTouchesIt) {
    for (bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed after its last commit" : "closed");
        TempFolder folder;
        int written = ExitCodeInChild([&] {
            auto store = SqlitePrefStore::Open(folder.path());
            store->SetInt("agreeUserAgreement", 1);
            store->SetString("Gold", "100");
            store->Flush();
            store->SetString("Gold", "12500");
            store->Commit();
            if (killed) _exit(0);
            return 0;
        });
        ASSERT_EQ(written, 0);
        std::vector<fs::path> files(fs::directory_iterator(folder.path()), fs::directory_iterator());
        std::string before;
        for (const fs::path& file : files) {
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            before += ReadFile(file);
        }
        EXPECT_EQ(files.size(), killed ? 2u : 1u);
        int code = RunUnprivileged(folder.path(), [&] {
            LogCapture log;
            auto store = SqlitePrefStore::Open(folder.path());
            if (store->GetInt("agreeUserAgreement") != 1 || store->GetString("Gold") != "12500") return 1;
            if (!store->readOnly() || log.ErrorCount() != 1 || !log.Contains("cannot be written")) return 2;
            store->SetString("Gold", "0");
            store->Commit();
            store->Flush();
            if (log.ErrorCount() != 1 || store->GetString("Gold") != "0") return 3;
            return 0;
        });
        EXPECT_EQ(code, 0);
        std::string after;
        for (const fs::path& file : files) after += ReadFile(file);
        EXPECT_TRUE(after == before) << "the save was changed";
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), files.size());
    }
}

TEST(SqlitePrefStoreFolder, DefaultFolderFollowsXdgDataHome) {
    std::string oldXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/xdg", "/home/u", "/data/xdg/eggfactory"},
        {nullptr, "/home/u", "/home/u/.local/share/eggfactory"},
        {"relative/xdg", "/home/u", "/home/u/.local/share/eggfactory"},  // relative paths are ignored
    };
    for (const Case& c : cases) {
        c.xdg ? setenv("XDG_DATA_HOME", c.xdg, 1) : unsetenv("XDG_DATA_HOME");
        setenv("HOME", c.home, 1);
        EXPECT_EQ(SqlitePrefStore::DefaultFolder(), fs::path(c.expected)) << (c.xdg ? c.xdg : "unset");
    }
    oldXdg.empty() ? unsetenv("XDG_DATA_HOME") : setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

// The child of the crash test: counts frames on from what the store holds and, after each
// commit, tells the parent the frame it completed.
constexpr int kKeys = 40;

[[noreturn]] void RunWriter(const fs::path& folder, int fd) {
    eng::Log::SetEcho(false);
    auto store = SqlitePrefStore::Open(folder);
    int frame = store->GetInt("frame").value_or(0);
    for (;;) {
        ++frame;
        for (int k = 0; k < kKeys; ++k) store->SetInt("key" + std::to_string(k), frame);
        store->SetString("text", "frame " + std::to_string(frame));
        store->SetFloat("half", frame * 0.5f);
        if (frame % 2) store->SetInt("odd", frame);
        else store->DeleteKey("odd");
        store->SetInt("frame", frame);
        store->Commit();
        if (frame % 64 == 0) store->Flush();
        if (write(fd, &frame, sizeof frame) != sizeof frame) _exit(1);
    }
}

// Reads the frame numbers the child reported until the deadline; the last one is kept.
void DrainUntil(int fd, std::chrono::steady_clock::time_point deadline, int& lastFrame) {
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0) return;
        int frames[256];
        ssize_t n = read(fd, frames, sizeof frames);
        if (n <= 0) return;
        if (n >= static_cast<ssize_t>(sizeof(int))) lastFrame = frames[n / sizeof(int) - 1];
    }
}

void ExpectWholeFrame(SqlitePrefStore& store, int frame) {
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.GetInt("key" + std::to_string(k)), frame) << "key" << k;
    EXPECT_EQ(store.GetString("text"), "frame " + std::to_string(frame));
    EXPECT_EQ(store.GetFloat("half"), frame * 0.5f);
    EXPECT_EQ(store.HasKey("odd"), frame % 2 == 1);
}

TEST_F(SqlitePrefStoreTest, KilledWritersNeverLoseACompletedFrameOrTearTheFile) {
    std::mt19937 rng(20260517);
    std::uniform_int_distribution<int> delayMs(1, 60);
    int lastFrame = 0;
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            RunWriter(dir.path(), fds[1]);
        }
        close(fds[1]);
        DrainUntil(fds[0], std::chrono::steady_clock::now() + std::chrono::milliseconds(delayMs(rng)), lastFrame);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        DrainUntil(fds[0], std::chrono::steady_clock::now() + std::chrono::seconds(1), lastFrame);
        close(fds[0]);

        EXPECT_EQ(RawDb(File()).One("PRAGMA integrity_check"), "ok");
        LogCapture log;
        auto store = Open();
        EXPECT_EQ(log.ErrorCount(), 0);
        int stored = store->GetInt("frame").value_or(0);
        // The frame in progress at the kill may have committed before it could be reported.
        ASSERT_TRUE(stored == lastFrame || stored == lastFrame + 1) << stored << " vs " << lastFrame;
        if (stored > 0) ExpectWholeFrame(*store, stored);
        lastFrame = stored;
    }
    EXPECT_GT(lastFrame, 20);
    EXPECT_TRUE(MovedAside(dir.path()).empty());
}

}  // namespace

// Power cuts, on a file system that journals the store's writes and syncs.
class SqlitePrefStorePowerCutTest : public SqlitePrefStoreTest {
protected:
    // The value of a key in the files as a cut at that position leaves them, or nullopt.
    std::optional<int> ValueAfterCut(size_t cut, const std::string& key) {
        TempFolder rebuilt;
        vfs.Rebuild(cut, rebuilt.path());
        LogCapture log;
        auto store = SqlitePrefStore::Open(rebuilt.path());
        EXPECT_TRUE(store->persistent());
        EXPECT_EQ(log.ErrorCount(), 0) << "the rebuilt save opens cleanly";
        return store->GetInt(key);
    }
    JournalVfs vfs{dir.path()};
};

// Ten game minutes of frames that each change the save. Wherever the power goes, what was
// committed more than a minute (and a frame) before survives, while the store syncs about
// once a minute, never on every frame.
TEST_F(SqlitePrefStorePowerCutTest, APowerCutTakesAtMostTheLastMinuteOfPlay) {
    constexpr double kStep = 0.25;
    constexpr int kFrames = 2400;
    auto store = Open();
    for (int k = 0; k < 50; ++k) store->SetInt("Factory_" + std::to_string(k), 0);
    store->Commit();
    std::vector<size_t> frameEnds;  // the journal's position after each frame's commit
    for (int frame = 1; frame <= kFrames; ++frame) {
        store->AdvanceClock(kStep);
        store->SetInt("Frame", frame);
        store->SetInt("Factory_" + std::to_string(frame % 50), frame);
        store->Commit();
        frameEnds.push_back(vfs.Now());
    }
    std::vector<size_t> points = vfs.SyncPoints();
    auto frameOf = [&](size_t cut) {
        auto end = std::lower_bound(frameEnds.begin(), frameEnds.end(), cut);
        return std::min<int>(static_cast<int>(end - frameEnds.begin()) + 1, kFrames);
    };
    std::set<int> syncingFrames;
    for (size_t point : points) syncingFrames.insert(frameOf(point));
    EXPECT_GE(syncingFrames.size(), 10u);
    EXPECT_LE(syncingFrames.size(), 12u) << "a sync of the log a minute and one for the first values";

    // Between two syncs every cut leaves the files alike; the latest frame such a cut can fall
    // in is the one the next sync is written in.
    points.insert(points.begin(), 0);
    points.push_back(vfs.Now() + 1);
    for (size_t j = 0; j + 1 < points.size(); ++j) {
        int frame = frameOf(points[j + 1] - 1);
        int kept = ValueAfterCut(points[j], "Frame").value_or(0);
        double lost = (frame - kept) * kStep;
        EXPECT_LE(lost, SqlitePrefStore::kSyncSeconds + kStep) << "a cut in frame " << frame << " keeps " << kept;
    }
}

// The first commit of a session, a key's first row (the agreement to the privacy text) and a
// flush (after a purchase) are on disk when they return.
TEST_F(SqlitePrefStorePowerCutTest, FirstValuesAndFlushesAreOnDiskAtOnce) {
    auto store = Open();
    store->SetInt("Coins", 1);
    store->Commit();
    EXPECT_EQ(ValueAfterCut(vfs.Now(), "Coins"), 1) << "the session's first commit";
    for (int frame = 2; frame < 10; ++frame) {
        store->AdvanceClock(1);
        store->SetInt("Coins", frame);
        store->Commit();
    }
    store->SetInt("Agreement", 1);
    store->Commit();
    EXPECT_EQ(ValueAfterCut(vfs.Now(), "Agreement"), 1);

    store->AdvanceClock(1);
    store->SetInt("Coins", 500);
    store->Flush();
    EXPECT_EQ(ValueAfterCut(vfs.Now(), "Coins"), 500);
}

// The disk fills while the log grows. The next retry checkpoints, which frees the log, and
// the frame's changes are written: at the next frame a second later, and at a focus loss.
TEST_F(SqlitePrefStorePowerCutTest, AFullDiskIsRetriedAfterACheckpointFreesTheLog) {
    auto store = Open();
    // Values of one width: the rows keep their size, so the file need not grow.
    for (int k = 0; k < 200; ++k) store->SetInt("Key_" + std::to_string(k), 1000);
    store->Flush();
    vfs.SetCapacity(vfs.Used() + 16 * 1024);
    LogCapture log;
    int frame = 0;
    auto play = [&] {
        ++frame;
        store->AdvanceClock(1.0 / 60);
        for (int k = 0; k < 10; ++k) store->SetInt("Key_" + std::to_string((frame * 10 + k) % 200), 1000 + frame);
        store->Commit();
    };
    while (!store->writeFailing() && frame < 1000) play();
    ASSERT_TRUE(store->writeFailing()) << "the log fills the disk";

    store->AdvanceClock(SqlitePrefStore::kRetrySeconds);
    play();
    EXPECT_FALSE(store->writeFailing()) << "the frame after a second writes again";
    while (!store->writeFailing() && frame < 2000) play();
    ASSERT_TRUE(store->writeFailing());
    store->Flush();
    EXPECT_FALSE(store->writeFailing()) << "a focus loss writes again";
    EXPECT_EQ(ValueAfterCut(vfs.Now(), "Key_" + std::to_string(frame * 10 % 200)), 1000 + frame);
    EXPECT_EQ(log.Count("cannot write"), 2);
    EXPECT_EQ(log.Count("again"), 2);
}
