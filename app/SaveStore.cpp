#include "app/SaveStore.h"

#include "engine/store/SqlitePrefStore.h"

std::unique_ptr<eng::PrefStore> OpenSaveStore(const std::string& dir) { return eng::SqlitePrefStore::Open(dir); }
