#include "app/SaveStore.h"

#include "engine/store/MemoryPrefStore.h"

std::unique_ptr<eng::PrefStore> OpenSaveStore(const std::string&) { return std::make_unique<eng::MemoryPrefStore>(); }
