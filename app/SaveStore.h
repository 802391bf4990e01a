#pragma once
#include <memory>
#include <string>

#include "engine/store/PrefStore.h"

// The preference store of the save folder.
std::unique_ptr<eng::PrefStore> OpenSaveStore(const std::string& dir);
// The notice a store that will not keep this session's progress calls for (a file it cannot
// write, or one another running copy holds), or nullptr.
const char* UnkeptSaveNotice(const eng::PrefStore& store);
