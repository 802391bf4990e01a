/*
 * Ties a string to a LocalSave key; SetKey fills the cell directly, so loading neither runs
 * ChangeAction nor writes the default back to the store.
 */
#include "framework/save/TavoString.h"

#include <utility>

#include "framework/save/LocalSave.h"

TavoString::TavoString(std::string key, std::string_view defaultValue) : TavoBaseDataSave(std::string()) {
    SetKey(std::move(key), defaultValue);
}

void TavoString::SetKey(std::string key, std::string_view defaultValue) {
    KEY = std::move(key);
    m_value = LocalSave::GetString(KEY, defaultValue);
}

void TavoString::SaveValue() {
    TavoBaseDataSave::SaveValue();
    LocalSave::SetString(KEY, m_value);
}
