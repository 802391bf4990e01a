#include "app/SaveStore.h"

#include "engine/store/SqlitePrefStore.h"

std::unique_ptr<eng::PrefStore> OpenSaveStore(const std::string& dir) { return eng::SqlitePrefStore::Open(dir); }

bool IsReadOnlySave(const eng::PrefStore& store) {
    auto* sqlite = dynamic_cast<const eng::SqlitePrefStore*>(&store);
    return sqlite && sqlite->readOnly();
}
