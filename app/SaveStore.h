#pragma once
#include <memory>
#include <string>

#include "engine/store/PrefStore.h"

// The preference store of the save folder.
std::unique_ptr<eng::PrefStore> OpenSaveStore(const std::string& dir);
// Whether the store was loaded from a file it cannot write.
bool IsReadOnlySave(const eng::PrefStore& store);
