/*
 * Ties a float to a LocalSave key.
 */
#include "framework/save/TavoFloat.h"

#include <utility>

#include "framework/save/LocalSave.h"

TavoFloat::TavoFloat(std::string key, float defaultValue) : TavoBaseDataSave(std::string()) {
    SetKey(std::move(key), defaultValue);
}

void TavoFloat::SetKey(std::string key, float defaultValue) {
    KEY = std::move(key);
    m_value = LocalSave::GetFloat(KEY, defaultValue);
}

void TavoFloat::SaveValue() {
    // ChangeAction runs before the write: it sees the new value in the cell but the old one under
    // the key.
    TavoBaseDataSave::SaveValue();
    LocalSave::SetFloat(KEY, m_value);
}
