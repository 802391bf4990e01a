/*
 * Ties a bool in memory to a LocalSave key: SetKey loads it without running ChangeAction, and each
 * assignment runs ChangeAction, then stores it.
 */
#include "framework/save/TavoBool.h"

#include <utility>

#include "framework/save/LocalSave.h"

TavoBool::TavoBool(std::string key, bool defaultValue) : TavoBaseDataSave(std::string()) {
    SetKey(std::move(key), defaultValue);
}

void TavoBool::SetKey(std::string key, bool defaultValue) {
    KEY = std::move(key);
    m_value = LocalSave::GetBool(KEY, defaultValue);
}

void TavoBool::SaveValue() {
    TavoBaseDataSave::SaveValue();
    LocalSave::SetBool(KEY, m_value);
}
