/*
 * Wraps the SQLite save store behind the general interface; a store of another kind gets no notice
 * and is left alone by the two functions that change it.
 */
#include "app/SaveStore.h"

#include "app/ReadOnlySaveNotice.h"
#include "engine/store/SqlitePrefStore.h"

std::unique_ptr<eng::PrefStore> OpenSaveStore(const std::string& dir) { return eng::SqlitePrefStore::Open(dir); }

const char* UnkeptSaveNotice(const eng::PrefStore& store) {
    auto* sqlite = dynamic_cast<const eng::SqlitePrefStore*>(&store);
    if (!sqlite) return nullptr;
    if (sqlite->readOnly()) return ReadOnlySaveNotice::kReadOnly;
    if (sqlite->inUse()) return ReadOnlySaveNotice::kInUse;
    return nullptr;
}

void HoldSaveWrites(eng::PrefStore& store, bool held) {
    if (auto* sqlite = dynamic_cast<eng::SqlitePrefStore*>(&store)) sqlite->HoldWrites(held);
}

bool KeepSaveInMemory(eng::PrefStore& store) {
    auto* sqlite = dynamic_cast<eng::SqlitePrefStore*>(&store);
    // A store that was not persistent has nothing to stop, and false tells the caller that its
    // earlier notice still holds.
    if (!sqlite || !sqlite->persistent()) return false;
    sqlite->KeepInMemory();
    return true;
}
