/*
 * Puts a wrapper VFS in front of SQLite's default one and keeps a replayable log of what happens
 * to the files directly in one folder. Open builds a File around the real handle and hands SQLite
 * methods_, whose entries pass calls on to the real methods; Write, Truncate, Sync and Remove also
 * append to ops_ and adjust sizes_. Rebuild starts from the bytes in initial_, taken at a file's
 * first open, and replays ops_ up to the position SyncedAt gives for that file. Connections must
 * be closed before the object goes, as their handles point into it.
 */
#include "support/JournalVfs.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <numeric>

namespace fs = std::filesystem;

// The journal's file handle, with the real handle after it.
struct JournalVfs::File {
    // Must stay the first member: SQLite knows this block by a sqlite3_file pointer, and Of casts
    // that pointer back to File.
    sqlite3_file base;
    JournalVfs* owner;
    std::string name;  // empty for a file that is not journaled
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
};

namespace {

// A file that can't be opened gives an empty string, just as an empty file does.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A write past the end fills the gap with zeros: 2 bytes at offset 6 of a 4-byte string grow it to
// 8, with bytes 4 and 5 zero.
void WriteAt(std::string& bytes, int64_t offset, const std::string& data) {
    size_t end = static_cast<size_t>(offset) + data.size();
    if (bytes.size() < end) bytes.resize(end, '\0');
    bytes.replace(static_cast<size_t>(offset), data.size(), data);
}

}  // namespace

sqlite3_file* JournalVfs::Real(sqlite3_file* file) { return File::Of(file).real(); }

JournalVfs::JournalVfs(fs::path folder) : folder_(fs::weakly_canonical(folder)), real_(sqlite3_vfs_find(nullptr)) {
    vfs_ = *real_;
    vfs_.iVersion = 2;
    // SQLite allocates this many bytes per handle, so the block has room for File and, right
    // behind it, the real handle that real() points to.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.zName = "journal";
    vfs_.pAppData = this;
    vfs_.pNext = nullptr;
    vfs_.xOpen = Open;
    vfs_.xDelete = Remove;
    // The forwarders pass real_ and not v, because the default VFS reads its own pAppData from the
    // pointer it gets.
    vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
        return Of(v).real_->xAccess(Of(v).real_, name, flags, out);
    };
    vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
        return Of(v).real_->xFullPathname(Of(v).real_, name, n, out);
    };
    vfs_.xDlOpen = nullptr;
    vfs_.xDlError = nullptr;
    vfs_.xDlSym = nullptr;
    vfs_.xDlClose = nullptr;
    vfs_.xRandomness = [](sqlite3_vfs* v, int n, char* out) { return Of(v).real_->xRandomness(Of(v).real_, n, out); };
    vfs_.xSleep = [](sqlite3_vfs* v, int us) { return Of(v).real_->xSleep(Of(v).real_, us); };
    vfs_.xCurrentTime = [](sqlite3_vfs* v, double* out) { return Of(v).real_->xCurrentTime(Of(v).real_, out); };
    vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* out) { return Of(v).real_->xGetLastError(Of(v).real_, n, out); };
    vfs_.xCurrentTimeInt64 = [](sqlite3_vfs* v, sqlite3_int64* out) {
        return Of(v).real_->xCurrentTimeInt64(Of(v).real_, out);
    };
    // The 1 makes this the default, so databases opened without naming a VFS go through it.
    sqlite3_vfs_register(&vfs_, 1);
}

JournalVfs::~JournalVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
}

// Only direct children of the folder count; a file in a subfolder has another parent. SQLite
// passes a null name for temporary files. The weak form of canonical also resolves a path whose
// file doesn't exist, which Remove needs after its delete.
std::optional<std::string> JournalVfs::Journaled(const char* path) const {
    if (!path) return std::nullopt;
    fs::path p = fs::weakly_canonical(path);
    if (p.parent_path() != folder_) return std::nullopt;
    return p.filename().string();
}

int JournalVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    JournalVfs& self = Of(vfs);
    File& f = File::Of(file);
    f.owner = &self;
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so it stays null
    // until the handle is complete.
    f.base.pMethods = nullptr;
    int rc = self.real_->xOpen(self.real_, name, f.real(), flags, outFlags);
    if (rc != SQLITE_OK || !f.real()->pMethods) return rc;
    // SQLite supplies raw memory, so the string is constructed in place here and destroyed by hand
    // in xClose.
    new (&f.name) std::string(self.Journaled(name).value_or(""));
    // Only the first open takes a snapshot. A file deleted and created again keeps its first
    // bytes, since the replay starts from them and runs through the delete.
    if (!f.name.empty() && !self.initial_.count(f.name)) {
        self.initial_[f.name] = ReadBytes(self.folder_ / f.name);
        self.sizes_[f.name] = static_cast<int64_t>(self.initial_[f.name].size());
    }
    // The real method table is first seen through an open handle, so the shared table is filled on
    // the first successful open; version 0 means not filled yet.
    if (self.methods_.iVersion == 0) {
        sqlite3_io_methods& m = self.methods_;
        const sqlite3_io_methods* r = f.real()->pMethods;
        // Version 2 has the shared memory calls that WAL needs but leaves out the memory-mapped
        // fetch calls of version 3.
        m.iVersion = std::min(r->iVersion, 2);
        m.xClose = [](sqlite3_file* fl) {
            int result = Real(fl)->pMethods->xClose(Real(fl));
            File::Of(fl).name.~basic_string();
            return result;
        };
        m.xRead = [](sqlite3_file* fl, void* out, int n, sqlite3_int64 at) {
            return Real(fl)->pMethods->xRead(Real(fl), out, n, at);
        };
        m.xWrite = Write;
        m.xTruncate = Truncate;
        m.xSync = Sync;
        m.xFileSize = [](sqlite3_file* fl, sqlite3_int64* out) { return Real(fl)->pMethods->xFileSize(Real(fl), out); };
        m.xLock = [](sqlite3_file* fl, int lock) { return Real(fl)->pMethods->xLock(Real(fl), lock); };
        m.xUnlock = [](sqlite3_file* fl, int lock) { return Real(fl)->pMethods->xUnlock(Real(fl), lock); };
        m.xCheckReservedLock = [](sqlite3_file* fl, int* out) {
            return Real(fl)->pMethods->xCheckReservedLock(Real(fl), out);
        };
        m.xFileControl = [](sqlite3_file* fl, int op, void* arg) {
            return Real(fl)->pMethods->xFileControl(Real(fl), op, arg);
        };
        m.xSectorSize = [](sqlite3_file* fl) { return Real(fl)->pMethods->xSectorSize(Real(fl)); };
        m.xDeviceCharacteristics = [](sqlite3_file* fl) {
            return Real(fl)->pMethods->xDeviceCharacteristics(Real(fl));
        };
        m.xShmMap = [](sqlite3_file* fl, int region, int size, int extend, void volatile** out) {
            return Real(fl)->pMethods->xShmMap(Real(fl), region, size, extend, out);
        };
        m.xShmLock = [](sqlite3_file* fl, int offset, int n, int flags) {
            return Real(fl)->pMethods->xShmLock(Real(fl), offset, n, flags);
        };
        m.xShmBarrier = [](sqlite3_file* fl) { Real(fl)->pMethods->xShmBarrier(Real(fl)); };
        m.xShmUnmap = [](sqlite3_file* fl, int drop) { return Real(fl)->pMethods->xShmUnmap(Real(fl), drop); };
    }
    f.base.pMethods = &self.methods_;
    return SQLITE_OK;
}

int JournalVfs::Remove(sqlite3_vfs* vfs, const char* name, int syncDir) {
    JournalVfs& self = Of(vfs);
    int rc = self.real_->xDelete(self.real_, name, syncDir);
    // A failed delete, such as one of a missing file, leaves no entry in the journal.
    if (auto file = self.Journaled(name); file && rc == SQLITE_OK) {
        self.ops_.push_back({Op::Delete, *file, 0, {}});
        self.sizes_[*file] = 0;
    }
    return rc;
}

int JournalVfs::Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    File& f = File::Of(file);
    JournalVfs& self = *f.owner;
    if (!f.name.empty()) {
        int64_t& size = self.sizes_[f.name];
        // An overwrite inside the file leaves its size alone; only bytes past the end count as
        // growth.
        int64_t grown = std::max<int64_t>(size, offset + amount);
        // Swaps this file's old size for its new one in the total. With a capacity of 100, 90 used
        // and 40 of them here, 20 bytes at offset 35 give 90 - 40 + 55 = 105, so the write is
        // refused before the journal or the disk changes.
        if (self.capacity_ && self.Used() - size + grown > *self.capacity_) return SQLITE_FULL;
        size = grown;
        self.ops_.push_back({Op::Write, f.name, offset, std::string(static_cast<const char*>(data), amount)});
    }
    return f.real()->pMethods->xWrite(f.real(), data, amount, offset);
}

int JournalVfs::Truncate(sqlite3_file* file, sqlite3_int64 size) {
    File& f = File::Of(file);
    if (!f.name.empty()) {
        // For a truncate, the offset field holds the new length.
        f.owner->ops_.push_back({Op::Truncate, f.name, size, {}});
        f.owner->sizes_[f.name] = std::min<int64_t>(f.owner->sizes_[f.name], size);
    }
    return f.real()->pMethods->xTruncate(f.real(), size);
}

int JournalVfs::Sync(sqlite3_file* file, int flags) {
    File& f = File::Of(file);
    if (!f.name.empty()) f.owner->ops_.push_back({Op::Sync, f.name, 0, {}});
    return f.real()->pMethods->xSync(f.real(), flags);
}

std::vector<size_t> JournalVfs::SyncPoints() const {
    std::vector<size_t> points;
    for (size_t i = 0; i < ops_.size(); ++i) {
        // A cut at n keeps operations 0 to n - 1, hence i + 1: write, sync, write, delete gives 2
        // and 4.
        if (ops_[i].kind == Op::Sync || ops_[i].kind == Op::Delete) points.push_back(i + 1);
    }
    return points;
}

std::map<std::string, size_t> JournalVfs::SyncedAt(size_t cut) const {
    std::map<std::string, size_t> at;
    // Files with no sync before the cut stay at 0, so they come back with their initial bytes.
    for (const auto& [name, bytes] : initial_) at[name] = 0;
    for (size_t i = 0; i < std::min(cut, ops_.size()); ++i) {
        // A sync covers its own file only. After write a, sync a, write b, a cut at 3 gives 2 for
        // a and 0 for b.
        if (ops_[i].kind == Op::Sync || ops_[i].kind == Op::Delete) at[ops_[i].file] = i + 1;
    }
    return at;
}

// Replays each file on its own. From "AAAA", a write of "BB" at 4, a sync and a write of "CC" at
// 0, a cut at 3 replays two operations and gives "AAAABB". The target folder must already exist,
// as the output stream doesn't create it.
void JournalVfs::Rebuild(size_t cut, const fs::path& into) const {
    for (const auto& [name, synced] : SyncedAt(cut)) {
        std::string bytes = initial_.at(name);
        // A file that was empty at its first open counts as absent until a replayed operation
        // shows otherwise.
        bool exists = !bytes.empty();
        for (size_t i = 0; i < synced; ++i) {
            const Op& op = ops_[i];
            if (op.file != name) continue;
            if (op.kind == Op::Write) WriteAt(bytes, op.offset, op.data);
            if (op.kind == Op::Truncate) bytes.resize(std::min(bytes.size(), static_cast<size_t>(op.offset)));
            if (op.kind == Op::Delete) bytes.clear();
            // The last replayed operation decides: a write after a delete brings the file back,
            // and a sync alone is enough to keep an empty one.
            exists = op.kind != Op::Delete;
        }
        if (exists) std::ofstream(into / name, std::ios::binary) << bytes;
    }
}

// Adds up the tracked sizes without asking the disk; a deleted file counts as 0.
int64_t JournalVfs::Used() const {
    return std::accumulate(sizes_.begin(), sizes_.end(), int64_t{0},
                           [](int64_t sum, const auto& entry) { return sum + entry.second; });
}
