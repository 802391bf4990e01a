#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A SQLite file system over the default one, made the default while it lives. For the files
// under one folder it journals every write, truncate, sync and delete, so a test can rebuild
// those files as a power cut at any point would leave them: as their last sync before the cut
// had them. It can also refuse writes that grow the files past a size, as a full disk does.
class JournalVfs {
public:
    explicit JournalVfs(std::filesystem::path folder);
    ~JournalVfs();
    JournalVfs(const JournalVfs&) = delete;
    JournalVfs& operator=(const JournalVfs&) = delete;

    // The position of the journal now: a cut there keeps what the operations before it synced.
    size_t Now() const { return ops_.size(); }
    // The positions just after each sync or delete: between two of them, every cut leaves the
    // files alike.
    std::vector<size_t> SyncPoints() const;
    // Writes the files as a cut at that position leaves them into another folder.
    void Rebuild(size_t cut, const std::filesystem::path& into) const;

    // Bytes the journaled files hold now.
    int64_t Used() const;
    // A disk of that many bytes for the journaled files; nullopt for no limit.
    void SetCapacity(std::optional<int64_t> bytes) { capacity_ = bytes; }

private:
    struct Op {
        enum Kind { Write, Truncate, Sync, Delete } kind;
        std::string file;  // the file's name in the folder
        int64_t offset = 0;
        std::string data;
    };
    struct File;
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
    static int Remove(sqlite3_vfs* vfs, const char* name, int syncDir);
    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset);
    static int Truncate(sqlite3_file* file, sqlite3_int64 size);
    static int Sync(sqlite3_file* file, int flags);
    static sqlite3_file* Real(sqlite3_file* file);
    // For each file, the position after its last sync or delete before the cut (0 for none).
    std::map<std::string, size_t> SyncedAt(size_t cut) const;
    static JournalVfs& Of(sqlite3_vfs* vfs) { return *static_cast<JournalVfs*>(vfs->pAppData); }
    // The file's name in the folder, or nullopt for a file elsewhere.
    std::optional<std::string> Journaled(const char* path) const;

    std::filesystem::path folder_;
    sqlite3_vfs* real_;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
    std::vector<Op> ops_;
    std::map<std::string, std::string> initial_;  // the bytes each file held when first opened
    std::map<std::string, int64_t> sizes_;
    std::optional<int64_t> capacity_;
};
