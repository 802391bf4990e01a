#pragma once
#include <memory>
#include <string>

#include "engine/store/PrefStore.h"

// The preference store of the save folder.
std::unique_ptr<eng::PrefStore> OpenSaveStore(const std::string& dir);
// The notice a store that will not keep this session's progress calls for (a file it cannot
// write, or one another running copy holds), or nullptr.
const char* UnkeptSaveNotice(const eng::PrefStore& store);
// Holds a store's writes to the save until it is released or kept in memory.
void HoldSaveWrites(eng::PrefStore& store, bool held);
// Stops a store that writes the save from writing anything more this session, changes not yet
// written included; returns whether it was writing.
bool KeepSaveInMemory(eng::PrefStore& store);
